// tarvik-rechner mischung: one calculation of the mixture window, from the command line.
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/ausgabe.h"
#include "cli/commands.h"
#include "core/datei.h"
#include "mixture/mischungslauf.h"
#include "mixture/mixturestate.h"
#include "mixture/modi.h"
#include "shell/programstate.h"
#include "shell/sitzung.h"

namespace tarvik::cli {

namespace {

bool istOption(const std::string& a) {
    // "--5" is a number text a user may type; options start with two dashes and a letter.
    return a.size() > 2 && a[0] == '-' && a[1] == '-' && ((a[2] >= 'a' && a[2] <= 'z') || (a[2] >= 'A' && a[2] <= 'Z'));
}

std::optional<int> ganzeZahl(const std::string& text) {
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// Fills `e` from the arguments; an error text for a wrong call.
std::optional<std::string> lies(const Args& args, mixture::MischungsEingabe& e) {
    bool modusGesehen = false;
    bool volumenGesehen = false;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        if (a == "--modus") {
            if (modusGesehen) return "--modus ist mehrfach angegeben.";
            if (k + 1 >= args.size()) return "--modus erwartet eine Zahl von 1 bis 5.";
            const auto m = ganzeZahl(args[++k]);
            if (!m || *m != static_cast<int16_t>(*m) || !mixture::istModus(static_cast<int16_t>(*m))) return "--modus erwartet eine Zahl von 1 bis 5, nicht \"" + kurzZitat(args[k]) + "\".";
            e.KonzModus = static_cast<int16_t>(*m);
            modusGesehen = true;
        } else if (a == "--anteile") {
            e.ProzentModus = false;
        } else if (a == "--volumen") {
            if (volumenGesehen) return "--volumen ist mehrfach angegeben.";
            if (k + 1 >= args.size() || istOption(args[k + 1])) return "--volumen erwartet ein Volumen in cm^3.";
            e.Volumen = args[++k];
            volumenGesehen = true;
        } else if (a == "--stoff") {
            mixture::StoffEingabe s;
            std::string* felder[] = {&s.Formel, &s.Molmasse, &s.Dichte, &s.Vorgabe};
            for (std::string* f : felder) {
                if (k + 1 >= args.size() || istOption(args[k + 1]))
                    return "--stoff erwartet vier Angaben: FORMEL MOLMASSE DICHTE VORGABE.";
                *f = args[++k];
            }
            if (e.Stoffe.size() == mixture::MaxKomponenten)
                return "höchstens 6 Komponenten (--stoff) sind möglich.";
            e.Stoffe.push_back(std::move(s));
        } else {
            return "unbekannte Angabe \"" + kurzZitat(a) + "\" für mischung.";
        }
    }
    if (!modusGesehen) return "mischung braucht --modus (1 bis 5).";
    if (e.Stoffe.size() < 2) return "mischung braucht mindestens 2 Komponenten (--stoff).";
    return std::nullopt;
}


int ausgeben(mixture::MixtureState& state, const mixture::MischungsEingabe& e) {
    const mixture::MischungsErgebnis r = mixture::mischungRechnen(state, e);
    for (const platform::Message& m : r.Meldungen) {
        const std::string text = core::mitLf(m.text) + "\n";
        meldung(text);
    }
    schreibe(r.Ausgabe);
    // A result that is no number is printed as the window shows it, but is no success.
    return r.berechnet && r.endlich ? 0 : 1;
}

// mischung --sitzung DATEI [--molmassen] VORGABE...: the components, mode, percent option and
// sample volume come from a session file, loaded as the program loads it; it is never written.
int ausSitzung(const Args& args) {
    if (args.size() < 2 || istOption(args[1])) return falscherAufruf("--sitzung erwartet eine Sitzungsdatei.");
    const std::string& datei = args[1];
    bool molmassen = false;
    std::vector<std::string> vorgaben;
    for (std::size_t k = 2; k < args.size(); ++k) {
        if (args[k] == "--molmassen") {
            if (molmassen) return falscherAufruf("--molmassen ist mehrfach angegeben.");
            molmassen = true;
        } else if (istOption(args[k])) {
            return falscherAufruf("unbekannte Angabe \"" + kurzZitat(args[k]) + "\" für mischung --sitzung.");
        } else {
            vorgaben.push_back(args[k]);
        }
    }

    std::string fehler;
    const auto sitzung = shell::ladeSitzung(datei, fehler);
    if (!sitzung) {
        meldung(std::string(shell::LadenFehlerTitel) + ": " + fehler + "\n");
        return 1;
    }
    // The call was right; the file holds no calculation to run.
    if (!mixture::istModus(sitzung->KonzModus)) {
        meldung("tarvik-rechner: die Sitzung hat keinen Mischungsmodus (1 bis 5) gewählt.\n");
        return 1;
    }
    const std::size_t n = static_cast<std::size_t>(sitzung->Kompzahl);
    // The last component shows the remainder, except when masses are weighed in.
    const std::size_t erwartet = mixture::hatRest(sitzung->KonzModus) ? n - 1 : n;
    if (vorgaben.size() != erwartet)
        return falscherAufruf("die Sitzung hat " + std::to_string(n) + " Komponenten: es werden " +
                              std::to_string(erwartet) + " Vorgaben erwartet, nicht " +
                              std::to_string(vorgaben.size()) + ".");

    shell::ProgramState programm;
    shell::uebernimmSitzung(*sitzung, programm);
    mixture::MischungsEingabe e;
    e.KonzModus = sitzung->KonzModus;
    e.ProzentModus = sitzung->ProzentModus;
    e.Volumen.clear();  // an empty text types nothing: the fields show what the session holds
    for (std::size_t i = 0; i < n; ++i) {
        mixture::StoffEingabe stoff;
        if (molmassen) stoff.Molmasse = mixture::MolmasseAusFormel;
        if (i < vorgaben.size()) stoff.Vorgabe = vorgaben[i];
        e.Stoffe.push_back(stoff);
    }
    return ausgeben(programm.mixture, e);
}

}  // namespace

int mischung(const Args& args) {
    if (!args.empty() && args[0] == "--sitzung") return ausSitzung(args);
    mixture::MischungsEingabe e;
    if (auto fehler = lies(args, e)) return falscherAufruf(*fehler);
    mixture::MixtureState state;  // the start values of a fresh program
    return ausgeben(state, e);
}

}  // namespace tarvik::cli
