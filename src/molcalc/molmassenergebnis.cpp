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

Molmassenergebnis molmasseLesen(std::string_view formel) {
    const core::Fensterlesung l = core::liesFensterformel(formel);
    if (l.fehler != 0) return {0.0f, true, l.erweiterteZeichen};
    return {l.molmasse, false, l.erweiterteZeichen};
}

void appendErgebnisText(std::string& out, const Molmassenergebnis& e) {
    if (e.fehler) out += core::UnzulaessigeEingabe;
    else core::appendBlankSignedText(out, e.wert);
}

std::string ergebnisText(const Molmassenergebnis& e) {
    std::string s;
    appendErgebnisText(s, e);
    return s;
}

}  // namespace tarvik::molcalc
