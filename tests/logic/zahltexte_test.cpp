// The double texts of core::festText and core::allgemeinText and the reader core::dezimalWert,
// each with its fallback for libraries without floating-point charconv, held against
// std::to_chars and std::from_chars: edge cases, and random values of a fixed seed.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/zahltext.h"

using namespace tarvik::core;

namespace {

using L = std::numeric_limits<double>;

// %a prints the exact bits of a double in hex, so a failure message names the value exactly rather
// than as a rounded decimal.
std::string hex(double v) {
    char t[40];
    std::snprintf(t, sizeof t, "%a", v);
    return t;
}

std::string toChars(double v, std::chars_format f, int p) {
    // A fixed text of a double can have up to 309 digits before the point, so 400 characters plus
    // the places leave room. The string is then cut back to where to_chars stopped.
    std::string s(400 + (p > 0 ? p : 0), '\0');
    const auto r = std::to_chars(s.data(), s.data() + s.size(), v, f, p);
    s.resize(static_cast<std::size_t>(r.ptr - s.data()));
    return s;
}

::testing::AssertionResult festWieToChars(double v, int nachkomma) {
    // Both festText and its fallback must equal to_chars character for character, and the failure
    // message shows all three texts.
    const std::string e = toChars(v, std::chars_format::fixed, nachkomma);
    const std::string a = festText(v, nachkomma);
    const std::string b = festTextOhneToChars(v, nachkomma);
    if (a == e && b == e) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << hex(v) << " fixed " << nachkomma << ": to_chars " << e << ", festText " << a
                                         << ", fallback " << b;
}

::testing::AssertionResult allgemeinWieToChars(double v, int stellen) {
    // The same three-way check for the general form with stellen significant digits.
    const std::string e = toChars(v, std::chars_format::general, stellen);
    const std::string a = allgemeinText(v, stellen);
    const std::string b = allgemeinTextOhneToChars(v, stellen);
    if (a == e && b == e) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << hex(v) << " general " << stellen << ": to_chars " << e
                                         << ", allgemeinText " << a << ", fallback " << b;
}

// Both readers against from_chars on one text: the same end, error and value (bits, so -0 counts).
::testing::AssertionResult wieFromChars(const std::string& text) {
    const char* f = text.data();
    const char* l = f + text.size();
    // All three values start at 42.0, so where from_chars leaves its value untouched, both readers
    // must leave theirs untouched too, or the bit comparison fails.
    double e = 42.0, a = 42.0, b = 42.0;
    const auto re = std::from_chars(f, l, e);
    const auto ra = dezimalWert(f, l, a);
    const auto rb = dezimalWertOhneFromChars(f, l, b);
    auto gleich = [&](std::from_chars_result r, double x) {
        // Comparing the bytes tells -0 from 0, which == would not.
        return r.ptr == re.ptr && r.ec == re.ec && std::memcmp(&x, &e, sizeof x) == 0;
    };
    if (gleich(ra, a) && gleich(rb, b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << '"' << text << "\": from_chars " << hex(e) << " end " << (re.ptr - f)
                                         << ", dezimalWert " << hex(a) << " end " << (ra.ptr - f) << ", fallback "
                                         << hex(b) << " end " << (rb.ptr - f);
}

std::vector<double> randwerte() {
    // Ties at a half (0.5, 2.5, 9.5) and values not exact in binary (0.1, 0.05, 0.015) are
    // included. So are the smallest subnormal, the extremes of the range, and 1e15 to 1e17, where
    // the spacing of doubles passes 1.
    std::vector<double> w = {0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 0.125, 0.05, 0.015, 1e15, 1e16, 1e17, 123456789012345.6,
                             9.9999999999999995, 0.1, 0.3, 5e-324, L::min(), L::max(), L::lowest(), 1e23, 8.3144626,
                             0.0820574, 83144.6, 9.5, 99.5, 0.00001, 0.0001, 999999999999999.5, 1e-5, 12.5, 1e21};
    for (int e = -30; e <= 30; ++e) {
        const double p = std::pow(10.0, e);
        // Each power of ten from 1e-30 to 1e30 is added with its neighbours just below and above,
        // five times it, and its negative.
        w.insert(w.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, 1e300), 5 * p, -p});
    }
    return w;
}

}  // namespace

TEST(FestText, EdgeCasesMatchToChars) {
    for (double v : randwerte())
        for (int n : {0, 1, 2, 3, 6, 10, 17, 25}) EXPECT_TRUE(festWieToChars(v, n));
    EXPECT_TRUE(festWieToChars(L::infinity(), 3));
    EXPECT_TRUE(festWieToChars(-L::infinity(), 0));
    EXPECT_TRUE(festWieToChars(L::quiet_NaN(), 2));
    // A negative NaN is included; its text must match to_chars as well.
    EXPECT_TRUE(festWieToChars(-L::quiet_NaN(), 2));
}

TEST(FestText, RandomValuesMatchToChars) {
    std::mt19937_64 rng(4711);
    std::uniform_real_distribution<double> exponent(-12.0, 22.0);
    std::uniform_int_distribution<int> nachkomma(0, 20);
    for (int i = 0; i < 200000; ++i) {
        // Magnitudes are spread evenly over the powers of ten from 1e-12 to 1e22 with alternating
        // sign, and 0 to 20 places are drawn.
        const double v = std::pow(10.0, exponent(rng)) * (i % 2 ? -1 : 1);
        ASSERT_TRUE(festWieToChars(v, nachkomma(rng)));
    }
    // Bit patterns over the whole range, with few places (their texts run to 309 digits).
    for (int i = 0; i < 20000; ++i) {
        double v;
        const std::uint64_t u = rng();
        std::memcpy(&v, &u, sizeof v);
        if (std::isfinite(v)) {
            // i % 4 gives 0 to 3 places.
            ASSERT_TRUE(festWieToChars(v, i % 4));
        }
    }
}

TEST(AllgemeinText, EdgeCasesMatchToChars) {
    for (double v : randwerte())
        for (int s = 1; s <= 17; ++s) EXPECT_TRUE(allgemeinWieToChars(v, s));
    for (double v : {L::infinity(), -L::infinity(), L::quiet_NaN(), -L::quiet_NaN()})
        EXPECT_TRUE(allgemeinWieToChars(v, 15));
}

TEST(AllgemeinText, RandomValuesMatchToChars) {
    std::mt19937_64 rng(15);
    std::uniform_int_distribution<int> stellen(1, 17);
    for (int i = 0; i < 300000; ++i) {
        double v;
        const std::uint64_t u = rng();
        std::memcpy(&v, &u, sizeof v);
        if (!std::isfinite(v)) continue;
        // Each value is checked at 15 digits and once more at a random count.
        ASSERT_TRUE(allgemeinWieToChars(v, 15));
        ASSERT_TRUE(allgemeinWieToChars(v, stellen(rng)));
    }
}

TEST(DezimalWert, EdgeCasesMatchFromChars) {
    // The texts cover lone signs and points, exponents without digits, and overflow to infinity
    // and underflow to zero. They include values around the smallest subnormal and the smallest
    // normal, 9007199254740993 (2^53 + 1, halfway between two doubles), very long digit strings,
    // and texts where reading stops early.
    for (const char* t : {"0", "-0", "1", "-1", "1.", ".5", "-.5", ".", "-", "-.", "", "e5", "1e", "1e+", "1e-",
                          "1e5", "1E5", "1e+5", "1e-5", "1.5e3x", "12abc", "0.1", "0.30000000000000004", "00012.5000",
                          "1e308", "1.7976931348623157e308", "1.7976931348623159e308", "1e309", "-1e309",
                          "4.9406564584124654e-324", "2.4703282292062327e-324", "2.4703282292062328e-324",
                          "1e-400", "-1e-400", "0e999999999999", "0.000e-999999", "1e99999999999999999999",
                          "1e-99999999999999999999", "2.2250738585072011e-308", "2.2250738585072012e-308", "1e-310",
                          "9007199254740993", "9007199254740992.5", "123456789012345678901234567890",
                          "0.1000000000000000055511151231257827021181583404541015625", "1..5", "1.5.5", "+1",
                          "1 2", " 1", "1,5", "7e22", "8.41e21", "5e-324", "1e-320"})
        EXPECT_TRUE(wieFromChars(t));
    // Digits only: the words from_chars also reads are no number here, on both routes.
    for (const char* t : {"inf", "-inf", "nan", "-nan", "infinity"}) {
        // from_chars would read these words, but both readers must report invalid_argument and
        // leave the value at 42.
        double a = 42.0, b = 42.0;
        const std::string s = t;
        EXPECT_EQ(dezimalWert(s.data(), s.data() + s.size(), a).ec, std::errc::invalid_argument) << t;
        EXPECT_EQ(dezimalWertOhneFromChars(s.data(), s.data() + s.size(), b).ec, std::errc::invalid_argument) << t;
        EXPECT_EQ(a, 42.0);
        EXPECT_EQ(b, 42.0);
    }
    // Exactly halfway between two doubles, and a hair on either side.
    for (const char* t : {"9007199254740993", "9007199254740993.0000000000000000001", "9007199254740992.9999999999999999999",
                          "1.00000000000000011102230246251565404236316680908203125",
                          "1.00000000000000011102230246251565404236316680908203124",
                          "1.00000000000000011102230246251565404236316680908203126"})
        EXPECT_TRUE(wieFromChars(t));
}

TEST(DezimalWert, RandomTextsMatchFromChars) {
    std::mt19937_64 rng(28);
    char text[64];
    for (int i = 0; i < 300000; ++i) {
        double v;
        const std::uint64_t u = rng();
        std::memcpy(&v, &u, sizeof v);
        if (!std::isfinite(v)) continue;
        // The shortest text, and one with a digit changed, so that it lies between doubles.
        auto r = std::to_chars(text, text + sizeof text, v, std::chars_format::scientific, static_cast<int>(u % 20));
        std::string t(text, r.ptr);
        ASSERT_TRUE(wieFromChars(t));
        const std::size_t e = t.find('e');
        // The last mantissa digit stands just before the e. Replacing it with a digit from the top
        // bits of u moves the text off the value, often between two doubles.
        t[e - 1] = static_cast<char>('0' + (u >> 60) % 10);
        ASSERT_TRUE(wieFromChars(t));
        // The shortest fixed text of a smaller value is read too; for large values it can exceed
        // the 64-character buffer, and then to_chars reports an error and the case is skipped.
        r = std::to_chars(text, text + sizeof text, v * 1e-10, std::chars_format::fixed);
        if (r.ec == std::errc()) {
            ASSERT_TRUE(wieFromChars(std::string(text, r.ptr)));
        }
    }
}
