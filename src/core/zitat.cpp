// Short, escaped quotes of outside text.
#include "core/zitat.h"

#include "core/utf8.h"

namespace tarvik::core {

namespace {

void hexEscape(std::string& out, unsigned char c) {
    static const char hex[] = "0123456789ABCDEF";
    out += "\\x";
    out += hex[c >> 4];
    out += hex[c & 0xF];
}

bool istSteuerzeichen(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Appends text[i..] escaped until `max` bytes of it are used; returns the bytes used.
std::size_t escaped(std::string& out, std::string_view text, std::size_t max, bool ganzeMeldung) {
    std::size_t i = 0;
    while (i < text.size() && i < max) {
        char32_t c = 0;
        const std::size_t len = utf8Zeichen(text, i, c);
        const bool behalten = len > 0 && (ganzeMeldung ? c == '\n' || c == '\\' || !istSteuerzeichen(c)
                                                       : c != '\\' && !istSteuerzeichen(c));
        if (behalten) {
            out.append(text.data() + i, len);
            i += len;
            continue;
        }
        // A control character of two bytes (C1) is escaped byte by byte like a malformed one.
        const std::size_t n = len > 0 ? len : 1;
        for (std::size_t k = 0; k < n; ++k) hexEscape(out, static_cast<unsigned char>(text[i + k]));
        i += n;
    }
    return i;
}

}  // namespace

std::string kurzZitat(std::string_view text, std::size_t max) {
    std::string out;
    if (escaped(out, text, max, false) < text.size()) out += "...";
    return out;
}

std::string pfadZitat(std::string_view path) { return kurzZitat(path, MaxPfadZitat); }

std::string sichereMeldung(std::string_view text) {
    std::string out;
    escaped(out, text, text.size(), true);
    return out;
}

}  // namespace tarvik::core
