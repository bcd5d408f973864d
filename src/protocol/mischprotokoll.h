// The mixture calculator's protocol text: formula lines and the fixed-width result tables,
// appended to ProtText with NeueZeile (CR LF and 8 blanks) before every line. The values come
// in as the calculator keeps them; the conversions for display happen here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "protocol/protocolstate.h"

namespace tarvik::protocol {

// Width of one table cell in characters.
inline constexpr std::size_t ZellenBreite = 13;
inline constexpr int MaxTabellenKomponenten = 6;

// A cell: `text` padded with blanks on the right to 13 characters, or cut after the 13th.
// Characters, not bytes, are counted (UTF-8), so " Überlauf" lines up as well.
std::string Zelle(std::string_view text);

// One component's values: the given values in 64 bits, the results in 32, the density in
// g/cm^3 (the table shows kg/m^3).
struct KomponentenWerte {
    std::string_view Formel;
    float Molmasse = 0;
    double VorgabeMolanteil = 0;
    double Vorgabe = 0;
    float Massenanteil = 0;
    float Molanteil = 0;
    float Einwaage = 0;
    float Dichte = 0;
    float Teilvolumen = 0;
};

// Which result rows a table has.
enum class TabellenArt : int8_t { MolZuMasse, MasseZuMol, Einwaage, Rezeptur };

struct MischWerte {
    std::array<KomponentenWerte, MaxTabellenKomponenten> k{};  // components 1..n at 0..n-1
    int n = 2;
    TabellenArt art = TabellenArt::MolZuMasse;
    bool ProzentModus = true;
    double Probevolumen = 100.0;  // cm^3, in the header of recipe tables
};

// Appends "Stoff(i) = Formel ;M/ (kg/kmol) = M" for components 1..n, the formulas padded to
// the longest so the molar masses line up.
void formelZeilen(const MischWerte& w, ProtocolState& prot);

// Appends the result table; writes its header first (for recipes with the sample-volume line)
// when KopfNeu is set, and clears it then.
void ergebnisTabelle(const MischWerte& w, ProtocolState& prot, bool& KopfNeu);

}  // namespace tarvik::protocol
