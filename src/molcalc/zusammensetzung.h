// The elemental composition of a formula read the extended way: its Hill formula, and for each
// element the number of atoms, the mass contribution and the mass percent.
//
//   core::FormelLeser leser;
//   leser.lies("CuSO4·5H2O");
//   auto z = molcalc::zusammensetzung(leser);   // z->hill == "CuH10O9S", z->molmasse 249.685
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/formelleser.h"

namespace tarvik::molcalc {

struct Bestandteil {
    std::int16_t atom;     // index into the element table
    std::uint64_t anzahl;  // atoms, at least 1
    float beitrag;         // kg/kmol: the 32-bit table mass times anzahl in double, rounded to 32 bits
    float prozent;         // mass percent: the contribution over the sum of all contributions, in double
};

struct Zusammensetzung {
    std::string hill;                   // "C2H6O"; count 1 not written
    float molmasse = 0.0f;              // kg/kmol, exactly as the extended reading gives it
    std::vector<Bestandteil> elemente;  // in Hill order
};

// Elements in Hill order: carbon, hydrogen, then the others by symbol; without carbon all by
// symbol (letters compared by their codes, so "B" < "Ba" < "Be" < "Br").
// Elements with 0 atoms are left out.
std::vector<Bestandteil> hillOrdnung(const std::vector<core::Vorkommen>& vorkommen);

// The composition of the formula `leser` has just read successfully; nothing (std::nullopt)
// when it holds no atom (an empty formula, or every count 0). The percents are shares of the
// exact sum of the contributions, so their texts add up to 100 within their rounding.
std::optional<Zusammensetzung> zusammensetzung(const core::FormelLeser& leser);

// The refusal of a formula without atoms.
inline constexpr std::string_view OhneAtome = "Formel ohne Atome";

// Appends "Formel<TAB>formel<TAB>Hill formula<TAB>molar mass" and one line
// "symbol<TAB>atoms<TAB>contribution<TAB>percent" per element, each line ending in "\n";
// numbers blank-signed with 7 significant digits, atoms as whole numbers.
void appendZusammensetzungText(std::string& out, std::string_view formel, const Zusammensetzung& z);

}  // namespace tarvik::molcalc
