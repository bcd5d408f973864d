// The fields of the solution calculator and every message it gives, in one place, so the
// window, the command line and the page word a refusal alike.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "loesung/einheiten.h"

namespace tarvik::loesung {

// Every quantity a calculation reads or gives.
enum class Feld : std::uint8_t {
    m,              // mass of the substance itself
    c,              // concentration of the solution
    V,              // volume of the solution
    M,              // molar mass
    Formel,         // the substance's formula
    Gehalt,         // purity, % by mass
    Einwaage,       // the mass to weigh: m / (Gehalt / 100)
    n,              // amount of substance: c · V
    c1, V1, c2, V2, // dilution: before and after
    Loesungsmittel, // solvent to add: V2 − V1, or V − V(Stamm)
    w,              // mass fraction of the stock, %
    Dichte,         // density of the stock
    cStamm,         // molarity of the stock: w · Dichte / M
    VStamm,         // volume of stock to take
};

// The kind (and so the unit list) of a field; Formel has none and gives Art::Molmasse.
Art artVon(Feld feld);
// The short name results and batch lines use: "m", "c1", "Lösungsmittel", "c(Stamm)".
std::string_view feldSymbol(Feld feld);
// The name messages and the protocol use: "Masse m", "Zielkonzentration c2".
std::string_view feldName(Feld feld);

enum class Fehler : std::uint8_t {
    Keiner,
    KeineZahl,           // the value is not one number (stueck: the text)
    KeineEndlicheZahl,   // the value is infinite or not a number
    NichtPositiv,        // zero or negative
    ProzentZuGross,      // a percentage over 100
    EinheitFehlt,        // a number without a unit where the kind needs one (stueck: the text)
    UnbekannteEinheit,   // stueck: the unit text
    FalscheEinheit,      // a result unit of another kind (stueck: the unit's text)
    Formel,              // the extended reading refused the formula (stueck: its reason with the position)
    FormelOhneAtome,     // the formula holds no atom
    FormelUndMolmasse,   // both a formula and a molar mass
    MolmasseFehlt,       // a molar unit (or a change between mol and mass units) without M
    MolmasseUnbestimmt,  // M asked for from a mass concentration, where it cancels out
    Fehlt,               // a quantity the calculation always needs is empty
    ZuVieleLeer,         // more than one quantity missing (feld: the first of them)
    KeinesLeer,          // nothing left to calculate
    Aufkonzentrieren,    // a dilution to a higher concentration
    ErgebnisUnendlich,   // the result is no finite number (feld: the result)
};

struct Ablehnung {
    Fehler fehler = Fehler::Keiner;
    Feld feld = Feld::m;  // the field the message is about (a window puts the focus there)
    std::string stueck;   // outside text the message quotes (quoted by the one rule when worded)
};

// The German message of a refusal, one line, naming the field: "Volumen V: "abc" ist keine
// Zahl." Outside text is shortened and escaped.
std::string meldungText(const Ablehnung& a);

// Titles of the three calculations (window sections, protocol blocks).
inline constexpr std::string_view TitelAnsetzen = "Lösung ansetzen";
inline constexpr std::string_view TitelVerduennen = "Lösung verdünnen";
inline constexpr std::string_view TitelStamm = "Lösung aus Stammlösung";

}  // namespace tarvik::loesung
