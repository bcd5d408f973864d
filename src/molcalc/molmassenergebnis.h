// The molar mass of a sum formula as a result field shows it, one rule for the calculator
// window, "Molmassen aus Formeln  berechnen" and tarvik-rechner molmasse.
#pragma once

#include <string>

namespace tarvik::molcalc {

struct Molmassenergebnis {
    float wert = 0.0f;    // kg/kmol; 0 for a refused formula
    bool fehler = false;  // refused: the field shows "Unzulässige Eingabe" (white on red)
};

// Reads the formula by the window's rules; `formel` is normalised in place as FuMolmasse does.
Molmassenergebnis molmasseBerechnen(std::string& formel);

// The field's text: the blank-signed molar mass, or "Unzulässige Eingabe".
std::string ergebnisText(const Molmassenergebnis& e);
// The same, appended to `out` (for output in bulk).
void appendErgebnisText(std::string& out, const Molmassenergebnis& e);

}  // namespace tarvik::molcalc
