// The units of the solution calculator as a lab writes them, the reader of a value with its
// unit ("0,1 mol/L"), and the text of a result value. Every factor comes from the unit table
// (units/groessen) where it has the unit; the others are named prefixes of a unit it has.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvik::loesung {

// What a value measures; each kind has its own list of units.
enum class Art : std::uint8_t {
    Konzentration,  // mol/L, mmol/L, µmol/L, nmol/L, g/L, mg/L, mg/mL, µg/mL, % (w/v)
    Masse,          // kg, g, mg, µg
    Volumen,        // L, mL, µL
    Stoffmenge,     // mol, mmol, µmol (only results)
    Dichte,         // g/mL, g/cm^3, kg/m^3
    Molmasse,       // g/mol, kg/kmol; a number without a unit is g/mol
    Prozent,        // % (Gehalt, mass fraction w); a number without a unit is %
};

struct Einheit {
    std::string_view text;  // as lists, results and the protocol write it: "mol/L"
    // The unit in the calculator's base units: kg, m^3, mol, kg/m^3 (densities and mass
    // concentrations), mol/m^3 (molarities), kg/mol, and 1 for a percent.
    double groesse;
    bool molar;  // a concentration per amount of substance (mol/L ...), not per mass (g/L ...)
};

// The units of `art` in the order a unit list shows them. Never empty.
const std::vector<Einheit>& einheiten(Art art);
// Unit `index` of `art`; index outside the list gives the first.
const Einheit& einheit(Art art, int index);
// The unit a result of `art` is shown in when nothing else says: g, mol/L, mL, mol, g/mL,
// g/mol, %.
int standardEinheit(Art art);

// The index of the unit `name` names in `art`: its text, or a spelling a lab also writes
// ("l" for "L", "μ" (Greek mu) for "µ", "cm³" for "cm^3", "M", "mM", "µM", "nM" for the
// molarities, "%(w/v)" and "% w/v"). Symbols match in their exact case. Nothing when none.
std::optional<int> findeEinheit(Art art, std::string_view name);

// One field of a calculation: the number as typed (decimal point or comma; empty for the
// quantity looked for) and the unit chosen from einheiten(art) (-1: the calculator chooses,
// for a result only).
struct Angabe {
    std::string wert;
    int einheit = -1;
};

// Why a typed "WERT EINHEIT" text could not be read.
enum class Lesefehler : std::uint8_t { Keiner, KeineZahl, EinheitFehlt, UnbekannteEinheit };

struct Lesung {
    Angabe angabe;
    Lesefehler fehler = Lesefehler::Keiner;
    std::string stueck;  // the piece refused (the number or the unit), as typed
};

// Reads "0,1 mol/L", "250 mL", "250mL", "37 %", "58.44" (where the kind takes a bare
// number) or a unit alone ("mL": the quantity looked for, shown in that unit). Blanks (space,
// tab) around and between are allowed. The number is checked only for its shape here; the
// calculation checks its value. Linear in the text's length.
Lesung liesAngabe(std::string_view text, Art art);

// A 64-bit value as every result shows it: blank-signed, 7 significant digits rounded half
// away from zero from the shortest text that reads back as the value (" 2.191604", " .05",
// " 1.5E+07"); " Überlauf" / " undefiniert" for what is no finite number.
std::string wertText(double wert);
void appendWertText(std::string& out, double wert);

}  // namespace tarvik::loesung
