// Exact sums of element masses for the extended formula reading: each mass as the whole number
// of 10^-10 kg/kmol its table text gives, times the atoms in thousandths (decimal hydrate
// factors), added in 128-bit integers, so that a molar mass is the exact sum over the table
// and is rounded once, when it is shown.
//
//   Festkomma m = masseInFestkomma(elementIndex("Ca"), 1000);        // 40.078 exactly
//   appendFestkommaText(out, m);                                      // " 40.078"
#pragma once

#include <cstdint>
#include <string>

#include "core/zahltext.h"

namespace tarvik::core {

__extension__ typedef unsigned __int128 Ganz128;

// A non-negative value in whole multiples of 10^-13: 10 decimals of a mass times 3 of a count.
struct Festkomma {
    static constexpr int Nachkomma = 13;
    Ganz128 wert = 0;
};

// The mass of `tausendstel` thousandths of atoms of entry i (masseText, read exactly).
Festkomma masseInFestkomma(std::int16_t i, std::uint64_t tausendstel);

// The nearest double, for comparisons and plots; shown texts use the exact value.
double alsDouble(Festkomma f);

// Rounded to `places` significant digits, half away from zero.
SignificantDigits rundeFestkomma(Festkomma f, int places);
// 100 * teil / ganzes (a mass percent) rounded to `places` significant digits, half away from
// zero, from the exact quotient. `ganzes` must not be 0.
SignificantDigits rundeProzent(Festkomma teil, Festkomma ganzes, int places);

// The blank-signed text with 7 significant digits, as every molar mass is shown.
void appendFestkommaText(std::string& out, Festkomma f);

// `tausendstel` thousandths as a count: "12", "4.5", "0.125".
void appendTausendstel(std::string& out, std::uint64_t tausendstel);

}  // namespace tarvik::core
