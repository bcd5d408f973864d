// Leading-number value, blank-signed text and the numeric key filter.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>
#include <cstring>

#include "core/zahltext.h"
#include "rundungsorakel.h"

using namespace tarvik::core;

// One case of the LeadingNumber suite: a text and the exact double leadingNumberValue has to
// return for it.
struct ValueCase {
    const char* text;
    double value;
};
// Googletest calls this to show a parameter in test names and failure messages; only the quoted
// text is printed, because the value already appears in the assertion.
void PrintTo(const ValueCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }


class LeadingNumber : public ::testing::TestWithParam<ValueCase> {};

// EXPECT_EQ compares the doubles with ==, so each expected value, infinities included, has to come
// out exactly.
TEST_P(LeadingNumber, ReadsTheLongestLeadingNumber) {
    EXPECT_EQ(leadingNumberValue(GetParam().text), GetParam().value) << GetParam().text;
}

// The cases show the reading rules: blanks, tabs and newlines are skipped, even between sign and
// digits ("\t-\n3.5" gives -3.5, " 1 2" gives 12). Reading stops at the first character that
// cannot continue the number ("1.2.3" gives 1.2, "1,5" gives 1, "&H10" gives 0). An exponent with
// no digit is dropped ("1e+" gives 1), and D and d work like E ("2D-1" gives 0.2). Overflow gives
// a signed infinity and underflow gives 0.
INSTANTIATE_TEST_SUITE_P(Texts, LeadingNumber, ::testing::Values(
    ValueCase{"12", 12}, ValueCase{"2=", 2}, ValueCase{"=2", 0}, ValueCase{"o", 0},
    ValueCase{"1e3", 1000}, ValueCase{"12abc", 12}, ValueCase{"1,5", 1}, ValueCase{"-.5", -0.5},
    ValueCase{"", 0}, ValueCase{" 1 2", 12}, ValueCase{"\t-\n3.5", -3.5}, ValueCase{"1.2.3", 1.2},
    ValueCase{"--5", 0}, ValueCase{"+7", 7}, ValueCase{".", 0}, ValueCase{"-", 0},
    ValueCase{"1e", 1}, ValueCase{"1e+", 1}, ValueCase{"2d2", 200}, ValueCase{"2D-1", 0.2},
    ValueCase{"2E+02x", 200}, ValueCase{"5.", 5}, ValueCase{"0.9982", 0.9982},
    ValueCase{"&H10", 0}, ValueCase{"&O17", 0}, ValueCase{"12.0107", 12.0107},
    ValueCase{"1e-999", 0}, ValueCase{"0e99999", 0},
    ValueCase{"1e999", std::numeric_limits<double>::infinity()},
    ValueCase{"-1e999", -std::numeric_limits<double>::infinity()},
    ValueCase{"0.000000001e-400", 0},
    ValueCase{"100000000000000000000e300", std::numeric_limits<double>::infinity()},
    ValueCase{"1e99999999999999999999999", std::numeric_limits<double>::infinity()}));

// A number from outside is one number as a person writes it, or nothing: never the key
// filter's reading of "1.000,5" as 1 or of "12 abc 34" as 1234.
TEST(StrictNumber, OneWholeNumberOrNothing) {
    const double inf = std::numeric_limits<double>::infinity();
    // An empty optional in value means strictNumberValue must refuse the text.
    struct Fall {
        const char* text;
        std::optional<double> value;
    };
    // Accepted texts take a point or a comma as the decimal sign, with blanks or tabs around the
    // number. A newline, a no-break space, a unit, a second number or a D exponent makes the whole
    // text refused, while an overflowing exponent still gives a signed infinity.
    const Fall faelle[] = {
        {"12", 12}, {"1,5", 1.5}, {"1.5", 1.5}, {"-2.5e3", -2500}, {"+7", 7}, {" \t3 ", 3}, {",5", 0.5},
        {"5.", 5}, {"-.5", -0.5}, {"1E-3", 0.001}, {"2e+2", 200}, {"0", 0}, {"1e400", inf}, {"-1e400", -inf},
        {"1e-400", 0}, {"1,5e2", 150},
        // refused: grouping, several numbers, letters, lone signs and points, other exponents
        {"1.000,5", {}}, {"1,000.5", {}}, {"1 000", {}}, {"12 abc 34", {}}, {"abc", {}}, {"", {}}, {"  ", {}},
        {"-", {}}, {".", {}}, {"+-5", {}}, {"--5", {}}, {"- 5", {}}, {"1e", {}}, {"1e+", {}}, {"e3", {}},
        {"2d2", {}}, {"1.2.3", {}}, {"12abc", {}}, {"1,5km", {}}, {"5%", {}}, {"1\n", {}}, {"0x10", {}},
        {"&H10", {}}, {"inf", {}}, {"nan", {}}, {"1e3.5", {}}, {"\xC2\xA0" "1", {}},
    };
    // Comparing optionals checks both that a value is present and that it is equal, so a refused
    // text must give an empty optional, not 0.
    for (const Fall& f : faelle) EXPECT_EQ(strictNumberValue(f.text), f.value) << '"' << f.text << '"';
    // -0 == 0 holds, so the sign of a negative zero is checked separately; the dereference relies
    // on "-0" being accepted.
    EXPECT_TRUE(std::signbit(*strictNumberValue("-0")));
}

// The session file's numbers: a point only, and the exponents D and d as well.
TEST(ZahlForm, TheSessionShapeAndWholeNumbers) {
    // With these two flags the form takes only a point, E, e, D or d as exponent letter and any
    // exponent size. It allows no blank on either side and no exponent without digits.
    for (const char* t : {"12", "-1.5", "+.5", "5.", "1E+999", "2d-3", "1e5"})
        EXPECT_TRUE(istZahlForm(t, false, true)) << t;
    for (const char* t : {"1,5", "", "-", ".", "1e", "1D+", "1.2.3", "0x1", " 1", "1 "})
        EXPECT_FALSE(istZahlForm(t, false, true)) << t;
    // From position 1 of "1e-12x" the exponent "e-12" is four characters long and the x is not
    // counted. An exponent letter with no digit after it, as in "1eV", has length 0. With the last
    // flag false, a d starts no exponent.
    EXPECT_EQ(exponentLaenge("1e-12x", 1, false), 4u);
    EXPECT_EQ(exponentLaenge("1eV", 1, false), 0u);
    EXPECT_EQ(exponentLaenge("1d2", 1, false), 0u);
    // At the end of the text there is nothing left to read, so the length is 0.
    EXPECT_EQ(exponentLaenge("1", 1, true), 0u);
    struct Fall {
        const char* text;
        int nummer;
        std::optional<int> ganz;
    };
    // The cases show nummerWert taking one to four plain digits, leading zeros included, and
    // giving -1 for anything else. ganzeZahl takes longer digit runs and a minus, but refuses a
    // plus, blanks, letters, an empty text and 99999999999, which is too large for an int.
    const Fall faelle[] = {{"7", 7, 7}, {"0034", 34, 34}, {"9999", 9999, 9999}, {"00034", -1, 34}, {"-3", -1, -3},
                           {"+3", -1, {}}, {" 3", -1, {}}, {"3 ", -1, {}}, {"3a", -1, {}}, {"", -1, {}},
                           {"99999999999", -1, {}}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(nummerWert(f.text), f.nummer) << f.text;
        EXPECT_EQ(ganzeZahl(f.text), f.ganz) << f.text;
    }
}

TEST(ToSingle, RoundsAndSaturates) {
    // toSingle rounds to the nearest float. 3.4028235e38 lies just above FLT_MAX and still rounds
    // to it, anything past the rounding range saturates to a signed infinity, and NaN stays NaN.
    EXPECT_EQ(toSingle(0.1), 0.1f);
    EXPECT_EQ(toSingle(3.4028235e38), std::numeric_limits<float>::max());
    EXPECT_EQ(toSingle(1e39), std::numeric_limits<float>::infinity());
    EXPECT_EQ(toSingle(-1e300), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(toSingle(std::numeric_limits<double>::infinity()), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(toSingle(std::nan(""))));
}

// One case of BlankSigned: a float and the exact text blankSignedText shows for it.
struct TextCase {
    float value;
    const char* text;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }


class BlankSigned : public ::testing::TestWithParam<TextCase> {};

TEST_P(BlankSigned, ShowsAtMostSevenDigits) {
    EXPECT_EQ(blankSignedText(GetParam().value), GetParam().text);
}

// The cases show the text form: a blank before a non-negative value and a minus before a negative
// one, no zero before the point, and -0 shown as " 0". It keeps at most seven significant digits
// with trailing zeros dropped. E notation with a signed two-digit exponent appears once a value
// needs more than seven integer digits or lies below .0001: 12345678 rounds to 1234568 and shows
// as 1.234568E+07.
INSTANTIATE_TEST_SUITE_P(Values, BlankSigned, ::testing::Values(
    TextCase{46.06844f, " 46.06844"}, TextCase{1500.0f, " 1500"},
    TextCase{static_cast<float>(0.9982 * 1000), " 998.2"}, TextCase{-273.15f, "-273.15"},
    TextCase{0.0004f, " .0004"}, TextCase{0.0001f, " .0001"}, TextCase{0.25f, " .25"},
    TextCase{-0.5f, "-.5"}, TextCase{0.0f, " 0"}, TextCase{-0.0f, " 0"},
    TextCase{12345678.0f, " 1.234568E+07"}, TextCase{10000000.0f, " 1E+07"},
    TextCase{9999999.0f, " 9999999"}, TextCase{0.00009f, " 9E-05"},
    TextCase{-1.4210855E-14f, "-1.421085E-14"}, TextCase{1201.07f, " 1201.07"},
    TextCase{18.01528f, " 18.01528"}, TextCase{1.0f, " 1"}, TextCase{-2.0f, "-2"},
    TextCase{100.0f, " 100"}, TextCase{1e-30f, " 1E-30"}, TextCase{3.4028235e38f, " 3.402823E+38"},
    TextCase{1.5e-45f, " 1.401298E-45"}, TextCase{0.1f, " .1"}, TextCase{123456.7f, " 123456.7"},
    // Ties at the eighth digit round away from zero.
    TextCase{1234567.5f, " 1234568"}, TextCase{-1234567.5f, "-1234568"}, TextCase{123456.25f, " 123456.3"},
    TextCase{9999999.5f, " 1E+07"}, TextCase{0.0000999999995f, " .0001"}, TextCase{0.00009999999f, " 9.999999E-05"},
    TextCase{std::numeric_limits<float>::infinity(), " Überlauf"},
    TextCase{-std::numeric_limits<float>::infinity(), "-Überlauf"},
    TextCase{std::numeric_limits<float>::quiet_NaN(), " undefiniert"}));

// Every shown text, read back, lies within half a unit of the seventh digit of the value.
TEST(BlankSigned, RoundTripsWithinSevenDigits) {
    // A fixed seed keeps the 200000 values the same on every run.
    std::mt19937 rng(42);
    std::uniform_int_distribution<uint32_t> bits;
    for (int i = 0; i < 200000; ++i) {
        uint32_t u = bits(rng);
        float f;
        std::memcpy(&f, &u, sizeof f);
        // Random bit patterns reach every exponent, subnormals included. Infinities, NaN and zero
        // are skipped, zero because its logarithm below is undefined.
        if (!std::isfinite(f) || f == 0.0f) continue;
        const std::string t = blankSignedText(f);
        const double back = leadingNumberValue(t);
        const double exact = f;
        // unit is the place value of the seventh significant digit: for 46.06844, log10 floors to
        // 1 and unit is 1e-5. The bound allows half a unit plus a little slack for the rounding in
        // reading back.
        const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(exact))) - 6);
        ASSERT_LE(std::fabs(back - exact), unit * 0.5000001 + std::fabs(exact) * 1e-15) << t;
        // The first character is always the sign position, either a blank or a minus.
        ASSERT_TRUE(t[0] == ' ' || t[0] == '-') << t;
    }
}

TEST(FuIsZahlZeichen, AllowsDigitsSignsPointsAndEditingKeys) {
    for (int c = 0; c < 256; ++c) {
        // The code is handed over so that the function can change it, as the second check shows.
        int16_t code = static_cast<int16_t>(c);
        // Only digits, E, e, comma, minus, point and the ASCII codes for carriage return,
        // backspace and delete pass; a plus is refused.
        const bool expected = (c >= '0' && c <= '9') || c == 'E' || c == 'e' || c == ',' || c == '-' ||
                              c == '.' || c == 13 || c == 8 || c == 127;
        EXPECT_EQ(FuIsZahlZeichen(code), expected) << c;
        // A comma is turned into a point in place, and every other code is left as it was.
        EXPECT_EQ(code, c == ',' ? '.' : c);
    }
}

// The integer rounding and the text rounding agree on every kind of float.
TEST(RoundSignificant, ExactIntegerRouteMatchesTextRoute) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<uint32_t> bits;
    // Two results match when sign, exponent, digit count and the first count digits agree; digits
    // past count are not compared.
    auto same = [](float f, int places) {
        const SignificantDigits a = roundSignificant(f, places);
        const SignificantDigits b = tarvik::testing::roundSignificantReference(f, places);
        return a.negative == b.negative && a.exponent == b.exponent && a.count == b.count &&
               std::string(a.digits, a.count) == std::string(b.digits, b.count);
    };
    // Random bit patterns cover finite floats of every kind, zero and subnormals included, each
    // checked at seven and at six places.
    for (int i = 0; i < 300000; ++i) {
        uint32_t u = bits(rng);
        float f;
        std::memcpy(&f, &u, sizeof f);
        if (!std::isfinite(f)) continue;
        ASSERT_TRUE(same(f, 7)) << f;
        ASSERT_TRUE(same(f, 6)) << f;
    }
    // Ties at the last place and values at the edge of a decade or of the float range, where a
    // carry can raise the exponent: 9999999.5 becomes digit 1 with exponent 7.
    for (float f : {1234567.5f, 123456.25f, 9999999.5f, 0.5f, 2.5f, 1e7f, 1e-4f, 3.4028235e38f})
        EXPECT_TRUE(same(f, 7)) << f;
}

namespace {

// The same comparison as the lambda in ExactIntegerRouteMatchesTextRoute, shared by the tests
// below.
bool gleicheZiffern(const SignificantDigits& a, const SignificantDigits& b) {
    return a.negative == b.negative && a.exponent == b.exponent && a.count == b.count &&
           std::string(a.digits, a.count) == std::string(b.digits, b.count);
}

// memcpy copies the bits into a float without breaking the aliasing rules.
float ausBits(uint32_t u) {
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

}  // namespace

// The whole-expansion route, which roundSignificant takes where the integers would overflow,
// against printf's complete expansion on every place count: the extreme binades whole (where it is taken), and
// random floats over the whole range.
TEST(RoundSignificant, WholeExpansionMatchesOracle) {
    std::vector<float> werte;
    // Every 97th float of the two lowest and the two highest binades.
    for (uint32_t u = 0; u < (1u << 23) * 2; u += 97) {
        werte.push_back(ausBits(u));
        werte.push_back(ausBits(0x7f7fffffu - u));
    }
    std::mt19937 rng(2028);
    for (int i = 0; i < 100000; ++i) werte.push_back(ausBits(static_cast<uint32_t>(rng())));
    // Each fixed value is added with both signs.
    for (float f : {0.5f, 2.5f, 1234567.5f, 0.125f, 1e-45f, 3.4028235e38f, 1.17549435e-38f, 1e38f, 9.5e-39f})
        werte.insert(werte.end(), {f, -f});
    std::size_t geprueft = 0;
    for (float f : werte) {
        if (!std::isfinite(f)) continue;
        ++geprueft;
        // The extreme binades cost most: there a few place counts, elsewhere all.
        const bool rand = std::fabs(f) < 1e-37f || std::fabs(f) > 1e37f;
        for (int places = 1; places <= 11; places += rand ? 5 : 1) {
            ASSERT_TRUE(gleicheZiffern(roundSignificantGanz(f, places),
                                       tarvik::testing::roundSignificantAusPrintf(f, places)))
                << f << " places " << places;
        }
    }
    // About 346000 edge values, nearly all 100000 random ones and the 18 fixed ones are finite, so
    // more than 400000 shows the whole list was walked.
    EXPECT_GT(geprueft, 400000u);
}

// roundSignificant itself where the integers overflow, on each place count, against printf's
// complete expansion and the old oracle (up to 9 places), and a few values written out.
TEST(RoundSignificant, ExtremeMagnitudesMatchOracle) {
    std::mt19937 rng(45);
    std::uniform_int_distribution<uint32_t> mantisse(0, (1u << 23) - 1);
    for (int i = 0; i < 40000; ++i) {
        // Exponent fields 1 to 20 and 230 to 254: tiny normal and huge values, and subnormals.
        const uint32_t feld = i % 3 == 0 ? 0 : i % 3 == 1 ? 1 + i % 20 : 230 + i % 25;
        const float f = ausBits((static_cast<uint32_t>(i & 1) << 31) | (feld << 23) | mantisse(rng));
        for (int places = 1; places <= 11; ++places)
            ASSERT_TRUE(gleicheZiffern(roundSignificant(f, places), tarvik::testing::roundSignificantAusPrintf(f, places)))
                << f << " places " << places;
        // The reference is compared only up to nine places.
        for (int places = 1; places <= 9; ++places)
            ASSERT_TRUE(gleicheZiffern(roundSignificant(f, places), tarvik::testing::roundSignificantReference(f, places)))
                << f << " places " << places;
    }
    // One written-out case: a float, a place count, the expected digits before trailing zeros are
    // dropped, and the decimal exponent of the first digit.
    struct Fall {
        float wert;
        int places;
        const char* ziffern;
        int exponent;
    };
    // 2^100 = 1267650600228229401496703205376 and the smallest float 2^-149 = 1.40129846...e-45.
    for (const Fall& c : {Fall{0x1p100f, 3, "127", 30}, Fall{0x1p100f, 11, "12676506002", 30},
                          Fall{0x1p-149f, 1, "1", -45}, Fall{0x1p-149f, 6, "140130", -45},
                          Fall{3.4028235e38f, 8, "34028235", 38}, Fall{0x1p-126f, 4, "1175", -38}}) {
        const SignificantDigits d = roundSignificant(c.wert, c.places);
        // roundSignificant keeps no trailing zeros, so they are stripped from the expectation. For
        // example, 2^-149 at six places rounds 1.40129846 to 1.40130, which is stored as digits
        // "14013" with exponent -45.
        std::string erwartet = c.ziffern;
        while (!erwartet.empty() && erwartet.back() == '0') erwartet.pop_back();
        EXPECT_EQ(std::string(d.digits, d.count), erwartet) << c.wert << " places " << c.places;
        EXPECT_EQ(d.exponent, c.exponent) << c.wert;
    }
}
