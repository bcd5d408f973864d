// Leading-number value, blank-signed text and the numeric key filter.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <cstring>

#include "core/zahltext.h"

using namespace tarvik::core;

struct ValueCase {
    const char* text;
    double value;
};
void PrintTo(const ValueCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }


class LeadingNumber : public ::testing::TestWithParam<ValueCase> {};

TEST_P(LeadingNumber, ReadsTheLongestLeadingNumber) {
    EXPECT_EQ(leadingNumberValue(GetParam().text), GetParam().value) << GetParam().text;
}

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
    struct Fall {
        const char* text;
        std::optional<double> value;
    };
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
    for (const Fall& f : faelle) EXPECT_EQ(strictNumberValue(f.text), f.value) << '"' << f.text << '"';
    EXPECT_TRUE(std::signbit(*strictNumberValue("-0")));
}

TEST(ToSingle, RoundsAndSaturates) {
    EXPECT_EQ(toSingle(0.1), 0.1f);
    EXPECT_EQ(toSingle(3.4028235e38), std::numeric_limits<float>::max());
    EXPECT_EQ(toSingle(1e39), std::numeric_limits<float>::infinity());
    EXPECT_EQ(toSingle(-1e300), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(toSingle(std::numeric_limits<double>::infinity()), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(toSingle(std::nan(""))));
}

struct TextCase {
    float value;
    const char* text;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }


class BlankSigned : public ::testing::TestWithParam<TextCase> {};

TEST_P(BlankSigned, ShowsAtMostSevenDigits) {
    EXPECT_EQ(blankSignedText(GetParam().value), GetParam().text);
}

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
    std::mt19937 rng(42);
    std::uniform_int_distribution<uint32_t> bits;
    for (int i = 0; i < 200000; ++i) {
        uint32_t u = bits(rng);
        float f;
        std::memcpy(&f, &u, sizeof f);
        if (!std::isfinite(f) || f == 0.0f) continue;
        const std::string t = blankSignedText(f);
        const double back = leadingNumberValue(t);
        const double exact = f;
        const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(exact))) - 6);
        ASSERT_LE(std::fabs(back - exact), unit * 0.5000001 + std::fabs(exact) * 1e-15) << t;
        ASSERT_TRUE(t[0] == ' ' || t[0] == '-') << t;
    }
}

TEST(FuIsZahlZeichen, AllowsDigitsSignsPointsAndEditingKeys) {
    for (int c = 0; c < 256; ++c) {
        int16_t code = static_cast<int16_t>(c);
        const bool expected = (c >= '0' && c <= '9') || c == 'E' || c == 'e' || c == ',' || c == '-' ||
                              c == '.' || c == 13 || c == 8 || c == 127;
        EXPECT_EQ(FuIsZahlZeichen(code), expected) << c;
        EXPECT_EQ(code, c == ',' ? '.' : c);
    }
}

// The integer rounding and the text rounding agree on every kind of float.
TEST(RoundSignificant, ExactIntegerRouteMatchesTextRoute) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<uint32_t> bits;
    auto same = [](float f, int places) {
        const SignificantDigits a = roundSignificant(f, places);
        const SignificantDigits b = roundSignificantReference(f, places);
        return a.negative == b.negative && a.exponent == b.exponent && a.count == b.count &&
               std::string(a.digits, a.count) == std::string(b.digits, b.count);
    };
    for (int i = 0; i < 300000; ++i) {
        uint32_t u = bits(rng);
        float f;
        std::memcpy(&f, &u, sizeof f);
        if (!std::isfinite(f)) continue;
        ASSERT_TRUE(same(f, 7)) << f;
        ASSERT_TRUE(same(f, 6)) << f;
    }
    for (float f : {1234567.5f, 123456.25f, 9999999.5f, 0.5f, 2.5f, 1e7f, 1e-4f, 3.4028235e38f})
        EXPECT_TRUE(same(f, 7)) << f;
}
