// Fuzzes the extended formula reader and the composition with any bytes. Checks: a refusal
// says where, within the formula; an accepted formula stays within the limits, its Hill formula
// (of whole atoms) reads back to the same atoms and exactly the same molar mass; and a formula
// of symbols, counts, blanks and hyphens is read by the window too, within its 32-bit roundings.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/festkomma.h"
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
        pruefe(leser.vorkommen().empty() && leser.molmasse().wert == 0);
        pruefe(!core::lesefehlerText(f, formel, formel.substr(f.position, f.laenge)).empty());
        return 0;
    }
    pruefe(leser.fehler().art == core::Lesefehler::Keiner);
    std::uint64_t tausendstel = 0;
    bool ganz = true;
    for (const core::Vorkommen& v : leser.vorkommen()) {
        pruefe(v.tausendstel <= core::MaxTausendstel - tausendstel);
        tausendstel += v.tausendstel;
        ganz &= v.tausendstel % 1000 == 0;
    }
    const double m1 = core::alsDouble(leser.molmasse());
    pruefe(std::isfinite(m1) && m1 >= 0.0);

    // Symbols, counts, blanks and hyphens without a leading factor: the window reads it too.
    const std::size_t erstes = formel.find_first_not_of(" -");
    if (nurFensterZeichen(formel) && erstes != std::string::npos && formel[erstes] >= 'A' && formel[erstes] <= 'Z') {
        std::string fenster = formel;
        const molcalc::Molmassenergebnis w = molcalc::molmasseBerechnen(fenster);
        pruefe(!w.fehler);
        const double schritte = 2.0 * static_cast<double>(leser.vorkommen().size()) + 1.0;
        pruefe(std::fabs(m1 - static_cast<double>(w.wert)) <= schritte * 0x1p-24 * m1);
    }

    const auto z = molcalc::zusammensetzung(leser);
    if (!z) {
        pruefe(tausendstel == 0);
        return 0;
    }
    pruefe(z->molmasse.wert == leser.molmasse().wert);
    if (!ganz) return 0;  // "O4.5" is no formula to read back
    pruefe(zurueck.lies(z->hill));
    const auto z2 = molcalc::zusammensetzung(zurueck);
    pruefe(z2 && z2->hill == z->hill && z2->elemente.size() == z->elemente.size());
    for (std::size_t i = 0; i < z->elemente.size(); ++i)
        pruefe(z2->elemente[i].atom == z->elemente[i].atom && z2->elemente[i].tausendstel == z->elemente[i].tausendstel);
    pruefe(zurueck.molmasse().wert == leser.molmasse().wert);
    return 0;
}
