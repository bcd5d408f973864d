// The ceiling for `tarvik-rechner molmasse` reading standard input: a hand-written loop for the
// same job, as fast as it honestly gets. It reads large blocks, splits the lines in place, reads
// plain formulas (capital, optional small letter, digit count; hyphens dropped) with one table
// look-up per element, sums with the window's 32-bit rounding and writes the blank-signed text.
// Any other line goes to the window's parser, so every line gets the result the program prints
// (lines end at LF, CR LF or CR; unlike the program, it has no length limit for a line).
// bench/run checks that both print the same bytes before it times them.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "core/molmasse.h"
#include "core/zahltext.h"

namespace {

using tarvik::core::appendBlankSignedText;
using tarvik::core::toSingle;

// Mass and presence by (capital, second character or blank), filled from the window's parser
// itself, so the table cannot differ from the program's.
struct Tabelle {
    std::array<float, 128 * 128> masse{};
    std::array<bool, 128 * 128> da{};
    Tabelle() {
        for (char c0 = 'A'; c0 <= 'Z'; ++c0) {
            eintragen(c0, ' ', std::string(1, c0));
            for (char c1 = 'a'; c1 <= 'z'; ++c1) eintragen(c0, c1, std::string{c0, c1});
        }
    }
    void eintragen(char c0, char c1, std::string symbol) {
        int16_t fehler = 0;
        const float m = tarvik::core::FuMolmasse(symbol, fehler);
        masse[c0 * 128 + c1] = m;
        da[c0 * 128 + c1] = fehler == 0;
    }
};

bool capital(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool small(unsigned char c) { return c >= 'a' && c <= 'z'; }
bool digit(unsigned char c) { return c >= '0' && c <= '9'; }

// The fast reading of a plain formula; false for anything else, which the parser then reads.
bool plain(const Tabelle& t, std::string_view zeile, float& summe) {
    const auto* p = reinterpret_cast<const unsigned char*>(zeile.data());
    const auto* const ende = p + zeile.size();
    summe = 0.0f;
    bool leer = true;
    while (p < ende) {
        if (*p == '-') {
            ++p;
            continue;
        }
        if (!capital(*p)) return false;
        const unsigned char c0 = *p++;
        unsigned char c1 = ' ';
        while (p < ende && *p == '-') ++p;
        if (p < ende && small(*p)) c1 = *p++;
        unsigned anzahl = 0;
        int stellen = 0;
        for (; p < ende && (digit(*p) || *p == '-'); ++p) {
            if (*p == '-') continue;
            if (++stellen > 9) return false;
            anzahl = anzahl * 10 + (*p - '0');
        }
        if (!t.da[c0 * 128 + c1]) return false;
        const double masse = t.masse[c0 * 128 + c1];
        summe = toSingle(static_cast<double>(summe) + masse * (stellen ? static_cast<double>(anzahl) : 1.0));
        leer = false;
    }
    return !leer;
}

void ergebnis(const Tabelle& t, std::string_view zeile, std::string& out, std::string& formel) {
    float summe = 0.0f;
    if (plain(t, zeile, summe)) {
        appendBlankSignedText(out, summe);
    } else {
        formel.assign(zeile);
        int16_t fehler = 0;
        const float m = tarvik::core::FuMolmasse(formel, fehler);
        if (fehler) out += tarvik::core::UnzulaessigeEingabe;
        else appendBlankSignedText(out, m);
    }
    out += '\n';
}

}  // namespace

int main() {
    const Tabelle tabelle;
    constexpr std::size_t Block = 1 << 20;
    std::string puffer(Block, '\0');
    std::string out;
    out.reserve(Block + 4096);
    std::string formel;
    std::size_t rest = 0;  // bytes of an unfinished line at the start of the buffer
    bool nachCr = false;   // the last line ended at a CR, so an LF right after it ends nothing
    for (;;) {
        if (rest == puffer.size()) puffer.resize(puffer.size() * 2);
        const std::size_t gelesen = std::fread(puffer.data() + rest, 1, puffer.size() - rest, stdin);
        const std::size_t n = rest + gelesen;
        std::size_t anfang = 0;
        for (std::size_t i = rest; i < n; ++i) {
            const char c = puffer[i];
            if (c != '\n' && c != '\r') continue;
            if (c == '\n' && nachCr && i == anfang) {
                nachCr = false;
                anfang = i + 1;
                continue;
            }
            nachCr = c == '\r';
            ergebnis(tabelle, std::string_view(puffer.data() + anfang, i - anfang), out, formel);
            anfang = i + 1;
        }
        if (gelesen == 0) {
            if (anfang < n) ergebnis(tabelle, std::string_view(puffer.data() + anfang, n - anfang), out, formel);
            break;
        }
        rest = n - anfang;
        std::memmove(puffer.data(), puffer.data() + anfang, rest);
        if (out.size() >= Block) {
            if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size()) return 3;
            out.clear();
        }
    }
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) return 3;
    return 0;
}
