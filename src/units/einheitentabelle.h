// The quantity/unit table as constant data, one row per quantity heading and per unit. Every
// factor is written as the definition of its unit, with the named constants below, so that it
// can be checked against its reference; the expression text is kept beside the number (the
// macro stringises it), and docs/einheiten.md is made from both. The compiler folds each
// expression left to right in 64 bits. Only units/groessen.h includes this: it reads the table's
// size from the rows, so a unit is added by adding its row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace tarvik::units {

// The references the definitions are taken from.
enum class Quelle : std::uint8_t {
    // Every constant and every row carries one of these tags in one byte. Quelle::SI is also the
    // default of Unit::quelle and the value the G macro writes into each heading row. A heading
    // defines nothing, so its quelle tells nothing about a reference.
    SI,          // SI Brochure, 9th edition (2019): SI units, prefixes, units accepted with the SI
    // Each row picks its tag for itself; it is not taken from the constants in its factor. "hand
    // (US)" is built from In, which carries this tag, yet the row itself is tagged Brauch.
    Nist811,     // NIST Special Publication 811 (2008), Appendix B
    // The constants U and Xu carry this tag. They have no "(exact)" in their text, unlike the
    // SI-tagged constants. The rows "XE (X-Einheit)" and "u (atom. Masseneinheit)" that are built
    // from them carry it too.
    Codata2018,  // CODATA 2018 recommended values
    // The constants Au and Jahr carry this tag, and so do the Länge rows ly, pc and AE whose
    // factors are built from Au, or from C and Jahr.
    Iau,         // IAU resolutions 2012 B2 (astronomical unit) and 2015 B2 (parsec)
    // Only the four Dipolmoment rows use this tag, all of them expressed relative to the debye.
    Iupac,       // IUPAC Green Book (2007)
    // The rows A(intern.), V(intern.), F(intern.) and Ohm(intern.) carry this tag, each with the
    // convention text Mittel. Lumen(intern.) shares the "(intern.)" spelling but is tagged Brauch.
    Nbs475,      // NBS Circular 475 (1949): the mean international electrical units of 1948
    // For an E row with this tag, the konvention text records the rule the factor rests on, for
    // example "stone = 14 lb". Rows built by T get an empty konvention, so the rule for °Reaumur
    // stands only in its relation text in ausdruck.
    Brauch,      // a customary definition without a modern standard; the convention says which
    // Only the constant Pi carries this tag; no row of Zeilen does. Several factors use Pi, for
    // example "pc", "circular inch" and "asb", but they are tagged by the reference of their unit.
    Mathematik,  // a mathematical constant (π)
};

// The named constants the definitions are written with ("Lb", "BtuIT", "R", ...).
struct Konstante {
    // This is the identifier from the X list, made into text by #name in TARVIK_EINTRAG. It
    // therefore always spells the constexpr double of the same name that TARVIK_DEFINIERE
    // declares.
    std::string_view name;
    // This is the folded value of the constexpr double of that name, so derived constants hold the
    // rounded double result. R holds the product NA * Kb, and Jahr holds 365.25 * 86400.0.
    double wert;
    // #ausdruck makes text of the macro argument before anything is folded. Derived constants
    // therefore keep their formula: GalUS reads "231.0 * In * In * In" and BtuTh reads "CalTh *
    // 1000.0 * Lb / 1.8".
    std::string_view ausdruck;   // as written
    // This is the third X argument, a string literal stored unchanged; it states the unit the
    // value is given in.
    std::string_view bedeutung;  // what it is, with its unit
    // The X list writes a bare enumerator name, and TARVIK_EINTRAG prefixes it with Quelle::. A
    // name that is not an enumerator therefore fails to compile.
    Quelle quelle;
};
namespace tabelle {

// Each constant once: its name, its expression, what it is, and where it comes from.
#define TARVIK_KONSTANTEN(X)                                                                               \
    X(Pi, 3.14159265358979323846, "the number π", Mathematik)                                             \
    X(C, 299792458.0, "speed of light in vacuum, m/s (exact)", SI)                                         \
    X(NA, 6.02214076E+23, "Avogadro constant, 1/mol (exact)", SI)                                          \
    X(Kb, 1.380649E-23, "Boltzmann constant, J/K (exact)", SI)                                             \
    X(R, NA * Kb, "molar gas constant, J/(mol K) (exact)", SI)                                             \
    X(Qe, 1.602176634E-19, "elementary charge, C; so 1 eV in J (exact)", SI)                               \
    X(U, 1.66053906660E-27, "atomic mass constant, kg", Codata2018)                                       \
    X(Xu, 1.00207697E-13, "copper x unit (Cu K-alpha-1), m", Codata2018)                                   \
    X(Au, 149597870700.0, "astronomical unit, m (exact)", Iau)                                             \
    X(Jahr, 365.25 * 86400.0, "Julian year, s (exact)", Iau)                                               \
    X(Gn, 9.80665, "standard acceleration of gravity, m/s^2 (exact)", SI)                                  \
    X(Atm, 101325.0, "standard atmosphere, Pa (exact)", Nist811)                                           \
    X(In, 0.0254, "international inch, m (exact, 1959)", Nist811)                                          \
    X(Ft, 0.3048, "international foot = 12 in, m (exact, 1959)", Nist811)                                  \
    X(Yd, 0.9144, "international yard = 3 ft, m (exact, 1959)", Nist811)                                   \
    X(Mi, 1609.344, "international mile = 5280 ft, m (exact)", Nist811)                                    \
    X(Lb, 0.45359237, "international avoirdupois pound, kg (exact, 1959)", Nist811)                        \
    X(GalUS, 231.0 * In * In * In, "US liquid gallon = 231 in^3, m^3 (exact)", Nist811)                    \
    X(GalUK, 4.54609E-3, "imperial gallon, m^3 (exact)", Nist811)                                          \
    X(CalIT, 4.1868, "international table calorie, J (exact)", Nist811)                                   \
    X(CalTh, 4.184, "thermochemical calorie, J (exact)", Nist811)                                          \
    X(CalMean, 4.19002, "mean calorie, J", Nist811)                                                        \
    X(BtuIT, 1055.05585262, "international table BTU, J (exact)", Nist811)                                 \
    X(BtuTh, CalTh * 1000.0 * Lb / 1.8, "thermochemical BTU = cal(th)/(g °C) * lb * °F, J", Nist811)       \
    X(BtuMean, 1055.87, "mean BTU, J", Nist811)                                                            \
    X(PS, 75.0 * Gn, "metric horsepower = 75 kp m/s, W (exact)", Nist811)                                  \
    X(HgKonv, 13595.1, "conventional density of mercury (mmHg, inHg), kg/m^3", Nist811)                    \
    X(BesselA, 6377397.155, "equatorial radius of the Bessel ellipsoid (1841), m", Brauch)                 \
    X(Hk, 0.903, "Hefner candle, cd", Brauch)                                                              \
    X(Ik, 1.019, "international candle, cd", Brauch)

// This declares each constant as a constexpr double in namespace tabelle. A name must be declared
// before it is used, so the list keeps each constant below those it uses: R below NA and Kb, GalUS
// below In, BtuTh below CalTh and Lb, PS below Gn.
#define TARVIK_DEFINIERE(name, ausdruck, bedeutung, quelle) constexpr double name = ausdruck;
// This is the first expansion of the list. Konstanten below expands the same list a second time,
// so one line added to TARVIK_KONSTANTEN yields both the variable and its Konstante entry.
TARVIK_KONSTANTEN(TARVIK_DEFINIERE)
#undef TARVIK_DEFINIERE

#define TARVIK_EINTRAG(name, ausdruck, bedeutung, quelle) Konstante{#name, name, #ausdruck, bedeutung, Quelle::quelle},
inline constexpr Konstante Konstanten[] = {TARVIK_KONSTANTEN(TARVIK_EINTRAG)};
#undef TARVIK_EINTRAG

// The square root at compile time (Newton from above: the steps fall until they stop).
inline constexpr double wurzel(double x) {
    // Starting at max(x, 1) puts r at or above the root. For x ≥ 1, x ≥ √x; for x < 1, 1 > √x.
    // From above, each Newton step falls toward the root, which is what the exit test below relies
    // on.
    double r = x > 1.0 ? x : 1.0;
    // The loop has no step count; it ends only through the return, once a step no longer falls.
    // Here the function is called with 1000.0 and 1E+6 * CalIT.
    for (;;) {
        // This is the Newton step for r² = x, the mean of r and x / r. For x = 1000 the values of
        // r are 1000, 500.5, 251.25, 127.61, 67.72, 41.24, 32.75, 31.64, 31.623, and then they
        // settle.
        const double n = 0.5 * (r + x / r);
        // The test is !(n < r) rather than n >= r, so a NaN step also ends the loop. Near the
        // root, rounding can leave n equal to r or put it slightly above. Either way r, the last
        // value reached from above, is the result.
        if (!(n < r)) return r;
        // A step is kept only when it is strictly smaller. r therefore falls on every pass, and a
        // double cannot fall forever.
        r = n;
    }
}

// A row of the table: a quantity's heading (`kopf`: its name and its base unit) or a unit of
// the quantity whose heading stands last above it.
struct Unit {
    // This is the display text exactly as written, blanks included: "f = fm (Femtometer)  " keeps
    // its trailing blanks and "stone   (UK)" its blank run. For a heading it is the quantity's
    // name, which starts with a blank.
    std::string_view name;
    // This is how many of this unit make one base unit of its quantity. m has 1, km 0.001, mm
    // 1000, and "in" has 1/0.0254, about 39.37. Headings keep 0.0. Rows made by T hold 1.0, which
    // is never used.
    double factor = 0.0;
    // For E, F and Z rows this is the factor as source text (#faktor), taken before folding. For T
    // rows it is the relation giving the unit from a temperature T in kelvin. Headings leave it
    // empty.
    std::string_view ausdruck;
    // This is the reference of the row's definition. It defaults to SI, and the G macro also
    // writes SI for headings.
    Quelle quelle = Quelle::SI;
    // This is a short statement of the definition used. Several rows share one of the string_view
    // constants below, such as IntFuss or DegF. It is empty for plain SI multiples, for T rows and
    // for headings.
    std::string_view konvention;
    // Only F sets this field. It holds the display text as it read before the typo was mended
    // ("sqare mile" for "square mile"); every other row leaves it empty.
    std::string_view frueher;  // the text before a typo in it was mended
    // Only Z sets this field. The two thermal-conductivity rows whose degree is a kelvin step get
    // "BTU/(ft h K)" and "BTU(tc)/(ft h K)" here, because their display texts equal those of
    // Fahrenheit-step rows below them.
    std::string_view zusatz;   // a name of its own where other units share its text
    // This is a 1-based unit index below the heading. Dipolmoment uses 3, so its base is D
    // (Debye), and "C m" gets 1E-21 / C, about 3.3E-30. The gas-constant table uses 0, and every
    // other heading uses 1.
    std::int16_t basis = 0;    // heading: the unit whose factor is 1 (0: none)
    // Only G sets this to true. gliedere starts a new quantity at each such row and counts every
    // later row as a unit of it.
    bool kopf = false;
};

// A unit whose factor is the expression `faktor`; with F also its former text.
#define E(name, faktor, quelle, konvention) Unit{name, faktor, #faktor, Quelle::quelle, konvention, {}, {}}
// F builds the same row as E, but stores the earlier spelling in frueher as well. Like E, it
// leaves basis at 0 and kopf false through the member defaults, and that is what marks a unit row.
#define F(name, frueher, faktor, quelle, konvention) Unit{name, faktor, #faktor, Quelle::quelle, konvention, frueher, {}}
// A unit whose text other units share, with the one name that tells it apart.
#define Z(name, zusatz, faktor, quelle, konvention) Unit{name, faktor, #faktor, Quelle::quelle, konvention, {}, zusatz}
// A temperature: converted by formulas, the factor 1 is never used; `relation` says the formula.
#define T(name, relation, quelle) Unit{name, 1.0, relation, Quelle::quelle, {}, {}, {}}
// A quantity: its name and the number of its base unit; its units follow.
#define G(name, basis) Unit{name, 0.0, {}, Quelle::SI, {}, {}, {}, basis, true}


// Conventions named in more than one row.
inline constexpr std::string_view IntFuss = "international foot; the U.S. survey foot was retired in 2023";
// Used by "quarter (UK)" and "chaldron (UK)". Their factors are 1 / (64 * GalUK) and 1 / (288 *
// GalUK).
inline constexpr std::string_view Imperial = "imperial measure, from the imperial gallon";
// Used by the four "(intern.)" electrical rows, each with its own factor near 1: 1/0.99985 for A,
// 1/1.00034 for V, 1/0.99951 for F, 1/1.00049 for Ohm.
inline constexpr std::string_view Mittel = "mean international unit of 1948";
// Used by HK, Hefner-Lumen, Hlx and HK/cm^2. The 0.903 in this text is written separately from the
// constant Hk, so changing Hk does not change the text.
inline constexpr std::string_view Hefner = "Hefner candle = 0.903 cd";
// Used by IK, Lumen(intern.) and Lux(int.). The 1.019 in this text is written separately from the
// constant Ik.
inline constexpr std::string_view IntKerze = "international candle = 1.019 cd";
// Used by the CHU rows. A CHU is 1.8 BTU and its degree is 1.8 °F, so per degree the factors
// cancel. "CHU/(lbmol deg)" therefore has the same factor as "BTU/(lbmol deg)", 1000 * Lb / (1.8 *
// BtuIT), and "CHU/(lb deg)" gives Lb / (1.8 * BtuIT), which is the 1/4186.8 of "BTU/(lb deg)".
inline constexpr std::string_view ChuKonv = "CHU = 1.8 BTU(IT); its degree is the Celsius degree";
// Rows with this convention divide by 1.8 in their factor, because a °F step is 5/9 of a kelvin
// step. An example is "BTU/(ft h deg)" with Ft * 3600 / (1.8 * BtuIT).
inline constexpr std::string_view DegF = "deg = delta(°F) = 5/9 K";
// Used only by the two Z rows. Their degree is the kelvin step, so their factors have no 1.8: Ft *
// 3600 / BtuIT and Ft * 3600 / BtuTh.
inline constexpr std::string_view DegK = "deg = K (a kelvin or Celsius degree step)";
// Used by the two "(m^3)NB" rows. Atm / (R * 273.15) is the amount of gas in one cubic metre at
// these conditions, about 44.615 mol/m^3. Hence 1 J/(mol K) equals about 0.044615 kJ/(m^3 K).
inline constexpr std::string_view Norm = "standard conditions 273.15 K, 101325 Pa";

// Quantities are numbered from 1 in the order of their headings, units from 1 below each;
// the unit order is binding (temperature formulas and tooltips address units by their index).
// Factors that were exact as first written keep that spelling, so their bits stay what they were.
inline constexpr Unit Zeilen[] = {
    G(" Länge       (SI-Basisgröße)", 1),
     E("m", 1.0, SI, ""),
       E("km", 0.001, SI, ""),
       E("cm", 100.0, SI, ""),
       E("mm", 1000.0, SI, ""),
       E("my-m (Mikrometer)", 1000000.0, SI, ""),
       E("my (Mikron)", 1000000.0, Nist811, "micron = micrometre"),
       E("nm (Nanometer)", 1E+9, SI, ""),
       E("f = fm (Femtometer)  ", 1E+15, SI, "fermi = femtometre"),
       E("A (Angstrom)", 1E+10, Nist811, ""),
       E("XE (X-Einheit)", 1.0 / Xu, Codata2018, "copper x unit"),
       E("in (inch, Zoll)", 1.0 / In, Nist811, ""),
       E("ft (foot)", 1.0 / Ft, Nist811, ""),
       E("yd (yard)", 1.0 / Yd, Nist811, ""),
       E("mil (US)", 1.0 / (0.001 * In), Nist811, "mil = 0.001 in"),
       E("hand (US)", 1.0 / (4.0 * In), Brauch, "hand = 4 in"),
       E("link (US)", 1.0 / (0.66 * Ft), Nist811, IntFuss),
       E("rd (rod)", 1.0 / (16.5 * Ft), Nist811, IntFuss),
       E("sm, intern. nautical mile", 1.0 / 1852.0, Nist811, "international nautical mile"),
       E("nautical mile (UK)", 1.0 / (6080.0 * Ft), Brauch, "Admiralty mile = 6080 ft"),
       E("geografische Meile", 15.0 * 360.0 / (2.0 * Pi * BesselA), Brauch,
         "1/15 of a degree of the equator of the Bessel ellipsoid"),
       E("ly (Lichtjahr)", 1.0 / (C * Jahr), Iau, "light year: light in one Julian year"),
       E("pc (Parsec)", Pi / (648000.0 * Au), Iau, "parsec = 648000/π au"),
       E("AE (Astronom. Einheit)", 1.0 / Au, Iau, ""),
       E("p (Punkt)  (Typografie)", 1000.0 / 0.376, Brauch, "Didot point = 0.376 mm"),
    G(" Masse       (SI-Basisgröße)", 1),
     E("kg", 1.0, SI, ""),
       E("t = Mg, metric ton", 0.001, SI, ""),
       E("g", 1000.0, SI, ""),
       E("mg", 1000000.0, SI, ""),
       E("my-g (Mikrogramm)", 1E+9, SI, ""),
       E("lb (pound)", 1000.0 / 453.59237, Nist811, "avoirdupois pound"),
       E("klb (kilopound)", 1.0 / 453.59237, Nist811, ""),
       E("oz (ounce)", 16.0 / Lb, Nist811, "avoirdupois ounce = lb/16"),
       E("oz t ('Troygewicht') (UK)", 7000.0 / (480.0 * Lb), Nist811, "troy ounce = 480 gr"),
       E("gr (grain)", 7000.0 / Lb, Nist811, "grain = lb/7000"),
       E("pwt (pennyweight, UK)", 7000.0 / (24.0 * Lb), Nist811, "pennyweight = 24 gr"),
       E("short ton (US)", 1.0 / (2000.0 * Lb), Nist811, "2000 lb"),
       E("(long) ton (UK, US)", 1.0 / (2240.0 * Lb), Nist811, "2240 lb"),
       E("dr (dram)", 256.0 / Lb, Nist811, "avoirdupois dram = lb/256"),
       E("stone   (UK)", 1.0 / (14.0 * Lb), Brauch, "stone = 14 lb"),
       E("short quarter (US)", 1.0 / (25.0 * Lb), Brauch, "25 lb"),
       E("(long) quarter (UK, US)", 1.0 / (28.0 * Lb), Brauch, "28 lb"),
       E("cental ('Zentner' UK)", 1.0 / 45.359237, Brauch, "cental = 100 lb"),
       E("quintal (Fr)", 18827.15 / (100.0 * 9216.0), Brauch,
         "old French quintal = 100 livres of 9216 grains, 1 kg = 18827.15 grains (1799)"),
       E("short cwt (US)", 1.0 / 45.359237, Nist811, "short hundredweight = 100 lb"),
       E("(long) cwt (UK, US)", 1.0 / (112.0 * Lb), Nist811, "long hundredweight = 112 lb"),
       E("ct, k (Karat, metrisch)", 5000.0, Nist811, "metric carat = 200 mg"),
       E("Lot", 30.0 / 0.5, Brauch, "Zollverein Lot = 1/30 Zollpfund of 500 g (1858)"),
       E("u (atom. Masseneinheit)", 1.0 / U, Codata2018, ""),
    G(" Zeit        (SI-Basisgröße)", 1),
     E("s", 1.0, SI, ""),
       E("ms", 1000.0, SI, ""),
       E("my-s (Mikrosekunde)", 1000000.0, SI, ""),
       E("ns", 1E+9, SI, ""),
       E("min", 1.0 / 60.0, SI, ""),
       E("h", 1.0 / 3600.0, SI, ""),
       E("d", 1.0 / 86400.0, SI, ""),
       E("Sv (Svedberg)", 1E+13, Brauch, "svedberg = 1E-13 s"),
    G(" Stromstärke (SI-Basisgröße)", 1),
     E("A (Ampere)", 1.0, SI, ""),
       E("kA", 0.001, SI, ""),
       E("mA", 1000.0, SI, ""),
       E("my-A (Mikroampere)", 1000000.0, SI, ""),
       E("A(intern.)", 1.0 / 0.99985, Nbs475, Mittel),
       E("Bi (Biot)", 0.1, Nist811, "biot = abampere = 10 A"),
       E("emE (elektromagn. Einheit)", 0.1, Nist811, "abampere = 10 A"),
    G(" Temperatur  (SI-Basisgröße)", 1),
     T("K (Kelvin)", "T", SI),
       T("mK", "1000 * T", SI),
       T("°C", "T - 273.15", SI),
       T("°F(ahrenheit)", "(T - 273.15) * 9/5 + 32 = T * 9/5 - 459.67", Nist811),
       T("°R(ankine) = °F(abs)", "T * 9/5", Nist811),
       T("°Reaumur", "(T - 273.15) * 4/5", Brauch),
    G(" Stoffmenge  (SI-Basisgröße)", 1),
     E("mol (g-mol)", 1.0, SI, ""),
       E("kmol", 0.001, SI, ""),
       E("mmol", 1000.0, SI, ""),
       E("lbmol, lb-mole", 1.0 / 453.59237, Nist811, "pound-mole = 453.59237 mol"),
    G(" Lichtstärke (SI-Basisgröße)", 1),
     E("cd (Candela)", 1.0, SI, ""),
       E("lm/sr (Lumen/Steradiant)", 1.0, SI, ""),
       E("NK (Neue Kerze)", 1.0, Brauch, "new candle = candela (1948)"),
       E("HK (Hefnerkerze)", 1.0 / Hk, Brauch, Hefner),
       E("IK (Internationale Kerze)", 1.0 / Ik, Brauch, IntKerze),
    G(" Fläche", 1),
     E("m^2", 1.0, SI, ""),
       E("mm^2", 1000000.0, SI, ""),
       E("cm^2", 10000.0, SI, ""),
       E("km^2", 1E-6, SI, ""),
       E("a (Ar)", 0.01, Nist811, ""),
       E("ha (Hektar)", 0.0001, SI, ""),
       E("Morgen", 1.0 / 2500.0, Brauch, "Morgen = 1/4 ha"),
       E("sq in (square inch, in^2)", 10000.0 / 6.4516, Nist811, ""),
       E("sq ft (square foot, ft^2)", 10000.0 / 929.0304, Nist811, ""),
       E("sq yd (square yard, yd^2)", 1.0 / 0.83612736, Nist811, ""),
       E("circular mil", 4.0 / (Pi * (0.001 * In) * (0.001 * In)), Nist811, "area of a circle 1 mil across"),
       E("circular inch", 4.0 / (Pi * In * In), Nist811, "area of a circle 1 in across"),
       F("square mil", "sqare mil", 1.0 / ((0.001 * In) * (0.001 * In)), Nist811, ""),
       F("square line", "sqare line", 1.0 / ((0.1 * In) * (0.1 * In)), Brauch, "line = 1/10 in"),
       E("rood (UK)", 1.0 / (1210.0 * Yd * Yd), Brauch, "rood = 1/4 acre = 1210 sq yd"),
       F("square chain (US)", "sqare chain (US)", 1.0 / ((66.0 * Ft) * (66.0 * Ft)), Nist811, IntFuss),
       E("acre", 1.0 / 4046.8564224, Nist811, "acre = 43560 ft^2, international foot"),
       F("square mile", "sqare mile", 1.0 / (Mi * Mi), Nist811, ""),
       E("b (barn)", 1E+28, Nist811, ""),
    G(" Volumen", 1),
     E("m^3", 1.0, SI, ""),
       E("mm^3", 1E+9, SI, ""),
       E("cm^3", 1000000.0, SI, ""),
       E("(dm)^3", 1000.0, SI, ""),
       E("L, l (Liter)", 1000.0, SI, ""),
       E("mL", 1000000.0, SI, ""),
       E("hL", 10.0, SI, ""),
       E("cu in, in^3", 1.0 / (In * In * In), Nist811, ""),
       E("cu ft, ft^3", 1.0 / (Ft * Ft * Ft), Nist811, ""),
       E("cu yd, yd^3", 1.0 / (Yd * Yd * Yd), Nist811, ""),
       E("bbl (blue barrel UK) Erdöl", 1.0 / (35.0 * GalUK), Brauch, "oil barrel (UK) = 35 imperial gallons"),
       E("bbl (blue barrel US) Erdöl", 1.0 / (42.0 * GalUS), Nist811, "petroleum barrel = 42 US gallons"),
       E("bl (barrel UK)", 1.0 / (36.0 * GalUK), Brauch, "barrel (UK) = 36 imperial gallons"),
       E("bl (barrel US)", 1.0 / (31.5 * GalUS), Brauch, "liquid barrel (US) = 31.5 US gallons"),
       E("gal (gallon UK)", 1.0 / GalUK, Nist811, "imperial gallon"),
       E("gal (gallon US)", 1.0 / GalUS, Nist811, "US liquid gallon"),
       E("pt (pint UK)", 8.0 / GalUK, Nist811, "imperial pint = 1/8 gallon"),
       E("pt (pint US)", 8.0 / GalUS, Nist811, "US liquid pint = 1/8 gallon"),
       E("gill (US)", 32.0 / GalUS, Nist811, "US gill = 1/32 gallon"),
       E("quarter (UK)", 1.0 / (64.0 * GalUK), Brauch, Imperial),
       E("chaldron (UK)", 1.0 / (288.0 * GalUK), Brauch, Imperial),
       E("RT, reg ton, Reg.tonne", 1.0 / (100.0 * Ft * Ft * Ft), Nist811, "register ton = 100 ft^3"),
       E("cd (cord US)", 1.0 / (128.0 * Ft * Ft * Ft), Nist811, "cord = 128 ft^3"),
       E("bd ft, board foot, fbm", 1.0 / (144.0 * In * In * In), Nist811, "board foot = 144 in^3"),
    G(" Kraft", 1),
     E("N = kg m/s^2 (Newton)", 1.0, SI, ""),
       E("kN", 0.001, SI, ""),
       E("MN", 1E-6, SI, ""),
       E("sn (sthène) = t m/s^2", 0.001, Brauch, "sthène = 1 kN"),
       E("dyn, dyne", 100000.0, Nist811, ""),
       E("mp (Millipond)", 1000000.0 / Gn, Nist811, ""),
       E("p (Pond)", 1000.0 / Gn, Nist811, "gram-force"),
       E("kp (Kilopond)", 1.0 / Gn, Nist811, "kilogram-force"),
       E("Mp (Megapond)", 0.001 / Gn, Nist811, ""),
       E("kgf (kilogram-force)", 1.0 / Gn, Nist811, ""),
       E("lbf (pound-force, libra)", 1.0 / (Gn * Lb), Nist811, ""),
       E("pdl (poundal)", 1.0 / (Lb * Ft), Nist811, "poundal = 1 lb ft/s^2"),
       E("ozf (ounce-force)", 16.0 / (Gn * Lb), Nist811, ""),
       E("grf (grain-force)", 7000.0 / (Gn * Lb), Brauch, "grain-force = lbf/7000"),
       F("ltnf (longton force)", "ltnf (longton force", 1.0 / (2240.0 * Gn * Lb), Nist811, "2240 lbf"),
       E("shtf (shortton-force)", 1.0 / (2000.0 * Gn * Lb), Nist811, "2000 lbf"),
    G(" Arbeit, Energie", 1),
     E("J = N m = W s = V A s", 1.0, SI, ""),
       E("kJ", 0.001, SI, ""),
       E("MJ", 1E-6, SI, ""),
       E("GJ", 1E-9, SI, ""),
       E("mJ", 1000.0, SI, ""),
       E("cal  = cal (intern.)", 1.0 / CalIT, Nist811, "international table calorie"),
       E("kcal = kcal (intern.) = Cal", 1.0 / (1000.0 * CalIT), Nist811, "international table calorie"),
       E("cal (thermochemisch)", 1.0 / CalTh, Nist811, "thermochemical calorie"),
       E("cal (mean)", 1.0 / CalMean, Nist811, "mean calorie"),
       E("kp m", 1.0 / Gn, Nist811, ""),
       E("W h", 1.0 / 3600.0, SI, ""),
       E("kW h", 1.0 / 3.6E+6, SI, ""),
       E("erg = dyn cm = g cm/s^2", 1E+7, Nist811, ""),
       E("l atm", 1.0 / (0.001 * Atm), Nist811, "litre atmosphere"),
       E("eV", 1.0 / Qe, SI, ""),
       E("BTU = BTU (intern.)", 1.0 / BtuIT, Nist811, "international table BTU"),
       E("BTU (tc, thermochemisch)", 1.0 / BtuTh, Nist811, "thermochemical BTU"),
       E("BTU (mean)", 1.0 / BtuMean, Nist811, "mean BTU"),
       E("PS h = ch h", 1.0 / (PS * 3600.0), Nist811, "metric horsepower hour"),
       E("lbf ft", 1.0 / (Gn * Lb * Ft), Nist811, ""),
       E("CHU = CTU", 1.0 / (1.8 * BtuIT), Brauch, ChuKonv),
       E("quad (quadrillion BTU, US)", 1.0 / (1E+15 * BtuIT), Nist811, "1E+15 BTU(IT)"),
       E("ton TNT (Trinitrotoluen)", 1.0 / 4.184E+9, Nist811, "energy equivalent of a ton of TNT, by definition"),
       E("kg SKE (Steinkohleneinheit)", 1.0 / (7000.0 * 1000.0 * CalIT), Brauch,
         "hard coal equivalent = 7000 kcal(IT) = 29.3076 MJ"),
    G(" Leistung", 1),
     E("W = N m/s = J/s = V A", 1.0, SI, ""),
       E("kW", 0.001, SI, ""),
       E("MW", 1E-6, SI, ""),
       E("GW", 1E-9, SI, ""),
       E("erg/s", 1E+7, Nist811, ""),
       E("PS (Pferdestärke) = ch", 1.0 / PS, Nist811, "metric horsepower"),
       E("hp (metric)", 1.0 / PS, Nist811, "metric horsepower"),
       E("hp (UK)", 1.0 / (550.0 * Ft * Gn * Lb), Nist811, "horsepower = 550 ft lbf/s"),
       E("HP electrical", 1.0 / 746.0, Nist811, "electric horsepower = 746 W"),
       E("kp m/s", 1.0 / Gn, Nist811, ""),
       E("cal/s", 1.0 / CalIT, Nist811, "international table calorie"),
       E("kcal/s", 1.0 / (1000.0 * CalIT), Nist811, "international table calorie"),
       E("kcal/h", 3600.0 / (1000.0 * CalIT), Nist811, "international table calorie"),
       E("BTU/s", 1.0 / BtuIT, Nist811, "international table BTU"),
       E("BTU(thermoch.)/s", 1.0 / BtuTh, Nist811, "thermochemical BTU"),
       E("BTU/min", 60.0 / BtuIT, Nist811, "international table BTU"),
       E("BTU/h", 3600.0 / BtuIT, Nist811, "international table BTU"),
       E("BTU(thermoch.)/h", 3600.0 / BtuTh, Nist811, "thermochemical BTU"),
       E("ft lbf/s", 1.0 / (Ft * Gn * Lb), Nist811, ""),
       E("ft lbf/min", 60.0 / (Ft * Gn * Lb), Nist811, ""),
       E("ft lbf/h", 3600.0 / (Ft * Gn * Lb), Nist811, ""),
       E("in lbf/s", 1.0 / (In * Gn * Lb), Nist811, ""),
       E("yd lbf/s", 1.0 / (Yd * Gn * Lb), Nist811, ""),
       E("RT (ton refrigeration)", 3600.0 / (12000.0 * BtuIT), Nist811, "ton of refrigeration = 12000 BTU(IT)/h"),
    G(" Druck", 1),
     E("Pa = N/m^2 = kg/m/s^2", 1.0, SI, ""),
       E("kPa", 0.001, SI, ""),
       E("MPa", 1E-6, SI, ""),
       E("GPa", 1E-9, SI, ""),
       E("hPa", 0.01, SI, ""),
       E("mPa", 1000.0, SI, ""),
       E("bar", 1E-5, Nist811, ""),
       E("mbar", 0.01, Nist811, ""),
       E("my-bar = ba = dyn/cm^2", 10.0, Nist811, ""),
       E("atm", 1.0 / Atm, Nist811, "standard atmosphere"),
       E("kp/m^2", 1.0 / Gn, Nist811, ""),
       E("at = kp/cm^2", 1.0 / 98066.5, Nist811, "technical atmosphere"),
       E("kp/mm^2", 1.0 / 9806650.0, Nist811, ""),
       E("Torr = mmHg", 760.0 / Atm, Nist811, "torr = atm/760; the conventional mmHg is 1.4E-7 larger"),
       E("mWS (m Wassersäule)", 0.001 / Gn, Nist811, "conventional water column, 1000 kg/m^3"),
       E("mmWS (mm Wassersäule)", 1.0 / Gn, Nist811, "conventional water column, 1000 kg/m^3"),
       E("in-Hg", 1.0 / (HgKonv * Gn * In), Nist811, "conventional inch of mercury"),
       E("in-H2O", 1.0 / (1000.0 * Gn * In), Nist811, "conventional inch of water"),
       E("pz (Pièze)", 0.001, Brauch, "pièze = 1 sthène/m^2 = 1 kPa"),
       E("pdl/ft^2", Ft * Ft / (Lb * Ft), Nist811, ""),
       E("psi = lbf/in^2", In * In / (Gn * Lb), Nist811, ""),
       E("psf = lbf/ft^2", Ft * Ft / (Gn * Lb), Nist811, ""),
       E("lbf/yd^2", Yd * Yd / (Gn * Lb), Nist811, ""),
       E("ozf/in^2", 16.0 * In * In / (Gn * Lb), Nist811, ""),
    G(" Geschwindigkeit", 1),
     E("m/s", 1.0, SI, ""),
       E("m/min", 60.0, SI, ""),
       E("m/h", 3600.0, SI, ""),
       E("km/s", 1.0 / 1000.0, SI, ""),
       E("km/min", 60.0 / 1000.0, SI, ""),
       E("km/h", 3.6, SI, ""),
       E("cm/s", 100.0, SI, ""),
       E("cm/min", 6000.0, SI, ""),
       E("cm/h", 360000.0, SI, ""),
       E("in/s, ips", 1.0 / In, Nist811, ""),
       E("in/min", 60.0 / In, Nist811, ""),
       E("in/h", 3600.0 / In, Nist811, ""),
       E("ft/s", 1.0 / Ft, Nist811, ""),
       E("ft/min", 60.0 / Ft, Nist811, ""),
       E("ft/h", 3600.0 / Ft, Nist811, ""),
       E("yd/s", 1.0 / 0.9144, Nist811, ""),
       E("yd/min", 60.0 / 0.9144, Nist811, ""),
       E("yd/h", 3600.0 / 0.9144, Nist811, ""),
       E("miles/h, mph", 3600.0 / Mi, Nist811, "international mile"),
       E("kn = sm/h, kn (US)", 3600.0 / 1852.0, Nist811, "knot = 1 international nautical mile per hour"),
       E("kn (knot UK)", 3600.0 / (6080.0 * Ft), Brauch, "Admiralty knot = 6080 ft/h"),
    G(" Dichte", 1),
     E("kg/m^3", 1.0, SI, ""),
       E("t/m^3", 0.001, SI, ""),
       E("g/cm^3", 0.001, SI, ""),
       E("g/dm^3", 1.0, SI, ""),
       E("g/L", 1.0, SI, ""),
       E("kg/L", 0.001, SI, ""),
       E("lb/in^3", In * In * In / Lb, Nist811, ""),
       E("lb/ft^3", Ft * Ft * Ft / Lb, Nist811, ""),
       E("lb/yd^3", Yd * Yd * Yd / Lb, Nist811, ""),
       E("oz/gal (UK)", 16.0 * GalUK / Lb, Nist811, "avoirdupois ounce per imperial gallon"),
       E("oz/gal (US)", 16.0 * GalUS / Lb, Nist811, "avoirdupois ounce per US gallon"),
       E("lb/gal(US)", GalUS / Lb, Nist811, ""),
    G(" mol. Wärmekapazität, mol. Entropie", 1),
     E("J/(mol K) = kJ/(kmol K)", 1.0, SI, ""),
       E("kJ/(mol K)", 0.001, SI, ""),
       E("cal/(mol K)", 1.0 / CalIT, Nist811, "international table calorie"),
       E("BTU/(lbmol deg)", 1000.0 * Lb / (1.8 * BtuIT), Nist811, DegF),
       E("CHU/(lbmol deg)", 1000.0 * Lb / (1.8 * BtuIT), Brauch, ChuKonv),
       E("kJ/((m^3)NB * K)", Atm / (R * 273.15) / 1000.0, SI, Norm),
       E("kcal/((m^3)NB * K)", Atm / (R * 273.15) / (1000.0 * CalIT), SI, Norm),
    G(" spezif. Wärmekapazität, spezif. Entropie", 1),
     E("J/(kg K)", 1.0, SI, ""),
       E("kJ/(kg K)", 0.001, SI, ""),
       E("cal/(g K)", 1.0 / 4186.8, Nist811, "international table calorie"),
       E("kcal/(kg K)", 1.0 / 4186.8, Nist811, "international table calorie"),
       E("kW h/(kg K)", 1.0 / 3600000.0, SI, ""),
       E("BTU/(lb deg)", 1.0 / 4186.8, Nist811, "BTU(IT)/(lb °F) = cal(IT)/(g K) by definition"),
       E("CHU/(lb deg)", Lb / (1.8 * BtuIT), Brauch, ChuKonv),
    G(" spezif. Energie, Heizwert", 1),
     E("J/kg", 1.0, SI, ""),
       E("kJ/kg", 0.001, SI, ""),
       E("kcal/kg = cal/g", 0.001 / CalIT, Nist811, "international table calorie"),
       E("kW h/kg", 1E-6 / 3.6, SI, ""),
       E("BTU/lb", Lb / BtuIT, Nist811, "international table BTU; exactly 2326 J/kg"),
       E("CHU/lb = CTU/lb", Lb / (1.8 * BtuIT), Brauch, ChuKonv),
    G(" Grenzflächenspannung", 1),
     E("J/m^2 = N/m = kg/s^2", 1.0, SI, ""),
       E("kN/m = kJ/m^2", 0.001, SI, ""),
       E("dyn/cm = erg/cm^2", 1000.0, Nist811, ""),
       E("lbf/ft", Ft / (Gn * Lb), Nist811, ""),
    G(" dynamische Viskosität", 1),
     E("Pa s= N s/m^2= kg/(m s)", 1.0, SI, ""),
       E("kPa s", 0.001, SI, ""),
       E("mPa s = cP (Centipoise)", 1000.0, Nist811, ""),
       E("P(oise) = g/(cm s)", 10.0, Nist811, ""),
       E("dyn s/(cm^2)", 10.0, Nist811, ""),
       E("kg/(m min)", 60.0, SI, ""),
       E("kg/(m h)", 3600.0, SI, ""),
       E("kp s/m^2", 1.0 / Gn, Nist811, ""),
       E("kp min/m^2", 1.0 / Gn / 60.0, Nist811, ""),
       E("kp h/m^2", 1.0 / Gn / 3600.0, Nist811, ""),
       E("lb/(ft s)", Ft / Lb, Nist811, ""),
       E("lb/(ft min)", 60.0 * Ft / Lb, Nist811, ""),
       E("lb/(ft h)", 3600.0 * Ft / Lb, Nist811, ""),
    G(" kinematische Viskosität, Diffusionskoeffizient", 1),
     E("m^2/s", 1.0, SI, ""),
       E("m^2/min", 60.0, SI, ""),
       E("m^2/h", 3600.0, SI, ""),
       E("cm^2/s = St (Stokes)", 10000.0, Nist811, ""),
       E("cSt", 1000000.0, Nist811, ""),
       E("cm^2/h", 3.6E+7, SI, ""),
       E("mm^2/s", 1000000.0, SI, ""),
       E("mm^2/min", 6E+7, SI, ""),
       E("in^2/s", 1.0 / (In * In), Nist811, ""),
       E("in^2/min", 60.0 / (In * In), Nist811, ""),
       E("in^2/h", 3600.0 / (In * In), Nist811, ""),
       E("ft^2/s", 1.0 / (Ft * Ft), Nist811, ""),
       E("ft^2/min", 60.0 / (Ft * Ft), Nist811, ""),
       E("ft^2/h", 3600.0 / (Ft * Ft), Nist811, ""),
    G(" Wärmeleitfähigkeit", 1),
     E("W/(m K) = J/(s m K)", 1.0, SI, ""),
       E("kW/(m K)", 0.001, SI, ""),
       E("W/(cm K)", 0.01, SI, ""),
       E("kcal/(m h K)", 3600.0 / (1000.0 * CalIT), Nist811, "international table calorie"),
       E("cal/(cm s K)", 1.0 / 418.68, Nist811, "international table calorie"),
       E("erg/(cm s K)", 1E+5, Nist811, ""),
       // Units 7 and 8 count their degree in kelvin steps (factors 1.04001977 and 1.04071654
       // as first written), 9 and 10 in Fahrenheit steps.
       Z("BTU/(ft h deg)", "BTU/(ft h K)", Ft * 3600.0 / BtuIT, Nist811, DegK),
       Z("BTU(tc)/(ft h deg)", "BTU(tc)/(ft h K)", Ft * 3600.0 / BtuTh, Nist811, DegK),
       E("BTU/(ft h deg)", Ft * 3600.0 / (1.8 * BtuIT), Nist811, DegF),
       E("BTU(tc)/(ft h deg)", Ft * 3600.0 / (1.8 * BtuTh), Nist811, DegF),
       E("BTU/(in h deg)", In * 3600.0 / (1.8 * BtuIT), Nist811, DegF),
       E("BTU(tc)/(in h deg)", In * 3600.0 / (1.8 * BtuTh), Nist811, DegF),
       E("BTU/(ft h deg)", Ft * 3600.0 / (1.8 * BtuIT), Nist811, DegF),
       E("BTU(tc)/(ft h deg)", Ft * 3600.0 / (1.8 * BtuTh), Nist811, DegF),
       E("BTU/(in h deg)", In * 3600.0 / (1.8 * BtuIT), Nist811, DegF),
       E("BTU/(in h deg)", In * 3600.0 / (1.8 * BtuIT), Nist811, DegF),
    G(" Wärmedurchgangs-/Übergangskoeffizient", 1),
     E("W/(m^2 K)", 1.0, SI, ""),
       E("kW/(m^2 K)", 0.001, SI, ""),
       E("W/(cm^2 K)", 0.0001, SI, ""),
       E("kcal/(m^2 h K)", 1.0 / 1.163, Nist811, "international table calorie"),
       E("cal/(cm^2 s K)", 0.0001 / CalIT, Nist811, "international table calorie"),
       E("BTU/(ft^2 h deg)", Ft * Ft * 3600.0 / (1.8 * BtuIT), Nist811, DegF),
    G(" Leckrate (Vakuumtechnik)", 1),
     E("Pa m^3/s", 1.0, SI, ""),
       E("mbar L/s", 10.0, Nist811, ""),
       E("Torr L/s", 1000.0 * 760.0 / Atm, Nist811, "torr = atm/760"),
       E("lusec = mTorr L/s", 1E+6 * 760.0 / Atm, Nist811, "torr = atm/760"),
       E("atm cm^3/s", 1E+6 / Atm, Nist811, ""),
       E("sccm (scc/m)", 60.0 * 1E+6 / Atm, Nist811, "gas volume at 101325 Pa"),
       E("slm (sl/m)", 60.0 * 1000.0 / Atm, Nist811, "gas volume at 101325 Pa"),
       E("mol/s@°C", 1.0 / (R * 273.15), SI, "amount of gas at 273.15 K: n = p V / (R T)"),
       E("ft^3(STP)/h", 3600.0 / (Ft * Ft * Ft * Atm), Nist811, "gas volume at 101325 Pa"),
    G(" Löslichkeitsparameter", 1),
     E("(Pa)^0.5=(J/m^3)^0.5", 1.0, SI, ""),
       E("(kPa)^0.5", 1.0 / wurzel(1000.0), SI, ""),
       E("(MPa)^0.5", 0.001, SI, ""),
       E("(cal/cm^3)^0.5", 1.0 / wurzel(1E+6 * CalIT), Nist811, "international table calorie"),
    G(" elektrische Spannung", 1),
     E("V (Volt) = J/C = W/A", 1.0, SI, ""),
       E("kV", 0.001, SI, ""),
       E("mV", 1000.0, SI, ""),
       E("kg m^2/(A s^3)", 1.0, SI, ""),
       E("V(intern.)", 1.0 / 1.00034, Nbs475, Mittel),
       E("emE (elektromagn. Einheit)", 1E+8, Nist811, "abvolt = 1E-8 V"),
    G(" elektrische Ladung", 1),
     E("C (Coulomb) = A s", 1.0, SI, ""),
       E("kC", 0.001, SI, ""),
       E("mA s", 1000.0, SI, ""),
       E("mA h", 1000.0 / 3600.0, SI, ""),
       E("A h", 1.0 / 3600.0, SI, ""),
       E("Fr (Franklin)", 10.0 * C, Nist811, "franklin = statcoulomb = 0.1 C / c"),
       E("emE (elektromagn. Einheit)", 0.1, Nist811, "abcoulomb = 10 C"),
    G(" elektrische Kapazität", 1),
     E("F (Farad) = C/V = A s/V", 1.0, SI, ""),
       E("mF", 1000.0, SI, ""),
       E("my-F (Mikrofarad)", 1000000.0, SI, ""),
       E("nF", 1E+9, SI, ""),
       E("pF", 1E+12, SI, ""),
       E("F(intern.)", 1.0 / 0.99951, Nbs475, Mittel),
       E("emE (elektromagn. Einheit)", 1E-9, Nist811, "abfarad = 1E+9 F"),
       E("cm (elektrostat. Einheit)", C * C / 1E+5, Nist811, "statfarad = 1E+5 F / c^2"),
    G(" elektrische Widerstand", 1),
     E("Ohm = V/A", 1.0, SI, ""),
       E("MOhm (Mega-Ohm)", 1E-6, SI, ""),
       E("kOhm (kilo-Ohm)", 0.001, SI, ""),
       E("mOhm (milli-Ohm)", 1000.0, SI, ""),
       E("Ohm(intern.)", 1.0 / 1.00049, Nbs475, Mittel),
       E("emE (elektromagn. Einheit)", 1E+9, Nist811, "abohm = 1E-9 Ohm"),
    G(" Dipolmoment", 3),
     E("C m", 1E-21 / C, Iupac, "debye = 1E-21 C m^2/s / c"),
       E("kC m", 1E-24 / C, Iupac, "debye = 1E-21 C m^2/s / c"),
       E("D (Debye)", 1.0, Iupac, ""),
       E("Fr(anklin) cm", 1E-18, Iupac, "debye = 1E-18 statcoulomb cm"),
    G(" Lichtstrom", 1),
     E("lm (Lumen)", 1.0, SI, ""),
       E("cd sr", 1.0, SI, ""),
       E("Lumen(intern.)", 1.0 / Ik, Brauch, IntKerze),
       E("Hefner-Lumen", 1.0 / Hk, Brauch, Hefner),
    G(" Beleuchtungsstärke", 1),
     E("lx (Lux) = cd sr/m^2", 1.0, SI, ""),
       E("lm/m^2", 1.0, SI, ""),
       E("lm/cm^2 = ph (phot)", 0.0001, Nist811, ""),
       E("lm/ft^2 = fc (footcandela)", Ft * Ft, Nist811, "footcandle = lm/ft^2"),
       E("nx (Nox)", 1000.0, Brauch, "nox = 1E-3 lx"),
       E("Lux(int.) = Lumen(int.)/m^2", 1.0 / Ik, Brauch, IntKerze),
       E("Hlx (Hefner-Lux)", 1.0 / Hk, Brauch, Hefner),
    G(" Leuchtdichte (Leuchtintensität)", 1),
     E("cd/m^2", 1.0, SI, ""),
       E("cd/cm^2 = sb (Stilb)", 0.0001, Nist811, ""),
       E("nt (Nit)", 1.0, Brauch, "nit = cd/m^2"),
       E("asb (Apostilb)", Pi, Brauch, "apostilb = 1/π cd/m^2"),
       E("HK/cm^2", 1.0 / (1E+4 * Hk), Brauch, Hefner),
       E("la = sb/Pi (Lambert, US)", 1E-4 * Pi, Nist811, "lambert = 1E+4/π cd/m^2"),
       E("ft la (Footlambert, UK)", Pi * Ft * Ft, Nist811, "footlambert = 1/π cd/ft^2"),
       E("cd/ft^2", Ft * Ft, Nist811, ""),
       E("cd/in^2", In * In, Nist811, ""),
       E("sk (Skot)", 1000.0 * Pi, Brauch, "skot = 1E-3 apostilb"),
    // The molar gas constant in each unit, from the exact R and the unit definitions above.
    G(" Vergleichstabelle molare Gaskonstanten", 0),
     E("Pa m^3/(mol K)", R, SI, ""),
       E("J/(mol K)", R, SI, ""),
       E("bar m^3/(mol K)", R * 1E-5, SI, ""),
       E("cal/(mol K)", R / CalIT, Nist811, "international table calorie"),
       E("atm m^3/(mol K)", R / Atm, Nist811, ""),
       E("(kp/cm^2) m^3/(mol K)", R / (Gn * 1E+4), Nist811, ""),
       E("(kp/m^2) m^3/(mol K)", R / Gn, Nist811, ""),
       E("L atm/(mol K)", 1000.0 * R / Atm, Nist811, ""),
       E("(dyn/cm^2) L/(mol K)", 10.0 * 1000.0 * R, Nist811, ""),
       E("Torr L/(mol K)", 1000.0 * 760.0 * R / Atm, Nist811, "torr = atm/760"),
};

#undef E
#undef F
#undef T
#undef Z
#undef G
#undef TARVIK_KONSTANTEN

// Where each quantity's rows stand, counted once from the rows themselves, so that the sizes
// of everything indexed by quantity or unit follow the data.
struct Aufbau {
    // This is the number of heading rows, and quantity numbers run from 1 to it. The rows here
    // have 34 headings, and the gas-constant table is the last.
    std::int16_t groessen = 0;             // quantities
    // This is the largest anzahl of any quantity, meant as a size for arrays indexed by unit. Only
    // the count is kept, so it does not matter which quantity reaches it first.
    std::int16_t meisteEinheiten = 0;      // units of the largest quantity
    // Slot 0 is unused, because quantities are numbered from 1. The size, row count + 1, is a
    // bound no quantity number can reach, since each quantity needs its own heading row. The int16
    // values limit the table to 32767 rows.
    std::int16_t kopf[std::size(Zeilen) + 1] = {};    // row of quantity q's heading
    // This counts the rows from a heading up to the next one, so quantity q's units are rows
    // kopf[q] + 1 to kopf[q] + anzahl[q]. For example, kopf[1] is 0, and unit 1 of quantity 1, m,
    // is row 1.
    std::int16_t anzahl[std::size(Zeilen) + 1] = {};  // units of quantity q
};

// The function is evaluated at compile time through Gliederung. The sizes and row positions
// therefore follow Zeilen with no run-time work, and adding a row changes them automatically.
inline constexpr Aufbau gliedere() {
    // The member defaults give every count and every array slot 0 before the pass, as the loop
    // below expects, since it only increments.
    Aufbau a;
    for (std::size_t i = 0; i < std::size(Zeilen); ++i) {
        if (Zeilen[i].kopf) {
            // Incrementing first makes the first heading quantity 1, matching the numbering in the
            // comment above Zeilen.
            ++a.groessen;
            // The row index is stored as int16, so the heading of quantity q is Zeilen[kopf[q]].
            a.kopf[a.groessen] = static_cast<std::int16_t>(i);
        } else if (a.groessen > 0) {
            // After the increment, n is this row's 1-based unit number within its quantity, the
            // same number basis refers to.
            const std::int16_t n = ++a.anzahl[a.groessen];
            // This keeps the running maximum over all quantities, including the gas-constant
            // table.
            if (n > a.meisteEinheiten) a.meisteEinheiten = n;
        }
    }
    // The result is returned by value and copied into the constexpr Gliederung.
    return a;
}
// The structure is computed once as a constant; everything indexed by quantity or unit can take
// its sizes from here.
inline constexpr Aufbau Gliederung = gliedere();
// The && is evaluated left to right, so Zeilen[0] is read only after the size check. A first row
// without kopf stops the build with this message.
static_assert(std::size(Zeilen) > 0 && Zeilen[0].kopf, "the table begins with a quantity's heading");

}  // namespace tabelle
}  // namespace tarvik::units
