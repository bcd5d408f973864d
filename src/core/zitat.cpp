// Short, escaped quotes of outside text.
#include "core/zitat.h"

namespace tarvik::core {

std::string kurzZitat(std::string_view text, std::size_t max) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    std::size_t i = 0;
    while (i < text.size() && i < max) {
        const auto c = static_cast<unsigned char>(text[i]);
        // A whole UTF-8 sequence is kept; any other byte at or above 0x80 is escaped.
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool gueltig = len > 0 && i + len <= text.size();
        for (std::size_t k = 1; gueltig && k < len; ++k)
            gueltig = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
            ++i;
        } else if (c >= 0x80 && gueltig && len > 1 &&
                   !(c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0)) {  // C1 controls
            out.append(text.data() + i, len);
            i += len;
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0xF];
            ++i;
        }
    }
    if (i < text.size()) out += "...";
    return out;
}

}  // namespace tarvik::core
