// The protocol sheet's logic: the spreadsheet form of a marked text, the landscape hint,
// print pagination, the protocol text file and the sheet's messages and dialog options.
// The three commands run here on the platform services, so the window only reads its text box.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace tarvik::protocol {

inline constexpr const char* PrintFont = "COURIER NEW";
inline constexpr int PrintPoints = 10;
// Empty lines at the top of every copy; continuation pages start at the top.
inline constexpr int PrintTopMarginLines = 7;
// Tab stops of the text box and of printed lines, in characters.
inline constexpr int TabColumns = 8;

// The marked text as a spreadsheet takes it over: "." to "," only when `dezimalKomma`,
// then "|" and ";" to tabs, then "-" to a blank. Works on characters only; line breaks stay.
std::string excelClipboardText(std::string_view marked, bool dezimalKomma);

// Whether printing first asks for landscape paper: more than 5 components in a table that is
// no weighing recipe (also when no mode is chosen yet); those tables grow a column each.
bool needsLandscapeHint(bool rezeptur, int16_t kompzahl);

// Splits a text into printed lines at CR LF, lone CR or lone LF, with tabs expanded to blanks.
// An empty text is one empty line; a text ending in a line break ends with an empty line.
std::vector<std::string> printLines(std::string_view text);

// The pages of a print job: `copies` passes, each starting on a fresh page with
// PrintTopMarginLines empty lines followed by every line of `protText`; a full page
// (`linesPerPage`, at least 1) continues on the next. No copies (0 or less) gives no pages.
std::vector<std::vector<std::string>> paginate(std::string_view protText, int copies, int linesPerPage);

// The bytes of the protocol file: ProtText and CR LF, in Windows-1252.
std::string protocolFileBytes(std::string_view protText);

// The last component of a path (after "/" or the platform's separator).
std::string fileNameWithoutFolder(std::string_view path);

// The save dialog of the protocol file: offers `protDatei` in `programmOrdner`.
platform::FileDialogOptions saveDialogOptions(const std::string& protDatei, const std::string& programmOrdner);

platform::Message landscapeHintMessage();
platform::Message nothingMarkedMessage();
platform::Message copiedMessage();
platform::Message saveFailedMessage(const std::string& description);
platform::Message printFailedMessage(const std::string& description);

// "Liste drucken": the landscape hint when needed, the printer dialog (landscape preselected
// when hinted), then every copy. Cancel ends quietly; a printing failure is reported.
void printProtocol(std::string_view protText, bool rezeptur, int16_t kompzahl, platform::Platform& platform);

// Writes the protocol to a file the user picks, starting in the program folder. `protDatei`
// becomes the chosen name without its folder. A failed write is reported and leaves any
// previous file as it was. Returns true when the file was written.
bool SchreibProtFile(std::string_view protText, std::string& protDatei, const std::string& programmOrdner,
                     platform::Platform& platform);

// Writes the protocol file bytes to `path` through the safe writer; a failure is reported with
// the protocol's save error message and leaves any previous file. Returns true on success.
bool schreibeProtokoll(const std::string& path, std::string_view protText, platform::Platform& platform);

// The spreadsheet copy of the marked text (`marked`, with CR LF line breaks): clears the
// clipboard, refuses an empty marking, puts the converted text on it and confirms.
void copyMarkedToClipboard(std::string_view marked, bool dezimalKomma, platform::Platform& platform);

}  // namespace tarvik::protocol
