// The formula parser: normalisation, error flag and 32-bit sums.
#include <gtest/gtest.h>

#include "core/molmasse.h"
#include "core/zahltext.h"

using namespace tarvik::core;

// Each case pairs an input with the text FuMolmasse is expected to leave in its string argument,
// the blank-signed text of the returned mass and the flag it should set.
struct FormulaCase {
    const char* input;
    const char* normalised;
    const char* shown;  // blank-signed text of the result
    // 0 for an accepted formula and -1 for a refused one; a refused case may still show a partial
    // mass, as "CL" shows carbon's 12.0107.
    int16_t fehler;
};
// Lets gtest name a failing case by its quoted input instead of dumping the struct's bytes.
void PrintTo(const FormulaCase& c, std::ostream* os) { *os << '"' << c.input << '"'; }


class Molmasse : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(Molmasse, NormalisesAndSums) {
    const FormulaCase& c = GetParam();
    std::string formel = c.input;
    // Starts at 7, a value no case expects, so each case shows that FuMolmasse writes the flag
    // rather than leaving it alone.
    int16_t fehler = 7;
    // formel goes in by reference and is checked afterwards, so normalisation happens in place.
    const float m = FuMolmasse(formel, fehler);
    EXPECT_EQ(formel, c.normalised);
    // Compared as text, so the float is judged at display precision rather than bit for bit.
    EXPECT_EQ(blankSignedText(m), c.shown);
    EXPECT_EQ(fehler, c.fehler);
}

INSTANTIATE_TEST_SUITE_P(Formulas, Molmasse, ::testing::Values(
    FormulaCase{"C2H6O", "C2H6O", " 46.06844", 0},
    FormulaCase{"CH3-CH2-OH", "CH3CH2OH", " 46.06844", 0},
    FormulaCase{"C2H5OH", "C2H5OH", " 46.06844", 0},
    FormulaCase{" H2 O ", "H2 O", " 18.01528", 0},
    FormulaCase{"NaCl", "NaCl", " 58.44277", 0},
    FormulaCase{"C100", "C100", " 1201.07", 0},
    FormulaCase{"", "", " 0", 0},
    FormulaCase{" -. .- ", "", " 0", 0},
    FormulaCase{"CL", "CL", " 12.0107", -1},
    FormulaCase{"2H2O", "2H2O", " 18.01528", -1},
    FormulaCase{"C2h", "C2h", " 0", -1},
    FormulaCase{"H2O+", "H2O+", " 0", -1},
    FormulaCase{"C2H6O=46", "C2H6O=46", " 30.06904", 0},
    FormulaCase{"Uuo", "Uuo", " 294", 0},        // a placeholder name is read whole
    FormulaCase{"Uuo2Uut", "Uuo2Uut", " 872", 0},
    FormulaCase{"Uu2", "Uu2", " 568", 0},        // two letters still find the first "Uu.": Uut
    FormulaCase{"Og", "Og", " 294", 0},          // the symbols of 2016
    FormulaCase{"Nh2Fl", "Nh2Fl", " 857", 0},
    FormulaCase{"McLv", "McLv", " 581", 0},
    FormulaCase{"Ts", "Ts", " 294", 0},
    FormulaCase{"OG", "OG", " 15.9994", -1},
    FormulaCase{"D2O", "D2O", " 20.0276", 0},   // deuterium 2.014101778
    FormulaCase{"C2 H6 O", "C2 H6 O", " 46.06844", 0},
    FormulaCase{"C 2H6O", "C 2H6O", " 46.06844", 0},
    FormulaCase{"c2h6o", "c2h6o", " 0", -1},
    FormulaCase{"C l", "C l", " 0", -1},
    FormulaCase{"Br", "Br", " 79.904", 0},
    FormulaCase{"BR", "BR", " 10.811", -1},
    FormulaCase{"H2O.5H2O", "H2O5H2O", " 100.0282", 0},
    // A count of four or more characters is read like a shorter one.
    FormulaCase{"C1000", "C1000", " 12010.7", 0},
    FormulaCase{"H\tO", "H\tO", " 0", -1},
    FormulaCase{"C[2]", "C[2]", " 0", -1},
    FormulaCase{"C_2", "C_2", " 0", -1},
    FormulaCase{"Cä", "Cä", " 0", -1},
    FormulaCase{"Hä2O", "Hä2O", " 15.9994", -1},
    FormulaCase{"C2ä", "C2ä", " 0", -1},
    FormulaCase{"h2o", "h2o", " 0", -1},
    FormulaCase{"=", "=", " 0", -1},
    FormulaCase{"Fe2O3", "Fe2O3", " 159.6882", 0},
    FormulaCase{"T2O", "T2O", " 22.0315", 0},
    FormulaCase{"C1e3", "C1e3", " 0", -1},
    FormulaCase{"C999999999999", "C999999999999", " 1.20107E+13", 0}));

TEST(Molmasse, LongFormulasHaveNoLimit) {
    std::string formel;
    for (int i = 0; i < 40; ++i) formel += "CH2";
    // Starts at -1, so the expected 0 shows that success is written for a 120-character formula.
    int16_t fehler = -1;
    const float m = FuMolmasse(formel, fehler);
    EXPECT_EQ(fehler, 0);
    EXPECT_EQ(blankSignedText(m), " 561.0631");
}

// Four hundred nines push the mass past float range; the result text is the overflow word, while
// the flag stays 0, so overflow is not treated as bad input.
TEST(Molmasse, HugeCountsOverflowToTheOverflowText) {
    std::string formel = "C" + std::string(400, '9');
    int16_t fehler = -1;
    EXPECT_EQ(blankSignedText(FuMolmasse(formel, fehler)), " Überlauf");
    EXPECT_EQ(fehler, 0);
}

TEST(Molmasse, TextHelpers) {
    EXPECT_EQ(FuOhneStriche("CH3-CH2--OH-"), "CH3CH2OH");
    EXPECT_EQ(FuOhnePunkte(".a.b.."), "ab");
    // The position counts from 1: deleting 3 characters from position 2 removes "bcd".
    EXPECT_EQ(FuLoescheZeichen("abcdef", 2, 3), "aef");
    // A count that runs past the end is cut at the end, removing only "ef".
    EXPECT_EQ(FuLoescheZeichen("abcdef", 5, 10), "abcd");
    // A start position beyond the last character leaves the text unchanged.
    EXPECT_EQ(FuLoescheZeichen("abc", 4, 1), "abc");
}

// Hyphens and points anywhere, also in long runs and mixed with NUL bytes and blanks: the
// normalised text and the mass are those of the formula without them.
TEST(Molmasse, HyphensAndPointsAreDroppedInOnePass) {
    // std::string fields let cases hold 200000 hyphens and embedded NUL bytes, which a const char*
    // would cut short.
    struct Fall {
        std::string formel, normal, shown;
        int16_t fehler;
    };
    // The fourth case builds its strings with explicit lengths 7 and 5 so the NUL byte survives;
    // it stays in the normalised text and the formula is refused.
    const Fall faelle[] = {
        {"C" + std::string(200000, '-') + "H4", "CH4", " 16.04246", 0},
        {std::string(1000, '.') + "H2" + std::string(1000, '-') + "O", "H2O", " 18.01528", 0},
        {" -.-C.2-H6O.- ", "C2H6O", " 46.06844", 0},
        {std::string("N-a\0C.l", 7), std::string("Na\0Cl", 5), " 0", -1},
        {"-.-.-", "", " 0", 0},
    };
    for (const Fall& f : faelle) {
        std::string formel = f.formel;
        // Starts at 1, a value no case expects.
        int16_t fehler = 1;
        // Streams the normalised text so a failing case can be told apart.
        EXPECT_EQ(blankSignedText(FuMolmasse(formel, fehler)), f.shown) << f.normal;
        EXPECT_EQ(fehler, f.fehler) << f.normal;
        EXPECT_EQ(formel, f.normal);
    }
    // The helpers are composed directly on a 100000-hyphen run: hyphens are removed first, then
    // points.
    EXPECT_EQ(FuOhnePunkte(FuOhneStriche("a.-b" + std::string(100000, '-') + ".c")), "abc");
}
