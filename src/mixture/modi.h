// The five mixture modes and the texts they put on the mixture window: title, instruction,
// step numbers and the captions of the given and result rows (with the percent option).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvik::mixture {

// True for the modes 1..5; anything else means no mode is chosen.
inline bool istModus(int16_t konzModus) { return konzModus >= 1 && konzModus <= 5; }
// Modes 4 and 5 need densities and the sample volume and give a weighing recipe.
inline bool istRezeptur(int16_t konzModus) { return konzModus > 3; }
// In every mode but 3 the last component's given value is the computed remainder.
inline bool hatRest(int16_t konzModus) { return konzModus != 3; }

// The menu item of "Mischungen" (1..6, 4 is the separator) to its mode; 0 for index 0.
int16_t modusAusMenuIndex(int16_t index);
// Caption of menu item 1..6 of "Mischungen" (runs of blanks line up the arrows); "-" for the
// separator at 4, empty outside 1..6.
std::string_view mnuKonzCaption(int16_t index);

// Title label `ueberschrift` of the window; empty outside 1..5.
std::string_view ueberschriftText(int16_t konzModus);
// Instruction `Label2` inside the component table.
std::string_view label2Text(int16_t konzModus);
// Step numbers `lblLineNo(1..6)`; element 0 unused.
std::array<std::string_view, 7> schrittNummern(int16_t konzModus);

// Captions of the given row (`lblText4`) and the result rows (`lblText5`, `lblText6`);
// an empty optional leaves the label as it was.
struct Beschriftung {
    std::optional<std::string> lblText4;
    std::optional<std::string> lblText5;
    std::optional<std::string> lblText6;
};
// What the load handler sets, before the percent switch runs.
Beschriftung ladeBeschriftung(int16_t konzModus, bool prozentModus);
// What the percent switch sets for the new option.
Beschriftung schalterBeschriftung(int16_t konzModus, bool prozentModus);

inline constexpr std::string_view ProzentOptionText = "Prozenten (0...100)";
inline constexpr std::string_view AnteilOptionText = "Massen-/Stoffmengenanteilen (0...1)";
inline constexpr std::string_view FensterTitel = "Umrechnungen, Einwaage-Rezepturen";

}  // namespace tarvik::mixture
