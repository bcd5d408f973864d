// The chemistry of the mixture calculator: mole fractions to mass fractions and back,
// weighed masses to both, and weighing recipes for a sample volume. Plus the molar-mass
// check and the messages of a refused calculation.
//
// Inputs from the state are 32-bit values widened to 64 bits; every intermediate value and
// running sum is 64-bit, summed in component order 1..n; results are rounded to 32 bits.
// Fractions inside the routines are percentages, molar masses kg/kmol, densities g/cm^3,
// masses g, volumes cm^3. Each routine writes its outputs only when it succeeds and
// otherwise returns the refusal to show; outputs above n are never touched.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "mixture/mixturestate.h"
#include "platform/platform.h"

namespace tarvik::mixture {

using Werte64 = KompArray<double>;
using Werte32 = KompArray<float>;

// Kompzahl kept within 2..6, so no loop ever leaves the arrays.
int16_t kompzahlImBereich(int16_t kompzahl);

// True when every component 1..n has a molar mass of at least 1e-6 (compared as 32-bit floats).
bool FuIsMolmassenKomplett(const MixtureState& s);

// Mode 1: given mole fractions x (percent) to mass fractions w (percent).
std::optional<platform::Message> BerechneMassenanteile(const MixtureState& s, const Werte64& x, Werte32& w);
// Mode 2: given mass fractions w (percent) to mole fractions x (percent).
std::optional<platform::Message> BerechneMolanteile(const MixtureState& s, const Werte64& w, Werte32& x);
// Mode 3: weighed masses m (g) to mass fractions w and mole fractions x (percent).
std::optional<platform::Message> BerechneAnteileAusEinwaage(const MixtureState& s, const Werte64& m, Werte32& w,
                                                            Werte32& x);
// Mode 4: given mass fractions w (percent) and Probevolumen to the recipe: mass and mole
// fractions (percent), masses to weigh in (g) and partial volumes (cm^3). The volumes of the
// pure components are taken as additive. Refuses a zero or non-finite divisor.
std::optional<platform::Message> BerechneRezepturAusMassenanteilen(const MixtureState& s, const Werte64& w,
                                                                   Werte32& wOut, Werte32& xOut, Werte32& mOut,
                                                                   Werte32& vOut);
// Mode 5: as mode 4 from given mole fractions x (percent).
std::optional<platform::Message> BerechneRezepturAusMolanteilen(const MixtureState& s, const Werte64& x,
                                                                Werte32& wOut, Werte32& xOut, Werte32& mOut,
                                                                Werte32& vOut);

// The messages of the calculation.
// A negative value, which no mixture can have: `feld` names the field ("die Molmasse"),
// `komponente` the component 1..6 (0 for the sample volume), `wert` the value as shown.
platform::Message negativMeldung(const std::string& feld, int komponente, float wert);
platform::Message summeZuGrossMeldung(bool prozentModus);
platform::Message molmassenFehlenMeldung();
platform::Message dichtenWarnung();

}  // namespace tarvik::mixture
