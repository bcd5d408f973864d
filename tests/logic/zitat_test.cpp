// Short, escaped quotes of outside text for messages.
#include <gtest/gtest.h>

#include "core/zitat.h"

using tarvik::core::kurzZitat;

TEST(KurzZitat, EscapesControlsAndCutsLongTexts) {
    struct Fall {
        const char* name;
        std::string text;
        std::size_t max;
        std::string zitat;
    };
    const Fall faelle[] = {
        {"plain", "C2H5OH", 40, "C2H5OH"},
        {"umlauts stay", "Größe €", 40, "Größe €"},
        {"ESC, BEL, DEL, NUL", std::string("a\x1B[2J\x07\x7F\0b", 9), 40, "a\\x1B[2J\\x07\\x7F\\x00b"},
        {"line breaks and tab", "a\r\nb\tc", 40, "a\\x0D\\x0Ab\\x09c"},
        {"backslash is escaped, so an escape is never faked", "\\x1B", 40, "\\x5Cx1B"},
        {"C1 control U+0085", "a\xC2\x85" "b", 40, "a\\xC2\\x85b"},
        {"stray bytes", "\xFF\xC3", 40, "\\xFF\\xC3"},
        {"cut", std::string(100, '9'), 40, std::string(40, '9') + "..."},
        {"exactly the limit", std::string(40, '9'), 40, std::string(40, '9')},
        {"empty", "", 40, ""},
    };
    for (const Fall& f : faelle) EXPECT_EQ(kurzZitat(f.text, f.max), f.zitat) << f.name;
}
