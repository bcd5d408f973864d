// The one UTF-8 decoder for outside text (RFC 3629: shortest forms only, no surrogates).
#include "core/utf8.h"

namespace tarvik::core {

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
    if (text.size() - i < len) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b & 0x3F);
    }
    if (c < kleinster || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    zeichen = c;
    return len;
}

}  // namespace tarvik::core
