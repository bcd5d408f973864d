// Short, escaped quotes of outside text for messages.
#include <gtest/gtest.h>

#include "core/utf8.h"
#include "core/zitat.h"

using tarvik::core::kurzZitat;
using tarvik::core::sichereMeldung;

// Each row gives an input, a limit and the expected quote, and the row's name is streamed into any
// failure so the failing case can be told apart. The limit counts bytes: forty '9's fit exactly,
// while in "the last character fits exactly" one '9' plus a two-byte character fills a limit of 3.
// A character, or the escape standing for it, is either kept whole or dropped whole, and any cut
// ends in "...".
TEST(KurzZitat, EscapesControlsAndCutsLongTexts) {
    struct Fall {
        const char* name;
        std::string text;
        // The limit passed to kurzZitat; the expected quote may be longer than this when the cut
        // adds "..." or when escapes replace bytes.
        std::size_t max;
        std::string zitat;
    };
    // In kurzZitat the backslash is itself written as an escape, so no backslash in a quote can
    // start a sequence that was not in the input.
    const Fall faelle[] = {
        {"plain", "C2H5OH", 40, "C2H5OH"},
        {"umlauts stay", "Größe €", 40, "Größe €"},
        {"ESC, BEL, DEL, NUL", std::string("a\x1B[2J\x07\x7F\0b", 9), 40, "a\\x1B[2J\\x07\\x7F\\x00b"},
        {"line breaks and tab", "a\r\nb\tc", 40, "a\\x0D\\x0Ab\\x09c"},
        {"backslash is escaped, so an escape is never faked", "\\x1B", 40, "\\x5Cx1B"},
        {"C1 control U+0085", "a\xC2\x85" "b", 40, "a\\xC2\\x85b"},
        {"stray bytes", "\xFF\xC3", 40, "\\xFF\\xC3"},
        {"overlong slash", "\xC0\xAF", 40, "\\xC0\\xAF"},
        {"overlong ESC in three bytes", "\xE0\x80\x9B", 40, "\\xE0\\x80\\x9B"},
        {"surrogate", "\xED\xA0\x80", 40, "\\xED\\xA0\\x80"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", 40, "\\xF4\\x90\\x80\\x80"},
        {"cut-short sequence", "a\xE2\x82", 40, "a\\xE2\\x82"},
        {"four bytes stay", "\xF0\x9F\x98\x80", 40, "\xF0\x9F\x98\x80"},
        {"a character that does not fit is left out whole", "99\xC3\xA4", 3, "99..."},
        {"an escape that does not fit is left out whole", "99\xC2\x85", 3, "99..."},
        {"the last character fits exactly", "9\xC3\xA4", 3, "9\xC3\xA4"},
        {"cut", std::string(100, '9'), 40, std::string(40, '9') + "..."},
        {"exactly the limit", std::string(40, '9'), 40, std::string(40, '9')},
        {"empty", "", 40, ""},
    };
    // The rows run as one test, so a failure reports only the row's name, not a separate test.
    for (const Fall& f : faelle) EXPECT_EQ(kurzZitat(f.text, f.max), f.zitat) << f.name;
}

// A whole message keeps its line feeds and the escapes already in it; nothing else raw passes.
TEST(SichereMeldung, EscapesWhatAQuoteWouldAndKeepsLines) {
    // A whole message leaves backslashes alone, unlike kurzZitat, so escapes made earlier by a
    // quote are not escaped a second time. Line feeds also pass through unchanged.
    EXPECT_EQ(sichereMeldung("Zeile 3: \"\\x1B\" ist keine Zahl.\nzweite Zeile"),
              "Zeile 3: \"\\x1B\" ist keine Zahl.\nzweite Zeile");
    // Only the lead byte of a malformed pair is escaped; the ASCII byte after it stays readable,
    // as the "(" in the expected text shows.
    EXPECT_EQ(sichereMeldung("Pfad: /tmp/\x1B]0;X\x07.TVK \xC3\x28 \xC2\x9B"),
              "Pfad: /tmp/\\x1B]0;X\\x07.TVK \\xC3( \\xC2\\x9B");
    // Carriage return and tab are escaped even though line feed is kept, so only LF may break
    // lines in a message.
    EXPECT_EQ(sichereMeldung("Größe\r\t"), "Größe\\x0D\\x09");
    // pfadZitat cuts at 1024 bytes: 2000 'a' become 1024 'a' followed by "...".
    EXPECT_EQ(tarvik::core::pfadZitat(std::string(2000, 'a')), std::string(1024, 'a') + "...");
}

// utf8Zeichen returns the byte length of a well-formed character at the given offset and writes
// its code point into c. It returns 0 for anything else, and c is not checked after a 0.
TEST(Utf8Zeichen, WellFormedOnly) {
    char32_t c = 0;
    EXPECT_EQ(tarvik::core::utf8Zeichen("\xC2\xB5", 0, c), 2u);
    EXPECT_EQ(c, U'\u00B5');
    EXPECT_EQ(tarvik::core::utf8Zeichen("\xE2\x84\xAB", 0, c), 3u);
    EXPECT_EQ(c, U'\u212B');
    // A two-byte form with this lead byte is rejected even though its continuation byte is valid.
    EXPECT_EQ(tarvik::core::utf8Zeichen("\xC1\x81", 0, c), 0u);
    EXPECT_EQ(tarvik::core::utf8Zeichen("\x80", 0, c), 0u);
    // An empty string gives 0 as well, so callers must treat 0 as "no character" and not step by
    // it.
    EXPECT_EQ(tarvik::core::utf8Zeichen("", 0, c), 0u);
}

// Where a malformed sequence ends, for quoting it whole, and how characters are counted.
TEST(Utf8Folge, AnnouncedLengthOnlyWithItsContinuationBytes) {
    using tarvik::core::utf8Folge;
    // utf8Folge never returns 0, even for empty input, so a loop that advances by it always makes
    // progress.
    EXPECT_EQ(utf8Folge("a", 0), 1u);
    // The length comes from the lead byte as long as enough continuation bytes follow; whether the
    // result is a valid character is left to utf8Zeichen. That is how a malformed sequence can
    // still be escaped as one unit.
    EXPECT_EQ(utf8Folge("\xC0\xAF", 0), 2u);          // overlong, still announced as two
    EXPECT_EQ(utf8Folge("\xE0\x80\x9B", 0), 3u);
    EXPECT_EQ(utf8Folge("\xF7\xBF\xBF\xBF", 0), 4u);
    // When the announced continuation bytes are not all there, only the lead byte counts. The rest
    // is then handled one byte at a time, which matches the "cut-short sequence" row of the quote
    // test.
    EXPECT_EQ(utf8Folge("\xE2\x82", 0), 1u);          // cut short
    EXPECT_EQ(utf8Folge("\xE2\x82" "a", 0), 1u);
    EXPECT_EQ(utf8Folge("\xFF\x80", 0), 1u);
    EXPECT_EQ(utf8Folge("\x80", 0), 1u);
    EXPECT_EQ(utf8Folge("", 0), 1u);
    // The six characters of "Größe ", one three-byte sequence and one stray byte, counted as one
    // each, give 8.
    EXPECT_EQ(tarvik::core::zeichenZahl("Größe \xE2\x80\xA2\xFF"), 8u);
    EXPECT_EQ(tarvik::core::zeichenZahl(""), 0u);
    std::string kodiert;
    // One code point of each encoded length, 1 to 4 bytes, appended in order.
    for (const char32_t c : {U'A', U'\u00E4', U'\u20AC', U'\U0001F600'}) tarvik::core::appendUtf8(kodiert, c);
    EXPECT_EQ(kodiert, "A\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80");
}
