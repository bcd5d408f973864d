// The element table: deuterium, tritium and the elements 1 to 118 with their 2007 IUPAC molar masses.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tarvik::core {

// One entry. Symbol is the stored 4-character text, blank-padded on the right;
// Masse is the molar mass in kg/kmol exactly as written (may be empty).
struct Atom {
    std::string_view Symbol;
    std::string_view Masse;
};

inline constexpr int16_t AtomeUntergrenze = -1;
inline constexpr int16_t AtomeObergrenze = 118;
inline constexpr std::size_t AtomeAnzahl = AtomeObergrenze - AtomeUntergrenze + 1;

// The entries in index order, -1 (D) first; use atom(i) to index by atomic number.
extern const std::array<Atom, AtomeAnzahl> Atome;

// Entry i for AtomeUntergrenze <= i <= AtomeObergrenze.
const Atom& atom(int i);

// Index of the first entry (scanning from -1 upward) whose stored symbol, cut to two
// characters, equals `symbol` padded with a blank to two characters; case-sensitive.
// Returns AtomeUntergrenze - 1 when the symbol is not in the table or longer than two characters.
int FuSucheAtom(std::string_view symbol);

}  // namespace tarvik::core
