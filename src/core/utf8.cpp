// The one UTF-8 decoder for outside text (RFC 3629: shortest forms only, no surrogates), and
// the counting and encoding every other place uses.
#include "core/utf8.h"

namespace tarvik::core {

// Lead bytes C0, C1 and F5..FF fall to the final else and give 0, because they could only start an
// overlong form or a code point above U+10FFFF.
std::size_t utf8Zeichen(std::string_view text, std::size_t i, char32_t& zeichen) {
    if (i >= text.size()) return 0;
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80) {
        zeichen = b0;
        return 1;
    }
    std::size_t len = 0;
    char32_t c = 0;
    char32_t kleinster = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        c = b0 & 0x1F;
        kleinster = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        c = b0 & 0x0F;
        kleinster = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        c = b0 & 0x07;
        kleinster = 0x10000;
    } else {
        return 0;
    }
    // Safe from wrapping: i is below text.size() here.
    if (text.size() - i < len) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b & 0x3F);
    }
    // Catches what the lead-byte ranges let through: E0 80 80 decodes to 0, below kleinster 0x800,
    // so it is overlong; F4 90 80 80 gives 0x110000.
    if (c < kleinster || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    zeichen = c;
    return len;
}

std::size_t utf8Folge(std::string_view text, std::size_t i) {
    if (i >= text.size()) return 1;
    const auto c = static_cast<unsigned char>(text[i]);
    // Judges the lead by its top bits alone, so C0, C1 and F5..F7 also announce sequences, and an
    // overlong form is measured as one piece; a continuation byte or F8..FF gives 1.
    const std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (text.size() - i < len) return 1;
    for (std::size_t k = 1; k < len; ++k)
        if (!istFolgebyte(text[i + k])) return 1;
    return len;
}

std::size_t zeichenZahl(std::string_view text) {
    std::size_t n = 0;
    // A stray continuation byte adds nothing; an invalid lead byte adds one.
    for (const char c : text) n += !istFolgebyte(c);
    return n;
}

bool hatSteuerzeichen(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const std::size_t len = utf8Zeichen(text, i, c);
        // A length of 0 means malformed bytes, which count like a control character.
        if (len == 0 || istSteuerzeichen(c)) return true;
        i += len;
    }
    return false;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // For U+00E4: 0xC0 | 3 = C3, then 0x80 | 0x24 = A4.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace tarvik::core
