// Session file writing and reading.
#include "shell/sitzung.h"

#include <cmath>
#include <vector>

#include "core/datei.h"
#include "core/utf8.h"
#include "core/zeilen.h"
#include "core/zahltext.h"
#include "core/zitat.h"
#include "mixture/maske.h"
#include "mixture/modi.h"
#include "protocol/druckblatt.h"
#include "protocol/protokoll.h"
#include "units/groessen.h"

namespace tarvik::shell {

namespace {

constexpr std::string_view Ueberlauf = "1E+999";  // reads back as infinity
constexpr const char* MaxFeldzahlText = "3.402823E+38";  // the largest 32-bit float, as a field shows it

// Removes only the zero in front of the decimal point: "0.5" becomes ".5" and "-0.5" becomes
// "-.5". A lone "0" or "10.5" stays as it is, because the checks need a character after the zero
// and the zero must come first.
std::string withoutLeadingZero(std::string s) {
    // ".5" and "-.5", as the program writes numbers everywhere else.
    if (s.size() > 1 && s[0] == '0' && s[1] == '.') s.erase(0, 1);
    else if (s.size() > 2 && s[0] == '-' && s[1] == '0' && s[2] == '.') s.erase(1, 1);
    return s;
}

// A text field: characters as they are. A comma would end the field and leading blanks would
// be skipped, so such a text goes in double quotes; a double quote (which could never close
// right) becomes an apostrophe, a line break a blank.
std::string textFeld(const std::string& text) {
    std::string t = text;
    for (char& c : t) {
        if (c == '"') c = '\'';
        if (c == '\r' || c == '\n') c = ' ';  // a line break would end the field
    }
    // Quotes are added only for a comma or a leading blank or tab. Trailing blanks stay unquoted,
    // because an unquoted field is read up to the comma or the line end with its trailing blanks
    // kept.
    if (t.find(',') != std::string::npos || (!t.empty() && (t[0] == ' ' || t[0] == '\t'))) return '"' + t + '"';
    return t;
}

// Reads fields one after the other: a field ends at a comma or at the end of its line.
class FeldLeser {
public:
    // Lines end at CR LF, LF or a lone CR; `text` must outlive the reader.
    explicit FeldLeser(std::string_view text) {
        // The reader holds views into `text`, one per line, and walks them with line_ and col_.
        core::fuerJedeZeile(text, [&](std::string_view zeile) { lines_.push_back(zeile); });
    }

    // Drops whatever is left of the current line, even if col_ is mid-line. It returns false only
    // when no line is left.
    bool zeileUeberspringen() {
        if (line_ >= lines_.size()) return false;
        ++line_;
        col_ = 0;
        return true;
    }

    // This is 1-based for messages. Reading a field that ends its line already moves line_ on, so
    // callers take zeile() before they read the field.
    int zeile() const { return static_cast<int>(line_) + 1; }
    bool amEnde() const { return line_ >= lines_.size(); }

    // Precondition: not amEnde(), since lines_[line_] is indexed unchecked. Leading blanks are
    // skipped. An unquoted value keeps its inner and trailing blanks.
    std::string text() {
        std::string_view l = lines_[line_];
        skipBlanks(l);
        std::string value;
        if (col_ < l.size() && l[col_] == '"') {
            const std::size_t close = l.find('"', col_ + 1);
            const std::size_t stop = close == std::string_view::npos ? l.size() : close;
            value = std::string(l.substr(col_ + 1, stop - col_ - 1));
            // A missing closing quote makes the field run to the line end. Any characters between
            // the closing quote and the next comma are dropped.
            col_ = stop == l.size() ? stop : stop + 1;
            const std::size_t comma = l.find(',', col_);
            col_ = comma == std::string_view::npos ? l.size() : comma;
        } else {
            const std::size_t comma = l.find(',', col_);
            const std::size_t stop = comma == std::string_view::npos ? l.size() : comma;
            value = std::string(l.substr(col_, stop - col_));
            col_ = stop;
        }
        endField(l);
        return value;
    }

    // The raw number text of the next field ("" for an empty field).
    std::string zahlText() {
        std::string_view l = lines_[line_];
        skipBlanks(l);
        std::size_t stop = col_;
        while (stop < l.size() && l[stop] != ' ' && l[stop] != '\t' && l[stop] != ',') ++stop;
        std::string value(l.substr(col_, stop - col_));
        col_ = stop;
        skipBlanks(l);
        endField(l);
        return value;
    }

private:
    void skipBlanks(std::string_view l) {
        while (col_ < l.size() && (l[col_] == ' ' || l[col_] == '\t')) ++col_;
    }
    // A comma is consumed and the next field starts on the same line. At the line end the reader
    // moves to the next line. Otherwise col_ stays where it is.
    void endField(std::string_view l) {
        if (col_ < l.size() && l[col_] == ',') {
            ++col_;
            return;
        }
        if (col_ >= l.size()) {
            ++line_;
            col_ = 0;
        }
    }

    std::vector<std::string_view> lines_;
    std::size_t line_ = 0;
    std::size_t col_ = 0;
};

class SitzungLeser {
public:
    SitzungLeser(std::string_view text, LeseFehler& fehler) : leser_(text), fehler_(fehler) {}

    // The date line is only skipped; its content is never checked. It fails only when the text has
    // no line at all.
    bool datumzeile() {
        if (!leser_.zeileUeberspringen()) return fail(1, "Die Datei ist leer.");
        return true;
    }

    bool text(std::string& out, const std::string& was) {
        // Running out of lines is an early end. This reports the line the missing field would have
        // been on.
        if (leser_.amEnde()) return fruehesEnde(was);
        const int zeile = leser_.zeile();
        out = leser_.text();
        // Characters, not UTF-8 bytes: each came from one byte of the file.
        if (core::zeichenZahl(out) > MaxTextLaenge)
            return failIn(zeile, was + " ist länger als " + std::to_string(MaxTextLaenge) + " Zeichen.");
        // No field of a window can hold a control character; one in the file would reach the
        // fields, the protocol and a terminal raw.
        if (core::hatSteuerzeichen(out)) return failIn(zeile, core::steuerzeichenMeldung(out, was));
        return true;
    }

    bool zahl(double& out, const std::string& was) {
        if (leser_.amEnde()) return fruehesEnde(was);
        const int zeile = leser_.zeile();
        const std::string t = leser_.zahlText();
        // An empty field, such as a line with only blanks, reads as 0, not as an error.
        if (t.empty()) {
            out = 0.0;
            return true;
        }
        if (!core::istZahlForm(t, false, true))
            return failIn(zeile, "\u201E" + core::kurzZitat(t) + "\u201C ist keine Zahl (erwartet: " + was + ").");
        out = core::leadingNumberValue(t);
        return true;
    }

    // A number that a field of the window shows: within the 32-bit range, since a field would
    // show "Überlauf" and read that back as 0.
    bool feldzahl(double& out, const std::string& was) {
        // The line is taken first because zahl may advance to the next line. A finite double can
        // still overflow float: 1E+39 turns to infinity in toSingle and is refused.
        const int zeile = leser_.zeile();
        if (!zahl(out, was)) return false;
        if (std::isfinite(core::toSingle(out))) return true;
        return failIn(zeile, was + " liegt außerhalb des Bereichs von -" + MaxFeldzahlText + " bis " +
                                 MaxFeldzahlText + ".");
    }

    bool ganzzahl(int16_t& out, const std::string& was, int von, int bis) {
        const int zeile = leser_.zeile();
        double v = 0.0;
        if (!zahl(v, was)) return false;
        // The negated form also refuses NaN, since every comparison with NaN is false. With von =
        // 2, a value of 1 fails the range check and 2.5 fails the floor check. For a non-negative
        // value, the first character of its text in the message is dropped.
        if (!(v >= von && v <= bis) || v != std::floor(v))
            return failIn(zeile, was + " muss eine ganze Zahl von " + std::to_string(von) + " bis " +
                                     std::to_string(bis) + " sein (gelesen: " +
                                     core::blankSignedText(core::toSingle(v)).substr(v < 0 ? 0 : 1) + ").");
        out = static_cast<int16_t>(v);
        return true;
    }

private:
    bool fruehesEnde(const std::string& was) {
        return fail(leser_.zeile(), "Die Datei endet vorzeitig vor Zeile " + std::to_string(leser_.zeile()) +
                                        " (erwartet: " + was + ").");
    }
    // A problem within line `zeile`: the text follows "Zeile N: ".
    bool failIn(int zeile, const std::string& text) {
        return fail(zeile, "Zeile " + std::to_string(zeile) + ": " + text);
    }
    // This always returns false, so every check can end with `return fail(...)`.
    bool fail(int zeile, std::string text) {
        fehler_.zeile = zeile;
        fehler_.beschreibung = std::move(text);
        return false;
    }

    FeldLeser leser_;
    LeseFehler& fehler_;
};

// The dialogs start in the folder and file name of the last session chosen or loaded.
platform::FileDialogOptions sitzungsDialog(const ProgramState& state, const char* titel) {
    platform::FileDialogOptions o;
    o.title = titel;
    o.filter = "Tarvik-Projektfile (*.TVK)|*.TVK";
    o.defaultExt = "TVK";
    o.initialDir = state.shell.ProjektPfad;
    o.fileName = state.shell.ProjektDatei;
    o.pathMustExist = true;
    return o;
}

void merkeDatei(ProgramState& state, const std::string& path) {
    state.shell.ProjektDatei = path;
    state.shell.ProjektPfad = std::string(core::ordnerTeil(path));
}

// A cancel or empty path leaves the state unchanged. Only the file part is searched for a dot, so
// a dot in a folder name still gets ".TVK" appended.
std::optional<std::string> gewaehlt(ProgramState& state, std::optional<std::string> path) {
    if (!path || path->empty()) return std::nullopt;
    if (core::dateiTeil(*path).find('.') == std::string_view::npos) *path += ".TVK";
    merkeDatei(state, *path);
    return path;
}

}  // namespace

// NaN and zero both give " 0 ". Otherwise 0.25 gives " .25 " and -2 gives "-2 ". A lowercase
// exponent letter is written as "E".
std::string printZahl(double value) {
    if (std::isnan(value)) return " 0 ";
    if (std::isinf(value)) return (value < 0 ? "-" : " ") + std::string(Ueberlauf) + " ";
    if (value == 0.0) return " 0 ";
    std::string s = withoutLeadingZero(core::allgemeinText(value, 15));
    for (char& c : s)
        if (c == 'e') c = 'E';
    return (value < 0 ? "" : " ") + s + " ";
}

// Non-negative values lose the leading blank that blankSignedText puts in the sign position;
// negative ones keep their "-".
std::string writeZahl(float value) {
    if (std::isnan(value)) return "0";
    if (std::isinf(value)) return (value < 0 ? "-" : "") + std::string(Ueberlauf);
    const std::string t = core::blankSignedText(value);
    return t[0] == ' ' ? t.substr(1) : t;
}

// The layout is: the date, then count, sample volume, percent flag and mode, then seven lines per
// component, then the quantity and the calculator formula. For two components that is 5 + 14 + 2 =
// 21 lines. The loop also stops at MaxKomponenten.
std::string sitzungText(const ProgramState& state, const platform::Datum& heute) {
    const mixture::MixtureState& m = state.mixture;
    const std::string crlf = "\r\n";
    std::string s = protocol::datumText(heute) + crlf;
    s += printZahl(m.Kompzahl) + crlf;
    s += printZahl(m.Probevolumen) + crlf;
    // The reader treats only exactly -1 as the percent option, so 0 stands for off.
    s += printZahl(m.ProzentModus ? -1 : 0) + crlf;
    s += printZahl(m.KonzModus) + crlf;
    for (int i = 1; i <= m.Kompzahl && i <= mixture::MaxKomponenten; ++i) {
        const auto k = static_cast<std::size_t>(i);
        s += textFeld(m.Formel[k]) + crlf;
        s += writeZahl(m.Molmasse[k]) + crlf;
        s += writeZahl(m.Dichte[k]) + crlf;
        // Each component gets four reserved lines; they are always written as "0" and skipped on
        // reading.
        for (int r = 0; r < 4; ++r) s += "0" + crlf;
    }
    s += writeZahl(state.units.AktGroesse) + crlf;
    // An empty formula is written as a single blank: an empty line would read as a missing field.
    const std::string& molFormel = state.molcalc.MolFormel;
    s += (molFormel.empty() || molFormel == " " ? std::string(" ") : textFeld(molFormel)) + crlf;
    return s;
}

void nachSpeichern(ProgramState& state) {
    if (state.molcalc.MolFormel.empty()) state.molcalc.MolFormel = " ";
}

namespace {

// The file's size and every line's length, checked on the bytes before anything is converted.
bool grenzenEingehalten(std::string_view bytes, LeseFehler& fehler) {
    // Both limits are checked on the raw bytes, before the Windows-1252 conversion can make the
    // text longer.
    if (bytes.size() > MaxSitzungsGroesse) {
        fehler = {1, "Die Datei ist größer als " + std::to_string(MaxSitzungsGroesse) +
                         " Bytes und damit keine Sitzungsdatei."};
        return false;
    }
    int zeile = 0;
    bool gut = true;
    // The walk goes on after the first long line, but `gut` keeps the first one as the reported
    // error.
    core::fuerJedeZeile(bytes, [&](std::string_view z) {
        ++zeile;
        if (gut && z.size() > MaxZeilenLaenge) {
            fehler = {zeile, "Zeile " + std::to_string(zeile) + " ist länger als " + std::to_string(MaxZeilenLaenge) +
                                 " Zeichen und damit keine Zeile einer Sitzungsdatei."};
            gut = false;
        }
    });
    return gut;
}

}  // namespace

std::optional<Sitzung> leseSitzung(std::string_view bytes, LeseFehler& fehler) {
    if (!grenzenEingehalten(bytes, fehler)) return std::nullopt;
    const std::string text = core::fromWindows1252(bytes);
    SitzungLeser r(text, fehler);
    Sitzung s;
    double v = 0.0;
    if (!r.datumzeile()) return std::nullopt;
    // The count is range-checked here, before the component loop uses it as a bound.
    if (!r.ganzzahl(s.Kompzahl, "die Anzahl der Komponenten", 2, mixture::MaxKomponenten)) return std::nullopt;
    if (!r.feldzahl(s.Probevolumen, "das Probevolumen")) return std::nullopt;
    if (!r.zahl(v, "die Prozent-Option")) return std::nullopt;
    // Any value other than -1, including an empty field (read as 0), turns the percent option off.
    s.ProzentModus = v == -1.0;
    if (!r.ganzzahl(s.KonzModus, "der Mischungsmodus", 0, mixture::ModusZahl)) return std::nullopt;
    for (int i = 1; i <= s.Kompzahl; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::string n = " der Komponente " + std::to_string(i);
        if (!r.text(s.Formel[k], mixture::formelFeldName(i))) return std::nullopt;
        if (!r.zahl(v, "die Molmasse" + n)) return std::nullopt;
        s.Molmasse[k] = core::toSingle(v);
        if (!r.zahl(v, "die Dichte" + n)) return std::nullopt;
        s.Dichte[k] = core::toSingle(v);
        // The reserved values are discarded, but each must still be a number or empty.
        for (int reserve = 0; reserve < 4; ++reserve)
            if (!r.zahl(v, "ein reservierter Wert" + n)) return std::nullopt;
    }
    if (!r.ganzzahl(s.AktGroesse, "die Größe der Einheitenumrechnung", 1, units::QuantityCount)) return std::nullopt;
    if (!r.text(s.MolFormel, "die Formel des Molmasse-Rechners")) return std::nullopt;
    // The single blank that stands for an empty formula reads back as empty.
    const std::size_t first = s.MolFormel.find_first_not_of(' ');
    if (first == std::string::npos) s.MolFormel.clear();
    return s;
}

void uebernimmSitzung(const Sitzung& s, ProgramState& state) {
    mixture::MixtureState& m = state.mixture;
    // This is called only with a session that leseSitzung accepted as a whole, so the state is
    // never half-updated from a broken file.
    m.Kompzahl = s.Kompzahl;
    m.Probevolumen = s.Probevolumen;
    m.ProzentModus = s.ProzentModus;
    m.KonzModus = s.KonzModus;
    // Only components 1..Kompzahl are copied; entries above the count keep their earlier values.
    for (int i = 1; i <= s.Kompzahl; ++i) {
        const auto k = static_cast<std::size_t>(i);
        m.Formel[k] = s.Formel[k];
        m.Molmasse[k] = s.Molmasse[k];
        m.Dichte[k] = s.Dichte[k];
    }
    state.units.AktGroesse = s.AktGroesse;
    state.molcalc.MolFormel = s.MolFormel;
}

bool SaveProject(ProgramState& state, platform::Platform& platform, const std::string& fil) {
    std::string error;
    // A count outside 1..MaxKomponenten is not written at all, and the message is shown instead.
    if (state.mixture.Kompzahl < 1 || state.mixture.Kompzahl > mixture::MaxKomponenten) {
        error = "Mehr als " + std::to_string(mixture::MaxKomponenten) + " Komponenten können nicht gespeichert werden.";
    } else {
        // This runs before the text is built, so the state's formula already matches what the file
        // holds.
        nachSpeichern(state);
        // An empty returned text means success; any other text is shown as the error.
        error = core::writeFileAtomically(fil, core::toWindows1252(sitzungText(state, platform.today())));
    }
    if (error.empty()) return true;
    platform.messageBox({platform::Icon::Critical, std::string(SpeichernFehlerTitel), error});
    return false;
}

bool SchreibLetztesProtokoll(const ProgramState& state, platform::Platform& platform) {
    return protocol::schreibeProtokoll(state.shell.LetztesProtokoll, state.protocol.ProtText, platform);
}

std::optional<Sitzung> ladeSitzung(const std::string& fil, std::string& fehler) {
    // The read itself is limited to MaxSitzungsGroesse, and leseSitzung checks the size again on
    // the bytes.
    const std::optional<std::string> bytes = core::readWholeFile(fil, fehler, MaxSitzungsGroesse);
    if (!bytes) return std::nullopt;
    LeseFehler lesefehler;
    std::optional<Sitzung> sitzung = leseSitzung(*bytes, lesefehler);
    // Only the description is passed on; the line number is dropped, since the message already
    // names it.
    if (!sitzung) fehler = lesefehler.beschreibung;
    return sitzung;
}

namespace {

std::optional<int16_t> uebernimmOderMelde(const std::optional<Sitzung>& sitzung, const std::string& error,
                                          ProgramState& state, platform::Platform& platform) {
    if (!sitzung) {
        platform.messageBox({platform::Icon::None, std::string(LadenFehlerTitel), error});
        return std::nullopt;
    }
    uebernimmSitzung(*sitzung, state);
    // The loaded mode is returned so the caller can reopen the mixture window in it.
    return sitzung->KonzModus;
}

}  // namespace

std::optional<int16_t> LoadProject(ProgramState& state, platform::Platform& platform, const std::string& fil) {
    std::string error;
    const std::optional<Sitzung> sitzung = ladeSitzung(fil, error);
    return uebernimmOderMelde(sitzung, error, state, platform);
}

std::optional<int16_t> LoadProjectBytes(ProgramState& state, platform::Platform& platform, std::string_view bytes) {
    LeseFehler lesefehler;
    const std::optional<Sitzung> sitzung = leseSitzung(bytes, lesefehler);
    return uebernimmOderMelde(sitzung, lesefehler.beschreibung, state, platform);
}

std::optional<std::string> SelectForSaveProject(ProgramState& state, platform::Platform& platform) {
    platform::FileDialogOptions o = sitzungsDialog(state, "Projekt speichern unter ...");
    // Only the save dialog asks before overwriting an existing file.
    o.overwritePrompt = true;
    return gewaehlt(state, platform.saveFileName(o));
}

std::optional<std::string> SelectForLoadProject(ProgramState& state, platform::Platform& platform) {
    platform::FileDialogOptions o = sitzungsDialog(state, "Projekt laden");
    o.fileMustExist = false;
    return gewaehlt(state, platform.openFileName(o));
}

std::string SitzungsdateiGewaehlt(ProgramState& state, const std::string& path) {
    // Unlike the dialogs, no ".TVK" is appended; the path is remembered and returned exactly as
    // given.
    merkeDatei(state, path);
    return path;
}

}  // namespace tarvik::shell
