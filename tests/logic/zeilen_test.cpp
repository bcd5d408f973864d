// Lines end at LF, CR LF or a lone CR, whole texts and texts that arrive in blocks alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/zeilen.h"

using tarvik::core::fuerJedeZeile;
using tarvik::core::mitCrLf;
using tarvik::core::mitLf;
using tarvik::core::Zeilenteiler;

namespace {

std::vector<std::string> zeilen(std::string_view text) {
    std::vector<std::string> z;
    fuerJedeZeile(text, [&](std::string_view zeile) { z.emplace_back(zeile); });
    return z;
}

// The lines of `text` fed in blocks cut at the given places.
std::vector<std::string> inBloecken(std::string_view text, std::vector<std::size_t> schnitte) {
    std::vector<std::string> z;
    std::string offen;  // the start of a line a block left open
    Zeilenteiler teiler;
    std::size_t anfang = 0;
    schnitte.push_back(text.size());
    for (const std::size_t ende : schnitte) {
        const std::string_view rest = teiler.lies(text.substr(anfang, ende - anfang), [&](std::string_view teil) {
            z.push_back(offen + std::string(teil));
            offen.clear();
        });
        offen += rest;
        anfang = ende;
    }
    if (!offen.empty()) z.push_back(offen);
    return z;
}

}  // namespace

TEST(Zeilen, EveryLineEndAndNoEmptyLineAfterTheLast) {
    using V = std::vector<std::string>;
    EXPECT_EQ(zeilen(""), V{});
    EXPECT_EQ(zeilen("a"), V{"a"});
    EXPECT_EQ(zeilen("a\n"), V{"a"});
    EXPECT_EQ(zeilen("a\r\nb\rc\n\r\nd"), (V{"a", "b", "c", "", "d"}));
    EXPECT_EQ(zeilen("\r\r\n\n"), (V{"", "", ""}));
    EXPECT_EQ(zeilen(std::string("x\0y\n", 4)), V{std::string("x\0y", 3)});
}

TEST(Zeilen, BlocksMayEndAnywhereEvenBetweenCrAndLf) {
    const std::string text = "ab\r\nc\r\rd\n\r\nef\r";
    const std::vector<std::string> ganz = zeilen(text);
    for (std::size_t a = 0; a <= text.size(); ++a) {
        EXPECT_EQ(inBloecken(text, {a}), ganz) << a;
        for (std::size_t b = a; b <= text.size(); ++b) EXPECT_EQ(inBloecken(text, {a, b}), ganz) << a << " " << b;
    }
}

TEST(WithCrLf, EveryLineBreakBecomesCrLf) {
    EXPECT_EQ(mitCrLf("a\nb\r\nc\rd\n\n"), "a\r\nb\r\nc\r\nd\r\n\r\n");
    EXPECT_EQ(mitCrLf("\r\n        x"), "\r\n        x");
}

struct LfFall {
    const char* text;
    const char* mitLf;
};

class MitLf : public ::testing::TestWithParam<LfFall> {};

// Only a CR LF pair loses its CR; a lone CR is no line end of this platform's output.
TEST_P(MitLf, OnlyCrLfPairsChange) {
    EXPECT_EQ(mitLf(GetParam().text), GetParam().mitLf);
}

INSTANTIATE_TEST_SUITE_P(Zeilen, MitLf,
                         ::testing::Values(LfFall{"", ""}, LfFall{"a\r\nb\r\n", "a\nb\n"}, LfFall{"a\rb", "a\rb"},
                                           LfFall{"\r\r\n", "\r\n"}, LfFall{"x\r", "x\r"},
                                           LfFall{"\n\n", "\n\n"}));
