// The molar-mass result: value, refusal and the text of the result field.
#include "molcalc/molmassenergebnis.h"

#include "core/formelleser.h"
#include "core/molmasse.h"
#include "core/zahltext.h"

namespace tarvik::molcalc {

Molmassenergebnis molmasseBerechnen(std::string& formel) {
    const bool erweitert = core::hatErweiterteZeichen(formel);
    int16_t fehler = 0;
    const float m = core::FuMolmasse(formel, fehler);
    if (fehler != 0) return {0.0f, true, erweitert};
    return {m, false, erweitert};
}

std::string ergebnisText(const Molmassenergebnis& e) {
    std::string s;
    appendErgebnisText(s, e);
    return s;
}

}  // namespace tarvik::molcalc
