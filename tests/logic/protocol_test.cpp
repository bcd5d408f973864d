// The protocol sheet's logic: spreadsheet conversion, landscape hint, pagination, file bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mixture/modi.h"
#include "protocol/druckblatt.h"

using namespace tarvik::protocol;

// The marked protocol text, whether the locale writes a decimal comma, and the clipboard text
// expected for spreadsheets.
struct ExcelCase {
    const char* name;
    const char* marked;
    bool dezimalKomma;
    const char* expected;
};
void PrintTo(const ExcelCase& c, std::ostream* os) { *os << c.name; }

class ExcelClipboard : public ::testing::TestWithParam<ExcelCase> {};

TEST_P(ExcelClipboard, ConvertsInOrder) {
    const ExcelCase& c = GetParam();
    EXPECT_EQ(excelClipboardText(c.marked, c.dezimalKomma), c.expected);
}

// Per the table, "|" and ";" become tabs and "-" becomes a blank, while "." becomes "," only when
// dezimalKomma is set; so "-1.5E-03" turns into "  1.5E 03", and line breaks and umlauts pass
// through.
INSTANTIATE_TEST_SUITE_P(Table, ExcelClipboard, ::testing::Values(
    ExcelCase{"CommaLocale", "0.25|0.75", true, "0,25\t0,75"},
    ExcelCase{"PointLocale", "0.25|0.75", false, "0.25\t0.75"},
    ExcelCase{"Ruler", "--------", true, "        "},
    ExcelCase{"MinusSign", "| -1.5E-03", false, "\t  1.5E 03"},
    ExcelCase{"Hyphen", "Stoffmengen-", false, "Stoffmengen "},
    ExcelCase{"Semicolon", "x;y", false, "x\ty"},
    ExcelCase{"HeaderComma", "Stoffm.-anteil", true, "Stoffm, anteil"},
    ExcelCase{"HeaderPoint", "Stoffm.-anteil", false, "Stoffm. anteil"},
    ExcelCase{"LinesStay", "        a | b\r\n        1.5 | -2;3", true, "        a \t b\r\n        1,5 \t  2\t3"},
    ExcelCase{"Umlauts", "Masse/g ä|Öl", true, "Masse/g ä\tÖl"},
    ExcelCase{"Empty", "", true, ""}));

// konzModus is a mode number that is turned into a bool by istRezeptur before it reaches
// needsLandscapeHint.
struct HintCase {
    int16_t konzModus;
    int16_t kompzahl;
    bool hint;
};
void PrintTo(const HintCase& c, std::ostream* os) {
    *os << "mode " << c.konzModus << ", " << c.kompzahl << " components";
}

class LandscapeHint : public ::testing::TestWithParam<HintCase> {};

TEST_P(LandscapeHint, Rule) {
    EXPECT_EQ(needsLandscapeHint(tarvik::mixture::istRezeptur(GetParam().konzModus), GetParam().kompzahl), GetParam().hint);
}

// With six components the hint is expected in modes 0 to 3 and not in 4 or 5; with five or two
// components it is expected in no mode.
INSTANTIATE_TEST_SUITE_P(Table, LandscapeHint, ::testing::Values(
    HintCase{0, 6, true}, HintCase{1, 6, true}, HintCase{2, 6, true}, HintCase{3, 6, true},
    HintCase{4, 6, false}, HintCase{5, 6, false},
    HintCase{0, 5, false}, HintCase{1, 5, false}, HintCase{3, 5, false}, HintCase{5, 5, false},
    HintCase{2, 2, false}));

namespace {

using Pages = std::vector<std::vector<std::string>>;

// The empty strings stand for the blank margin lines that paginate puts at the top of each copy.
std::vector<std::string> blanks(std::size_t n) { return std::vector<std::string>(n); }

// Takes a by value, so the caller's vector stays untouched while b is appended to the copy.
std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST(Paginate, OneCopyOnOnePageStartsWithTheMargin) {
    // Seven margin lines, two text lines and the empty line after the final CRLF make 10 lines,
    // which fit on one 60-line page.
    const Pages pages = paginate("        a\r\n        b\r\n", 1, 60);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], concat(blanks(7), {"        a", "        b", ""}));
}

TEST(Paginate, EveryCopyStartsOnAFreshPageContinuationsHaveNoMargin) {
    // 7 margin lines and 6 text lines, 5 lines a page: 5 + 5 + 3 lines for each copy.
    const Pages pages = paginate("1\r\n2\r\n3\r\n4\r\n5\r\n6", 3, 5);
    // Each copy has 13 lines, which at 5 a page need 3 pages; 3 copies give 9.
    ASSERT_EQ(pages.size(), 9u);
    for (std::size_t copy = 0; copy < 3; ++copy) {
        // The first page of each copy holds 5 of the 7 margin lines, and the remaining 2 open the
        // next page.
        EXPECT_EQ(pages[3 * copy], blanks(5)) << copy;
        EXPECT_EQ(pages[3 * copy + 1], concat(blanks(2), {"1", "2", "3"})) << copy;
        EXPECT_EQ(pages[3 * copy + 2], (std::vector<std::string>{"4", "5", "6"})) << copy;
    }
}

TEST(Paginate, AFullPageAddsNoEmptyPage) {
    // Seven margin lines plus 3 text lines exactly fill a 10-line page, so each of the 2 copies
    // takes one page.
    const Pages pages = paginate("a\r\nb\r\nc", 2, 10);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], concat(blanks(7), {"a", "b", "c"}));
    EXPECT_EQ(pages[1], pages[0]);
}

TEST(Paginate, EmptyProtocolStillPrintsTheMargin) {
    const Pages pages = paginate("", 1, 60);
    ASSERT_EQ(pages.size(), 1u);
    // The empty text still yields one empty line, and with the 7 margin lines that gives 8.
    EXPECT_EQ(pages[0], blanks(8));
}

TEST(Paginate, NoCopiesNoPagesAndAtLeastOneLineAPage) {
    EXPECT_TRUE(paginate("a", 0, 60).empty());
    EXPECT_TRUE(paginate("a", -2, 60).empty());
    // A page length of 0 is treated as one line a page: 7 margin lines plus "a" make 8 pages.
    EXPECT_EQ(paginate("a", 1, 0).size(), 8u);
}

TEST(PrintLines, BreaksTabsAndLongLines) {
    // CR, LF and CRLF each end a line, and a final break leaves an empty last line.
    EXPECT_EQ(printLines("a\rb\nc\r\nd\r\n"), (std::vector<std::string>{"a", "b", "c", "d", ""}));
    // Two breaks give three lines: the empty part after each break counts as well.
    EXPECT_EQ(printLines("\r\n\r\n"), (std::vector<std::string>{"", "", ""}));
    // Tab stops every 8 characters, counted in characters, not bytes.
    EXPECT_EQ(printLines("a\tb\täö\tx"), (std::vector<std::string>{"a       b       äö      x"}));
    // Long lines are not wrapped: the printer cuts them at the right edge.
    const std::string lang(500, 'X');
    EXPECT_EQ(printLines(lang), (std::vector<std::string>{lang}));
}

TEST(ProtocolFile, TextAndCrLfInWindows1252) {
    // ä becomes byte E4 and € becomes byte 80 in Windows-1252, and a closing CRLF is appended.
    EXPECT_EQ(protocolFileBytes("\r\n        Tarvik-Protokoll vom  06.12.26\r\n        ä €"),
              "\r\n        Tarvik-Protokoll vom  06.12.26\r\n        \xE4 \x80\r\n");
    // Even empty text produces the closing CRLF.
    EXPECT_EQ(protocolFileBytes(""), "\r\n");
}

TEST(ProtocolFile, NameWithoutFolder) {
    EXPECT_EQ(fileNameWithoutFolder("/home/lab/Messungen/a.txt"), "a.txt");
    EXPECT_EQ(fileNameWithoutFolder("Prot1.TXT"), "Prot1.TXT");
    // Everything after the last "/" is kept, so a path ending in "/" gives "".
    EXPECT_EQ(fileNameWithoutFolder("/home/lab/"), "");
}
