// Protocol header and mode titles.
#include "shell/protokoll.h"

#include "shell/programstate.h"

namespace tarvik::shell {

namespace {

// Takes the value modulo 100 and shifts a negative remainder up by 100, then writes the two
// digits.
void appendTwoDigits(std::string& out, int value) {
    value %= 100;
    if (value < 0) value += 100;
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}

}  // namespace

std::string datumText(const platform::Datum& datum) {
    std::string s;
    appendTwoDigits(s, datum.tag);
    s += '.';
    appendTwoDigits(s, datum.monat);
    s += '.';
    appendTwoDigits(s, datum.jahr);
    return s;
}

// Writes into the ShellState's NeueZeile and ProtText, setting NeueZeile before it is used and
// replacing any earlier protocol text.
void SchreibProtKopf(ShellState& shell, const platform::Datum& heute) {
    shell.NeueZeile = std::string(NeueZeileText);
    shell.ProtText = shell.NeueZeile + "Tarvik-Protokoll vom  " + datumText(heute) + shell.NeueZeile;
}

// Modes 1 to 5 each have a title; any other value, 0 included, gives an empty view, which
// SchreibProtModus treats as no mode.
std::string_view protokollTitel(int16_t konzModus) {
    switch (konzModus) {
        case 1: return "Umrechnung von Stoffmengenanteilen in Massenanteile";
        case 2: return "Umrechnung von Massenanteilen in Stoffmengenanteile";
        case 3: return "Umrechnung von Massen in Stoffmengen- und Massenanteile";
        case 4: return "Berechnung von Einwaage-Rezepturen, Vorgabe von Massenanteilen und Probevolumen";
        case 5: return "Berechnung von Einwaage-Rezepturen, Vorgabe von Stoffmengenant. und Probevolumen";
        default: return {};
    }
}

// Nothing is appended for a mode without a title; otherwise the title's bare CR LF means the next
// NeueZeile opens an empty line.
void SchreibProtModus(ShellState& shell, int16_t konzModus) {
    const std::string_view titel = protokollTitel(konzModus);
    if (titel.empty()) return;
    shell.ProtText += shell.NeueZeile;
    shell.ProtText += titel;
    shell.ProtText += "\r\n";
}

}  // namespace tarvik::shell
