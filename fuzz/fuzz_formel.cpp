// Fuzzes the extended formula reader and the composition with any bytes. Checks: a refusal
// says where, within the formula; an accepted formula stays within the limits, its Hill formula
// reads back to the same atoms and (within the 32-bit roundings of the two sums) the same molar
// mass; and a formula of symbols, counts, blanks and hyphens gives the window's text.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/formelleser.h"
#include "core/molmasse.h"
#include "core/zahltext.h"
#include "molcalc/molmassenergebnis.h"
#include "molcalc/zusammensetzung.h"

namespace {

void pruefe(bool bedingung) {
    if (!bedingung) std::abort();
}

bool nurFensterZeichen(std::string_view s) {
    for (const char c : s)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '-'))
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tarvik;
    const std::string formel(reinterpret_cast<const char*>(data), size);
    static core::FormelLeser leser;
    static core::FormelLeser zurueck;

    if (!leser.lies(formel)) {
        const core::FormelFehler& f = leser.fehler();
        pruefe(f.art != core::Lesefehler::Keiner);
        pruefe(f.position + f.laenge <= formel.size());
        pruefe(leser.vorkommen().empty() && leser.molmasse() == 0.0f);
        pruefe(!core::lesefehlerText(f, formel, formel.substr(f.position, f.laenge)).empty());
        return 0;
    }
    pruefe(leser.fehler().art == core::Lesefehler::Keiner);
    std::uint64_t atome = 0;
    bool dreiBuchstaben = false;
    for (const core::Vorkommen& v : leser.vorkommen()) {
        pruefe(v.anzahl <= core::MaxAtome - atome);
        atome += v.anzahl;
        dreiBuchstaben |= core::elementSymbol(v.atom).size() > 2;
    }
    const float m1 = leser.molmasse();
    pruefe(std::isfinite(m1) && m1 >= 0.0f);

    // Symbols, counts, blanks and hyphens without a leading factor: exactly the window's text.
    const std::size_t erstes = formel.find_first_not_of(" -");
    if (nurFensterZeichen(formel) && !dreiBuchstaben && (erstes == std::string::npos || (formel[erstes] >= 'A' && formel[erstes] <= 'Z'))) {
        std::string fenster = formel;
        pruefe(molcalc::ergebnisText(molcalc::molmasseBerechnen(fenster)) == core::blankSignedText(m1));
    }

    const auto z = molcalc::zusammensetzung(leser);
    if (!z) {
        pruefe(atome == 0);
        return 0;
    }
    pruefe(zurueck.lies(z->hill));
    const auto z2 = molcalc::zusammensetzung(zurueck);
    pruefe(z2 && z2->hill == z->hill && z2->elemente.size() == z->elemente.size());
    for (std::size_t i = 0; i < z->elemente.size(); ++i)
        pruefe(z2->elemente[i].atom == z->elemente[i].atom && z2->elemente[i].anzahl == z->elemente[i].anzahl);
    // Each sum rounds to 32 bits once per atom written (and once more per count converted).
    const double a = m1, b = zurueck.molmasse();
    const double schritte = static_cast<double>(leser.vorkommen().size() + zurueck.vorkommen().size() + 2);
    pruefe(std::fabs(a - b) <= 2 * schritte * 0x1p-24 * std::max(a, b));
    return 0;
}
