// Session files: the mixture state, the selected quantity and the molar mass formula as a
// line-oriented text file (Windows-1252, CR LF), written at every exit and on request.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "shell/programstate.h"

namespace tarvik::shell {

inline constexpr std::string_view SpeichernFehlerTitel = "Fehler beim Abspeichern der Sitzungs-Datei";
inline constexpr std::string_view LadenFehlerTitel = "Fehler bei Laden Projektfile";

// Limits of a session file read from outside. A real session is a few hundred bytes; the
// largest the program writes (seven texts of the longest length) stays below 256 KiB.
inline constexpr std::size_t MaxSitzungsGroesse = std::size_t{256} * 1024;  // bytes
// The most characters a text field of the windows holds; a longer formula would be cut there.
inline constexpr std::size_t MaxTextLaenge = 32767;
// Such a text in its two double quotes.
inline constexpr std::size_t MaxZeilenLaenge = MaxTextLaenge + 2;

// Numbers of lines 2-5: sign position (blank or "-"), up to 15 significant digits, one blank.
std::string printZahl(double value);
// Numbers from line 7 on: up to 7 significant digits, no blanks ("0", "46.06844", "1E-05").
std::string writeZahl(float value);

// The file text (UTF-8, CR LF) for the state, dated `heute`. An empty MolFormel is written as a
// single blank; the state is only read.
std::string sitzungText(const ProgramState& state, const platform::Datum& heute);

// What saving does to the state besides writing it: an empty MolFormel becomes the single blank
// the file holds, so the calculator window shows what a reload would give.
void nachSpeichern(ProgramState& state);

// What a session file holds, read and checked completely before anything is stored.
struct Sitzung {
    int16_t Kompzahl = 2;
    double Probevolumen = 100.0;
    bool ProzentModus = true;
    int16_t KonzModus = 0;
    mixture::KompArray<std::string> Formel{};
    mixture::KompArray<float> Molmasse{};
    mixture::KompArray<float> Dichte{};
    int16_t AktGroesse = 1;
    std::string MolFormel;
};

struct LeseFehler {
    int zeile = 0;             // 1-based line of the failure
    std::string beschreibung;  // German, names the line
};

// Reads a session file's bytes (Windows-1252; lines end at CR LF, LF or a lone CR): the whole
// session, or the first problem found (more than MaxSitzungsGroesse bytes, a line over
// MaxZeilenLaenge, early end, a field that is not a number, a text over MaxTextLaenge or with a
// control character, a count, mode or quantity out of range). Messages quote at most a short, escaped piece of a field.
std::optional<Sitzung> leseSitzung(std::string_view bytes, LeseFehler& fehler);

// Reads and checks the session file `fil`: only a regular file of at most MaxSitzungsGroesse
// (a FIFO, device or folder is refused before anything is read). Nothing and a German
// description in `fehler` on failure.
std::optional<Sitzung> ladeSitzung(const std::string& fil, std::string& fehler);

// Stores a read session into the program state (components above its count keep their values).
void uebernimmSitzung(const Sitzung& sitzung, ProgramState& state);

// Writes the state to `fil` (after nachSpeichern); a failure is shown as an error message.
// Returns true on success.
bool SaveProject(ProgramState& state, platform::Platform& platform, const std::string& fil);

// Writes the protocol text to LetztesProtokoll (beside the last session) as the protocol file
// holds it, so a slip of Esc does not lose the day's results; called at every exit. A failure
// is shown with the protocol's save error message. Returns true on success.
bool SchreibLetztesProtokoll(const ProgramState& state, platform::Platform& platform);

// Reads `fil` and, only when the whole file is sound, stores it into the state and returns the
// loaded mode (0..5) so the caller can reopen the mixture window. A failure shows the load error
// message and changes nothing.
std::optional<int16_t> LoadProject(ProgramState& state, platform::Platform& platform, const std::string& fil);
// The same for a session file's bytes that came from elsewhere (the web page's file picker).
std::optional<int16_t> LoadProjectBytes(ProgramState& state, platform::Platform& platform, std::string_view bytes);

// The session dialogs: on a confirmed choice ProjektDatei and ProjektPfad are updated and the
// chosen path returned (with ".TVK" appended to a name without extension); nothing on cancel.
std::optional<std::string> SelectForSaveProject(ProgramState& state, platform::Platform& platform);
std::optional<std::string> SelectForLoadProject(ProgramState& state, platform::Platform& platform);

// A session file named outside the dialogs (the program's argument, a file dropped on the main
// window) becomes the dialogs' file and folder, as when it is chosen in the open dialog; its
// name stays as given. Returns the path to load.
std::string SitzungsdateiGewaehlt(ProgramState& state, const std::string& path);

}  // namespace tarvik::shell
