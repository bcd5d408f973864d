// The molar mass of a sum formula as a result field shows it, one rule for the calculator
// window, "Molmassen aus Formeln  berechnen" and tarvik-rechner molmasse.
#pragma once

#include <string>
#include <string_view>

#include "core/molmasse.h"
#include "core/zahltext.h"

namespace tarvik::molcalc {

struct Molmassenergebnis {
    float wert = 0.0f;    // kg/kmol; 0 for a refused formula
    bool fehler = false;  // refused: the field shows "Unzulässige Eingabe" (white on red)
    // The formula holds brackets, points or hydrate signs, which this reading refuses or drops
    // and the extended reading reads (core::hatErweiterteZeichen).
    bool erweiterteZeichen = false;
};

// Reads the formula by the window's rules; `formel` is normalised in place as FuMolmasse does.
Molmassenergebnis molmasseBerechnen(std::string& formel);
// The same for a text that stays as it is (the command line's lines, one call each).
inline Molmassenergebnis molmasseLesen(std::string_view formel) {
    const core::Fensterlesung l = core::liesFensterformel(formel);
    return {l.fehler ? 0.0f : l.molmasse, l.fehler, l.erweiterteZeichen};
}

// The field's text: the blank-signed molar mass, or "Unzulässige Eingabe".
std::string ergebnisText(const Molmassenergebnis& e);
// The same, appended to `out` (for output in bulk).
inline void appendErgebnisText(std::string& out, const Molmassenergebnis& e) {
    if (e.fehler) out += core::UnzulaessigeEingabe;
    else core::appendBlankSignedText(out, e.wert);
}

}  // namespace tarvik::molcalc
