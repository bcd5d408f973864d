// The result protocol: its dated header, the mode titles, and the append rule.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace tarvik::shell {

struct ShellState;

inline constexpr std::string_view NeueZeileText = "\r\n        ";  // CR LF and 8 blanks

// Sets NeueZeile and replaces ProtText by the header "Tarvik-Protokoll vom  dd.mm.yy".
void SchreibProtKopf(ShellState& shell, const platform::Datum& heute);

// The protocol title of a mixture mode 1..5; empty for any other value.
std::string_view protokollTitel(int16_t konzModus);

// Appends NeueZeile, the title of `konzModus` and CR LF; nothing for modes outside 1..5.
void SchreibProtModus(ShellState& shell, int16_t konzModus);

// "dd.mm.yy" with leading zeros.
std::string datumText(const platform::Datum& datum);

}  // namespace tarvik::shell
