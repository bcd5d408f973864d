// The molar mass of a sum formula as a result field shows it, one rule for the calculator
// window, "Molmassen aus Formeln  berechnen" and tarvik-rechner molmasse.
#pragma once

#include <string>
#include <string_view>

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
// The same for a text that stays as it is (the command line's lines).
Molmassenergebnis molmasseLesen(std::string_view formel);

// The field's text: the blank-signed molar mass, or "Unzulässige Eingabe".
std::string ergebnisText(const Molmassenergebnis& e);
// The same, appended to `out` (for output in bulk).
void appendErgebnisText(std::string& out, const Molmassenergebnis& e);

}  // namespace tarvik::molcalc
