// The quantity/unit table, the conversion rules and the texts of the unit conversion.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>

#include "core/molmasse.h"
#include "units/anzeige.h"
#include "units/groessen.h"
#include "units/umrechnung.h"

using namespace tarvik::units;

namespace {

// One quantity row: its number, the title expected in name column 0, the unit whose factor must be
// 1, that unit's name and the number of units.
struct QuantityCase {
    int q;
    const char* name;
    int baseUnit;
    const char* baseName;  // nullptr: no base unit (the gas constants)
    int units;
};
void PrintTo(const QuantityCase& c, std::ostream* os) { *os << "quantity " << c.q; }

class Quantities : public ::testing::TestWithParam<QuantityCase> {};

TEST_P(Quantities, NameBaseUnitAndUnitCount) {
    const QuantityCase& c = GetParam();
    // Column 0 of the name table holds the quantity's title; its units use columns 1 up to the
    // unit count.
    EXPECT_EQ(EinheitName(c.q, 0), c.name);
    EXPECT_EQ(unitCount(c.q), c.units);
    EXPECT_FALSE(EinheitName(c.q, c.units).empty());
    // The column after the last unit and the extra column NameColumns must both be empty, so the
    // first empty name marks the end of a quantity's units.
    EXPECT_TRUE(EinheitName(c.q, c.units + 1).empty());
    EXPECT_TRUE(EinheitName(c.q, NameColumns).empty());
    // Factor column 0 is 0 and each unit has a nonzero factor. Every slot after the last unit, up
    // to MaxUnits, holds 0, so a zero factor marks an unused slot.
    EXPECT_EQ(EinheitFaktor(c.q, 0), 0.0);
    for (int u = 1; u <= c.units; ++u) EXPECT_NE(EinheitFaktor(c.q, u), 0.0) << "unit " << u;
    for (int u = c.units + 1; u <= MaxUnits; ++u) EXPECT_EQ(EinheitFaktor(c.q, u), 0.0) << "unit " << u;
    // The gas-constant quantity has no base unit, so the factor-1 check is skipped for it.
    if (c.baseName) {
        EXPECT_EQ(EinheitName(c.q, c.baseUnit), c.baseName);
        EXPECT_EQ(EinheitFaktor(c.q, c.baseUnit), 1.0);
    }
}

// The rows cover quantities 1 to 34. Apart from the gas constants, which have none, only the
// dipole moment has its base unit somewhere other than 1, at unit 3.
INSTANTIATE_TEST_SUITE_P(All, Quantities, ::testing::Values(
    QuantityCase{1, " Länge       (SI-Basisgröße)", 1, "m", 24},
    QuantityCase{2, " Masse       (SI-Basisgröße)", 1, "kg", 24},
    QuantityCase{3, " Zeit        (SI-Basisgröße)", 1, "s", 8},
    QuantityCase{4, " Stromstärke (SI-Basisgröße)", 1, "A (Ampere)", 7},
    QuantityCase{5, " Temperatur  (SI-Basisgröße)", 1, "K (Kelvin)", 6},
    QuantityCase{6, " Stoffmenge  (SI-Basisgröße)", 1, "mol (g-mol)", 4},
    QuantityCase{7, " Lichtstärke (SI-Basisgröße)", 1, "cd (Candela)", 5},
    QuantityCase{8, " Fläche", 1, "m^2", 19},
    QuantityCase{9, " Volumen", 1, "m^3", 24},
    QuantityCase{10, " Kraft", 1, "N = kg m/s^2 (Newton)", 16},
    QuantityCase{11, " Arbeit, Energie", 1, "J = N m = W s = V A s", 24},
    QuantityCase{12, " Leistung", 1, "W = N m/s = J/s = V A", 24},
    QuantityCase{13, " Druck", 1, "Pa = N/m^2 = kg/m/s^2", 24},
    QuantityCase{14, " Geschwindigkeit", 1, "m/s", 21},
    QuantityCase{15, " Dichte", 1, "kg/m^3", 12},
    QuantityCase{16, " mol. Wärmekapazität, mol. Entropie", 1, "J/(mol K) = kJ/(kmol K)", 7},
    QuantityCase{17, " spezif. Wärmekapazität, spezif. Entropie", 1, "J/(kg K)", 7},
    QuantityCase{18, " spezif. Energie, Heizwert", 1, "J/kg", 6},
    QuantityCase{19, " Grenzflächenspannung", 1, "J/m^2 = N/m = kg/s^2", 4},
    QuantityCase{20, " dynamische Viskosität", 1, "Pa s= N s/m^2= kg/(m s)", 13},
    QuantityCase{21, " kinematische Viskosität, Diffusionskoeffizient", 1, "m^2/s", 14},
    QuantityCase{22, " Wärmeleitfähigkeit", 1, "W/(m K) = J/(s m K)", 16},
    QuantityCase{23, " Wärmedurchgangs-/Übergangskoeffizient", 1, "W/(m^2 K)", 6},
    QuantityCase{24, " Leckrate (Vakuumtechnik)", 1, "Pa m^3/s", 9},
    QuantityCase{25, " Löslichkeitsparameter", 1, "(Pa)^0.5=(J/m^3)^0.5", 4},
    QuantityCase{26, " elektrische Spannung", 1, "V (Volt) = J/C = W/A", 6},
    QuantityCase{27, " elektrische Ladung", 1, "C (Coulomb) = A s", 7},
    QuantityCase{28, " elektrische Kapazität", 1, "F (Farad) = C/V = A s/V", 8},
    QuantityCase{29, " elektrische Widerstand", 1, "Ohm = V/A", 6},
    QuantityCase{30, " Dipolmoment", 3, "D (Debye)", 4},
    QuantityCase{31, " Lichtstrom", 1, "lm (Lumen)", 4},
    QuantityCase{32, " Beleuchtungsstärke", 1, "lx (Lux) = cd sr/m^2", 7},
    QuantityCase{33, " Leuchtdichte (Leuchtintensität)", 1, "cd/m^2", 10},
    QuantityCase{34, " Vergleichstabelle molare Gaskonstanten", 0, nullptr, 10}));

TEST(Table, QuantityZeroAndIndicesOutsideAreEmpty) {
    // Quantity 0 is an empty row in both tables.
    for (int u = 0; u <= NameColumns; ++u) EXPECT_TRUE(EinheitName(0, u).empty()) << u;
    for (int u = 0; u <= MaxUnits; ++u) EXPECT_EQ(EinheitFaktor(0, u), 0.0) << u;
    EXPECT_EQ(unitCount(0), 0);
    EXPECT_TRUE(EinheitName(35, 0).empty());
    EXPECT_TRUE(EinheitName(-1, 1).empty());
    // Quantity 1 has 24 units, so column 25 is its empty column and 26 lies beyond the name table
    // altogether; it still must read as empty.
    EXPECT_TRUE(EinheitName(1, 26).empty());
    EXPECT_EQ(EinheitFaktor(1, unitCount(1) + 1), 0.0);
    EXPECT_EQ(EinheitFaktor(40, 1), 0.0);
    EXPECT_EQ(unitCount(35), 0);
}

TEST(Table, NamesKeepTheirBlanksAndSpelling) {
    // Names keep their trailing blanks and their own spelling, since the texts are compared whole.
    EXPECT_EQ(EinheitName(1, 8), "f = fm (Femtometer)  ");
    EXPECT_EQ(EinheitName(1, 24), "p (Punkt)  (Typografie)");
    EXPECT_EQ(EinheitName(2, 15), "stone   (UK)");
    EXPECT_EQ(EinheitName(3, 8), "Sv (Svedberg)");
    EXPECT_EQ(EinheitName(5, 3), "°C");
    EXPECT_EQ(EinheitName(5, 6), "°Reaumur");
    EXPECT_EQ(EinheitName(8, 13), "square mil");
    EXPECT_EQ(EinheitName(8, 18), "square mile");
    // frueherName gives an earlier spelling of a name where one exists, such as "sqare", and an
    // empty text for units without one.
    EXPECT_EQ(frueherName(8, 13), "sqare mil");
    EXPECT_EQ(frueherName(8, 14), "sqare line");
    EXPECT_EQ(frueherName(8, 16), "sqare chain (US)");
    EXPECT_EQ(frueherName(8, 18), "sqare mile");
    EXPECT_EQ(frueherName(10, 15), "ltnf (longton force");
    EXPECT_EQ(frueherName(8, 12), "");
    EXPECT_EQ(EinheitName(10, 4), "sn (sthène) = t m/s^2");
    EXPECT_EQ(EinheitName(10, 15), "ltnf (longton force)");
    EXPECT_EQ(EinheitName(11, 6), "cal  = cal (intern.)");
    EXPECT_EQ(EinheitName(13, 19), "pz (Pièze)");
    EXPECT_EQ(EinheitName(24, 8), "mol/s@°C");
    EXPECT_EQ(EinheitName(34, 10), "Torr L/(mol K)");
    // Quantity 22 repeats three names with their own factors.
    EXPECT_EQ(EinheitName(22, 7), EinheitName(22, 13));
    EXPECT_EQ(EinheitName(22, 11), EinheitName(22, 16));
    // Units with one text have one factor.
    EXPECT_EQ(EinheitFaktor(22, 13), EinheitFaktor(22, 9));
    EXPECT_EQ(EinheitFaktor(22, 14), EinheitFaktor(22, 10));
    // Except 7 and 8: their degree is a kelvin step, 1.8 times the Fahrenheit step of 9 and 10.
    EXPECT_DOUBLE_EQ(EinheitFaktor(22, 7), 1.8 * EinheitFaktor(22, 9));
    EXPECT_DOUBLE_EQ(EinheitFaktor(22, 8), 1.8 * EinheitFaktor(22, 10));
    // Units 15 and 16 share the factor of unit 11; unit 16 also shares its name, as checked above.
    for (int u : {15, 16}) EXPECT_EQ(EinheitFaktor(22, u), EinheitFaktor(22, 11));
}

// Every unit says where its factor comes from; a convention where its text names one.
TEST(Table, EveryUnitHasItsDerivation) {
    // Every unit of every quantity needs a derivation expression and a source that has a text.
    for (int q = 1; q <= QuantityCount; ++q) {
        for (int u = 1; u <= unitCount(q); ++u) {
            const Herleitung h = einheitHerleitung(q, u);
            EXPECT_FALSE(h.ausdruck.empty()) << q << "/" << u;
            EXPECT_FALSE(quellenText(h.quelle).empty()) << q << "/" << u;
        }
    }
    EXPECT_EQ(einheitHerleitung(1, 11).ausdruck, "1.0 / In");
    EXPECT_EQ(einheitHerleitung(9, 19).konvention, "US gill = 1/32 gallon");
    // A unit past the end gets an empty expression rather than a neighbour's.
    EXPECT_EQ(einheitHerleitung(1, unitCount(1) + 1).ausdruck, "");
    EXPECT_EQ(basisEinheit(30), 3);
    EXPECT_EQ(basisEinheit(34), 0);
    // The constants list has more than 20 entries and starts with Pi.
    EXPECT_GT(konstantenAnzahl(), 20u);
    EXPECT_EQ(konstante(0).name, "Pi");
}

// The table's size comes from its rows: the largest quantity fills it exactly, the name table
// keeps one empty column after it, and every quantity's base unit has the factor 1.
TEST(Table, CapacityAndBaseUnitsFollowTheRows) {
    // meiste tracks the largest unit count seen. It must equal MaxUnits, so that at least one
    // quantity uses every slot of the factor table.
    int meiste = 0;
    for (int q = 1; q <= QuantityCount; ++q) {
        meiste = std::max<int>(meiste, unitCount(q));
        const int b = basisEinheit(q);
        // Only the gas-constant quantity has base unit 0.
        if (q == GasConstantQuantity) EXPECT_EQ(b, 0);
        else EXPECT_EQ(EinheitFaktor(q, b), 1.0) << q;
    }
    EXPECT_EQ(meiste, MaxUnits);
    EXPECT_EQ(NameColumns, MaxUnits + 1);
    // Quantity numbers outside 1 to QuantityCount give base unit 0.
    EXPECT_EQ(basisEinheit(0), 0);
    EXPECT_EQ(basisEinheit(QuantityCount + 1), 0);
    EXPECT_TRUE(EinheitName(QuantityCount + 1, 0).empty());
}

TEST(RatioRule, ExamplesOfTheTable) {
    // convertValue takes quantity, source unit, target unit and value: 1 km gives 1000 m.
    EXPECT_EQ(convertValue(1, 2, 1, 1.0), 1000.0);
    EXPECT_EQ(convertValue(30, 3, 1, 1.0), 1E-21 / 299792458.0);
    // The gas constants convert into each other by the ratio rule, bit for bit.
    const double r = EinheitFaktor(34, 2);
    // R given in unit 2 must yield each unit's tabled value, so a factor counts how many of its
    // unit make one base unit, and a value is scaled by the target factor over the source factor.
    // For km that means the factor is 1/1000, so that 1 km gives 1 / (1/1000) = 1000 m.
    for (int u = 1; u <= 10; ++u) EXPECT_EQ(convertValue(34, 2, u, r), EinheitFaktor(34, u)) << u;
    // resultText writes 1.985875 with seven significant digits and a leading blank in place of a
    // sign.
    EXPECT_EQ(resultText(convertValue(34, 2, 4, r)), " 1.985875");
}

// A named conversion: quantity, source unit, input text, the target unit checked and its expected
// field text.
struct ConversionCase {
    const char* name;
    int q;
    int s;
    const char* input;
    int u;
    const char* text;
};
void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

class Conversions : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Conversions, ShowsTheResultText) {
    const ConversionCase& c = GetParam();
    // convert parses the input text and fills one text per unit, indexed from 1.
    const Conversion r = convert(c.q, c.s, c.input);
    EXPECT_EQ(r.count, unitCount(c.q));
    EXPECT_EQ(r.text[static_cast<std::size_t>(c.u)], c.text);
}

// The cases show the rules. The source field of a temperature stays empty, and zero and negative
// results take the exponent pattern. Input is read as far as it forms a number, so "abc" gives 0,
// " 12abc" gives 12 and "1,5" gives 1. Inputs beyond the double range show Überlauf, and below
// absolute zero each field shows Unzulässige Eingabe. The lambda names each test after its case.
INSTANTIATE_TEST_SUITE_P(Examples, Conversions, ::testing::Values(
    ConversionCase{"km_to_m", 1, 2, "1.5", 1, " 1500"},
    ConversionCase{"km_to_cm", 1, 2, "1.5", 3, " 150000"},
    ConversionCase{"km_to_mm", 1, 2, "1.5", 4, " 1500000"},
    ConversionCase{"km_to_nm", 1, 2, "1.5", 7, " 1.5E+12"},
    ConversionCase{"km_to_inch", 1, 2, "1.5", 11, " 59055.12"},
    ConversionCase{"km_own_field", 1, 2, "1.5", 2, " 1.5"},
    ConversionCase{"m_zero_to_m", 1, 1, "0", 1, "0 E+000"},
    ConversionCase{"m_zero_to_ly", 1, 1, "0", 21, "0 E+000"},
    ConversionCase{"m_minus2_to_m", 1, 1, "-2", 1, "-2 E+000"},
    ConversionCase{"m_minus2_to_km", 1, 1, "-2", 2, "-2 E-003"},
    ConversionCase{"m_minus2_to_cm", 1, 1, "-2", 3, "-2 E+002"},
    ConversionCase{"m_minus2_to_inch", 1, 1, "-2", 11, "-787402 E-004"},
    ConversionCase{"m_tiny_positive_to_pc", 1, 1, "1", 22, " 3.240779E-17"},
    ConversionCase{"C_to_K", 5, 3, "100", 1, " 373.15"},
    ConversionCase{"C_to_mK", 5, 3, "100", 2, " 373150"},
    ConversionCase{"C_source_unwritten", 5, 3, "100", 3, ""},
    ConversionCase{"C_to_F", 5, 3, "100", 4, " 212"},
    ConversionCase{"C_to_R", 5, 3, "100", 5, " 671.67"},
    ConversionCase{"C_to_Re", 5, 3, "100", 6, " 80"},
    ConversionCase{"K_to_mK", 5, 1, "0", 2, " 0"},
    ConversionCase{"K_to_C", 5, 1, "0", 3, "-273.15"},
    ConversionCase{"K_to_F", 5, 1, "0", 4, "-459.67"},
    ConversionCase{"K_to_R", 5, 1, "0", 5, " 0"},
    ConversionCase{"K_to_Re", 5, 1, "0", 6, "-218.52"},
    ConversionCase{"F_to_K", 5, 4, "32", 1, " 273.15"},
    ConversionCase{"F_to_C", 5, 4, "32", 3, " 0"},
    ConversionCase{"mK_to_F", 5, 2, "373150", 4, " 212"},
    ConversionCase{"R_to_F", 5, 5, "671.67", 4, " 212"},
    ConversionCase{"Re_to_F", 5, 6, "80", 4, " 212"},
    ConversionCase{"Re_to_R", 5, 6, "80", 5, " 671.67"},
    ConversionCase{"exponent_input", 1, 1, "1e3", 2, " 1"},
    ConversionCase{"letters_read_as_zero", 1, 1, "abc", 3, "0 E+000"},
    ConversionCase{"leading_number", 1, 1, " 12abc", 3, " 1200"},
    ConversionCase{"pasted_comma", 1, 1, "1,5", 3, " 100"},
    ConversionCase{"debye_to_Cm", 30, 3, "1", 1, " 3.335641E-30"},
    ConversionCase{"gas_constant_ratio", 34, 2, "8.314462618", 4, " 1.985875"},
    ConversionCase{"huge_input_overflows", 1, 1, "1e999", 2, " Überlauf"},
    ConversionCase{"huge_negative_input", 1, 1, "-1e999", 2, "-Überlauf"},
    ConversionCase{"product_beyond_64_bits", 1, 2, "1e307", 1, " Überlauf"},
    ConversionCase{"beyond_32_bits_keeps_pattern", 1, 2, "1e300", 1, "1 E+303"},
    ConversionCase{"between_float_max_and_1E39", 1, 1, "5e38", 1, "5 E+038"},
    ConversionCase{"largest_float_still_plain", 1, 1, "3.4028234e38", 1, " 3.402823E+38"},
    ConversionCase{"temperature_beyond_32_bits", 5, 3, "1e300", 1, "1 E+300"},
    ConversionCase{"temperature_overflow", 5, 3, "1e999", 6, " Überlauf"},
    // Below absolute zero nothing is converted; at the zero point itself every scale agrees.
    ConversionCase{"temperature_below_zero_overflow", 5, 1, "-1e999", 2, "Unzulässige Eingabe"},
    ConversionCase{"minus_40_K", 5, 1, "-40", 3, "Unzulässige Eingabe"},
    ConversionCase{"minus_1_mK", 5, 2, "-1", 1, "Unzulässige Eingabe"},
    ConversionCase{"below_zero_C", 5, 3, "-273.16", 1, "Unzulässige Eingabe"},
    ConversionCase{"minus_500_F", 5, 4, "-500", 1, "Unzulässige Eingabe"},
    ConversionCase{"minus_R", 5, 5, "-0.001", 3, "Unzulässige Eingabe"},
    ConversionCase{"below_zero_Re", 5, 6, "-218.53", 1, "Unzulässige Eingabe"},
    ConversionCase{"zero_point_C", 5, 3, "-273.15", 1, " 0"},
    ConversionCase{"zero_point_F", 5, 4, "-459.67", 5, " 0"},
    ConversionCase{"zero_point_Re", 5, 6, "-218.52", 1, " 0"},
    ConversionCase{"zero_point_Re_mK", 5, 6, "-218.52", 2, " 0"},
    ConversionCase{"zero_point_Re_C", 5, 6, "-218.52", 3, "-273.15"}),
    [](const ::testing::TestParamInfo<ConversionCase>& i) { return std::string(i.param.name); });

TEST(Conversion, ZeroAndNegativeResultsTakeThePatternInEveryField) {
    // With quantity 1 and the metre as source, zero gives the same pattern text in every field,
    // and -2 gives a negative pattern text everywhere.
    const Conversion zero = convert(1, 1, "0");
    const Conversion minus = convert(1, 1, "-2");
    ASSERT_EQ(zero.count, unitCount(1));
    for (int u = 1; u <= zero.count; ++u) {
        EXPECT_EQ(zero.text[static_cast<std::size_t>(u)], "0 E+000") << u;
        const std::string& t = minus.text[static_cast<std::size_t>(u)];
        EXPECT_EQ(t.front(), '-') << u;
        EXPECT_NE(t.find(" E"), std::string::npos) << u;
    }
}

// These quantities have the most units, 24, and every field up to index 24 must get a text.
TEST(Conversion, TwentyFourUnitsAreAllWritten) {
    for (int q : {1, 2, 9, 11, 12, 13}) {
        const Conversion r = convert(q, 1, "1");
        ASSERT_EQ(r.count, unitCount(q)) << q;
        for (int u = 1; u <= r.count; ++u) EXPECT_FALSE(r.text[static_cast<std::size_t>(u)].empty()) << q << "/" << u;
    }
}

// Every quantity and source unit with values at the ends of the 64-bit range: each field gets
// a text, and only the source row of a temperature stays unwritten.
TEST(Conversion, ExtremeValuesAlwaysGiveATextInEveryField) {
    // convertInto takes a double directly, so infinities, NaN, the smallest subnormal, the largest
    // double and values just past the float range reach the formatting without any parsing.
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {0.0, -0.0, 4.9E-324, -4.9E-324, 1.7976931348623157E+308, -1.7976931348623157E+308,
                             3.4028236E+38, -9.99999E+38, inf, -inf, std::numeric_limits<double>::quiet_NaN()};
    Conversion r;
    for (int q = 1; q <= QuantityCount; ++q) {
        const int n = unitCount(q);
        for (int s = 1; s <= n; ++s) {
            for (double x : values) {
                convertInto(q, s, x, r);
                ASSERT_EQ(r.count, n);
                for (int u = 1; u <= n; ++u) {
                    // Only the temperature source field stays empty; every other field must be
                    // written for every value.
                    const bool unwritten = q == TemperatureQuantity && u == s;
                    EXPECT_EQ(r.text[static_cast<std::size_t>(u)].empty(), unwritten) << q << "/" << s << "/" << u << " " << x;
                }
            }
        }
    }
}

// The status a result text shows, read from the text: the oracle for the status the
// conversion decides from the value.
tarvik::core::Zahlstatus gezeigterStatus(const std::string& text) {
    using tarvik::core::Zahlstatus;
    // The texts are checked in this order, and any text without one of the three markers counts as
    // finite.
    if (text.find("Überlauf") != std::string::npos) return Zahlstatus::Ueberlauf;
    if (text.find("undefiniert") != std::string::npos) return Zahlstatus::Undefiniert;
    if (text.find("Unzulässige Eingabe") != std::string::npos) return Zahlstatus::Verweigert;
    return Zahlstatus::Endlich;
}

TEST(Conversion, StatusIsWhatTheTextShowsForEveryUnitAndExtremeValue) {
    constexpr double Inf = std::numeric_limits<double>::infinity();
    const double werte[] = {0.0, 1.0, -1.0, 1e300, -1e300, 1e-320, 3.4e38, -500.0, Inf, -Inf,
                            std::numeric_limits<double>::quiet_NaN()};
    // One counter per status, indexed by the status's value.
    std::array<int, 4> gesehen{};
    Conversion r;
    for (int q = 1; q <= QuantityCount; ++q) {
        for (int s = 1; s <= unitCount(q); ++s) {
            for (const double x : werte) {
                convertInto(q, s, x, r);
                for (int u = 1; u <= r.count; ++u) {
                    const auto k = static_cast<std::size_t>(u);
                    // The status convertInto records for a field must match the text it wrote
                    // there.
                    ASSERT_EQ(r.status[k], gezeigterStatus(r.text[k])) << q << " " << s << " " << u << " " << x;
                    std::string feld;
                    // appendFieldText writes a single field into an empty string and returns its
                    // status, which must match as well.
                    const auto status = appendFieldText(feld, q, s, u, x);
                    ASSERT_EQ(status, gezeigterStatus(feld)) << q << " " << s << " " << u << " " << x;
                    ++gesehen[static_cast<std::size_t>(status)];
                }
            }
        }
    }
    // The values cover each status: infinities give Überlauf, NaN gives undefiniert, -500 in a
    // temperature gives Unzulässige Eingabe, and the rest give finite texts.
    for (const int n : gesehen) EXPECT_GT(n, 0) << "every status occurs";
}

TEST(Conversion, OutsideTheTableGivesNoResults) {
    // Quantities 0 and 35, unit 9 of quantity 3 (which has 8 units), unit 0 and negative indices
    // all give no fields.
    EXPECT_EQ(convert(0, 1, "1").count, 0);
    EXPECT_EQ(convert(35, 1, "1").count, 0);
    EXPECT_EQ(convert(3, 9, "1").count, 0);
    EXPECT_EQ(convert(3, 0, "1").count, 0);
    EXPECT_EQ(convert(-7, -1, "1").count, 0);
}

TEST(Conversion, ReusedResultHoldsOnlyTheLatestTexts) {
    Conversion r;
    // The first call fills 24 fields and the second must clear them, leaving 6 fields, an empty
    // source field 3 and an empty field 7 from the earlier call.
    convertInto(1, 1, 1.0, r);
    convertInto(5, 3, 100.0, r);
    EXPECT_EQ(r.count, 6);
    EXPECT_EQ(r.text[3], "");
    EXPECT_EQ(r.text[7], "");
    EXPECT_EQ(r.text[1], " 373.15");
}

// A value and the exponent-pattern text expected for it.
struct PatternCase {
    double value;
    const char* text;
};
void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.text; }

class Pattern : public ::testing::TestWithParam<PatternCase> {};

// The mantissa is rounded to at most six digits and shown as a whole number without trailing
// zeros, followed by a signed three-digit exponent. For example, -0.0025 gives -25 E-004,
// 1.2345678E+40 gives 123457 E+035, and 999999.5 rounds up to 1000000, which becomes 1 E+006.
TEST_P(Pattern, SixDigitsAtMostAsAWholeNumber) { EXPECT_EQ(exponentText(GetParam().value), GetParam().text); }

// -0.0 shows without a minus. Infinities and NaN give the overflow and undefined texts, the
// positive ones with a leading blank.
INSTANTIATE_TEST_SUITE_P(Values, Pattern, ::testing::Values(
    PatternCase{0.0, "0 E+000"}, PatternCase{-0.0, "0 E+000"}, PatternCase{-2.0, "-2 E+000"},
    PatternCase{-0.0025, "-25 E-004"}, PatternCase{1.5E+40, "15 E+039"},
    PatternCase{1.2345678E+40, "123457 E+035"}, PatternCase{-1.234565, "-123457 E-005"},
    PatternCase{1.234564999, "123456 E-005"}, PatternCase{999999.5, "1 E+006"},
    PatternCase{-9.999995E-300, "-1 E-299"}, PatternCase{123456.0, "123456 E+000"},
    PatternCase{1E-37, "1 E-037"}, PatternCase{4.9E-324, "5 E-324"}, PatternCase{1.7976931348623157E+308, "179769 E+303"},
    PatternCase{std::numeric_limits<double>::infinity(), " Überlauf"},
    PatternCase{-std::numeric_limits<double>::infinity(), "-Überlauf"},
    PatternCase{std::numeric_limits<double>::quiet_NaN(), " undefiniert"}));

TEST(ResultText, TheTestIsOnTheSignedValue) {
    // resultText uses the pattern for values of 1E-37 or less, which covers zero and every
    // negative, and for 9.9E+38 and above. 2E-37 and 0.25 are written plain with a leading blank.
    EXPECT_EQ(resultText(1E+39), "1 E+039");
    EXPECT_EQ(resultText(9.9E+38), "99 E+037");
    EXPECT_EQ(resultText(1E-37), "1 E-037");
    EXPECT_EQ(resultText(2E-37), " 2E-37");
    EXPECT_EQ(resultText(-5.0), "-5 E+000");
    EXPECT_EQ(resultText(0.25), " .25");
    EXPECT_EQ(resultText(std::numeric_limits<double>::quiet_NaN()), " undefiniert");
    // temperatureText writes negatives and zero plain, and uses the pattern only for large
    // magnitudes such as -1E+39.
    EXPECT_EQ(temperatureText(-5.0), "-5");
    EXPECT_EQ(temperatureText(0.0), " 0");
    EXPECT_EQ(temperatureText(-1E+39), "-1 E+039");
}

// A tooltip case: quantity, unit and the expected text, which is empty where a unit has none.
struct TooltipCase {
    int q;
    int u;
    const char* text;
};
void PrintTo(const TooltipCase& c, std::ostream* os) { *os << c.q << "/" << c.u; }

class Tooltips : public ::testing::TestWithParam<TooltipCase> {};

TEST_P(Tooltips, TextOfTheUnit) { EXPECT_EQ(tooltipText(GetParam().q, GetParam().u), GetParam().text); }

// Texts shared by several units, compared in full with their leading and trailing blanks.
constexpr const char* Deg = " deg = delta(°F) = delta(°R) = 5/9 K ";
constexpr const char* Liter = " Liter nicht zugelassen für Angaben mit einer rel. Unsicherheit von < 5*10^-5 ";
constexpr const char* Chu = " Centigrade Heat Unit (1 CHU = 1 CTU erwärmt 1 lb Wasser von 14,5 auf 15,5 °C) ";

// Units without a tooltip, °C, and indices outside the table all give an empty text.
INSTANTIATE_TEST_SUITE_P(Table, Tooltips, ::testing::Values(
    TooltipCase{1, 11, " 1 inch = 10 line (UK) = 1000 thou "}, TooltipCase{1, 18, " = Seemeile "},
    TooltipCase{1, 22, " Parallaxensekunde "}, TooltipCase{1, 1, ""}, TooltipCase{1, 12, ""},
    TooltipCase{9, 1, " = Fm (Festmeter) = Rm (Raummeter) "}, TooltipCase{9, 5, Liter},
    TooltipCase{9, 7, Liter}, TooltipCase{9, 8, ""}, TooltipCase{11, 7, " 'Große Kalorie' "},
    TooltipCase{11, 21, Chu}, TooltipCase{12, 6, " = hp(metric) = ch (cheval-vapeur (Pferdestärke) (Fr)) "},
    TooltipCase{14, 20, " = Knoten = Seemeilen/h "}, TooltipCase{15, 5, Liter}, TooltipCase{15, 6, Liter},
    TooltipCase{16, 4, Deg}, TooltipCase{16, 5, Chu},
    TooltipCase{16, 6, " (m^3)NB entspricht einer Stoffmenge (Norm-Bed. NB: Normaldruck und T = 273.15 K "},
    TooltipCase{17, 6, Deg}, TooltipCase{17, 7, Deg}, TooltipCase{18, 6, Chu}, TooltipCase{23, 6, Deg},
    TooltipCase{22, 6, ""}, TooltipCase{22, 7, Deg}, TooltipCase{22, 12, Deg}, TooltipCase{22, 16, Deg},
    TooltipCase{24, 6, " \"Standard-cm^3 pro Minute\" (Volumen bei Normaldruck und Messtemperatur) "},
    TooltipCase{24, 7, " \"Standard-L pro Minute\" (Volumen bei Normaldruck und Messtemperatur) "},
    TooltipCase{24, 8, " Stoffmenge n bei T = 273.15 K (n = (p V)/(R T)) "},
    TooltipCase{24, 9, " \"Standard-ft^3 pro Stunde\" (Volumen bei Normaldruck und Messtemperatur) "},
    TooltipCase{5, 3, ""}, TooltipCase{0, 0, ""}, TooltipCase{99, 99, ""}));

// The fourteen lines are joined by CR LF with none after the last. The first line has two leading
// blanks and the others three.
TEST(GasConstantText, FourteenLinesJoinedByCrLf) {
    EXPECT_EQ(gasConstantText(),
              "  8.3144626     Pa m^3/(mol K)\r\n"
              "   8.3144626     J/(mol K)\r\n"
              "   8.3144626     kPa m^3/(kmol K)\r\n"
              "   8.3144626     kJ/(kmol K)\r\n"
              "   8.3144626     kPa L/(mol K)\r\n"
              "   8.3144626 E-5 bar m^3/(mol K)\r\n"
              "   1.98588       cal/(mol K)\r\n"
              "   8.20574 E-5   atm m^3/(mol K)\r\n"
              "   8.47839 E-5   (kp/cm^2) m^3/(mol K)\r\n"
              "   0.847839      (kp/m^2) m^3/(mol K)\r\n"
              "   0.0820574     L atm/(mol K)\r\n"
              "   83144.6       (dyn/cm^2) L/(mol K)\r\n"
              "   62.3636       Torr L/(mol K)\r\n"
              "   1.9859        BTU/(lbmol GrdF)");
}

}  // namespace

// The value behind each field: every pair of units of every quantity, the text its value gives
// equals the field's text, and the loop over an array gives that value to the bit, in place too.
TEST(Umgerechnet, IsTheValueBehindEveryFieldAndTheArrayLoopEqualsIt) {
    // The values include a negative and very small and very large magnitudes. The loop stops
    // before the gas-constant quantity and covers every source and target pair of the other
    // quantities.
    const double werte[] = {0.0, 1.0, -40.0, 2.5e-3, 123456.789, 1e300, -1e-300};
    for (int q = 1; q < GasConstantQuantity; ++q) {
        const int n = unitCount(q);
        for (int s = 1; s <= n; ++s) {
            for (int d = 1; d <= n; ++d) {
                double feld[std::size(werte)];
                // umrechnenFeld converts a whole array; here input and output are separate arrays.
                umrechnenFeld(q, s, d, werte, feld, std::size(werte));
                double inPlace[std::size(werte)];
                std::copy(std::begin(werte), std::end(werte), inPlace);
                // Here the same array serves as input and output, and its results must match the
                // separate run to the bit.
                umrechnenFeld(q, s, d, inPlace, inPlace, std::size(werte));
                for (std::size_t i = 0; i < std::size(werte); ++i) {
                    const double y = umgerechnet(q, s, d, werte[i]);
                    // fieldText is the text the conversion shows for this pair and value.
                    const std::string erwartet = fieldText(q, s, d, werte[i]);
                    // Below absolute zero the field refuses the value; the number behind it still exists.
                    const std::string text = unterNullpunkt(q, s, werte[i]) ? std::string(tarvik::core::UnzulaessigeEingabe)
                                             : q == TemperatureQuantity    ? temperatureText(y)
                                                                           : resultText(y);
                    EXPECT_EQ(text, erwartet) << q << " " << s << " " << d << " " << werte[i];
                    // memcmp compares bits, so -0.0 and 0.0 differ and two NaNs with the same bits
                    // count as equal, which == would not allow.
                    EXPECT_EQ(std::memcmp(&feld[i], &y, sizeof y), 0) << q << " " << s << " " << d;
                    EXPECT_EQ(std::memcmp(&inPlace[i], &y, sizeof y), 0) << q << " " << s << " " << d;
                }
            }
        }
    }
}

TEST(Umgerechnet, ExactTemperaturesAndNanOutsideTheTable) {
    // °F to °C comes out exact here, so EXPECT_EQ is used; °F to K allows for rounding.
    EXPECT_EQ(umgerechnet(TemperatureQuantity, 4, 3, 212.0), 100.0);  // °F to °C
    EXPECT_DOUBLE_EQ(umgerechnet(TemperatureQuantity, 4, 1, 32.0), 273.15);   // °F to K
    // Equal source and target units return the value unchanged.
    EXPECT_EQ(umgerechnet(TemperatureQuantity, 3, 3, -12.5), -12.5);
    // Quantity 0, a unit past MaxUnits and a quantity past the table all give NaN.
    EXPECT_TRUE(std::isnan(umgerechnet(0, 1, 1, 1.0)));
    EXPECT_TRUE(std::isnan(umgerechnet(3, 1, MaxUnits + 1, 1.0)));
    EXPECT_TRUE(std::isnan(umgerechnet(QuantityCount + 1, 1, 1, 1.0)));
}
