// The mixture calculator's program-wide state: per-component arrays (index 1..6, 0 unused)
// and the scalars count, mode, percent option, sample volume and change flag.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tarvik::mixture {

// The most components a mixture has; the session file, the windows and the command line take it
// from here, the protocol's tables read the arrays as they stand.
inline constexpr int16_t MaxKomponenten = 6;
// One value per component, indexed 1..MaxKomponenten (element 0 unused).
template <typename T>
using KompArray = std::array<T, MaxKomponenten + 1>;

struct MixtureState {
    KompArray<std::string> Formel{};
    KompArray<float> Molmasse{};         // kg/kmol; below 1e-6 means not available
    KompArray<float> Dichte{};           // g/cm^3 (typed and shown in kg/m^3); <= 0 means not given
    KompArray<double> VorgabeMolanteil{};
    KompArray<double> Vorgabe{};
    KompArray<float> Molanteil{};
    KompArray<float> Massenanteil{};
    KompArray<float> Einwaage{};         // g
    KompArray<float> Teilvolumen{};      // cm^3
    int16_t Kompzahl = 2;
    int16_t KonzModus = 0;               // 1..5; 0 = no mode chosen yet
    bool ProzentModus = true;
    double Probevolumen = 100.0;         // cm^3
    bool MolmassenNeu = true;
};

}  // namespace tarvik::mixture
