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

// "<wer>: "<text>" ist keine Zahl (...)": a value that is no number; `wer` names the argument.
std::string keineZahlText(std::string_view text, std::string_view wer);

// "Größe "<text>" gibt es nicht; Größen sind 1 bis 34.": a quantity number out of range.
std::string keineGroesseText(std::string_view text);

// The hint for a formula read the windows' way that holds brackets, points or hydrate signs:
// what became of them there, naming "molmasse --erweitert"; empty without any. `zitat` is the
// formula and `zitatGelesen` the text the window read (core::normalformel), both shortened
// and escaped.
std::string fensterHinweis(const core::Fensterabweichung& abweichung, std::string_view zitat,
                           std::string_view zitatGelesen);

}  // namespace tarvik::cli
