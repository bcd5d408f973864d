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

// The most components a mixture has: the calculator's state and these tables share it.
inline constexpr int16_t MaxKomponenten = 6;
// One value per component, indexed 1..MaxKomponenten (element 0 unused), as the state keeps them.
template <typename T>
using KompArray = std::array<T, MaxKomponenten + 1>;

// A cell: `text` padded with blanks on the right to 13 characters, or cut after the 13th.
// Characters, not bytes, are counted (UTF-8), so " Überlauf" lines up as well.
std::string Zelle(std::string_view text);

// Which result rows a table has.
enum class TabellenArt : int8_t { MolZuMasse, MasseZuMol, Einwaage, Rezeptur };

// The mixture as a table shows it, read from the calculator's own arrays (components 1..n):
// the given values in 64 bits, the results in 32, the density in g/cm^3 (the table shows kg/m^3).
struct MischWerte {
    const KompArray<std::string>& Formel;
    const KompArray<float>& Molmasse;
    const KompArray<double>& VorgabeMolanteil;
    const KompArray<double>& Vorgabe;
    const KompArray<float>& Massenanteil;
    const KompArray<float>& Molanteil;
    const KompArray<float>& Einwaage;
    const KompArray<float>& Dichte;
    const KompArray<float>& Teilvolumen;
    int n = 2;  // 2..MaxKomponenten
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
