// tarvik-rechner molmasse and atomtabelle.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/ausgabe.h"
#include "cli/commands.h"
#include "core/molmasse.h"
#include "core/zahltext.h"
#include "molcalc/atomtabelle.h"
#include "molcalc/molmassenergebnis.h"

namespace tarvik::cli {

namespace {

// Appends the result line for one formula; returns false when it was rejected or the mass is
// no finite number (printed as "Überlauf", as the window shows it).
bool appendResult(std::string& out, std::string& formel) {
    const molcalc::Molmassenergebnis e = molcalc::molmasseBerechnen(formel);
    molcalc::appendErgebnisText(out, e);
    out += '\n';
    return !e.fehler && std::isfinite(e.wert);
}

// One formula per line from standard input, read in blocks so that any number of lines runs
// in constant memory; a line over the limit is refused without being kept.
int fromStdin() {
    constexpr std::size_t Block = 1 << 20;
    std::string out;
    out.reserve(Block + 4096);
    std::string formel;
    bool allAccepted = true;
    ZeilenLeser(MaxFormelZeile).fuerJedeZeile(stdin, [&](std::string_view zeile, std::int64_t nummer, bool zuLang) {
        if (zuLang) {
            out += core::UnzulaessigeEingabe;
            out += '\n';
            allAccepted = false;
            meldung("tarvik-rechner: Zeile " + std::to_string(nummer) + ": länger als " +
                    std::to_string(MaxFormelZeile) + " Zeichen, nicht gelesen.\n");
        } else {
            formel.assign(zeile);
            allAccepted &= appendResult(out, formel);
        }
        if (out.size() >= Block) {
            schreibe(out);
            out.clear();
        }
    });
    schreibe(out);
    return allAccepted ? 0 : 1;
}

}  // namespace

int molmasse(const Args& args) {
    if (args.empty()) return fromStdin();
    std::string out;
    bool allAccepted = true;
    for (const std::string& a : args) {
        std::string formel = a;
        allAccepted &= appendResult(out, formel);
    }
    schreibe(out);
    return allAccepted ? 0 : 1;
}

int atomtabelle(const Args& args) {
    if (!args.empty()) return falscherAufruf("atomtabelle erwartet keine Argumente.");
    printWithLf(molcalc::atomTabellenText());
    schreibe("\n");
    return 0;
}

}  // namespace tarvik::cli
