// The sum-formula parser: "C2H5OH" or "CH3-CH2-OH" to a molar mass in kg/kmol.
//
//   std::string formel = "CH3-CH2-OH";
//   int16_t fehler = 0;
//   float m = FuMolmasse(formel, fehler);   // m = 46.06844f, fehler = 0, formel = "CH3CH2OH"
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvik::core {

// Returns the molar mass of the UTF-8 formula `Formel` as a 32-bit float and sets `Fehler` to
// 0 (accepted) or -1 (rejected). `Formel` is normalised in place: every "-" and "." removed,
// leading and trailing blanks removed, also when the formula is rejected. A rejected character
// gives 0; symbols missing from the element table give the sum of the groups that were found.
// An empty formula gives 0 without error. No length limit; counts of any length are read by
// their leading-number value.
float FuMolmasse(std::string& Formel, int16_t& Fehler);

// `text` with every "-" removed.
std::string FuOhneStriche(std::string_view text);
// `text` with every "." removed.
std::string FuOhnePunkte(std::string_view text);
// `text` without the `count` characters that start at the 1-based `position`.
std::string FuLoescheZeichen(std::string_view text, std::size_t position, std::size_t count);

// Text shown in a result field for a rejected formula.
inline constexpr std::string_view UnzulaessigeEingabe = "Unzulässige Eingabe";

}  // namespace tarvik::core
