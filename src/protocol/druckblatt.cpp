// Clipboard conversion, pagination, the protocol file and the sheet's three commands.
#include "protocol/druckblatt.h"

#include <algorithm>

#include "core/datei.h"
#include "core/utf8.h"
#include "core/zeilen.h"

namespace tarvik::protocol {

namespace {

// Tabs to blanks up to the next stop; columns count characters, not UTF-8 bytes.
std::string expandTabs(std::string_view line) {
    // Lines without tabs are returned unchanged, skipping the loop.
    if (line.find('\t') == std::string_view::npos) return std::string(line);
    std::string out;
    int column = 0;
    for (char c : line) {
        if (c == '\t') {
            // Pads to the next multiple of TabColumns: a tab at column 0 gives a full TabColumns
            // blanks, and a tab just before a stop gives one.
            const int blanks = TabColumns - column % TabColumns;
            out.append(static_cast<std::size_t>(blanks), ' ');
            column += blanks;
            continue;
        }
        out += c;
        // UTF-8 continuation bytes do not advance the column, so a two-byte "ü" counts as one
        // character.
        if (!core::istFolgebyte(c)) ++column;
    }
    return out;
}

}  // namespace

std::string excelClipboardText(std::string_view marked, bool dezimalKomma) {
    // One pass gives the same result as the four replacements in turn: each turns one
    // character into one that no later replacement looks for.
    std::string out(marked);
    // '.' becomes ',' only when dezimalKomma is set; '|' and ';' become tabs; '-' becomes a blank.
    // For example, "1.5|2" with dezimalKomma gives "1,5\t2".
    for (char& c : out) {
        if (c == '.') {
            if (dezimalKomma) c = ',';
        } else if (c == '|' || c == ';') {
            c = '\t';
        } else if (c == '-') {
            c = ' ';
        }
    }
    return out;
}

// The hint is given only outside a recipe, and only for more than 5 components.
bool needsLandscapeHint(bool rezeptur, int16_t kompzahl) { return !rezeptur && kompzahl > 5; }

std::vector<std::string> printLines(std::string_view text) {
    std::vector<std::string> lines;
    core::fuerJedeZeile(text, [&](std::string_view zeile) { lines.push_back(expandTabs(zeile)); });
    // After the last line end there is one more line, empty.
    if (text.empty() || text.back() == '\r' || text.back() == '\n') lines.emplace_back();
    return lines;
}

std::vector<std::vector<std::string>> paginate(std::string_view protText, int copies, int linesPerPage) {
    std::vector<std::vector<std::string>> pages;
    // Zero or negative copies give no pages, so printProtocol then prints nothing.
    if (copies < 1) return pages;
    // Clamping to at least one line keeps the page step below from being 0.
    linesPerPage = std::max(linesPerPage, 1);
    // Each copy starts with PrintTopMarginLines empty lines.
    std::vector<std::string> copy(PrintTopMarginLines);
    const std::vector<std::string> lines = printLines(protText);
    copy.insert(copy.end(), lines.begin(), lines.end());
    for (int n = 0; n < copies; ++n) {
        // Every copy is cut separately, so each copy begins on a new page. For example, a copy of
        // 105 lines at 50 per page gives pages of 50, 50 and 5 lines, and 2 copies give 6 pages.
        for (std::size_t first = 0; first < copy.size(); first += static_cast<std::size_t>(linesPerPage)) {
            const std::size_t last = std::min(copy.size(), first + static_cast<std::size_t>(linesPerPage));
            pages.emplace_back(copy.begin() + static_cast<std::ptrdiff_t>(first),
                               copy.begin() + static_cast<std::ptrdiff_t>(last));
        }
    }
    return pages;
}

std::string protocolFileBytes(std::string_view protText) {
    std::string text(protText);
    // A final CR LF is added before the text is passed to core::toWindows1252.
    text += "\r\n";
    return core::toWindows1252(text);
}

std::string fileNameWithoutFolder(std::string_view path) {
    return std::string(core::dateiTeil(path));
}

platform::FileDialogOptions saveDialogOptions(const std::string& protDatei, const std::string& programmOrdner) {
    platform::FileDialogOptions o;
    o.title = "Protokoll speichern unter ...";
    o.filter = "Text (*.TXT)|*.TXT";
    o.defaultExt = "TXT";
    o.initialDir = programmOrdner;
    o.fileName = protDatei;
    // The dialog asks before replacing a file; the chosen file need not exist yet.
    o.overwritePrompt = true;
    o.pathMustExist = true;
    o.fileMustExist = false;
    return o;
}

platform::Message landscapeHintMessage() {
    return {platform::Icon::Warning, "Hinweis", "Im folgenden Fenster \"Druckereinstellung\" bitte Querformat wählen"};
}

platform::Message nothingMarkedMessage() {
    return platform::verweigert("Noch keine Markierung vorgenommen! (Ziehen mit der Maus)");
}

platform::Message copiedMessage() {
    return {platform::Icon::Information, "in Zwischenablage kopieren",
            "Der markierte Text befindet sich nun Excel-formatiert in der Zwischenablage."};
}

platform::Message saveFailedMessage(const std::string& description) {
    return {platform::Icon::Critical, "Fehler beim Abspeichern des Protokolls", description};
}

platform::Message printFailedMessage(const std::string& description) {
    return {platform::Icon::Critical, "Fehler beim Drucken", description};
}

void printProtocol(std::string_view protText, bool rezeptur, int16_t kompzahl, platform::Platform& platform) {
    // The same flag that shows the hint makes the printer dialog open in landscape.
    const bool hint = needsLandscapeHint(rezeptur, kompzahl);
    if (hint) platform.messageBox(landscapeHintMessage());
    const auto choice = platform.printerDialog(hint);
    if (!choice) return;
    const int linesPerPage = platform.printLinesPerPage(*choice, PrintFont, PrintPoints);
    const auto pages = paginate(protText, choice->copies, linesPerPage);
    // An empty page list ends here quietly, with no message.
    if (pages.empty()) return;
    const std::string error = platform.printPages(*choice, PrintFont, PrintPoints, pages);
    if (!error.empty()) platform.messageBox(printFailedMessage(error));
}

bool SchreibProtFile(std::string_view protText, std::string& protDatei, const std::string& programmOrdner,
                     platform::Platform& platform) {
    // The dialog starts in programmOrdner with the previous file name preset.
    const auto path = platform.saveFileName(saveDialogOptions(protDatei, programmOrdner));
    if (!path) return false;
    // protDatei takes the bare name before writing, so it keeps the new name even if the write
    // then fails.
    protDatei = fileNameWithoutFolder(*path);
    return schreibeProtokoll(*path, protText, platform);
}

bool schreibeProtokoll(const std::string& path, std::string_view protText, platform::Platform& platform) {
    // Written beside the target and renamed over it, so a failure keeps the previous file.
    const std::string error = core::writeFileAtomically(path, protocolFileBytes(protText));
    // On failure the error text is shown in a message box and false is returned.
    if (error.empty()) return true;
    platform.messageBox(saveFailedMessage(error));
    return false;
}

void copyMarkedToClipboard(std::string_view marked, bool dezimalKomma, platform::Platform& platform) {
    platform.clipboardClear();
    // The clipboard has already been cleared, so an empty marking leaves it empty and shows the
    // refusal.
    if (marked.empty()) {
        platform.messageBox(nothingMarkedMessage());
        return;
    }
    const std::string text = excelClipboardText(marked, dezimalKomma);
    platform.clipboardClear();
    platform.clipboardSetText(text);
    // The confirmation is shown only after the clipboard holds the converted text.
    platform.messageBox(copiedMessage());
}

}  // namespace tarvik::protocol
