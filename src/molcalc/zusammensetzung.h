// The elemental composition of a formula read the extended way: its Hill formula, and for each
// element the number of atoms, the mass contribution and the mass percent, all exact until
// they are shown.
//
//   core::FormelLeser leser;
//   leser.lies("CuSO4·5H2O");
//   auto z = molcalc::zusammensetzung(leser);   // z->hill == "CuH10O9S", molar mass 249.685
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/festkomma.h"
#include "core/formelleser.h"

namespace tarvik::molcalc {

struct Bestandteil {
    std::int16_t atom;          // index into the element table
    std::uint64_t tausendstel;  // atoms in thousandths, more than 0
    core::Festkomma beitrag;    // kg/kmol: the table mass times the atoms, exactly
};

struct Zusammensetzung {
    std::string hill;                   // "C2H6O"; count 1 not written, "O4.5" for half atoms
    core::Festkomma molmasse;           // kg/kmol, the sum of the contributions
    std::vector<Bestandteil> elemente;  // in Hill order
};

// Elements in Hill order: carbon, hydrogen, then the others by symbol; without carbon all by
// symbol (letters compared by their codes, so "B" < "Ba" < "Be" < "Br"). Symbols are those in
// use ("Og", not "Uuo"). Elements with 0 atoms are left out.
std::vector<Bestandteil> hillOrdnung(const std::vector<core::Vorkommen>& vorkommen);

// The composition of the formula `leser` has just read successfully; nothing (std::nullopt)
// when it holds no atom (every count 0).
std::optional<Zusammensetzung> zusammensetzung(const core::FormelLeser& leser);

// The refusal of a formula without atoms.
inline constexpr std::string_view OhneAtome = "Formel ohne Atome";

// One element's row: symbol, atoms (whole or decimal), contribution and percent (blank-signed,
// 7 significant digits correctly rounded from the exact values; the percent is a share of the
// exact molar mass).
std::array<std::string, 4> bestandteilZellen(const Bestandteil& b, const Zusammensetzung& z);

// Appends "Formel<TAB>formel<TAB>Hill formula<TAB>molar mass" and one line
// "symbol<TAB>atoms<TAB>contribution<TAB>percent" per element, each line ending in "\n";
// numbers blank-signed with 7 significant digits correctly rounded from the exact values (the
// percents are shares of the exact molar mass), atoms as whole or decimal numbers.
void appendZusammensetzungText(std::string& out, std::string_view formel, const Zusammensetzung& z);

}  // namespace tarvik::molcalc
