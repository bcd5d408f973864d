// Checked output and the short, escaped quotes of outside text in messages.
#include "cli/ausgabe.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/zeilen.h"

namespace tarvik::cli {

namespace {

// On a terminal, the results of the lines read so far that are not yet written: a message
// writes them first. Standard output is one per process, and so is this.
ZeilenErgebnisse* offeneErgebnisse = nullptr;

[[noreturn]] void abbruch(const char* was, int err) {
    offeneErgebnisse = nullptr;  // what could not be written is not tried again before the message
    std::string text = was;
    text += " fehlgeschlagen: ";
    text += err == ENOSPC ? "kein Platz mehr auf dem Datenträger"
          : err == EPIPE  ? "der Empfänger hat die Verbindung geschlossen"
          : err == EBADF  ? "der Kanal ist geschlossen"
          : err == EIO    ? "Ein-/Ausgabefehler"
          : err == EISDIR ? "der Kanal ist ein Ordner"
                          : "Fehlernummer " + std::to_string(err);
    text += '.';
    melde(text);
    std::_Exit(StatusEinAusgabe);
}

}  // namespace

bool ausgabeImTerminal() {
    static const bool terminal = isatty(STDOUT_FILENO) == 1;
    return terminal;
}

std::size_t liesBlock(std::FILE* in, char* p, std::size_t max) {
    if (ausgabeImTerminal()) {
        // fread would wait until the whole block is there, long after the typed line.
        for (;;) {
            const ssize_t got = ::read(fileno(in), p, max);
            if (got >= 0) return static_cast<std::size_t>(got);
            if (errno != EINTR) eingabeFehlgeschlagen();
        }
    }
    const std::size_t got = std::fread(p, 1, max, in);
    if (got == 0 && std::ferror(in)) eingabeFehlgeschlagen();
    return got;
}

ZeilenErgebnisse::ZeilenErgebnisse(std::size_t block) : block_(block), zeilenweise_(ausgabeImTerminal()) {
    text.reserve(zeilenweise_ ? 256 : block + 4096);
    if (zeilenweise_) offeneErgebnisse = this;
}

ZeilenErgebnisse::~ZeilenErgebnisse() {
    if (offeneErgebnisse == this) offeneErgebnisse = nullptr;
}

void ZeilenErgebnisse::schreibeAus() {
    schreibe(text);
    text.clear();
    errno = 0;
    if (zeilenweise_ && std::fflush(stdout) != 0) abbruch("Ausgabe", errno);
}

void schreibe(std::string_view text) {
    if (text.empty()) return;
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) abbruch("Ausgabe", errno);
}

void schreibeFehlerausgabe(std::string_view text) {
    const std::string sicher = core::sichereMeldung(text);
    std::fwrite(sicher.data(), 1, sicher.size(), stderr);
}

void melde(std::string_view text) {
    if (offeneErgebnisse) offeneErgebnisse->schreibeAus();
    std::string zeile = "tarvik-rechner: ";
    zeile += text;
    zeile += '\n';
    schreibeFehlerausgabe(zeile);
}

std::string zeilenVorsatz(std::int64_t zeile) { return zeile ? "Zeile " + std::to_string(zeile) + ": " : std::string(); }

int beende(int status) {
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) abbruch("Ausgabe", errno);
    // Some file systems report a failed write only when the file is closed.
    if (std::fclose(stdout) != 0) abbruch("Ausgabe", errno);
    return status;
}

void eingabeFehlgeschlagen() {
    abbruch("Eingabe", errno);
}

void printWithLf(const std::string& text) {
    schreibe(core::mitLf(text));
}

}  // namespace tarvik::cli
