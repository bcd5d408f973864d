// The molar-mass result that the calculator window, the mixture window and the CLI share.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "molcalc/molmassenergebnis.h"

using namespace tarvik::molcalc;

namespace {

struct Fall {
    const char* name;
    const char* formel;
    const char* normalisiert;
    bool fehler;
    float wert;
    const char* text;
};
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class Ergebnis : public ::testing::TestWithParam<Fall> {};

TEST_P(Ergebnis, WertFehlerUndText) {
    const Fall& f = GetParam();
    std::string formel = f.formel;
    const Molmassenergebnis e = molmasseBerechnen(formel);
    EXPECT_EQ(formel, f.normalisiert);
    EXPECT_EQ(e.fehler, f.fehler);
    EXPECT_EQ(e.wert, f.wert);
    EXPECT_EQ(ergebnisText(e), f.text);
    std::string angehaengt = "x";
    appendErgebnisText(angehaengt, e);
    EXPECT_EQ(angehaengt, std::string("x") + f.text);
}

// A refused formula keeps no partial sum: "C2h" found carbon before the stray letter.
INSTANTIATE_TEST_SUITE_P(Tabelle, Ergebnis, ::testing::Values(
    Fall{"Brom", "Br", "Br", false, 79.904f, " 79.904"},
    Fall{"GrossGeschrieben", "BR", "BR", true, 0.0f, "Unzulässige Eingabe"},
    Fall{"TeilsummeVerworfen", "C2h", "C2h", true, 0.0f, "Unzulässige Eingabe"},
    Fall{"Bindestriche", " CH3-CH2-OH ", "CH3CH2OH", false, 46.06844f, " 46.06844"},
    Fall{"Leer", "", "", false, 0.0f, " 0"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
