// Element table contents and the symbol lookup rule.
#include <gtest/gtest.h>

#include "core/atome.h"
#include "core/zahltext.h"

using namespace tarvik::core;

TEST(Atome, BoundsAndSampleEntries) {
    EXPECT_EQ(Atome.size(), 120u);
    EXPECT_EQ(atom(-1).Symbol, "D   ");
    EXPECT_EQ(atom(-1).Masse, "2.0158");
    EXPECT_EQ(atom(0).Symbol, "T   ");
    EXPECT_EQ(atom(1).Symbol, "H   ");
    EXPECT_EQ(atom(1).Masse, "1.00794");
    EXPECT_EQ(atom(12).Masse, "24.3050");
    EXPECT_EQ(atom(117).Symbol, "--- ");
    EXPECT_EQ(atom(117).Masse, "");
    EXPECT_EQ(atom(118).Symbol, "Uuo ");
    EXPECT_EQ(atom(118).Masse, "294");
    EXPECT_EQ(leadingNumberValue(atom(117).Masse), 0.0);
}

TEST(Atome, EverySymbolIsFourCharactersAndEveryMassReads) {
    for (int i = AtomeUntergrenze; i <= AtomeObergrenze; ++i) {
        SCOPED_TRACE(i);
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
    EXPECT_EQ(FuSucheAtom(GetParam().symbol), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Symbols, AtomLookup, ::testing::Values(
    LookupCase{"Cl", 17}, LookupCase{"CL", -2}, LookupCase{"cl", -2},
    LookupCase{"D", -1}, LookupCase{"T", 0}, LookupCase{"H", 1},
    LookupCase{"Uu", 113}, LookupCase{"Uuo", -2}, LookupCase{"--", 117},
    LookupCase{"", -2}, LookupCase{"X", -2}));
