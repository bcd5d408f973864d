// Physical identities a lab checks first, exactly as the program prints them: temperature
// scales, inch and foot, atmosphere and torr, calorie, pound-force, gallon; the rows of the
// gas-constant table against each other and against the units of the other quantities; and
// molar masses with isotopes and the element names of 2016.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "core/festkomma.h"
#include "core/formelleser.h"
#include "molcalc/molmassenergebnis.h"
#include "units/anzeige.h"
#include "units/groessen.h"
#include "units/umrechnung.h"

using namespace tarvik;
using namespace tarvik::units;

namespace {

struct Identitaet {
    const char* name;
    int q;
    int von;
    double wert;
    int nach;
    const char* text;  // the result field as the window and the command line show it
};
void PrintTo(const Identitaet& i, std::ostream* os) { *os << i.name; }

class Identitaeten : public ::testing::TestWithParam<Identitaet> {};

TEST_P(Identitaeten, WieGedruckt) {
    const Identitaet& i = GetParam();
    EXPECT_EQ(fieldText(i.q, i.von, i.nach, i.wert), i.text);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, Identitaeten, ::testing::Values(
    Identitaet{"Gefrierpunkt_F_C", 5, 4, 32, 3, " 0"},
    Identitaet{"Siedepunkt_F_C", 5, 4, 212, 3, " 100"},
    Identitaet{"Gefrierpunkt_F_K", 5, 4, 32, 1, " 273.15"},
    Identitaet{"Siedepunkt_C_F", 5, 3, 100, 4, " 212"},
    Identitaet{"Nullpunkt_K_F", 5, 1, 0, 4, "-459.67"},
    Identitaet{"Nullpunkt_F_K", 5, 4, -459.67, 1, " 0"},
    Identitaet{"Nullpunkt_R_F", 5, 5, 0, 4, "-459.67"},
    Identitaet{"Gefrierpunkt_R_C", 5, 5, 491.67, 3, " 0"},
    Identitaet{"Gefrierpunkt_R_Re", 5, 5, 491.67, 6, " 0"},
    Identitaet{"Gleich_minus40", 5, 3, -40, 4, "-40"},
    Identitaet{"Gleich_minus40_zurueck", 5, 4, -40, 3, "-40"},
    Identitaet{"Koerper_F_C", 5, 4, 98.6, 3, " 37"},
    Identitaet{"Siedepunkt_F_Re", 5, 4, 212, 6, " 80"},
    Identitaet{"Siedepunkt_Re_F", 5, 6, 80, 4, " 212"},
    Identitaet{"Kelvin_Rankine", 5, 1, 273.15, 5, " 491.67"},
    Identitaet{"Zoll_cm", 1, 11, 1, 3, " 2.54"},
    Identitaet{"Fuss_Zoll", 1, 12, 1, 11, " 12"},
    Identitaet{"Yard_Fuss", 1, 13, 1, 12, " 3"},
    Identitaet{"Meile_km", 14, 19, 1, 6, " 1.609344"},
    Identitaet{"Seemeile", 14, 20, 1, 6, " 1.852"},
    Identitaet{"Atmosphaere_Torr", 13, 10, 1, 14, " 760"},
    Identitaet{"Atmosphaere_Pa", 13, 10, 1, 1, " 101325"},
    Identitaet{"Torr_Atmosphaere", 13, 14, 760, 10, " 1"},
    Identitaet{"Atmosphaere_bar", 13, 10, 1, 7, " 1.01325"},
    Identitaet{"Kalorie_th", 11, 8, 1, 1, " 4.184"},
    Identitaet{"Kalorie_IT", 11, 6, 1, 1, " 4.1868"},
    Identitaet{"BTU_pro_Pfund", 18, 5, 1, 1, " 2326"},
    Identitaet{"Pfundkraft", 10, 11, 1, 1, " 4.448222"},
    Identitaet{"Kilopond", 10, 8, 1, 1, " 9.80665"},
    Identitaet{"Gallone_L", 9, 16, 1, 5, " 3.785412"},
    Identitaet{"Gallone_Kubikzoll", 9, 16, 1, 8, " 231"},
    Identitaet{"Gill", 9, 19, 1, 3, " 118.2941"},
    Identitaet{"Pfund_Unze", 2, 6, 1, 8, " 16"},
    Identitaet{"Pfund_Gran", 2, 6, 1, 10, " 7000"},
    Identitaet{"Troyunze_g", 2, 9, 1, 3, " 31.10348"},
    Identitaet{"Kilowattstunde", 11, 12, 1, 3, " 3.6"},
    Identitaet{"Elektronvolt", 11, 15, 1, 1, " 1.602177E-19"},
    Identitaet{"TNT", 11, 23, 1, 1, " 4.184E+09"},
    Identitaet{"Pferdestaerke", 12, 6, 1, 1, " 735.4988"},
    Identitaet{"Footcandle", 32, 4, 1, 1, " 10.76391"},
    Identitaet{"Debye", 30, 3, 1, 1, " 3.335641E-30"}),
    [](const ::testing::TestParamInfo<Identitaet>& i) { return std::string(i.param.name); });

TEST(Identitaeten, DefinitionsHeldToTheLastBit) {
    // The pound-force and the gallon are exact; the conversion keeps them to a rounding step.
    EXPECT_NEAR(convertValue(10, 11, 1, 1.0), 4.4482216152605, 1E-15);
    EXPECT_NEAR(convertValue(9, 16, 5, 1.0), 3.785411784, 1E-15);
    EXPECT_NEAR(convertValue(1, 11, 1, 1.0), 0.0254, 1E-18);
    EXPECT_NEAR(convertValue(13, 10, 14, 1.0), 760.0, 1E-12);
    // R = N_A k exactly since 2019.
    EXPECT_NEAR(EinheitFaktor(34, 2), 6.02214076E+23 * 1.380649E-23, 1E-15);
}

// Each row of the gas-constant table, read back from its text, is R in the units of the other
// quantities, to half a unit of the digit it shows.
TEST(Identitaeten, GasConstantRowsAgreeWithEachOtherAndTheUnits) {
    const double r = EinheitFaktor(34, 2);
    const auto f = [](int q, int u) { return EinheitFaktor(q, u); };
    const double liter = f(9, 5);
    const double erwartet[] = {
        r,                                   // Pa m^3/(mol K)
        r,                                   // J/(mol K)
        r * f(13, 2) / f(6, 2),              // kPa m^3/(kmol K)
        r * f(11, 2) / f(6, 2),              // kJ/(kmol K)
        r * f(13, 2) * liter,                // kPa L/(mol K)
        r * f(13, 7),                        // bar m^3/(mol K)
        r * f(11, 6),                        // cal/(mol K)
        r * f(13, 10),                       // atm m^3/(mol K)
        r * f(13, 12),                       // (kp/cm^2) m^3/(mol K)
        r * f(13, 11),                       // (kp/m^2) m^3/(mol K)
        r * f(13, 10) * liter,               // L atm/(mol K)
        r * f(13, 9) * liter,                // (dyn/cm^2) L/(mol K)
        r * f(13, 14) * liter,               // Torr L/(mol K)
        r * f(11, 16) / f(6, 4) * 5.0 / 9.0  // BTU/(lbmol °F)
    };
    const std::string text = gasConstantText();
    std::size_t zeile = 0;
    for (std::size_t anfang = 0; anfang <= text.size(); ++zeile) {
        std::size_t ende = text.find("\r\n", anfang);
        if (ende == std::string::npos) ende = text.size();
        const std::string z = text.substr(anfang, ende - anfang);
        anfang = ende + 2;
        ASSERT_LT(zeile, std::size(erwartet));
        const std::size_t p = z.find_first_not_of(' ');
        double wert = 0.0;
        const auto res = std::from_chars(z.data() + p, z.data() + z.size(), wert);
        const std::string zahl(z.data() + p, res.ptr);
        const std::size_t punkt = zahl.find('.');
        double halbeStelle = 0.5 * std::pow(10.0, -static_cast<double>(zahl.size() - punkt - 1));
        if (z.compare(static_cast<std::size_t>(res.ptr - z.data()), 4, " E-5") == 0) {
            wert *= 1E-5;
            halbeStelle *= 1E-5;
        }
        EXPECT_NEAR(wert, erwartet[zeile], halbeStelle) << z;
    }
    EXPECT_EQ(zeile, 14u);
}

TEST(Identitaeten, MolarMassesWithIsotopesAndTheNamesOf2016) {
    const struct {
        const char* formel;
        const char* text;
    } faelle[] = {{"D2O", " 20.0276"}, {"T2O", " 22.0315"}, {"HDO", " 19.02144"}, {"Og", " 294"}, {"Uuo", " 294"}};
    core::FormelLeser leser;
    for (const auto& fall : faelle) {
        std::string formel = fall.formel;
        EXPECT_EQ(molcalc::ergebnisText(molcalc::molmasseBerechnen(formel)), fall.text) << fall.formel;
        ASSERT_TRUE(leser.lies(fall.formel));
        std::string erweitert;
        core::appendFestkommaText(erweitert, leser.molmasse());
        EXPECT_EQ(erweitert, fall.text) << fall.formel;
    }
}

}  // namespace
