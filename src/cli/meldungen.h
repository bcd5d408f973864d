// The command line's words for what the logic refuses: the logic says what went wrong in a
// structure, and only here do its messages name the commands and options that help.
#pragma once

#include <string>
#include <string_view>

#include "core/formelleser.h"
#include "units/einheitennamen.h"

namespace tarvik::cli {

// The message for a failed choice of units, several lines without a final line end; `zitatVon`
// and `zitatNach` are the names as they may be quoted (short, escaped).
std::string wahlFehlerText(const units::EinheitenWahl& wahl, std::string_view zitatVon, std::string_view zitatNach,
                           int groesse);

// The hint for a formula read the windows' way that holds brackets, points or hydrate signs:
// what became of them there, naming "molmasse --erweitert"; empty without any. `zitat` is the
// formula and `zitatGelesen` the text the window read (core::normalformel), both shortened
// and escaped.
std::string fensterHinweis(const core::Fensterabweichung& abweichung, std::string_view zitat,
                           std::string_view zitatGelesen);

}  // namespace tarvik::cli
