// Exact sums and shares for the extended formula reading: every table mass is held exactly,
// rounding happens once and goes away from zero at a tie, percents come from the exact quotient.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/atome.h"
#include "core/festkomma.h"
#include "core/zahltext.h"

using namespace tarvik::core;

namespace {

std::string text(const SignificantDigits& d) {
    std::string s;
    appendBlankSignedText(s, d);
    return s;
}

// Every mass of the table, read back with all its digits, is its text: nothing was cut.
TEST(Festkomma, EveryTableMassIsHeldExactly) {
    for (int i = AtomeUntergrenze; i <= AtomeObergrenze; ++i) {
        const std::string_view m = masseText(static_cast<int16_t>(i));
        if (m.empty()) continue;
        const SignificantDigits d = rundeFestkomma(masseInFestkomma(static_cast<int16_t>(i), 1000), 11);
        std::string ziffern(m);
        ziffern.erase(std::remove(ziffern.begin(), ziffern.end(), '.'), ziffern.end());
        while (ziffern.size() > 1 && ziffern.back() == '0') ziffern.pop_back();
        EXPECT_EQ(std::string(d.digits, static_cast<std::size_t>(d.count)), ziffern) << m;
    }
    EXPECT_EQ(masseInFestkomma(elementIndex("Ts"), 1000).wert, masseInFestkomma(elementIndex("Og"), 1000).wert);
}

TEST(Festkomma, RoundsOnceHalfAwayFromZero) {
    Festkomma f{static_cast<Ganz128>(15013375) * 1'000'000'000ULL};  // 1501.3375 exactly
    EXPECT_EQ(text(rundeFestkomma(f, 7)), " 1501.338");
    f.wert -= 1;  // a hair below the tie
    EXPECT_EQ(text(rundeFestkomma(f, 7)), " 1501.337");
    EXPECT_EQ(text(rundeFestkomma(Festkomma{}, 7)), " 0");
    // 9999999.5 carries into a new digit and takes the exponent form.
    EXPECT_EQ(text(rundeFestkomma(Festkomma{static_cast<Ganz128>(99999995) * 1'000'000'000'000ULL}, 7)), " 1E+07");
    EXPECT_EQ(text(rundeFestkomma(Festkomma{1}, 7)), " 1E-13");
    EXPECT_EQ(text(roundSignificantDecimal("000120", 3, 7)), " .12");
    EXPECT_EQ(text(roundSignificantDecimal("", 0, 7)), " 0");
}

TEST(Festkomma, PercentFromTheExactQuotient) {
    const Festkomma drittel{1};
    const Festkomma ganzes{3};
    EXPECT_EQ(text(rundeProzent(drittel, ganzes, 7)), " 33.33333");
    EXPECT_EQ(text(rundeProzent(Festkomma{2}, ganzes, 7)), " 66.66667");
    EXPECT_EQ(text(rundeProzent(ganzes, ganzes, 7)), " 100");
    // 1/16 = 6.25 %: exact, no digits invented.
    EXPECT_EQ(text(rundeProzent(Festkomma{1}, Festkomma{16}, 7)), " 6.25");
    // The largest sums the reader allows still divide without overflow.
    const Festkomma riesig = masseInFestkomma(elementIndex("Og"), 1'000'000'000'000'000'000ULL);
    EXPECT_EQ(text(rundeProzent(Festkomma{1}, riesig, 7)), " 3.401361E-29");
    EXPECT_EQ(text(rundeFestkomma(riesig, 7)), " 2.94E+17");
}

TEST(Festkomma, CountsInThousandths) {
    const struct {
        std::uint64_t tausendstel;
        const char* text;
    } faelle[] = {{0, "0"}, {1000, "1"}, {4500, "4.5"}, {125, "0.125"}, {1010, "1.01"}, {1'000'000'000'000'000'000ULL, "1000000000000000"}};
    for (const auto& f : faelle) {
        std::string s;
        appendTausendstel(s, f.tausendstel);
        EXPECT_EQ(s, f.text);
    }
}

}  // namespace
