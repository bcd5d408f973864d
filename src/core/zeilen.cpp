// Line-end conversion, both ways, over the one line splitter.
#include "core/zeilen.h"

namespace tarvik::core {

std::string mitLf(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // A CR is dropped only when a LF follows it, so "a\r\nb\r" gives "a\nb\r".
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    return out;
}

std::string mitCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    const std::string_view rest = Zeilenteiler().lies(text, [&](std::string_view zeile) {
        out += zeile;
        out += "\r\n";
    });
    // A last line without a line end is appended as it is, with no CR LF added after it.
    out += rest;
    return out;
}

}  // namespace tarvik::core
