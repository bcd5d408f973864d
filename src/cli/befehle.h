// The one declaration of tarvik-rechner's command line: every command with its forms, options,
// arguments and help. The parser, --help, the manual page and the bash completion are all made
// from it, so none of them can say something the others do not.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvik::cli {

using Args = std::vector<std::string>;

// What an argument is: how the parser tells the forms of a command apart by their shape, and
// what the completion offers for it.
enum class Art : std::uint8_t {
    Text,           // anything (FORMEL, VORGABE of a session): nothing to offer
    Zahl,           // one number (WERT, MOLMASSE, DICHTE, VORGABE, V): nothing to offer
    Groesse,        // Q: a quantity 1..34, begins with a digit
    Einheitnummer,  // S: a unit number of the Q before it, begins with a digit
    WertEinheit,    // "WERT EINHEIT": a unit name after the value; never "-" or a number alone
    Einheit,        // a unit name
    Wort,           // a search word: the unit names and their words
    Modus,          // M: a mixture mode 1..5, begins with a digit
    Datei,          // a file name
    Strich,         // exactly "-": values from standard input
    Unterbefehl,    // exactly the argument's name: a sub-command word ("ansetzen")
};

struct Argument {
    std::string_view name;  // as the usage writes it: "Q", "\"WERT EINHEIT\""
    Art art;
};

struct Option {
    std::string_view name;  // "--groesse"
    std::vector<Argument> werte;
    bool mehrfach = false;  // may stand more than once (--stoff)
};

// The rows of the table, named for what they declare.
Option schalter(std::string_view name);                                 // no value: --anteile
Option option(std::string_view name, std::vector<Argument> werte);      // once, with its values
Option mehrfachOption(std::string_view name, std::vector<Argument> werte);  // may repeat

// An option a form takes. It points at the command's declaration, so a form cannot name an
// option the command lacks by a misspelling; the table's test checks the command lists it.
struct FormOption {
    const Option* option;
    bool pflicht;
};
FormOption pflicht(const Option& o);
FormOption wahlweise(const Option& o);

// The positional arguments of a form: of `argumente` the first `mindestens` are required; with
// `wiederholt` the last one may repeat.
struct Positionen {
    std::vector<Argument> argumente;
    std::size_t mindestens = 0;
    bool wiederholt = false;
};
Positionen keineArgumente();
Positionen argumente(std::vector<Argument> alle);                          // each required
Positionen argumente(std::vector<Argument> pflicht, std::vector<Argument> wahlweise);
Positionen beliebigViele(Argument a);                                      // none or more
Positionen einOderMehr(Argument a);

struct Aufruf;
using Ausfuehrung = int (*)(const Aufruf&);

// One way to call a command: its options in the order of the usage line, then its positional
// arguments, of which `mindestens` are required; with `wiederholt` the last one may repeat.
// `run` does it and returns the exit status.
struct Form {
    Ausfuehrung run;
    std::vector<FormOption> optionen;
    std::vector<Argument> positionen;
    std::size_t mindestens = 0;
    bool wiederholt = false;
    std::string_view hilfe;
};
Form form(Ausfuehrung run, std::vector<FormOption> optionen, Positionen positionen, std::string_view hilfe);

// A section of the help and the manual page that is no command.
struct Abschnitt {
    std::string_view titel;
    std::string_view text;
};

struct Befehl {
    std::string_view name;
    std::vector<const Option*> optionen;
    std::vector<Form> formen;
    std::vector<const Abschnitt*> abschnitte;  // what its help explains besides (Zahlen, Einheitennamen)
};

// A call as the parser read it: the form it fits, the options in the order given (each with
// its values) and the positional arguments.
struct Aufruf {
    const Befehl* befehl = nullptr;
    std::size_t form = 0;
    std::vector<std::pair<std::string_view, std::vector<std::string>>> optionen;
    std::vector<std::string> positionen;

    bool hat(std::string_view option) const;
    // The values of the first `option` given, or nullptr.
    const std::vector<std::string>* werte(std::string_view option) const;
};

struct ExitStatus {
    int status;
    std::string_view bedeutung;
};

const std::vector<Befehl>& befehle();
const Befehl* findeBefehl(std::string_view name);
const Option* findeOption(const Befehl& befehl, std::string_view name);

extern const Abschnitt Zahlen;
extern const Abschnitt Einheitennamen;
extern const std::vector<ExitStatus> ExitStatusListe;
// The manual page's own parts: the summary after the name, the description, the examples
// (a transcript: "$ command", then what it prints).
extern const std::string_view Kurzbeschreibung;
extern const std::string_view Beschreibung;
extern const std::string_view Beispiele;

// The options every command takes and the program's own (for the help, the manual page and
// the completion; the parser of main() handles them).
inline constexpr std::string_view HilfeOption = "--help";
inline constexpr std::string_view VersionOption = "--version";

// "--x": two dashes and a letter, what a number text ("--5") never is.
bool siehtAusWieOption(std::string_view a);
// Whether `a` has the shape an argument of kind `art` needs to tell a form apart.
bool passtZurArt(std::string_view a, Art art);
// The same for one argument of a form: a sub-command word must be its name.
bool passtZumArgument(std::string_view a, const Argument& argument);
// Whether `form` takes `option`.
bool formErlaubt(const Form& form, std::string_view option);

// Reads the arguments after the command's name into `aufruf`; the German reason (without the
// program's prefix) when they fit no form: an unknown option, a missing value, an option given
// twice, or arguments no form takes.
std::optional<std::string> liesAufruf(const Befehl& befehl, const Args& args, Aufruf& aufruf);

// How a usage line marks what is typed as it stands (names) and what stands for a value.
struct Schrift {
    std::string (*fett)(std::string_view);
    std::string (*kursiv)(std::string_view);
};
extern const Schrift SchlichteSchrift;  // plain text, for the help

// The usage line of a form after the program's name: "umrechnen [--groesse Q] - EINHEIT ZIELEINHEIT".
std::string aufrufZeile(const Befehl& befehl, const Form& form, const Schrift& schrift = SchlichteSchrift);

// The help of all commands, and of one.
std::string verwendung();
std::string befehlsHilfe(const Befehl& befehl);
// The manual page tarvik-rechner(1) in roff, UTF-8.
std::string handbuchseite();

// What bash's completion asks for: `wortgrenzen` is COMP_WORDBREAKS, `zeile` the command line
// up to the cursor. The first line says what to complete ("namen", or "dateien" with the file
// name typed so far in the second line); then one reply per line, written to replace the word
// readline completes (quoted as the line quotes it).
std::string vervollstaendige(std::string_view wortgrenzen, std::string_view zeile);

}  // namespace tarvik::cli
