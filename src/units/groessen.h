// The quantity/unit table: 34 quantities, each with its display name and up to MaxUnits units,
// each unit with its display name and its factor relative to the quantity's base unit, and
// where that factor comes from (its defining expression, convention and reference).
// The rows are in units/einheitentabelle.h; the counts below are read from them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "units/einheitentabelle.h"

namespace tarvik::units {

inline constexpr int16_t QuantityCount = tabelle::Gliederung.groessen;  // quantities 1..34; 0 is unused
inline constexpr int16_t MaxUnits = tabelle::Gliederung.meisteEinheiten;  // units per quantity at most
inline constexpr int16_t NameColumns = MaxUnits + 1;  // the name table has an always-empty last column
inline constexpr int16_t TemperatureQuantity = 5;  // converted by formulas, not factors
inline constexpr int16_t GasConstantQuantity = 34;  // shown as a comparison text, never converted

// Entry (q, 0) is the name of quantity q, entries (q, 1..n_q) are its unit names, and every
// later entry up to u = NameColumns is empty. Names are display texts (UTF-8), blanks included.
// Indices outside 0..QuantityCount and 0..NameColumns give the empty text.
std::string_view EinheitName(int q, int u);

// The former display text of unit u of q where a typo in it was mended ("sqare mil" of
// "square mil"), so that names typed the old way still find the unit; empty otherwise.
std::string_view frueherName(int q, int u);

// The command line's own name of unit u of q where other units of q share its display text and
// differ in meaning ("BTU/(ft h K)" of unit 7 of quantity 22); empty otherwise.
std::string_view zusatzName(int q, int u);

// How many of unit u make one base unit of q: a value v in the base unit is v * factor in
// unit u. Entry (q, 0) and entries after the last unit are 0, as are indices outside 0..34
// and 0..MaxUnits. Quantity 5 holds 1 everywhere; its conversion does not use the factors.
// Quantity 34 has no base unit: its factors are the molar gas constant in each unit.
double EinheitFaktor(int q, int u);

// n_q: the units of q counted from unit 1 up to the first empty name (0..MaxUnits).
int16_t unitCount(int q);

// The base unit of q (the unit whose factor is 1), as its heading row names it: unit 3 for the
// dipole moment, unit 1 elsewhere, 0 for the gas constants and for q outside 1..34.
int16_t basisEinheit(int q);

std::string_view quellenText(Quelle quelle);

// Where the factor of unit u of q comes from: the expression it is written as (with the named
// constants below), the convention its text names (empty when none), and the reference. For
// temperatures the expression is the value in the unit for T kelvin. Empty texts for units
// that do not exist.
struct Herleitung {
    std::string_view ausdruck;
    std::string_view konvention;
    Quelle quelle = Quelle::SI;
};
Herleitung einheitHerleitung(int q, int u);

std::size_t konstantenAnzahl();
const Konstante& konstante(std::size_t i);

}  // namespace tarvik::units
