// Everything outside the program: message boxes, file and printer dialogs, printing, clipboard,
// today's date, the program folder, the user's data and settings folders, the locale's number
// text and ending the process.
// QtPlatform implements it for the desktop; window tests use a FakePlatform that records calls.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvik::platform {

// Texts of every front end's windows. The title of a refused calculation's message box, shown
// with the stop icon:
inline constexpr std::string_view AusfuehrungNichtMoeglich = "Ausführung nicht möglich";
// Each tool window's close button, which Esc clicks:
inline constexpr std::string_view CloseCaption = "Schließen <Esc>";

// Message box icons. Critical is the stop sign of refusals and file errors.
enum class Icon { None, Information, Warning, Critical };

struct Message {
    Icon icon = Icon::None;
    std::string title;
    std::string text;  // lines separated by CR LF or LF
};

// A refusal: the stop icon and the title AusfuehrungNichtMoeglich.
inline Message verweigert(std::string text) {
    return {Icon::Critical, std::string(AusfuehrungNichtMoeglich), std::move(text)};
}

struct FileDialogOptions {
    std::string title;
    std::string filter;        // "Beschreibung (*.EXT)|*.EXT"
    std::string defaultExt;    // appended when the user types a name without extension ("TVK")
    std::string initialDir;    // start folder
    std::string fileName;      // preset file name (may be a full path)
    bool overwritePrompt = false;
    bool pathMustExist = true;
    bool fileMustExist = false;
};

struct Datum {
    int tag = 1;
    int monat = 1;
    int jahr = 2000;
};

struct PrinterChoice {
    int copies = 1;
    bool landscape = false;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Modal message box with one OK button.
    virtual void messageBox(const Message& message) = 0;

    // File dialogs: the chosen full path, or nothing when cancelled.
    virtual std::optional<std::string> saveFileName(const FileDialogOptions& options) = 0;
    virtual std::optional<std::string> openFileName(const FileDialogOptions& options) = 0;

    // Printer dialog (printer, copies, orientation; collate ticked): nothing when cancelled.
    virtual std::optional<PrinterChoice> printerDialog(bool landscape) = 0;
    // Lines that fit on one page of the chosen printer in the given fixed-pitch font.
    virtual int printLinesPerPage(const PrinterChoice& choice, const std::string& font, int points) = 0;
    // Prints the pages (each a list of lines, cut at the right edge); "" on success,
    // otherwise the platform's description of the failure.
    virtual std::string printPages(const PrinterChoice& choice, const std::string& font, int points,
                                   const std::vector<std::vector<std::string>>& pages) = 0;

    virtual void clipboardClear() = 0;
    virtual void clipboardSetText(const std::string& text) = 0;

    virtual Datum today() = 0;
    // The folder of the program file, without trailing separator.
    virtual std::string programFolder() = 0;
    // The folder for this user's own files of the program, created when missing, without trailing
    // separator; "" when the platform has none or it cannot be created.
    virtual std::string userDataFolder() = 0;
    // The folder for this user's settings of the program (the windows' last inputs), created
    // when missing, without trailing separator; "" when the platform keeps no settings.
    virtual std::string userConfigFolder() = 0;
    // The number as the user's locale writes it for display ("0,75" in German).
    virtual std::string localeNumberText(double value) = 0;
    // Ends the program at once: no further events, no close handlers of other windows.
    virtual void endProgram() = 0;
};

}  // namespace tarvik::platform
