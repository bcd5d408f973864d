// Walks tarvik-rechner's declaration table: each form's options are its command's, each declared
// option is taken by some form, each form is what the parser chooses for a call written to it,
// and the help, the manual page and the completion are made for every command. Planted faulty
// commands show the walk finds what it looks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/befehle.h"

using namespace tarvik::cli;

namespace {

// A value of the kind each argument takes, as a person would type it.
std::string beispiel(const Argument& a) {
    // Each kind gets one fixed sample that the parser should accept for it; a sub-command word is
    // written as its own name, since such a word is only matched literally.
    switch (a.art) {
        case Art::Text: return "H2O";
        case Art::Zahl: case Art::Groesse: case Art::Einheitnummer: case Art::Modus: return "1";
        case Art::WertEinheit: return "1 km";
        case Art::Einheit: return "m";
        case Art::Wort: return "zoll";
        case Art::Datei: return "a.tvk";
        case Art::Strich: return "-";
        case Art::Unterbefehl: return std::string(a.name);
    }
    // Reached only for an Art outside the cases above; the call then carries an empty argument in
    // that place.
    return "";
}

// Writes the option's name, then one sample per value it takes: EinsNochmal ("--eins" with one
// Zahl) gives "--eins", "1".
void optionSchreiben(Args& args, const Option& o) {
    args.emplace_back(o.name);
    for (const Argument& w : o.werte) args.push_back(beispiel(w));
}

// The shortest call of a form (its required options and arguments) or the longest (every
// option, a repeatable one twice, every argument, a repeating last one twice).
Args aufrufFuer(const Form& f, bool voll) {
    Args args;
    for (const FormOption& fo : f.optionen) {
        // In the short call an optional option is left out altogether.
        if (!fo.pflicht && !voll) continue;
        optionSchreiben(args, *fo.option);
        // Writing a repeatable option twice checks that the parser takes the repetition and still
        // picks this form.
        if (voll && fo.option->mehrfach) optionSchreiben(args, *fo.option);
    }
    // Short calls stop at the required count, so a form with positions {Text, Text} and mindestens
    // 1 gives just "H2O"; this needs mindestens <= positionen.size(), which fehler checks before
    // it builds any call.
    const std::size_t n = voll ? f.positionen.size() : f.mindestens;
    for (std::size_t i = 0; i < n; ++i) args.push_back(beispiel(f.positionen[i]));
    // The repeated last argument is written once more, so the form's repetition is used; the
    // emptiness guard keeps back() off an empty vector.
    if (voll && f.wiederholt && !f.positionen.empty()) args.push_back(beispiel(f.positionen.back()));
    return args;
}

// Compares Option pointers, not names, so a second object with the same name does not count as
// declared.
bool deklariert(const Befehl& b, const Option* o) {
    return std::find(b.optionen.begin(), b.optionen.end(), o) != b.optionen.end();
}

// Every fault of one command's declaration, in words; empty when it is sound.
std::vector<std::string> fehler(const Befehl& b) {
    std::vector<std::string> out;
    const std::string befehl(b.name);
    for (const Option* o : b.optionen) {
        // Besides the leading dash and a length of at least two, HilfeOption may not be declared,
        // since every command already offers it (the help test expects it in each command's
        // completion).
        if (o->name.size() < 2 || o->name[0] != '-' || o->name == HilfeOption)
            out.push_back(befehl + ": " + std::string(o->name) + " ist kein Name einer Option");
        // When the lookup by name yields a different object than o, another declaration shares
        // this name.
        if (findeOption(b, o->name) != o) out.push_back(befehl + ": " + std::string(o->name) + " ist zweimal deklariert");
        // An option counts as used only when some form lists this very object.
        const bool genutzt = std::any_of(b.formen.begin(), b.formen.end(), [&](const Form& f) {
            return std::any_of(f.optionen.begin(), f.optionen.end(), [&](const FormOption& fo) { return fo.option == o; });
        });
        if (!genutzt) out.push_back(befehl + ": " + std::string(o->name) + " nimmt keine Form");
    }
    for (std::size_t i = 0; i < b.formen.size(); ++i) {
        const Form& f = b.formen[i];
        // Forms are numbered from 1 in the messages, as the planted case "Form 2 (kurz)" expects.
        const std::string form = befehl + " Form " + std::to_string(i + 1);
        for (const FormOption& fo : f.optionen)
            if (!deklariert(b, fo.option)) out.push_back(form + ": " + std::string(fo.option->name) + " ist nicht deklariert");
        if (f.mindestens > f.positionen.size()) out.push_back(form + ": mehr Pflichtargumente als Argumente");
        if (f.wiederholt && f.positionen.empty()) out.push_back(form + ": wiederholt ohne Argument");
        // A sub-command word must be required (k < mindestens) and follow only other words: for
        // {Text, Wort} with mindestens 2, k = 1 follows a Text and is reported.
        for (std::size_t k = 0; k < f.positionen.size(); ++k)
            if (f.positionen[k].art == Art::Unterbefehl &&
                (k >= f.mindestens || (k > 0 && f.positionen[k - 1].art != Art::Unterbefehl)))
                out.push_back(form + ": das Wort " + std::string(f.positionen[k].name) + " steht nicht vorn als Pflicht");
        // Since out gathers the faults of the options and of every earlier form, any fault found
        // so far also skips parsing all later forms.
        if (!out.empty()) continue;  // a call cannot be written to a malformed form
        // Both the short and the full call must parse without a reason and land on form i; when an
        // earlier form also takes the call, a.form names that earlier one and form i counts as
        // unreachable.
        for (const bool voll : {false, true}) {
            Aufruf a;
            const auto grund = liesAufruf(b, aufrufFuer(f, voll), a);
            if (grund || a.form != i)
                out.push_back(form + (voll ? " (voll)" : " (kurz)") + ": nicht erreichbar" + (grund ? ": " + *grund : ""));
        }
    }
    return out;
}

// Whitespace runs as one blank, so a wrapped help line compares with the text it wraps.
std::string einBlank(std::string_view t) {
    // Leading blanks are dropped and runs of ' ' or '\n' become one blank, so "a \n  b\n" gives "a
    // b "; a trailing blank stays and tabs are kept as they are.
    std::string out;
    for (const char c : t) {
        const bool blank = c == ' ' || c == '\n';
        if (blank && (out.empty() || out.back() == ' ')) continue;
        out += blank ? ' ' : c;
    }
    return out;
}

// In roff a plain '-' may print as a hyphen and '\' starts an escape, so both are written as their
// escapes to match the manual page text.
std::string roffEsc(std::string_view t) {
    std::string out;
    for (const char c : t) out += c == '-' ? std::string("\\-") : c == '\\' ? std::string("\\e") : std::string(1, c);
    return out;
}
std::string roffFett(std::string_view t) { return "\\fB" + roffEsc(t) + "\\fR"; }
std::string roffKursiv(std::string_view t) { return "\\fI" + roffEsc(t) + "\\fR"; }
// Passed to aufrufZeile so the expected call line carries the same bold and italic markup as the
// manual page.
const Schrift Roff{roffFett, roffKursiv};

// The completion's replies for the line after the program's name (its first line dropped).
std::vector<std::string> antworten(const std::string& zeile) {
    // The line is passed with the program's name in front, as a shell would hand it over; the
    // reply's first line is dropped and each later line, up to its newline, is one candidate.
    const std::string text = vervollstaendige(" \t\n\"'><=;|&(:", "tarvik-rechner " + zeile);
    std::vector<std::string> out;
    std::size_t i = text.find('\n') + 1;
    while (i < text.size()) {
        const std::size_t ende = text.find('\n', i);
        out.push_back(text.substr(i, ende - i));
        i = ende + 1;
    }
    return out;
}

bool enthaelt(const std::vector<std::string>& v, std::string_view s) { return std::find(v.begin(), v.end(), s) != v.end(); }

// A handler for the planted forms; fehler only parses calls and never runs one.
int tuNichts(const Aufruf&) { return 0; }

}  // namespace

TEST(Befehlstabelle, EveryCommandIsSound) {
    // Comparing with an empty vector prints every fault message when the check fails.
    for (const Befehl& b : befehle()) EXPECT_EQ(fehler(b), std::vector<std::string>{}) << b.name;
}

TEST(Befehlstabelle, HelpManualAndCompletionAreMadeForEveryCommand) {
    const std::string handbuch = handbuchseite();
    // The candidates after the program's name and a blank must include every command.
    const std::vector<std::string> befehlsnamen = antworten("");
    for (const Befehl& b : befehle()) {
        SCOPED_TRACE(std::string(b.name));
        EXPECT_TRUE(enthaelt(befehlsnamen, b.name));
        const std::string hilfe = einBlank(befehlsHilfe(b));
        const std::string alle = einBlank(verwendung());
        for (const Form& f : b.formen) {
            // The form's call line must stand in the command's help directly followed by a blank
            // and the form's help text.
            EXPECT_NE(hilfe.find(einBlank(aufrufZeile(b, f)) + " " + einBlank(f.hilfe)), std::string::npos) << f.hilfe;
            EXPECT_NE(alle.find(einBlank(aufrufZeile(b, f))), std::string::npos);
            // The manual page is searched without einBlank, so the call line must appear there
            // exactly, after the program's name in bold.
            EXPECT_NE(handbuch.find(roffFett("tarvik-rechner") + " " + aufrufZeile(b, f, Roff)), std::string::npos);
            // A form opening with a sub-command word must be offered after "name ".
            if (!f.positionen.empty() && f.positionen[0].art == Art::Unterbefehl) {
                EXPECT_TRUE(enthaelt(antworten(std::string(b.name) + " "), f.positionen[0].name));
            }
        }
        for (const Abschnitt* a : b.abschnitte) EXPECT_NE(hilfe.find(einBlank(a->text)), std::string::npos);
        // Completing after "name -" must list every declared option and also the help option.
        const std::vector<std::string> optionen = antworten(std::string(b.name) + " -");
        for (const Option* o : b.optionen) EXPECT_TRUE(enthaelt(optionen, o->name)) << o->name;
        EXPECT_TRUE(enthaelt(optionen, HilfeOption));
    }
}

// Commands each with one planted fault, and a word of the fault the walk must report.
struct Gepflanzt {
    // Shown as the case's name through PrintTo below.
    const char* fall;
    // Builds the command only when the case runs.
    Befehl (*befehl)();
    // A substring the first fault message must contain.
    const char* fehler;
};
// gtest calls this to print a parameter, so a failure names the case rather than dumping bytes.
void PrintTo(const Gepflanzt& g, std::ostream* os) { *os << g.fall; }

const Option Eins = schalter("--eins");
const Option Zwei = schalter("--zwei");
// Shares "--eins" with Eins but takes a number, so two different objects carry one name.
const Option EinsNochmal = option("--eins", {{"X", Art::Zahl}});
const Option OhneStrich = schalter("eins");
const Argument Text{"T", Art::Text};
const Argument Wort{"wort", Art::Unterbefehl};

class BefehlstabelleGepflanzt : public ::testing::TestWithParam<Gepflanzt> {};

TEST_P(BefehlstabelleGepflanzt, WalkFindsTheFault) {
    // Each planted command has one fault, and it is the first one reported: option checks come
    // before form checks, and forms are checked in order.
    const std::vector<std::string> f = fehler(GetParam().befehl());
    ASSERT_FALSE(f.empty());
    EXPECT_NE(f.front().find(GetParam().fehler), std::string::npos) << f.front();
}

INSTANTIATE_TEST_SUITE_P(Faelle, BefehlstabelleGepflanzt, ::testing::Values(
    Gepflanzt{"form option not declared",
              [] { return Befehl{"b", {&Eins}, {form(tuNichts, {pflicht(Eins), wahlweise(Zwei)}, keineArgumente(), "")}, {}}; },
              "--zwei ist nicht deklariert"},
    Gepflanzt{"declared option unused",
              [] { return Befehl{"b", {&Eins, &Zwei}, {form(tuNichts, {wahlweise(Eins)}, keineArgumente(), "")}, {}}; },
              "--zwei nimmt keine Form"},
    Gepflanzt{"one name declared twice",
              [] {
                  return Befehl{"b", {&Eins, &EinsNochmal},
                                {form(tuNichts, {wahlweise(Eins), wahlweise(EinsNochmal)}, keineArgumente(), "")}, {}};
              },
              "--eins ist zweimal deklariert"},
    Gepflanzt{"option without dash",
              [] { return Befehl{"b", {&OhneStrich}, {form(tuNichts, {wahlweise(OhneStrich)}, keineArgumente(), "")}, {}}; },
              "eins ist kein Name einer Option"},
    Gepflanzt{"form shadowed by an earlier one",
              [] {
                  // The first form's short call is empty and its full call is "H2O", "H2O"; the
                  // second form's short call "H2O" is also taken by the first form, so form 2 is
                  // reported.
                  return Befehl{"b", {}, {form(tuNichts, {}, beliebigViele(Text), ""), form(tuNichts, {}, argumente({Text}), "")}, {}};
              },
              "Form 2 (kurz): nicht erreichbar"},
    Gepflanzt{"repeating without an argument",
              [] { return Befehl{"b", {}, {form(tuNichts, {}, {{}, 0, true}, "")}, {}}; },
              "wiederholt ohne Argument"},
    Gepflanzt{"more required than declared",
              [] { return Befehl{"b", {}, {form(tuNichts, {}, {{Text}, 2, false}, "")}, {}}; },
              "mehr Pflichtargumente"},
    Gepflanzt{"sub-command word after an argument",
              [] { return Befehl{"b", {}, {form(tuNichts, {}, argumente({Text, Wort}), "")}, {}}; },
              "das Wort wort steht nicht vorn"}));
