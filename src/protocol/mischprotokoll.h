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

// One value per component, indexed 1..n (element 0 unused), read where the calculator keeps
// them; the tables need not know how many components it can hold.
template <typename T>
class Spalte {
public:
    template <std::size_t N>
    Spalte(const std::array<T, N>& werte) : werte_(werte.data()) {}  // implicit: the state's arrays stand in for it
    const T& operator[](std::size_t i) const { return werte_[i]; }

private:
    const T* werte_;
};

// A cell: `text` padded with blanks on the right to 13 characters, or cut after the 13th.
// Characters, not bytes, are counted (UTF-8), so " Überlauf" lines up as well.
std::string Zelle(std::string_view text);

// Which result rows a table has.
enum class TabellenArt : int8_t { MolZuMasse, MasseZuMol, Einwaage, Rezeptur };

// The mixture as a table shows it, read from the calculator's own arrays (components 1..n):
// the given values in 64 bits, the results in 32, the density in g/cm^3 (the table shows kg/m^3).
struct MischWerte {
    Spalte<std::string> Formel;
    Spalte<float> Molmasse;
    Spalte<double> VorgabeMolanteil;
    Spalte<double> Vorgabe;
    Spalte<float> Massenanteil;
    Spalte<float> Molanteil;
    Spalte<float> Einwaage;
    Spalte<float> Dichte;
    Spalte<float> Teilvolumen;
    int n = 2;  // 2 up to the arrays' last index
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
