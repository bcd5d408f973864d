// tarvik-rechner molmasse (the windows' reading, or with --erweitert the extended one) and atomtabelle.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/ausgabe.h"
#include "cli/commands.h"
#include "cli/formelzeilen.h"
#include "cli/meldungen.h"
#include "core/formelleser.h"
#include "core/molmasse.h"
#include "core/zahltext.h"
#include "molcalc/atomtabelle.h"
#include "molcalc/molmassenergebnis.h"

namespace tarvik::cli {

namespace {

// The longest quote of a formula in a message.
constexpr std::size_t ZitatLaenge = 40;

// Appends the result line for one formula as the window reads it; returns false when it was
// rejected or the mass is no finite number (printed as "Überlauf", as the window shows it).
// A formula with brackets, points or hydrate signs also gets a hint on standard error
// (`zeile` 0 for an argument); the result stays the window's.
void meldeHinweis(std::string_view formel, std::int64_t zeile) {
    const std::string hinweis = fensterHinweis(core::fensterAbweichung(formel), kurzZitat(formel, ZitatLaenge),
                                               kurzZitat(core::normalformel(formel), ZitatLaenge));
    if (!hinweis.empty()) melde(zeilenVorsatz(zeile) + hinweis);
}

bool appendResult(std::string& out, std::string_view formel, std::int64_t zeile) {
    const molcalc::Molmassenergebnis e = molcalc::molmasseLesen(formel);
    molcalc::appendErgebnisText(out, e);
    out += '\n';
    // Placeholder-like symbols ("Uus") pass the plain path unflagged, so they are looked for here.
    if (e.erweiterteZeichen || formel.find("Uu") != std::string_view::npos) meldeHinweis(formel, zeile);
    return !e.fehler && std::isfinite(e.wert);
}

// The same with the extended reading: the reason of a refusal goes to standard error.
bool appendErweitert(std::string& out, core::FormelLeser& leser, std::string_view formel, std::int64_t zeile) {
    if (leser.lies(formel)) {
        core::appendFestkommaText(out, leser.molmasse());
        out += '\n';
        return true;
    }
    out += core::UnzulaessigeEingabe;
    out += '\n';
    meldeLesefehler(leser.fehler(), formel, zeile);
    return false;
}

}  // namespace

void meldeLesefehler(const core::FormelFehler& fehler, std::string_view formel, std::int64_t zeile) {
    const std::string text = core::lesefehlerMeldung(fehler, formel);
    // "Zeile 3, Zeichen 7: ..." where the reason names a place in the line.
    std::string vorsatz = zeilenVorsatz(zeile);
    if (!vorsatz.empty() && text.rfind("Zeichen", 0) == 0) vorsatz.replace(vorsatz.size() - 2, 1, ",");
    melde(vorsatz + text);
}

// The window's reading.
int molmasse(const Aufruf& aufruf) {
    if (aufruf.positionen.empty())
        return jedeFormelzeile([&](std::string& out, std::string_view zeile, std::int64_t nummer) {
            return appendResult(out, zeile, nummer);
        });
    std::string out;
    bool allAccepted = true;
    for (const std::string& a : aufruf.positionen) allAccepted &= appendResult(out, a, 0);
    schreibe(out);
    return allAccepted ? 0 : 1;
}

// The extended reading.
int molmasseErweitert(const Aufruf& aufruf) {
    core::FormelLeser leser;
    if (aufruf.positionen.empty())
        return jedeFormelzeile([&](std::string& out, std::string_view zeile, std::int64_t nummer) {
            return appendErweitert(out, leser, zeile, nummer);
        });
    std::string out;
    bool allAccepted = true;
    for (const std::string& a : aufruf.positionen) allAccepted &= appendErweitert(out, leser, a, 0);
    schreibe(out);
    return allAccepted ? 0 : 1;
}

int atomtabelle(const Aufruf&) {
    printWithLf(molcalc::atomTabellenText());
    schreibe("\n");
    return 0;
}

}  // namespace tarvik::cli
