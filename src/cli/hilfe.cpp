// The help texts and the manual page, both written from the declaration table.
#include <string>

#include "cli/befehle.h"
#include "core/utf8.h"
#include "core/version.h"

namespace tarvik::cli {

namespace {

constexpr std::size_t Breite = 79;        // columns of the help
// Descriptions begin at this column, so a synopsis fits before them if it is at most 21 columns
// long: 2 of indent, the synopsis, and at least 2 blanks of gap.
constexpr std::size_t Beschreibungsspalte = 25;

// Appends `text` wrapped at blanks to Breite columns; the current line stands at column
// `spalte`, every further line begins with `einzug` blanks. Ends with a line end.
void umbrochen(std::string& out, std::string_view text, std::size_t spalte, std::size_t einzug) {
    std::size_t i = 0;
    bool zeilenanfang = true;
    while (i < text.size()) {
        // A word runs to the next blank or to the end of the text; find gives npos there, and min
        // turns that into the text's size.
        const std::size_t ende = std::min(text.find(' ', i), text.size());
        const std::string_view wort = text.substr(i, ende - i);
        // The first word of a line is never moved, so a word wider than Breite overflows the line
        // instead of looping; e.g. at column 75 a 7-column word needs 75+1+7=83 > 79 and starts a
        // new line at `einzug`.
        if (!zeilenanfang && spalte + 1 + core::zeichenZahl(wort) > Breite) {
            out += '\n';
            out.append(einzug, ' ');
            spalte = einzug;
            zeilenanfang = true;
        }
        if (!zeilenanfang) {
            out += ' ';
            ++spalte;
        }
        out += wort;
        // Columns are counted with core::zeichenZahl rather than the byte size of the word.
        spalte += core::zeichenZahl(wort);
        zeilenanfang = false;
        // After the last word `ende` is the size, so `i` becomes size+1 and the loop ends.
        i = ende + 1;
    }
    out += '\n';
}

// "  synopsis   description", the description from column 25 on (below a long synopsis).
void befehlsZeile(std::string& out, std::string_view aufruf, std::string_view hilfe) {
    out += "  ";
    std::size_t spalte = 2 + core::zeichenZahl(aufruf);
    // A 22-column synopsis gives 2+22+2 = 26 > 25: it is wrapped on its own, continuation lines
    // indented by 4, and with spalte 0 the description goes on the next line after 25 blanks.
    if (spalte + 2 > Beschreibungsspalte) {
        umbrochen(out, aufruf, 2, 4);
        spalte = 0;
    } else {
        out += aufruf;
    }
    // Otherwise pads up to column 25; a 21-column synopsis stands at column 23 and gets exactly
    // the two blanks the check above keeps.
    out.append(Beschreibungsspalte - spalte, ' ');
    umbrochen(out, hilfe, Beschreibungsspalte, Beschreibungsspalte);
}

void abschnitt(std::string& out, const Abschnitt& a) {
    out += a.titel;
    out += ": ";
    // The text goes on after "Titel: " on the same line, and its further lines start at the left
    // margin.
    umbrochen(out, a.text, core::zeichenZahl(a.titel) + 2, 0);
}

void exitStatus(std::string& out) {
    out += "Exit-Status:\n";
    for (const ExitStatus& e : ExitStatusListe) {
        // For a one-digit status, "  N  " takes five columns, which matches the 5 given to
        // umbrochen, so wrapped lines align under the meaning.
        out += "  " + std::to_string(e.status) + "  ";
        umbrochen(out, e.bedeutung, 5, 5);
    }
}

void formen(std::string& out, const Befehl& b) {
    for (const Form& f : b.formen) befehlsZeile(out, aufrufZeile(b, f), f.hilfe);
}

// Text for roff: "\" and "-" escaped, a line that would begin with a control character guarded.
std::string roff(std::string_view text) {
    std::string out;
    bool zeilenanfang = true;
    for (char c : text) {
        // roff reads a line starting with '.' or '\'' as a request; the zero-width "\&" in front
        // makes it text.
        if (zeilenanfang && (c == '.' || c == '\'')) out += "\\&";
        // "\e" prints a backslash, and "\-" gives a plain minus sign, so options copied from the
        // page keep ASCII hyphens.
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
        // Only the text's start and the character after a newline count as a line beginning.
        zeilenanfang = c == '\n';
    }
    return out;
}

std::string fett(std::string_view t) { return "\\fB" + roff(t) + "\\fR"; }
std::string kursiv(std::string_view t) { return "\\fI" + roff(t) + "\\fR"; }
// Passed to aufrufZeile so that the manual's usage lines show names in bold and values in italic,
// each ending back in roman.
const Schrift RoffSchrift{fett, kursiv};

}  // namespace

std::string verwendung() {
    std::string out = "Verwendung: tarvik-rechner BEFEHL [ARGUMENTE]\n\nBefehle:\n";
    for (const Befehl& b : befehle()) formen(out, b);
    // The program-wide options are not rows of befehle(), so their lines are added by hand after
    // every command's forms.
    befehlsZeile(out, "BEFEHL " + std::string(HilfeOption), "die Hilfe zu BEFEHL");
    befehlsZeile(out, HilfeOption, "diese Hilfe");
    befehlsZeile(out, VersionOption, "die Version");
    out += '\n';
    abschnitt(out, Zahlen);
    out += '\n';
    abschnitt(out, Einheitennamen);
    out += '\n';
    exitStatus(out);
    return out;
}

std::string befehlsHilfe(const Befehl& b) {
    std::string out = "Verwendung: tarvik-rechner " + std::string(b.name) + " ...\n\n";
    formen(out, b);
    out += '\n';
    // Only the sections this command lists, whereas verwendung always shows Zahlen and
    // Einheitennamen.
    for (const Abschnitt* a : b.abschnitte) {
        abschnitt(out, *a);
        out += '\n';
    }
    exitStatus(out);
    return out;
}

std::string handbuchseite() {
    // No date: the page is the same whenever and wherever it is built.
    std::string out = ".\\\" -*- coding: UTF-8 -*-\n"
                      ".\\\" Written by tarvik-rechner from its declaration of commands.\n"
                      ".TH TARVIK\\-RECHNER 1 \"\" \"tarvik\\-rechner " + roff(core::Version) + "\" \"Benutzerbefehle\"\n";
    out += ".SH BEZEICHNUNG\ntarvik\\-rechner \\- " + roff(Kurzbeschreibung) + "\n";
    out += ".SH ÜBERSICHT\n" + fett("tarvik-rechner") + " " + kursiv("BEFEHL") + " [" + kursiv("ARGUMENTE") + "]\n";
    // ".br" breaks the line, so each form's synopsis stands on a line of its own under the general
    // one.
    for (const Befehl& b : befehle())
        for (const Form& f : b.formen) out += ".br\n" + fett("tarvik-rechner") + " " + aufrufZeile(b, f, RoffSchrift) + "\n";
    out += ".SH BESCHREIBUNG\n" + roff(Beschreibung) + "\n";
    out += ".SH BEFEHLE\n";
    for (const Befehl& b : befehle())
        for (const Form& f : b.formen) out += ".TP\n" + aufrufZeile(b, f, RoffSchrift) + "\n" + roff(f.hilfe) + "\n";
    out += ".TP\n" + kursiv("BEFEHL") + " " + fett(HilfeOption) + "\ndie Hilfe zu " + kursiv("BEFEHL") + "\n";
    out += ".TP\n" + fett(HilfeOption) + "\ndie Hilfe aller Befehle\n";
    out += ".TP\n" + fett(VersionOption) + "\ndie Version\n";
    out += ".SH ZAHLEN\n" + roff(Zahlen.text) + "\n";
    out += ".SH EINHEITENNAMEN\n" + roff(Einheitennamen.text) + "\n";
    out += ".SH EXIT\\-STATUS\n";
    for (const ExitStatus& e : ExitStatusListe)
        out += ".TP\n.B " + std::to_string(e.status) + "\n" + roff(e.bedeutung) + "\n";
    // ".nf" turns filling off so the transcript keeps its line breaks; ".fi" follows directly, so
    // Beispiele has to end with a line end.
    out += ".SH BEISPIELE\n.nf\n" + roff(Beispiele) + ".fi\n";
    out += ".SH SIEHE AUCH\n.BR tarvik (1)\n";
    return out;
}

}  // namespace tarvik::cli
