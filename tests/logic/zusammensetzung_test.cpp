// Elemental composition: Hill order, the text block, percents that add up to 100, and the
// Hill formula read back giving the same atoms and exactly the same molar mass.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/atome.h"
#include "core/formelleser.h"
#include "core/zahltext.h"
#include "molcalc/zusammensetzung.h"

using namespace tarvik;

namespace {

struct HillCase {
    const char* formel;
    const char* hill;
};
void PrintTo(const HillCase& c, std::ostream* os) { *os << '"' << c.formel << '"'; }

class Hill : public ::testing::TestWithParam<HillCase> {};

TEST_P(Hill, Ordnung) {
    core::FormelLeser leser;
    ASSERT_TRUE(leser.lies(GetParam().formel));
    const auto z = molcalc::zusammensetzung(leser);
    ASSERT_TRUE(z.has_value());
    EXPECT_EQ(z->hill, GetParam().hill);
}

INSTANTIATE_TEST_SUITE_P(Formeln, Hill, ::testing::Values(
    HillCase{"CH3-CH2-OH", "C2H6O"},      // carbon, hydrogen, then the others
    HillCase{"CHCl3", "CHCl3"},
    HillCase{"CCl4", "CCl4"},             // carbon without hydrogen
    HillCase{"C6H5Br", "C6H5Br"},
    HillCase{"H2O", "H2O"},               // without carbon all by symbol, hydrogen too
    HillCase{"H2SO4", "H2O4S"},
    HillCase{"NaCl", "ClNa"},
    HillCase{"CuSO4·5H2O", "CuH10O9S"},
    HillCase{"CaCO3", "CCaO3"},
    HillCase{"BrBeBaB", "BBaBeBr"},       // "B" < "Ba" < "Be" < "Br"
    HillCase{"D2O", "D2O"},
    HillCase{"HDO", "DHO"},
    HillCase{"Uuo2Uut", "NhOg2"},          // the symbols in use since 2016
    HillCase{"Og2Nh", "NhOg2"},
    HillCase{"CaSO4·0.5H2O", "CaHO4.5S"},  // half a water: one hydrogen, half an oxygen
    HillCase{"CaSO4*0,25H2O", "CaH0.5O4.25S"},
    HillCase{"H0C", "C"},                 // elements with 0 atoms are left out
    HillCase{"HC0", "H"},                 // and decide nothing about the order
    HillCase{"(H999999999)1000", "H999999999000"}));

TEST(Zusammensetzung, TextBlock) {
    core::FormelLeser leser;
    ASSERT_TRUE(leser.lies("C2H5OH"));
    std::string out;
    molcalc::appendZusammensetzungText(out, "C2H5OH", *molcalc::zusammensetzung(leser));
    EXPECT_EQ(out,
              "Formel\tC2H5OH\tC2H6O\t 46.06844\n"
              "C\t2\t 24.0214\t 52.14286\n"
              "H\t6\t 6.04764\t 13.12751\n"
              "O\t1\t 15.9994\t 34.72963\n");
    ASSERT_TRUE(leser.lies("CaSO4·0.5H2O"));
    out.clear();
    molcalc::appendZusammensetzungText(out, "CaSO4·0.5H2O", *molcalc::zusammensetzung(leser));
    EXPECT_EQ(out,
              "Formel\tCaSO4·0.5H2O\tCaHO4.5S\t 145.1482\n"
              "Ca\t1\t 40.078\t 27.61177\n"
              "H\t1\t 1.00794\t .6944211\n"
              "O\t4.5\t 71.9973\t 49.6026\n"
              "S\t1\t 32.065\t 22.09121\n");
}

TEST(Zusammensetzung, NoAtomsNoComposition) {
    core::FormelLeser leser;
    for (const char* f : {"H0", "(NaCl)0", "0H2O", "H0·0.000H2"}) {
        ASSERT_TRUE(leser.lies(f)) << f;
        EXPECT_FALSE(molcalc::zusammensetzung(leser).has_value()) << f;
    }
}

// Random formulas with groups and hydrate parts.
std::string zufallsFormel(std::mt19937& rng) {
    static const char* const symbole[] = {"C", "H", "O", "N", "S", "Cl", "Na", "Cu", "Fe", "B", "Ba", "Br", "D", "Uuo", "Pt"};
    const auto zufall = [&](unsigned n) { return static_cast<unsigned>(rng() % n); };
    std::string f;
    const unsigned teile = 1 + zufall(3);
    for (unsigned t = 0; t < teile; ++t) {
        if (t > 0) f += zufall(2) ? "·" : ".";
        if (zufall(3) == 0) f += std::to_string(zufall(12));
        std::string zu;  // the closing brackets still owed, innermost last
        const unsigned einheiten = 1 + zufall(8);
        for (unsigned e = 0; e < einheiten; ++e) {
            if (zufall(5) == 0 && zu.size() < 4) {
                const unsigned art = zufall(3);
                f += "([{"[art];
                zu += ")]}"[art];
            }
            f += symbole[zufall(15)];
            if (zufall(2)) f += std::to_string(zufall(zufall(4) ? 20 : 100000));
            if (!zu.empty() && zufall(3) == 0) {
                f += zu.back();
                zu.pop_back();
                if (zufall(2)) f += std::to_string(1 + zufall(6));
            }
        }
        for (; !zu.empty(); zu.pop_back()) {
            f += zu.back();
            f += std::to_string(zufall(4));
        }
    }
    return f;
}

// The shown percents add up to 100 within half a unit of the last shown digit of each.
TEST(Zusammensetzung, PercentsAddUpTo100) {
    std::mt19937 rng(100);
    core::FormelLeser leser;
    int geprueft = 0;
    for (int fall = 0; fall < 20000; ++fall) {
        const std::string f = zufallsFormel(rng);
        ASSERT_TRUE(leser.lies(f)) << f;
        const auto z = molcalc::zusammensetzung(leser);
        if (!z) continue;
        double summe = 0.0;
        double spielraum = 0.0;
        for (const molcalc::Bestandteil& b : z->elemente) {
            std::string text;
            core::appendBlankSignedText(text, core::rundeProzent(b.beitrag, z->molmasse, 7));
            const double p = core::leadingNumberValue(text);
            summe += p;
            // Seven significant digits of the exact share: half a unit of the seventh (and the
            // double sum of this check).
            spielraum += 0.5 * std::pow(10.0, std::floor(std::log10(p)) - 6) + p * 0x1p-50;
        }
        EXPECT_NEAR(summe, 100.0, spielraum) << f;
        ++geprueft;
    }
    EXPECT_GT(geprueft, 19000);
}

// A formula and its Hill formula hold the same atoms, and so exactly the same molar mass.
TEST(Zusammensetzung, HillFormulaReadsBackToTheSameAtoms) {
    std::mt19937 rng(7);
    core::FormelLeser leser;
    core::FormelLeser zurueck;
    for (int fall = 0; fall < 20000; ++fall) {
        const std::string f = zufallsFormel(rng);
        ASSERT_TRUE(leser.lies(f)) << f;
        const auto z = molcalc::zusammensetzung(leser);
        if (!z) continue;
        ASSERT_TRUE(zurueck.lies(z->hill)) << f << " -> " << z->hill;
        const auto z2 = molcalc::zusammensetzung(zurueck);
        ASSERT_TRUE(z2.has_value());
        EXPECT_EQ(z2->hill, z->hill);
        ASSERT_EQ(z2->elemente.size(), z->elemente.size());
        for (std::size_t i = 0; i < z->elemente.size(); ++i) {
            EXPECT_EQ(z2->elemente[i].atom, z->elemente[i].atom);
            EXPECT_EQ(z2->elemente[i].tausendstel, z->elemente[i].tausendstel);
        }
        EXPECT_TRUE(leser.molmasse().wert == zurueck.molmasse().wert) << f;
        EXPECT_TRUE(z->molmasse.wert == leser.molmasse().wert) << f;
    }
}

TEST(Zusammensetzung, HillFormulaWithTheLargestCountsReadsBack) {
    core::FormelLeser leser;
    ASSERT_TRUE(leser.lies("((H1000000)1000000)999·(O1000)999999999"));
    const auto z = molcalc::zusammensetzung(leser);
    ASSERT_TRUE(z.has_value());
    EXPECT_EQ(z->hill, "H999000000000000O999999999000");
    ASSERT_TRUE(leser.lies(z->hill));
    EXPECT_EQ(molcalc::zusammensetzung(leser)->hill, z->hill);
}

}  // namespace
