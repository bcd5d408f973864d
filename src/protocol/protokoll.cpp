// Protocol header and mode title lines.
#include "protocol/protokoll.h"

namespace tarvik::protocol {

namespace {

// Keeps the last two digits and adds 100 to a negative remainder: 2024 gives '24', and -5 gives
// '95'.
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

// NeueZeile is set first because the header is built from it; ProtText is replaced, so any earlier
// protocol is dropped.
void SchreibProtKopf(ProtocolState& prot, const platform::Datum& heute) {
    prot.NeueZeile = std::string(NeueZeileText);
    prot.ProtText = prot.NeueZeile + "Tarvik-Protokoll vom  " + datumText(heute) + prot.NeueZeile;
}

// The title ends in a bare CR LF, so the next NeueZeile leaves an empty line before the indented
// text.
void SchreibProtModus(ProtocolState& prot, std::string_view titel) {
    if (titel.empty()) return;
    prot.ProtText += prot.NeueZeile;
    prot.ProtText += titel;
    prot.ProtText += "\r\n";
}

}  // namespace tarvik::protocol
