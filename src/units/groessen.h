// The quantity/unit table: 34 quantities, each with its display name and up to 24 units,
// each unit with its display name and its factor relative to the quantity's base unit.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarvik::units {

inline constexpr int16_t QuantityCount = 34;  // quantities 1..34; 0 is unused
inline constexpr int16_t MaxUnits = 24;  // units per quantity at most
inline constexpr int16_t NameColumns = 25;  // the name table has an always-empty column 25
inline constexpr int16_t TemperatureQuantity = 5;  // converted by formulas, not factors
inline constexpr int16_t GasConstantQuantity = 34;  // shown as a comparison text, never converted

// Entry (q, 0) is the name of quantity q, entries (q, 1..n_q) are its unit names, and every
// later entry up to u = 25 is empty. Names are display texts (UTF-8), blanks included.
// Indices outside 0..34 and 0..25 give the empty text.
std::string_view EinheitName(int q, int u);

// The former display text of unit u of q where a typo in it was mended ("sqare mil" of
// "square mil"), so that names typed the old way still find the unit; empty otherwise.
std::string_view frueherName(int q, int u);

// How many of unit u make one base unit of q: a value v in the base unit is v * factor in
// unit u. Entry (q, 0) and entries after the last unit are 0, as are indices outside 0..34
// and 0..24. Quantity 5 holds 1 everywhere; its conversion does not use the factors.
double EinheitFaktor(int q, int u);

// n_q: the units of q counted from unit 1 up to the first empty name (0..24).
int16_t unitCount(int q);

}  // namespace tarvik::units
