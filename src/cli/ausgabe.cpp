// Checked output and the short, escaped quotes of outside text in messages.
#include "cli/ausgabe.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "cli/commands.h"
#include "core/zeilen.h"

namespace tarvik::cli {

namespace {

[[noreturn]] void abbruch(const char* was, int err) {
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

void schreibe(std::string_view text) {
    if (text.empty()) return;
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) abbruch("Ausgabe", errno);
}

void meldung(std::string_view text) {
    const std::string sicher = core::sichereMeldung(text);
    std::fwrite(sicher.data(), 1, sicher.size(), stderr);
}

void melde(std::string_view text) {
    std::string zeile = "tarvik-rechner: ";
    zeile += text;
    zeile += '\n';
    meldung(zeile);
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
