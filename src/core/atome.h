// The element table: deuterium, tritium and the elements 1 to 118 with their 2007 IUPAC molar masses.
#pragma once

#include <array>
#include <cstddef>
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

inline constexpr int16_t KeinAtom = AtomeUntergrenze - 1;

// The window's look-up key of a symbol's first two characters (ASCII; a blank where there is
// no second one), for tables indexed by it: FensterSchluessel entries.
inline constexpr std::size_t FensterSchluessel = 128 * 128;
inline std::size_t fensterSchluessel(unsigned char c0, unsigned char c1) { return c0 * 128u + c1; }
inline std::size_t fensterSchluessel(std::string_view s) {
    return fensterSchluessel(static_cast<unsigned char>(s[0]), static_cast<unsigned char>(s.size() > 1 ? s[1] : ' '));
}

// The symbols IUPAC gave in 2016 to the elements the table names by placeholders. Both
// formula readings take them for those entries; the atom table keeps the placeholders.
// Tennessine (117) has no mass in the 2007 table; it takes the mass number 294 of its
// longest-lived known isotope, as the table gives for every element without a stable isotope.
struct NeuesSymbol {
    std::string_view symbol;
    int16_t index;
    std::string_view masse;  // where the table has none
};
inline constexpr NeuesSymbol Symbole2016[] = {{"Nh", 113, ""}, {"Fl", 114, ""}, {"Mc", 115, ""},
                                              {"Lv", 116, ""}, {"Ts", 117, "294"}, {"Og", 118, ""}};

// The window's look-up: the index of the first entry (scanning from -1 upward) whose stored
// symbol, cut to two characters, equals `symbol` padded with a blank to two characters,
// case-sensitive; after the table, the 2016 symbols. KeinAtom when the symbol is in neither or
// longer than two characters.
int FuSucheAtom(std::string_view symbol);

// The look-up of a whole symbol of any length, case-sensitive: the table's symbols without
// their padding ("Uuo") and the 2016 symbols ("Og"). KeinAtom when unknown.
int16_t elementIndex(std::string_view symbol);

// The symbol in use for entry i: the 2016 symbol for the elements that have one, otherwise the
// table's symbol without its padding.
std::string_view elementSymbol(int16_t i);

// The mass text of entry i: its Masse, or where that is empty the mass of its 2016 record.
std::string_view masseText(int16_t i);

}  // namespace tarvik::core
