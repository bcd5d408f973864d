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
// their leading-number value. Symbols are looked up by FuSucheAtom; the table's three-letter
// placeholders ("Uuo") are read whole.
float FuMolmasse(std::string& Formel, int16_t& Fehler);

// The same reading of a text that stays as it is (a line of the command line): the molar mass
// and error flag FuMolmasse gives for `formel`, and whether the formula holds characters that
// reading refuses or drops where the extended reading means something (hatErweiterteZeichen).
struct Fensterlesung {
    float molmasse = 0.0f;
    bool fehler = false;  // FuMolmasse's Fehler -1
    bool erweiterteZeichen = false;
};
Fensterlesung liesFensterformel(std::string_view formel);

// `text` with every "-" removed.
std::string FuOhneStriche(std::string_view text);
// `text` with every "." removed.
std::string FuOhnePunkte(std::string_view text);
// The normalised formula FuMolmasse leaves: FuOhnePunkte(FuOhneStriche(formel)) without
// leading and trailing blanks.
std::string normalformel(std::string_view formel);

// Text shown in a result field for a rejected formula.
inline constexpr std::string_view UnzulaessigeEingabe = "Unzulässige Eingabe";

}  // namespace tarvik::core
