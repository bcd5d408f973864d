// The atom table text: layout of its 32 lines.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "molcalc/atomtabelle.h"

using tarvik::molcalc::atomTabellenText;

namespace {

// The text is split on CRLF only. The piece after the last separator is always pushed, so a
// trailing CRLF would add an empty last line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t p; (p = text.find("\r\n", start)) != std::string::npos; start = p + 2)
        lines.push_back(text.substr(start, p - start));
    lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

TEST(AtomTabelle, LinesAndCells) {
    const std::string text = atomTabellenText();
    const auto lines = linesOf(text);
    ASSERT_EQ(lines.size(), 32u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "            D   2.014101778" "            T   3.016049278");
    EXPECT_EQ(lines[1].size(), 54u);
    for (std::size_t i = 2; i <= 30; ++i) EXPECT_EQ(lines[i].size(), 108u) << i;
    EXPECT_EQ(lines[2].substr(0, 27), "      (1)   H   1.00794    ");
    EXPECT_EQ(lines[2].substr(27, 27), "      (2)   He  4.002602   ");
    // The empty mass of 117 is padded to the full 11-character mass column.
    EXPECT_EQ(lines[31], "      (117) --- " + std::string(11, ' ') + "      (118) Uuo 294        ");
    EXPECT_NE(text.substr(text.size() - 2), "\r\n");
}
