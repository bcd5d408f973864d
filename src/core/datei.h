// Text files as the program writes them: Windows-1252 bytes with CR LF, on every platform,
// written through a temporary file that replaces the target only when complete.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarvik::core {

// UTF-8 to Windows-1252; characters without a Windows-1252 code become "?".
std::string toWindows1252(std::string_view utf8);
// Windows-1252 to UTF-8; the five unassigned codes map to the C1 controls of the same value.
std::string fromWindows1252(std::string_view bytes);

// Writes `bytes` to `path`: into a temporary file of a fresh random name in the target's
// folder, created only where no file, link or FIFO of that name exists (O_EXCL, O_NOFOLLOW),
// synced to the disk, given the old file's permission bits, then renamed over the target.
// So two copies writing at once each leave a whole file, and the last rename wins.
// Returns "" on success, otherwise a German description of the failure (naming the path as
// pfadZitat quotes it); the previous file stays untouched when anything fails. A target that
// is a folder, FIFO or device is refused.
std::string writeFileAtomically(const std::string& path, std::string_view bytes);

// Whether a new file can be made in `folder` (a path without its final separator): creates and
// removes one there as the safe writer makes its temporary files. Only a real attempt answers
// for every reason a write may fail (network file systems, security modules, immutable folders).
bool ordnerBeschreibbar(const std::string& folder);

// The largest file readWholeFile takes unless told otherwise (no file of the program is near it).
inline constexpr std::size_t MaxDateiGroesse = std::size_t{64} << 20;

// Reads a whole regular file of at most `maxBytes`; nothing and a German description in
// `error` when it cannot be read, is larger, or is a folder, FIFO or device (checked before
// anything is read, so such a path never blocks).
std::optional<std::string> readWholeFile(const std::string& path, std::string& error,
                                         std::size_t maxBytes = MaxDateiGroesse);

// The platform's path separator ("\" where the program first ran, "/" here).
char pathSeparator();

// Where the folder part of a path ends: the index after its last "/" or "\" (sessions and
// dialogs may carry either), 0 for a bare file name.
std::size_t ordnerLaenge(std::string_view path);
// The folder with its final separator ("" for a bare name), and the file name after it.
inline std::string_view ordnerTeil(std::string_view path) { return path.substr(0, ordnerLaenge(path)); }
inline std::string_view dateiTeil(std::string_view path) { return path.substr(ordnerLaenge(path)); }

}  // namespace tarvik::core
