// Formulas from standard input, one a line, for molmasse and zusammensetzung: results collected
// in blocks, so any number of lines runs in constant memory (on a terminal line by line), and
// the messages of a refusal.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cli/ausgabe.h"
#include "core/formelleser.h"
#include "core/molmasse.h"

namespace tarvik::cli {

// The longest formula line read from standard input: the longest formula the reader takes.
constexpr std::size_t MaxFormelZeile = core::MaxFormelLaenge;

// "tarvik-rechner: [Zeile N, ]Zeichen K: reason" on standard error; `zeile` 0 for an argument.
void meldeLesefehler(const core::FormelFehler& fehler, std::string_view formel, std::int64_t zeile);

// Calls f(out, zeile, nummer) for each line of standard input that is within MaxFormelZeile;
// f appends its result to `out` and returns false when it refused the formula. A longer line
// gives "Unzulässige Eingabe" with a message and is not kept. `trenner` is put between the
// results of two lines. Returns the exit status: 0, or 1 when a formula was refused.
template <class F>
int jedeFormelzeile(F&& f, std::string_view trenner = {}) {
    ZeilenErgebnisse ergebnisse(1 << 20);
    std::string& out = ergebnisse.text;
    bool allAccepted = true;
    bool erste = true;
    ZeilenLeser(MaxFormelZeile).fuerJedeZeile(stdin, [&](std::string_view zeile, std::int64_t nummer, bool zuLang) {
        if (!erste && !trenner.empty()) out += trenner;
        erste = false;
        if (zuLang) {
            out += core::UnzulaessigeEingabe;
            out += '\n';
            allAccepted = false;
            melde(zeilenVorsatz(nummer) + "länger als " + std::to_string(MaxFormelZeile) + " Zeichen, nicht gelesen.");
        } else {
            allAccepted &= f(out, zeile, nummer);
        }
        ergebnisse.zeileFertig();
    });
    ergebnisse.schreibeAus();
    return allAccepted ? 0 : 1;
}

}  // namespace tarvik::cli
