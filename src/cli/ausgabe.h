// Standard output and standard input of tarvik-rechner: every write is checked, and lines are
// read in bounded memory. A failed write ends the program at once with status 3, so a script
// never takes a cut-off result for a whole one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/zeilen.h"
#include "core/zitat.h"

namespace tarvik::cli {

// Exit status of a failed read or write ("Ein-/Ausgabe fehlgeschlagen").
constexpr int StatusEinAusgabe = 3;

// Writes to standard output; on failure prints "Ausgabe fehlgeschlagen: ..." and ends with 3.
void schreibe(std::string_view text);
// Writes a text of the logic (CR LF line ends) to standard output with each CR LF as "\n".
void printWithLf(const std::string& text);
// Writes `text` to standard error as it stands, without prefix or line end (a failure there
// cannot be reported anywhere), through core::sichereMeldung: whatever a caller forgot to
// quote, no control character but the line end and no malformed UTF-8 reaches the terminal raw.
void schreibeFehlerausgabe(std::string_view text);
// The program's message `text` as one line (or several) on standard error: the prefix
// "tarvik-rechner: " before it and a line end after it.
void melde(std::string_view text);
// "Zeile N: " before a message about line N of standard input; "" for 0 (an argument).
std::string zeilenVorsatz(std::int64_t zeile);
// Flushes and closes standard output and returns `status`; ends with 3 (and the message) when
// either fails. Nothing may be written to standard output afterwards.
int beende(int status);
// Prints "Eingabe fehlgeschlagen: ..." for a failed read of standard input and returns 3.
[[noreturn]] void eingabeFehlgeschlagen();

// Whether standard output is a terminal: someone is reading as they type, so each line read
// from standard input gets its result at once, and a message follows the result it belongs to.
bool ausgabeImTerminal();

// Up to `max` bytes of standard input into `p`; 0 at its end. On a terminal what is there now
// (a typed line), otherwise as much as fits. Ends the program with status 3 when it cannot be read.
std::size_t liesBlock(std::FILE* in, char* p, std::size_t max);

// The results of the lines of standard input, collected in blocks of `block` bytes for a pipe
// or a file; on a terminal each line's result is written as soon as the line is done, and
// before any message, so a message never overtakes the result it belongs to.
class ZeilenErgebnisse {
public:
    explicit ZeilenErgebnisse(std::size_t block);
    ~ZeilenErgebnisse();
    ZeilenErgebnisse(const ZeilenErgebnisse&) = delete;
    ZeilenErgebnisse& operator=(const ZeilenErgebnisse&) = delete;

    // The text of results not yet written; callers append to it.
    std::string text;

    // After each line: writes when the block is full, and on a terminal at once.
    void zeileFertig() {
        if (zeilenweise_ || text.size() >= block_) schreibeAus();
    }
    // Writes what is collected (flushed on a terminal).
    void schreibeAus();

private:
    std::size_t block_;
    bool zeilenweise_;
};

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
        std::string carry;      // the start of a line that goes on in the next block
        bool zuLang = false;    // the line in carry has passed the limit
        std::int64_t nummer = 0;
        core::Zeilenteiler teiler;
        // Every line reaches f from this one place.
        const auto stueck = [&](std::string_view teil) {
            std::string_view zeile = teil;
            bool lang = teil.size() > maxZeile_;
            const bool offen = !carry.empty() || zuLang;
            if (offen) {
                anhaengen(carry, zuLang, teil);
                zeile = carry;
                lang = zuLang;
            } else if (lang) {
                zeile = teil.substr(0, maxZeile_);
            }
            f(zeile, ++nummer, lang);
            if (offen) {
                carry.clear();
                zuLang = false;
            }
        };
        for (;;) {
            const std::size_t got = liesBlock(in, buf.data(), buf.size());
            if (got == 0) break;
            anhaengen(carry, zuLang, teiler.lies(std::string_view(buf.data(), got), stueck));
        }
        // The last line needs no line end; it gets one here. (After a CR nothing is open.)
        if (!carry.empty() || zuLang) teiler.lies("\n", stueck);
    }

private:
    void anhaengen(std::string& carry, bool& zuLang, std::string_view teil) const {
        if (zuLang) return;
        if (carry.size() + teil.size() > maxZeile_) {
            carry.append(teil.substr(0, maxZeile_ - carry.size()));
            zuLang = true;
        } else {
            carry.append(teil);
        }
    }

    std::size_t maxZeile_;
};

}  // namespace tarvik::cli
