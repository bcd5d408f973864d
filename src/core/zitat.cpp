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

// Appends text[i..] escaped while whole characters of it fit into `max` bytes; returns the
// bytes used. A character that would pass the limit is left out whole, never cut in two.
std::size_t escaped(std::string& out, std::string_view text, std::size_t max, bool ganzeMeldung) {
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t c = 0;
        const std::size_t len = utf8Zeichen(text, i, c);
        const bool behalten = len > 0 && (ganzeMeldung ? c == '\n' || c == '\\' || !istSteuerzeichen(c)
                                                       : c != '\\' && !istSteuerzeichen(c));
        // A control character of two bytes (C1) is escaped byte by byte like a malformed one.
        const std::size_t n = len > 0 ? len : 1;
        if (i + n > max) break;
        if (behalten) {
            out.append(text.data() + i, len);
            i += len;
            continue;
        }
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

std::string steuerzeichenMeldung(std::string_view text, std::string_view was) {
    return "\u201E" + kurzZitat(text) + "\u201C enthält Steuerzeichen (erwartet: " + std::string(was) + ").";
}

std::string sichereMeldung(std::string_view text) {
    std::string out;
    escaped(out, text, text.size(), true);
    return out;
}

}  // namespace tarvik::core
