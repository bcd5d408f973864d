// Composition calculations with their exact 32/64-bit rounding.
#include "mixture/berechnung.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/zahltext.h"
#include "mixture/modi.h"

namespace tarvik::mixture {

namespace {

// Sums are rounded to 32 bits before they are compared with this limit, and the comparisons are
// written as !(x >= MinSumme), so a NaN sum fails them and is refused as well.
constexpr float MinSumme = 1e-6f;

// The refusal names the sum that was too small, e.g. "die Summe der Massen ist kleiner als
// 1E-06.", below a fixed first line.
platform::Message summeZuKlein(const char* was) {
    return platform::verweigert(std::string("Die Anteile lassen sich nicht berechnen:\r\n") + was +
                                " ist kleiner als 1E-06.");
}

// `was` names the divisor, either a sum or a property with its component (e.g. "die Dichte von "
// plus the stoffName), so the user sees which input made the recipe impossible.
platform::Message rezepturUnmoeglich(const std::string& was) {
    return platform::verweigert("Die Rezeptur lässt sich nicht berechnen:\r\n" + was +
                                " ist null oder nicht endlich.\r\n(Negative Anteile oder Dichten?)");
}

// Zero, infinity and NaN all fail. A negative finite value passes, so the negative checks in the
// mask must run first.
bool taugtAlsDivisor(double d) { return d != 0.0 && std::isfinite(d); }

// q[i] = a[i] / b[i] for i = 1..n and their sum, added in component order; a divisor that is
// zero or not finite refuses the recipe, naming what it was and for which component.
std::optional<platform::Message> quotienten(int16_t n, const Werte64& a, const Werte32& b, const char* was,
                                            Werte64& q, double& sum) {
    // The first unusable divisor returns at once. Entries of q before it are already written, but
    // both callers pass a local array that they drop on refusal.
    for (int i = 1; i <= n; ++i) {
        const double d = b[i];
        if (!taugtAlsDivisor(d)) return rezepturUnmoeglich(was + stoffName(i));
        q[i] = a[i] / d;
    }
    // The sum is taken in a second pass in component order 1..n, so its rounding does not depend
    // on where a refusal could have stopped the first loop.
    sum = 0.0;
    for (int i = 1; i <= n; ++i) sum += q[i];
    return std::nullopt;
}

// Steps 3 to 5 shared by both recipe modes: relative volumes of the pure components, scaled
// to the sample volume; masses from density times volume. w holds 64-bit percentages; wNeu and
// xNeu are the new fraction results. All four results are stored only when nothing refuses,
// so a refusal leaves the last results in place.
std::optional<platform::Message> rezeptur(const MixtureState& s, int16_t n, const Werte64& w, const Werte32& wNeu,
                                          const Werte32& xNeu, Werte32& wOut, Werte32& xOut, Werte32& mOut,
                                          Werte32& vOut) {
    Werte64 v{};
    double sv = 0.0;
    if (auto fehler = quotienten(n, w, s.Dichte, "die Dichte von ", v, sv)) return fehler;
    if (!taugtAlsDivisor(sv)) return rezepturUnmoeglich("die Summe der Volumina");
    // Worked example: w = 60, 40 and densities 1.0, 0.8 g/cm^3 give v = 60, 50 and sv = 110. With
    // a Probevolumen of 100 cm^3, f ≈ 0.909, so the volumes are 54.55 and 45.45 cm^3 and the
    // masses are 54.55 and 36.36 g.
    const double f = s.Probevolumen / sv;
    // Working copies of the outputs keep the entries above n unchanged when the whole arrays are
    // assigned back below.
    Werte32 mNeu = mOut, vNeu = vOut;
    for (int i = 1; i <= n; ++i) {
        v[i] = f * v[i];
        // The density is widened before the multiplication, so the mass stays 64-bit until its
        // single rounding.
        const double g = static_cast<double>(s.Dichte[i]) * v[i];
        vNeu[i] = core::toSingle(v[i]);
        mNeu[i] = core::toSingle(g);
    }
    // All four outputs are committed together here, after the last possible refusal.
    wOut = wNeu;
    xOut = xNeu;
    mOut = mNeu;
    vOut = vNeu;
    return std::nullopt;
}

}  // namespace

int16_t kompzahlImBereich(int16_t kompzahl) {
    // Out-of-range counts go to the nearest limit: 0 becomes 2, and anything above MaxKomponenten
    // becomes MaxKomponenten.
    return std::clamp<int16_t>(kompzahl, 2, MaxKomponenten);
}

bool FuIsMolmassenKomplett(const MixtureState& s) {
    const int16_t n = kompzahlImBereich(s.Kompzahl);
    for (int i = 1; i <= n; ++i)
        if (!(s.Molmasse[i] >= MinSumme)) return false;
    return true;
}

std::optional<platform::Message> BerechneMassenanteile(const MixtureState& s, const Werte64& x, Werte32& w) {
    const int16_t n = kompzahlImBereich(s.Kompzahl);
    Werte64 t{};
    double sum = 0.0;
    for (int i = 1; i <= n; ++i) t[i] = static_cast<double>(s.Molmasse[i]) * x[i];
    for (int i = 1; i <= n; ++i) sum += t[i];
    if (!(core::toSingle(sum) >= MinSumme)) return summeZuKlein("die Summe der Massen");
    for (int i = 1; i <= n; ++i) w[i] = core::toSingle(100.0 * t[i] / sum);
    return std::nullopt;
}

// Worked example, the reverse of mode 1: w = 50, 50 and M = 18, 46 give t ≈ 2.778, 1.087 and a sum
// ≈ 3.865, so x = 71.875 and 28.125 percent.
std::optional<platform::Message> BerechneMolanteile(const MixtureState& s, const Werte64& w, Werte32& x) {
    const int16_t n = kompzahlImBereich(s.Kompzahl);
    Werte64 t{};
    double sum = 0.0;
    for (int i = 1; i <= n; ++i) t[i] = w[i] / static_cast<double>(s.Molmasse[i]);
    for (int i = 1; i <= n; ++i) sum += t[i];
    if (!(core::toSingle(sum) >= MinSumme)) return summeZuKlein("die Summe der Stoffmengen");
    for (int i = 1; i <= n; ++i) x[i] = core::toSingle(100.0 * t[i] / sum);
    return std::nullopt;
}

std::optional<platform::Message> BerechneAnteileAusEinwaage(const MixtureState& s, const Werte64& m, Werte32& w,
                                                            Werte32& x) {
    const int16_t n = kompzahlImBereich(s.Kompzahl);
    Werte64 t{};
    double sm = 0.0;
    double st = 0.0;
    // Both sums are built in one pass. The mass sum is checked first, so its message wins when
    // both sums are too small.
    for (int i = 1; i <= n; ++i) {
        sm += m[i];
        t[i] = m[i] / static_cast<double>(s.Molmasse[i]);
        st += t[i];
    }
    if (!(core::toSingle(sm) >= MinSumme)) return summeZuKlein("die Summe der Einwaagen");
    if (!(core::toSingle(st) >= MinSumme)) return summeZuKlein("die Summe der Stoffmengen");
    for (int i = 1; i <= n; ++i) {
        w[i] = core::toSingle(100.0 * m[i] / sm);
        x[i] = core::toSingle(100.0 * t[i] / st);
    }
    return std::nullopt;
}

std::optional<platform::Message> BerechneRezepturAusMassenanteilen(const MixtureState& s, const Werte64& w,
                                                                   Werte32& wOut, Werte32& xOut, Werte32& mOut,
                                                                   Werte32& vOut) {
    const int16_t n = kompzahlImBereich(s.Kompzahl);
    Werte64 t{};
    double sum = 0.0;
    // The mole fractions come from w/M. A zero or non-finite molar mass refuses the recipe and
    // names the component.
    if (auto fehler = quotienten(n, w, s.Molmasse, "die Molmasse von ", t, sum)) return fehler;
    if (!taugtAlsDivisor(sum)) return rezepturUnmoeglich("die Summe der Stoffmengen");
    Werte32 wNeu = wOut, xNeu = xOut;
    for (int i = 1; i <= n; ++i) {
        // The given mass fractions are only rounded for display; the 64-bit w goes on to the
        // volume step.
        wNeu[i] = core::toSingle(w[i]);
        xNeu[i] = core::toSingle(100.0 * t[i] / sum);
    }
    return rezeptur(s, n, w, wNeu, xNeu, wOut, xOut, mOut, vOut);
}

std::optional<platform::Message> BerechneRezepturAusMolanteilen(const MixtureState& s, const Werte64& x,
                                                                Werte32& wOut, Werte32& xOut, Werte32& mOut,
                                                                Werte32& vOut) {
    const int16_t n = kompzahlImBereich(s.Kompzahl);
    Werte64 t{};
    double sum = 0.0;
    // The mass fractions are built as in mode 1, but a zero sum refuses the recipe here instead of
    // being compared with MinSumme.
    for (int i = 1; i <= n; ++i) t[i] = static_cast<double>(s.Molmasse[i]) * x[i];
    for (int i = 1; i <= n; ++i) sum += t[i];
    if (!taugtAlsDivisor(sum)) return rezepturUnmoeglich("die Summe der Massen");
    Werte64 w{};
    Werte32 wNeu = wOut, xNeu = xOut;
    for (int i = 1; i <= n; ++i) {
        w[i] = 100.0 * t[i] / sum;  // stays 64-bit for the volumes below
        wNeu[i] = core::toSingle(w[i]);
        xNeu[i] = core::toSingle(x[i]);
    }
    return rezeptur(s, n, w, wNeu, xNeu, wOut, xOut, mOut, vOut);
}

platform::Message negativMeldung(const std::string& feld, int komponente, float wert) {
    std::string was = feld;
    // Komponente 0 adds no "von" part; the mask uses it for the sample volume.
    if (komponente > 0) was += " von " + stoffName(komponente);
    return platform::verweigert("Negative Werte sind nicht möglich:\r\n" + was + " ist " +
                                core::blankSignedText(wert) + ".");
}

platform::Message summeZuGrossMeldung(bool prozentModus) {
    return platform::verweigert(prozentModus ? "S U M M E   G R Ö S S E R   A L S   1 0 0 % !"
                                             : "S U M M E   G R Ö S S E R   A L S   1 !");
}

platform::Message molmassenFehlenMeldung() {
    return platform::verweigert("Noch nicht alle Molmassen verfügbar\r\n\r\n(aus Formeln berechnen oder direkte Eingabe)");
}

platform::Message dichtenWarnung() {
    // This is a warning, not a refusal: the caller shows it and goes on calculating with
    // substituted densities.
    return {platform::Icon::Warning, "Warnung",
            "Keine (vollständige) Angabe der Dichten!\r\n\r\n"
            "Es wird mit rho = 1000 kg/m^3 für alle fehlenden Dichten gerechnet.\r\n"
            "(Diese Tatsache ist natürlich ohne Einfluss auf die berechneten Massenverhältnisse.)"};
}

}  // namespace tarvik::mixture
