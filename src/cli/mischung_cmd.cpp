// tarvik-rechner mischung: one calculation of the mixture window, from the command line.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/ausgabe.h"
#include "cli/commands.h"
#include "core/utf8.h"
#include "core/zahltext.h"
#include "core/zeilen.h"
#include "mixture/maske.h"
#include "mixture/mischungslauf.h"
#include "mixture/mixturestate.h"
#include "mixture/modi.h"
#include "shell/programstate.h"
#include "shell/sitzung.h"

namespace tarvik::cli {

namespace {

// A text typed into a number field: an empty one types nothing, any other must be one number
// (a message names `wer` otherwise).
bool istFeldzahl(const std::string& text, const std::string& wer) {
    return text.empty() || zahlOderMeldung(text, wer).has_value();
}

int ausgeben(mixture::MixtureState& state, const mixture::MischungsEingabe& e) {
    const mixture::MischungsErgebnis r = mixture::mischungRechnen(state, e);
    for (const platform::Message& m : r.Meldungen) melde(core::mitLf(m.text));
    std::string out = r.Ausgabe;
    // The protocol's last line is its open line start; a script reads whole lines.
    if (!out.empty() && out.back() != '\n') out += '\n';
    schreibe(out);
    // A result that is no number is printed as the window shows it, but is no success.
    return r.berechnet && r.endlich ? 0 : 1;
}

}  // namespace

// mischung --modus M [--anteile] [--volumen V] --stoff FORMEL MOLMASSE DICHTE VORGABE ...
int mischung(const Aufruf& aufruf) {
    mixture::MischungsEingabe e;
    const std::string& m = aufruf.werte("--modus")->front();
    const auto modus = core::ganzeZahl(m);
    if (!modus || *modus != static_cast<int16_t>(*modus) || !mixture::istModus(static_cast<int16_t>(*modus)))
        return falscherAufruf("--modus erwartet eine Zahl von 1 bis 5, nicht \"" + kurzZitat(m) + "\".", aufruf.befehl);
    e.KonzModus = static_cast<int16_t>(*modus);
    e.ProzentModus = !aufruf.hat("--anteile");
    bool zahlen = true;
    if (const std::vector<std::string>* v = aufruf.werte("--volumen")) {
        e.Volumen = v->front();
        zahlen &= istFeldzahl(e.Volumen, "V (--volumen)");
    }
    for (const auto& [name, werte] : aufruf.optionen) {
        if (name != "--stoff") continue;
        if (e.Stoffe.size() == mixture::MaxKomponenten)
            return falscherAufruf("höchstens " + std::to_string(mixture::MaxKomponenten) +
                                      " Komponenten (--stoff) sind möglich.",
                                  aufruf.befehl);
        mixture::StoffEingabe s{werte[0], werte[1], werte[2], werte[3]};
        const int komponente = static_cast<int>(e.Stoffe.size()) + 1;
        const std::string nr = " (--stoff " + std::to_string(komponente) + ")";
        // Refused before anything is printed, in the words of the session reader.
        if (core::hatSteuerzeichen(s.Formel)) {
            melde(core::steuerzeichenMeldung(s.Formel, mixture::formelFeldName(komponente)));
            zahlen = false;
        }
        if (s.Molmasse != mixture::MolmasseAusFormel) zahlen &= istFeldzahl(s.Molmasse, "MOLMASSE" + nr);
        zahlen &= istFeldzahl(s.Dichte, "DICHTE" + nr);
        zahlen &= istFeldzahl(s.Vorgabe, "VORGABE" + nr);
        e.Stoffe.push_back(std::move(s));
    }
    if (e.Stoffe.size() < 2) return falscherAufruf("mischung braucht mindestens 2 Komponenten (--stoff).", aufruf.befehl);
    if (!zahlen) return 1;
    mixture::MixtureState state;  // the start values of a fresh program
    return ausgeben(state, e);
}

// mischung --sitzung DATEI [--molmassen] VORGABE...: the components, mode, percent option and
// sample volume come from a session file, loaded as the program loads it; it is never written.
int mischungAusSitzung(const Aufruf& aufruf) {
    const std::string& datei = aufruf.werte("--sitzung")->front();
    const std::vector<std::string>& vorgaben = aufruf.positionen;
    std::string fehler;
    const auto sitzung = shell::ladeSitzung(datei, fehler);
    if (!sitzung) {
        melde(std::string(shell::LadenFehlerTitel) + ": " + fehler);
        return 1;
    }
    // The call was right; the file holds no calculation to run.
    if (!mixture::istModus(sitzung->KonzModus)) {
        melde("die Sitzung hat keinen Mischungsmodus (1 bis 5) gewählt.");
        return 1;
    }
    const std::size_t n = static_cast<std::size_t>(sitzung->Kompzahl);
    // The last component shows the remainder, except when masses are weighed in.
    const std::size_t erwartet = mixture::hatRest(sitzung->KonzModus) ? n - 1 : n;
    if (vorgaben.size() != erwartet)
        return falscherAufruf("die Sitzung hat " + std::to_string(n) + " Komponenten: es werden " +
                                  std::to_string(erwartet) + " Vorgaben erwartet, nicht " +
                                  std::to_string(vorgaben.size()) + ".",
                              aufruf.befehl);
    bool zahlen = true;
    for (std::size_t i = 0; i < vorgaben.size(); ++i) zahlen &= istFeldzahl(vorgaben[i], "VORGABE " + std::to_string(i + 1));
    if (!zahlen) return 1;

    shell::ProgramState programm;
    shell::uebernimmSitzung(*sitzung, programm);
    mixture::MischungsEingabe e;
    e.KonzModus = sitzung->KonzModus;
    e.ProzentModus = sitzung->ProzentModus;
    e.Volumen.clear();  // an empty text types nothing: the fields show what the session holds
    for (std::size_t i = 0; i < n; ++i) {
        mixture::StoffEingabe stoff;
        if (aufruf.hat("--molmassen")) stoff.Molmasse = mixture::MolmasseAusFormel;
        if (i < vorgaben.size()) stoff.Vorgabe = vorgaben[i];
        e.Stoffe.push_back(stoff);
    }
    return ausgeben(programm.mixture, e);
}

}  // namespace tarvik::cli
