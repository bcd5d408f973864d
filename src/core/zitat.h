// Outside text in messages, escaped by one rule, so a huge or hostile text never reaches a
// terminal or a message box whole or raw: control characters (C0, DEL, C1) and bytes that are
// no well-formed UTF-8 are written as \xHH, one escape per byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvik::core {

// Up to `max` bytes of `text`, escaped; a "\" is escaped too, so an escape is never faked;
// "..." where it was cut (a character that does not fit whole is left out, never cut in two).
std::string kurzZitat(std::string_view text, std::size_t max = 40);

// The longest quote of a path in a message: whole for any real path, cut for a hostile one.
inline constexpr std::size_t MaxPfadZitat = 1024;
// A path as a message names it: kurzZitat up to MaxPfadZitat bytes.
std::string pfadZitat(std::string_view path);

// A whole message, made of the program's own text and quotes already escaped: line feeds and
// "\" stay, every other control character and every malformed byte is escaped, nothing is cut.
// The last guard before a terminal.
std::string sichereMeldung(std::string_view text);

// The refusal of a text that holds a control character or bytes that are no well-formed UTF-8
// (core::hatSteuerzeichen): "„quote“ enthält Steuerzeichen (erwartet: was)."
std::string steuerzeichenMeldung(std::string_view text, std::string_view was);

}  // namespace tarvik::core
