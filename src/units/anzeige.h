// The texts of the unit conversion: window captions, the explanatory tooltips of the units,
// and the comparison table of the molar gas constant shown for quantity 34.
#pragma once

#include <string>
#include <string_view>

namespace tarvik::units {

inline constexpr std::string_view FrmunitsCaption = " Einheitenumrechnung ";
inline constexpr std::string_view HintText =
    "Klicken auf die umzurechnende Einheit oder <Alt><Pfeiltasten> verwenden";
inline constexpr std::string_view InputCaption = "Vorgabewert";
inline constexpr std::string_view CloseCaption = "Schließen <Esc>";
inline constexpr std::string_view ConvertCaption = "Umrechnen <Enter>";
// What the input field and every result field show before a conversion.
inline constexpr std::string_view ZeroText = " 0";

// The tooltip of unit u of quantity q, or the empty text. A unit whose name contains " deg"
// explains "deg"; a text of its own for the unit replaces that (quantity 16, unit 5).
std::string_view tooltipText(int q, int u);

// The comparison table of the molar gas constant: 14 lines, each a value field and its unit,
// joined by CR LF, without a line end after the last. Its values are the factors of quantity
// 34 (the exact R in each unit), rounded to the digits each line shows.
std::string gasConstantText();

}  // namespace tarvik::units
