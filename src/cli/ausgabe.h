// Standard output and standard input of tarvik-rechner: every write is checked, and lines are
// read in bounded memory. A failed write ends the program at once with status 3, so a script
// never takes a cut-off result for a whole one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "core/zitat.h"

namespace tarvik::cli {

// Exit status of a failed read or write ("Ein-/Ausgabe fehlgeschlagen").
constexpr int StatusEinAusgabe = 3;

// Writes to standard output; on failure prints "Ausgabe fehlgeschlagen: ..." and ends with 3.
void schreibe(std::string_view text);
// Writes a message to standard error (a failure there cannot be reported anywhere), through
// core::sichereMeldung: whatever a caller forgot to quote, no control character but the line
// end and no malformed UTF-8 reaches the terminal raw.
void meldung(std::string_view text);
// Flushes and closes standard output and returns `status`; ends with 3 (and the message) when
// either fails. Nothing may be written to standard output afterwards.
int beende(int status);
// Prints "Eingabe fehlgeschlagen: ..." for a failed read of standard input and returns 3.
[[noreturn]] void eingabeFehlgeschlagen();

// Up to `max` bytes of outside text for a message: printable ASCII and UTF-8 kept, control
// characters and stray bytes written as \xHH, "..." where it was cut.
inline std::string kurzZitat(std::string_view text, std::size_t max = 40) { return core::kurzZitat(text, max); }

// Reads standard input line by line in blocks, in memory bounded by the line limit. A line
// ends at LF, CR LF or a lone CR (as the session reader takes them); the last line needs no
// end. A line longer than `maxZeile` is passed once with its first `maxZeile` bytes and
// zuLang = true; the rest of it is skipped without being kept.
class ZeilenLeser {
public:
    explicit ZeilenLeser(std::size_t maxZeile) : maxZeile_(maxZeile) {}

    // Calls f(std::string_view zeile, std::int64_t nummer, bool zuLang) for each line, numbered
    // from 1. Ends the program with status 3 when standard input cannot be read.
    template <class F>
    void fuerJedeZeile(std::FILE* in, F&& f) {
        constexpr std::size_t Block = 1 << 20;
        std::string buf(Block, '\0');
        std::string carry;
        bool zuLang = false;    // the line in carry has passed the limit
        bool skipLf = false;    // the previous block ended on CR: a LF first is its pair
        bool offen = false;     // a line has begun but not ended
        std::int64_t nummer = 0;
        auto fertig = [&](const char* p, std::size_t n) {
            ++nummer;
            if (!carry.empty() || zuLang) {
                anhaengen(carry, zuLang, p, n);
                f(std::string_view(carry), nummer, zuLang);
                carry.clear();
                zuLang = false;
            } else if (n > maxZeile_) {
                f(std::string_view(p, maxZeile_), nummer, true);
            } else {
                f(std::string_view(p, n), nummer, false);
            }
            offen = false;
        };
        for (;;) {
            const std::size_t got = std::fread(buf.data(), 1, buf.size(), in);
            if (got == 0) {
                if (std::ferror(in)) eingabeFehlgeschlagen();
                break;
            }
            const char* p = buf.data();
            const char* const end = p + got;
            if (skipLf && *p == '\n') ++p;
            skipLf = false;
            const char* nl = nullptr;  // the next LF at or after p, found once per LF
            while (p < end) {
                if (!nl || nl < p) {
                    nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
                    if (!nl) nl = end;
                }
                const char* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(nl - p)));
                const char* e = cr ? cr : nl;
                if (e == end) {
                    anhaengen(carry, zuLang, p, static_cast<std::size_t>(end - p));
                    offen = true;
                    break;
                }
                fertig(p, static_cast<std::size_t>(e - p));
                p = e + 1;
                if (cr) {
                    if (p == end) skipLf = true;
                    else if (*p == '\n') ++p;
                }
            }
        }
        if (offen) fertig(nullptr, 0);
    }

private:
    void anhaengen(std::string& carry, bool& zuLang, const char* p, std::size_t n) const {
        if (zuLang) return;
        if (carry.size() + n > maxZeile_) {
            carry.append(p, maxZeile_ - carry.size());
            zuLang = true;
        } else {
            carry.append(p, n);
        }
    }

    std::size_t maxZeile_;
};

}  // namespace tarvik::cli
