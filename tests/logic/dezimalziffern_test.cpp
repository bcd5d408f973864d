// The number writer's digits (core::dezimalziffern) and its fallback for libraries without
// floating-point to_chars, both held against std::to_chars: the same digits and exponent for
// the shortest form and every precision, on edge cases and on random bit patterns.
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

// to_chars's scientific text of |v|, and the same text written from digits and exponent.
std::string toCharsText(double v, int stellen) {
    char text[64];
    const double a = std::fabs(v);
    const auto r = stellen > 0 ? std::to_chars(text, text + sizeof text, a, std::chars_format::scientific, stellen - 1)
                               : std::to_chars(text, text + sizeof text, a, std::chars_format::scientific);
    return std::string(text, r.ptr);
}

std::string alsText(const Dezimalziffern& z) {
    std::string s(1, z.digits[0]);
    if (z.count > 1) s += '.' + std::string(z.digits + 1, static_cast<std::size_t>(z.count - 1));
    const int e = z.exponent < 0 ? -z.exponent : z.exponent;
    s += z.exponent < 0 ? "e-" : "e+";
    if (e < 10) s += '0';
    return s + std::to_string(e);
}

// Both routes for one value and one precision (-1: the shortest); the failure names both.
::testing::AssertionResult wieToChars(double v, int stellen) {
    const std::string erwartet = toCharsText(v, stellen);
    const std::string haupt = alsText(dezimalziffern(v, stellen));
    const std::string ersatz = alsText(dezimalziffernOhneToChars(v, stellen));
    if (haupt == erwartet && ersatz == erwartet) return ::testing::AssertionSuccess();
    char hex[40];
    std::snprintf(hex, sizeof hex, "%a", v);
    return ::testing::AssertionFailure() << hex << " places " << stellen << ": to_chars " << erwartet
                                         << ", dezimalziffern " << haupt << ", fallback " << ersatz;
}

double ausBits(std::uint64_t u) {
    double v;
    std::memcpy(&v, &u, sizeof v);
    return v;
}

}  // namespace

TEST(Dezimalziffern, EdgeCasesMatchToChars) {
    using L = std::numeric_limits<double>;
    std::vector<double> werte = {0.0, -0.0, 1.0, -1.0, 0.1, 0.3, 2.5, 0.125, 1.5, 9.5, 0.5, 5e-324,
                                 L::denorm_min(), L::min(), L::max(), L::lowest(), L::epsilon(),
                                 std::nextafter(L::min(), 0.0), 2.2250738585072009e-308, 1e23, 8.41e21, 9007199254740993.0,
                                 9007199254740992.0, 123456789012345678.0, 5e-310, 1.7976931348623157e308 / 3,
                                 0.30000000000000004, 4.35, 1.0000000000000002, 0.9999999999999999,
                                 static_cast<double>(3.4028235e38f), static_cast<double>(1.17549435e-38f)};
    // Powers of ten and their neighbours, powers of two (where a shortest text may lie outside).
    for (int e = -323; e <= 308; ++e) {
        const double p = std::pow(10.0, e);
        werte.insert(werte.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, L::infinity())});
    }
    for (int e = -1074; e <= 1023; e += 3) werte.push_back(std::ldexp(1.0, e));
    // Exact halfway cases of every precision: n + 0.5 written out, and 2^-k (ending in 5).
    for (int k = 1; k <= 60; ++k) werte.push_back(std::ldexp(1.0, -k));
    for (double n : {0.5, 1.5, 2.5, 12.5, 125.0, 1.25, 0.375, 1234567.5, 8.5, 99.5, 0.0625})
        werte.insert(werte.end(), {n, n * 1024});
    for (double v : werte) {
        ASSERT_TRUE(std::isfinite(v));
        EXPECT_TRUE(wieToChars(v, -1));
        for (int stellen = 1; stellen <= 17; ++stellen) EXPECT_TRUE(wieToChars(v, stellen));
    }
}

// Random bit patterns over the whole range, a fixed seed: the shortest form of each, and a
// precision drawn for it.
TEST(Dezimalziffern, RandomBitPatternsMatchToChars) {
    std::mt19937_64 rng(20261213);
    std::uniform_int_distribution<int> stellen(1, 17);
    int geprueft = 0;
    while (geprueft < 300000) {
        const double v = ausBits(rng());
        if (!std::isfinite(v)) continue;
        ++geprueft;
        ASSERT_TRUE(wieToChars(v, -1));
        ASSERT_TRUE(wieToChars(v, stellen(rng)));
    }
}

// Floats widened to double, as the 32-bit fields hand them on: short decimals of the user's
// size, where the neighbour rule of the shortest form matters most.
TEST(Dezimalziffern, WidenedFloatsMatchToChars) {
    std::mt19937 rng(28);
    for (int i = 0; i < 100000; ++i) {
        const std::uint32_t u = static_cast<std::uint32_t>(rng());
        float f;
        std::memcpy(&f, &u, sizeof f);
        if (!std::isfinite(f)) continue;
        ASSERT_TRUE(wieToChars(f, -1));
        ASSERT_TRUE(wieToChars(f, 7));
        ASSERT_TRUE(wieToChars(f, 8));
    }
}
