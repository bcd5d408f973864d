// The result protocol: its dated header, the mode title lines, and the append rule.
#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"
#include "protocol/protocolstate.h"

namespace tarvik::protocol {

inline constexpr std::string_view NeueZeileText = "\r\n        ";  // CR LF and 8 blanks

// Sets NeueZeile and replaces ProtText by the header "Tarvik-Protokoll vom  dd.mm.yy".
void SchreibProtKopf(ProtocolState& prot, const platform::Datum& heute);

// Appends NeueZeile, the mode's protocol title and CR LF; nothing for an empty title (no mode).
void SchreibProtModus(ProtocolState& prot, std::string_view titel);

// "dd.mm.yy" with leading zeros.
std::string datumText(const platform::Datum& datum);

}  // namespace tarvik::protocol
