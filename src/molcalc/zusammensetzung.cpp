// Hill order and elemental composition over the atoms the extended reader found.
#include "molcalc/zusammensetzung.h"

#include <algorithm>
#include <array>

#include "core/atome.h"
#include "core/zahltext.h"

namespace tarvik::molcalc {

namespace {

// Maps a table index to a zero-based array position by subtracting the lower bound. The atom must
// lie within the table, or the fixed-size arrays below are indexed out of range.
constexpr std::size_t index(std::int16_t atom) { return static_cast<std::size_t>(atom - core::AtomeUntergrenze); }

// Table indices sorted by the symbol in use, computed once.
const std::array<std::int16_t, core::AtomeAnzahl>& alphabetisch() {
    // The static local is built once by the lambda on first call; C++ makes that initialisation
    // thread-safe.
    static const auto ordnung = [] {
        std::array<std::int16_t, core::AtomeAnzahl> o{};
        for (std::size_t i = 0; i < o.size(); ++i) o[i] = static_cast<std::int16_t>(core::AtomeUntergrenze + static_cast<int>(i));
        // stable_sort keeps table order for equal symbols, so the result is the same on every run.
        std::stable_sort(o.begin(), o.end(), [](std::int16_t a, std::int16_t b) {
            return core::elementSymbol(a) < core::elementSymbol(b);
        });
        return o;
    }();
    return ordnung;
}

}  // namespace

std::vector<Bestandteil> hillOrdnung(const std::vector<core::Vorkommen>& vorkommen) {
    // Static, so the symbol lookups run only on the first call.
    static const std::int16_t kohlenstoff = core::elementIndex("C");
    static const std::int16_t wasserstoff = core::elementIndex("H");
    std::array<std::uint64_t, core::AtomeAnzahl> anzahl{};
    // Repeated occurrences of one element add up. For example, C2H5OH gives H 5000 + 1000 = 6000
    // thousandths.
    for (const core::Vorkommen& v : vorkommen) anzahl[index(v.atom)] += v.tausendstel;  // at most MaxTausendstel in all

    std::vector<Bestandteil> teile;
    const auto dazu = [&](std::int16_t atom) {
        // Elements with a zero count are skipped, so CCl4 gets no H entry.
        if (anzahl[index(atom)] > 0) teile.push_back({atom, anzahl[index(atom)], {}});
    };
    // With carbon present, C and H come first and the loop below skips both to avoid duplicates.
    // Without carbon, H is sorted by symbol with the rest.
    const bool mitKohlenstoff = anzahl[index(kohlenstoff)] > 0;
    if (mitKohlenstoff) {
        dazu(kohlenstoff);
        dazu(wasserstoff);
    }
    for (const std::int16_t atom : alphabetisch())
        if (!mitKohlenstoff || (atom != kohlenstoff && atom != wasserstoff)) dazu(atom);
    return teile;
}

std::optional<Zusammensetzung> zusammensetzung(const core::FormelLeser& leser) {
    Zusammensetzung z;
    z.elemente = hillOrdnung(leser.vorkommen());
    // A formula without atoms returns before any mass is computed.
    if (z.elemente.empty()) return std::nullopt;
    for (Bestandteil& b : z.elemente) {
        b.beitrag = core::masseInFestkomma(b.atom, b.tausendstel);
        // Contributions are summed in fixed point, so the molar mass is exactly the sum of its
        // parts.
        z.molmasse.wert += b.beitrag.wert;
        z.hill += core::elementSymbol(b.atom);
        // A count of exactly one atom is not written. For C2H6O, O has 1000 thousandths and
        // appears as "O".
        if (b.tausendstel != core::EinsInTausendstel) core::appendTausendstel(z.hill, b.tausendstel);
    }
    return z;
}

std::array<std::string, 4> bestandteilZellen(const Bestandteil& b, const Zusammensetzung& z) {
    std::array<std::string, 4> zellen{std::string(core::elementSymbol(b.atom)), {}, {}, {}};
    core::appendTausendstel(zellen[1], b.tausendstel);
    core::appendFestkommaText(zellen[2], b.beitrag);
    // The percentage is a share of the exact molar mass, rounded to 7 significant digits.
    core::appendBlankSignedText(zellen[3], core::rundeProzent(b.beitrag, z.molmasse, 7));
    return zellen;
}

void appendZusammensetzungText(std::string& out, std::string_view formel, const Zusammensetzung& z) {
    out += "Formel\t";
    out += formel;
    out += '\t';
    out += z.hill;
    out += '\t';
    core::appendFestkommaText(out, z.molmasse);
    out += '\n';
    for (const Bestandteil& b : z.elemente) {
        const std::array<std::string, 4> zellen = bestandteilZellen(b, z);
        // A tab follows each of the first three cells and a newline follows the fourth.
        for (std::size_t k = 0; k < zellen.size(); ++k) out.append(zellen[k]).append(k + 1 < zellen.size() ? "\t" : "\n");
    }
}

}  // namespace tarvik::molcalc
