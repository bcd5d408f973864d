// Element table contents and the symbol lookup rule.
#include <gtest/gtest.h>

#include "core/atome.h"
#include "core/zahltext.h"

using namespace tarvik::core;

TEST(Atome, BoundsAndSampleEntries) {
    // The 120 entries cover indices -1 through 118, with D at -1 and T at 0 ahead of hydrogen.
    EXPECT_EQ(Atome.size(), 120u);
    EXPECT_EQ(atom(-1).Symbol, "D   ");
    EXPECT_EQ(atom(-1).Masse, "2.014101778");  // the atomic mass of deuterium, not the molar mass of H2
    EXPECT_EQ(atom(0).Symbol, "T   ");
    EXPECT_EQ(atom(0).Masse, "3.016049278");
    EXPECT_EQ(atom(1).Symbol, "H   ");
    EXPECT_EQ(atom(1).Masse, "1.00794");
    EXPECT_EQ(atom(12).Masse, "24.3050");
    // Index 117 holds a placeholder symbol and an empty mass.
    EXPECT_EQ(atom(117).Symbol, "--- ");
    EXPECT_EQ(atom(117).Masse, "");
    EXPECT_EQ(atom(118).Symbol, "Uuo ");
    EXPECT_EQ(atom(118).Masse, "294");
    // An empty mass reads as 0, which is why the loop below skips 117 in its positive-mass check.
    EXPECT_EQ(leadingNumberValue(atom(117).Masse), 0.0);
}

TEST(Atome, EverySymbolIsFourCharactersAndEveryMassReads) {
    for (int i = AtomeUntergrenze; i <= AtomeObergrenze; ++i) {
        SCOPED_TRACE(i);
        // Symbols are padded with spaces to four characters.
        EXPECT_EQ(atom(i).Symbol.size(), 4u);
        if (i != 117) {
            EXPECT_GT(leadingNumberValue(atom(i).Masse), 0.0);
        }
    }
}

struct LookupCase {
    const char* symbol;
    int index;
};
void PrintTo(const LookupCase& c, std::ostream* os) { *os << '"' << c.symbol << '"'; }


class AtomLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(AtomLookup, FirstMatchOfTheFirstTwoCharacters) {
    // As the cases show, matching is case-sensitive and gives -2 for no match. Index 113 is found
    // by both "Uu" and "Nh", and 117 by both "--" and "Ts".
    EXPECT_EQ(FuSucheAtom(GetParam().symbol), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Symbols, AtomLookup, ::testing::Values(
    LookupCase{"Cl", 17}, LookupCase{"CL", -2}, LookupCase{"cl", -2},
    LookupCase{"D", -1}, LookupCase{"T", 0}, LookupCase{"H", 1},
    LookupCase{"Uu", 113}, LookupCase{"Uuo", -2}, LookupCase{"--", 117},
    LookupCase{"", -2}, LookupCase{"X", -2},
    LookupCase{"Nh", 113}, LookupCase{"Ts", 117}, LookupCase{"Og", 118}, LookupCase{"OG", -2}));

// Whole symbols of any length, the table's and those of 2016; the symbol in use and the mass.
TEST(Atome, WholeSymbolsAndTheNamesOf2016) {
    const struct {
        const char* symbol;
        int index;
        const char* inUse;
        const char* masse;
    } faelle[] = {{"H", 1, "H", "1.00794"},    {"Cl", 17, "Cl", "35.453"}, {"D", -1, "D", "2.014101778"},
                  {"Uut", 113, "Nh", "284"},    {"Nh", 113, "Nh", "284"},   {"Uuq", 114, "Fl", "289"},
                  {"Fl", 114, "Fl", "289"},     {"Uup", 115, "Mc", "288"},  {"Mc", 115, "Mc", "288"},
                  {"Uuh", 116, "Lv", "293"},    {"Lv", 116, "Lv", "293"},   {"Ts", 117, "Ts", "294"},
                  {"Uuo", 118, "Og", "294"},    {"Og", 118, "Og", "294"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.symbol);
        // Old and new names resolve to the same index, and elementSymbol returns the name in use.
        // masseText gives 294 for 117 although atom(117).Masse is empty.
        EXPECT_EQ(elementIndex(f.symbol), f.index);
        EXPECT_EQ(elementSymbol(static_cast<int16_t>(f.index)), f.inUse);
        EXPECT_EQ(masseText(static_cast<int16_t>(f.index)), f.masse);
    }
    // Partial and case-altered names are not whole symbols: "Uu" is found by FuSucheAtom but
    // refused by elementIndex.
    for (const char* unbekannt : {"", "Uu", "---", "CL", "Uuoo", "h", "Xx"}) EXPECT_EQ(elementIndex(unbekannt), KeinAtom) << unbekannt;
    EXPECT_EQ(atom(117).Masse, "");  // the atom table keeps the placeholder without a mass
}
