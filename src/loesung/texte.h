// One calculation from its fields as typed: the command line's options and batch columns and
// the Python module's keyword arguments both come here, so they read "0,1 mol/L" alike.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "loesung/rechnung.h"

namespace tarvik::loesung {

// A field given as text ("0,1 mol/L", "250mL", a unit alone "mL" = solve it in that unit);
// Feld::Formel takes the formula itself.
struct Text {
    Feld feld;
    std::string_view text;
};

// Reads each text by liesAngabe and calculates; a text that cannot be read is refused before
// anything is computed. `einheit` names the unit of the quantity solved for; since that
// quantity is known only after a first run, a chosen unit costs a second run.
Ergebnis rechneTexte(Rechnung r, const std::vector<Text>& texte, std::optional<std::string_view> einheit);

}  // namespace tarvik::loesung
