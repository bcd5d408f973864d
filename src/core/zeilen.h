// Lines as every reader of the program splits them: a line ends at LF, at CR LF or at a lone CR
// (files from any system), the line end is no part of the line, and a last line needs no end.
//
//   core::fuerJedeZeile("a\r\nb\rc", [](std::string_view z) { ... });   // "a", "b", "c"
//
// The line ends of a text are changed here too, in both directions.
//
// Text that arrives in blocks (standard input) goes through a Zeilenteiler, which keeps a CR
// LF together when a block ends between them; the caller keeps a line a block leaves open.
#pragma once

#include <string>
#include <string_view>

namespace tarvik::core {

class Zeilenteiler {
public:
    // Calls zeile(std::string_view) for each line that ends in `block`, the next block of the
    // text (without its line end); the first one may be the rest of a line the previous block
    // left open. Returns the start of a line this block leaves open (empty when it ends with
    // a line end). Time is linear in the block's size.
    template <class F>
    std::string_view lies(std::string_view block, F&& zeile) {
        if (block.empty()) return {};
        const char* p = block.data();
        const char* const ende = p + block.size();
        if (nachCr_ && *p == '\n') ++p;
        nachCr_ = false;
        const char* anfang = p;
        for (; p < ende; ++p) {
            const char c = *p;
            if (static_cast<unsigned char>(c) > '\r' || (c != '\n' && c != '\r')) continue;
            zeile(std::string_view(anfang, static_cast<std::size_t>(p - anfang)));
            if (c == '\r') {
                if (p + 1 == ende) nachCr_ = true;
                else if (p[1] == '\n') ++p;
            }
            anfang = p + 1;
        }
        return std::string_view(anfang, static_cast<std::size_t>(ende - anfang));
    }

private:
    bool nachCr_ = false;  // the last block ended with a CR: a LF first is its pair
};

// Calls f(std::string_view zeile) for each line of a whole text. An empty text has no lines;
// a text that ends with a line end has no empty line after it.
template <class F>
void fuerJedeZeile(std::string_view text, F&& f) {
    const std::string_view rest = Zeilenteiler().lies(text, f);
    if (!rest.empty()) f(rest);
}

// The text with every CR LF as LF alone, for output on this platform; a lone CR stays.
std::string mitLf(std::string_view text);

// Any mix of CR LF, CR and LF line breaks to CR LF, the line break of the program's files.
std::string mitCrLf(std::string_view text);

}  // namespace tarvik::core
