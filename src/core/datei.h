// Text files as the program writes them: Windows-1252 bytes with CR LF, on every platform,
// written through a temporary file that replaces the target only when complete.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvik::core {

// UTF-8 to Windows-1252; characters without a Windows-1252 code become "?".
std::string toWindows1252(std::string_view utf8);
// Windows-1252 to UTF-8; the five unassigned codes map to the C1 controls of the same value.
std::string fromWindows1252(std::string_view bytes);

// Writes `bytes` to `path` through a temporary file beside it, renamed over the target.
// Returns "" on success, otherwise a German description of the failure; the previous file
// stays untouched when anything fails.
std::string writeFileAtomically(const std::string& path, std::string_view bytes);

// Reads a whole file; nothing and a German description in `error` when it cannot be read.
std::optional<std::string> readWholeFile(const std::string& path, std::string& error);

// The text with every CR LF as LF alone, for output on this platform.
std::string mitLf(std::string_view text);

// The platform's path separator ("\" where the program first ran, "/" here).
char pathSeparator();

// Where the folder part of a path ends: the index after its last "/" or "\" (sessions and
// dialogs may carry either), 0 for a bare file name.
std::size_t ordnerLaenge(std::string_view path);
// The folder with its final separator ("" for a bare name), and the file name after it.
inline std::string_view ordnerTeil(std::string_view path) { return path.substr(0, ordnerLaenge(path)); }
inline std::string_view dateiTeil(std::string_view path) { return path.substr(ordnerLaenge(path)); }

}  // namespace tarvik::core
