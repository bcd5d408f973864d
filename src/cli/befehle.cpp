// The declaration table of tarvik-rechner and the parser that reads a call by it.
#include "cli/befehle.h"

#include <algorithm>
#include <cstdint>

#include "cli/ausgabe.h"
#include "cli/commands.h"
#include "core/zahltext.h"

namespace tarvik::cli {

namespace {

// Arguments shared by several forms. The three sub-command words match only when typed exactly as
// named; Strich matches only a lone "-".
const Argument Formel{"FORMEL", Art::Text};
const Argument Q{"Q", Art::Groesse};
const Argument Ansetzen{"ansetzen", Art::Unterbefehl};
const Argument Verduennen{"verduennen", Art::Unterbefehl};
const Argument Stamm{"stamm", Art::Unterbefehl};
const Argument Strich{"-", Art::Strich};

}  // namespace

// An Option is its name, the values that follow it in order, and whether it may be repeated. A
// switch takes no values; liesAufruf rejects a second use of any option not made with
// mehrfachOption.
Option schalter(std::string_view name) { return {name, {}, false}; }
Option option(std::string_view name, std::vector<Argument> werte) { return {name, std::move(werte), false}; }
Option mehrfachOption(std::string_view name, std::vector<Argument> werte) { return {name, std::move(werte), true}; }

// A form holds only the option's address, so the option must outlive the form; befehle keeps its
// options in function-local statics for this reason.
FormOption pflicht(const Option& o) { return {&o, true}; }
FormOption wahlweise(const Option& o) { return {&o, false}; }

// No positional arguments at all, so such a form fits only a call without any (mindestens 0, not
// repeated).
Positionen keineArgumente() { return {}; }
// Every argument is required: mindestens equals the count.
Positionen argumente(std::vector<Argument> alle) {
    const std::size_t n = alle.size();
    return {std::move(alle), n, false};
}
// Required arguments first, then optional ones; mindestens counts only the required. For example
// {"WERT EINHEIT"} plus {ZIELEINHEIT} gives two positions with mindestens 1.
Positionen argumente(std::vector<Argument> pflicht, std::vector<Argument> wahlweise) {
    const std::size_t n = pflicht.size();
    pflicht.insert(pflicht.end(), wahlweise.begin(), wahlweise.end());
    return {std::move(pflicht), n, false};
}
// One argument repeated without limit, zero or more times; passt checks every extra position
// against this argument. einOderMehr is the same with at least one.
Positionen beliebigViele(Argument a) { return {{a}, 0, true}; }
Positionen einOderMehr(Argument a) { return {{a}, 1, true}; }

// Spreads the Positionen into the Form's own fields, next to its run function, its options and its
// help text.
Form form(Ausfuehrung run, std::vector<FormOption> optionen, Positionen positionen, std::string_view hilfe) {
    return {run, std::move(optionen), std::move(positionen.argumente), positionen.mindestens, positionen.wiederholt,
            hilfe};
}

// Built once on the first call. Each entry lists every option the command knows (which findeOption
// searches), its forms, and the help sections it refers to. Form order matters: liesAufruf takes
// the first form that fits.
const std::vector<Befehl>& befehle() {
    // The options live as long as the table, which points at them.
    static const Option Erweitert = schalter("--erweitert");
    // The values of an option are taken as the next arguments, whatever they hold, unless one
    // looks like a long option; --suche thus swallows one word.
    static const Option Suche = option("--suche", {{"WORT", Art::Wort}});
    static const Option Namen = schalter("--namen");
    static const Option Groesse = option("--groesse", {Q});
    static const Option Modus = option("--modus", {{"M", Art::Modus}});
    static const Option Anteile = schalter("--anteile");
    static const Option Volumen = option("--volumen", {{"V", Art::Zahl}});
    // The only repeatable option. Each use takes four values, so three components need twelve
    // values after three --stoff.
    static const Option Stoff = mehrfachOption(
        "--stoff", {{"FORMEL", Art::Text}, {"MOLMASSE", Art::Zahl}, {"DICHTE", Art::Zahl}, {"VORGABE", Art::Zahl}});
    static const Option Sitzung = option("--sitzung", {{"DATEI", Art::Datei}});
    static const Option Molmassen = schalter("--molmassen");
    // Short names such as -m, -c and -V are found only through findeOption. siehtAusWieOption does
    // not treat them as options, so they never stop a value list early.
    static const Option Masse = option("-m", {{"MASSE", Art::Text}});
    static const Option Konzentration = option("-c", {{"KONZENTRATION", Art::Text}});
    static const Option LVolumen = option("-V", {{"VOLUMEN", Art::Text}});
    static const Option C1 = option("--c1", {{"KONZENTRATION", Art::Text}});
    static const Option V1 = option("--V1", {{"VOLUMEN", Art::Text}});
    static const Option C2 = option("--c2", {{"KONZENTRATION", Art::Text}});
    static const Option V2 = option("--V2", {{"VOLUMEN", Art::Text}});
    static const Option Massenanteil = option("-w", {{"PROZENT", Art::Text}});
    static const Option Dichte = option("--dichte", {{"DICHTE", Art::Text}});
    static const Option VStamm = option("--VStamm", {{"VOLUMEN", Art::Text}});
    static const Option FormelOption = option("--formel", {Formel});
    static const Option Molmasse = option("-M", {{"MOLMASSE", Art::Text}});
    static const Option Gehalt = option("--gehalt", {{"PROZENT", Art::Text}});
    static const Option Einheit = option("--einheit", {{"EINHEIT", Art::Text}});
    static const Option Alle = schalter("--alle");

    // How the forms are told apart. With umrechnen, "1 2 3" fits form 0 because Q and S begin with
    // a digit. "\"1,5 km\" m" fits form 1 because its first argument is not a plain number. "- km
    // m" fails form 0 on shape and form 1 on count, so it lands on form 2. With loesung, the
    // sub-command word and the "-" choose among the six forms.
    static const std::vector<Befehl> tabelle = {
        {"molmasse", {&Erweitert},
         {form(molmasse, {}, beliebigViele(Formel),
               "Molmasse in kg/kmol je Formel; ohne FORMEL eine Formel je Zeile von der Standardeingabe; "
               "liest und rechnet wie das Fenster (ohne Klammern, Punkte fallen weg, Summe in 32 Bit)"),
          form(molmasseErweitert, {pflicht(Erweitert)}, beliebigViele(Formel),
               "dasselbe mit Klammern (), [], {} und Hydraten (CuSO4·5H2O, Trenner \"·\", \"•\", \"*\" oder \".\"; "
               "nach \"·\", \"•\", \"*\" auch CaSO4·0.5H2O); Symbole werden ganz gelesen (auch Nh ... Og); die "
               "Summe ist exakt, auf 7 Stellen gerundet; der Grund einer Ablehnung steht auf der "
               "Standardfehlerausgabe")},
         {}},
        {"zusammensetzung", {},
         {form(zusammensetzung, {}, beliebigViele(Formel),
               "Elementaranalyse je Formel, erweitert gelesen: Zeile \"Formel\", Formel, Hill-Formel, Molmasse; dann "
               "je Element in Hill-Ordnung Symbol, Atome, Massenbeitrag in kg/kmol, Massenprozent (Tabulator "
               "dazwischen, Leerzeile zwischen den Formeln); ohne FORMEL eine Formel je Zeile der Standardeingabe")},
         {}},
        {"atomtabelle", {},
         {form(atomtabelle, {}, keineArgumente(), "die Atomtabelle (Molmassen der Atome in kg/kmol, IUPAC 2007)")},
         {}},
        {"groessen", {},
         {form(groessen, {}, keineArgumente(), "die Größen der Einheitenumrechnung: Nummer und Name je Zeile")},
         {}},
        {"einheiten", {&Suche, &Namen},
         {form(einheiten, {}, argumente({Q}),
               "die Einheiten der Größe Q: Nummer, Name und die Namen, unter denen umrechnen sie annimmt, je Zeile"),
          form(einheitenSuche, {pflicht(Suche)}, keineArgumente(),
               "die Einheiten aller Größen, deren Namen WORT enthalten (ohne Groß-/Kleinschreibung): Größe, "
               "Nummer, Name und Namen je Zeile"),
          form(einheitenNamen, {pflicht(Namen)}, keineArgumente(), "alle Einheitennamen, einer je Zeile")},
         {&Einheitennamen}},
        {"umrechnen", {&Groesse},
         {form(umrechnen, {}, argumente({Q, {"S", Art::Einheitnummer}, {"WERT", Art::Zahl}}),
               "WERT in Einheit S der Größe Q in jede andere Einheit umrechnen: Nummer, Ergebnis und Einheit je "
               "Zeile; für Q = 34 die Vergleichstabelle der molaren Gaskonstanten"),
          form(umrechnenMitNamen, {wahlweise(Groesse)},
               argumente({{"\"WERT EINHEIT\"", Art::WertEinheit}}, {{"ZIELEINHEIT", Art::Einheit}}),
               "WERT in der Einheit EINHEIT umrechnen: mit ZIELEINHEIT nur das Ergebnis in ihr, sonst in jede "
               "andere Einheit wie oben. Beispiele: \"1,5 km\" m; \"100 °C\" °F; \"2 Zoll\" mm. Passt ein Name zu "
               "mehreren Größen, entscheidet die andere Einheit oder --groesse Q; mit --groesse Q darf statt des "
               "Namens auch die Nummer der Einheit stehen. Größe 34 nimmt keine Namen."),
          form(umrechnenZeilen, {wahlweise(Groesse)},
               argumente({Strich, {"EINHEIT", Art::Einheit}, {"ZIELEINHEIT", Art::Einheit}}),
               "je Zeile der Standardeingabe einen WERT umrechnen, ein Ergebnis je Zeile; eine Zeile, die keine "
               "Zahl ist, ergibt \"Unzulässige Eingabe\" und eine Meldung mit ihrer Nummer, ein Ergebnis, das keine "
               "endliche Zahl ist, \"Überlauf\" oder \"undefiniert\"; dann endet der Befehl mit dem Exit-Status 1")},
         {&Zahlen, &Einheitennamen}},
        {"mischung", {&Modus, &Anteile, &Volumen, &Stoff, &Sitzung, &Molmassen},
         {form(mischung, {pflicht(Modus), wahlweise(Anteile), wahlweise(Volumen), pflicht(Stoff)}, keineArgumente(),
               "Mischung aus 2 bis 6 Komponenten (je ein --stoff), wie im Mischungsfenster: M 1 "
               "Stoffmengenanteile => Massenanteile, 2 Massenanteile => Stoffmengenanteile, 3 Einwaage => Anteile, "
               "4 Massenanteile und Probevolumen => Einwaage-Rezeptur, 5 Stoffmengenanteile und Probevolumen => "
               "Einwaage-Rezeptur. Anteile in Prozent, mit --anteile als Bruchteile (0...1); DICHTE in kg/m^3; V in "
               "cm^3 (Vorgabe 100, Modus 4 und 5); MOLMASSE \"-\" berechnet sie aus FORMEL. Die VORGABE der letzten "
               "Komponente ist außer in Modus 3 der berechnete Rest."),
          form(mischungAusSitzung, {pflicht(Sitzung), wahlweise(Molmassen)}, einOderMehr({"VORGABE", Art::Zahl}),
               "dieselbe Rechnung mit Komponenten, Modus, Prozent-Option und Probevolumen aus einer Sitzungsdatei "
               "(.TVK); --molmassen berechnet die Molmassen zuerst aus den Formeln. VORGABE je Komponente 1..n-1 "
               "(Modus 3: 1..n). Die Datei wird nicht geschrieben.")},
         {&Zahlen}},
        {"loesung",
         {&Masse, &Konzentration, &LVolumen, &C1, &V1, &C2, &V2, &Massenanteil, &Dichte, &VStamm, &FormelOption,
          &Molmasse, &Gehalt, &Einheit, &Alle},
         {form(loesungAnsetzen,
               {wahlweise(Masse), wahlweise(Konzentration), wahlweise(LVolumen), wahlweise(FormelOption),
                wahlweise(Molmasse), wahlweise(Gehalt), wahlweise(Einheit), wahlweise(Alle)},
               argumente({Ansetzen}),
               "Lösung ansetzen, m = c · V · M: von Masse m (kg, g, mg, µg), Konzentration c (mol/L, mmol/L, µmol/L, "
               "nmol/L, g/L, mg/L, mg/mL, µg/mL, % (w/v); auch M, mM, µM, nM), Volumen V (L, mL, µL) und Molmasse bleibt "
               "genau eine ungenannt und wird ausgegeben (\"m = 2.191604 g\"). Werte mit Einheit wie getippt (\"0,1 "
               "mol/L\", \"250 mL\"); eine Einheit allein (-m mg) wählt die Einheit des Ergebnisses, wie --einheit. M "
               "aus --formel (erweitert gelesen, Hydrate zählen: CuSO4·5H2O) oder als -M in g/mol; eine Konzentration in "
               "g/L und ähnlichen braucht keine. --gehalt (Reinheit in Massenprozent, sonst 100) gibt dazu die Einwaage "
               "m / Gehalt. --alle gibt jede Größe aus, auch die Stoffmenge n."),
          form(loesungAnsetzenZeilen, {wahlweise(Einheit), wahlweise(Alle)}, argumente({Ansetzen, Strich}),
               "je Zeile der Standardeingabe ein Ansatz, Spalten durch Tabulator getrennt: m, c, V, Formel, M, Gehalt "
               "(hintere dürfen fehlen, eine leere Spalte ist die gesuchte Größe); eine Ergebniszeile je Zeile, die "
               "Größen durch Tabulator getrennt; eine abgelehnte Zeile ergibt \"Unzulässige Eingabe\" und eine Meldung "
               "mit ihrer Nummer, dann endet der Befehl mit dem Exit-Status 1"),
          form(loesungVerduennen,
               {wahlweise(C1), wahlweise(V1), wahlweise(C2), wahlweise(V2), wahlweise(FormelOption), wahlweise(Molmasse),
                wahlweise(Einheit), wahlweise(Alle)},
               argumente({Verduennen}),
               "Lösung verdünnen, c1 · V1 = c2 · V2: genau eine der vier Größen bleibt ungenannt und wird ausgegeben, "
               "dazu das zuzugebende Lösungsmittel V2 - V1. Eine Verdünnung zu höherer Konzentration wird abgelehnt. "
               "Zwischen mol/L und g/L vermittelt die Molmasse (--formel oder -M)."),
          form(loesungVerduennenZeilen, {wahlweise(Einheit), wahlweise(Alle)}, argumente({Verduennen, Strich}),
               "dasselbe je Zeile der Standardeingabe, Spalten: c1, V1, c2, V2, Formel, M (wie bei ansetzen -)"),
          form(loesungStamm,
               {wahlweise(Massenanteil), wahlweise(Dichte), wahlweise(FormelOption), wahlweise(Molmasse),
                wahlweise(Konzentration), wahlweise(LVolumen), wahlweise(VStamm), wahlweise(Einheit), wahlweise(Alle)},
               argumente({Stamm}),
               "Lösung aus einer Stammlösung mit Massenanteil w (in %) und Dichte (g/mL, g/cm^3, kg/m^3), etwa 37 % HCl "
               "mit 1,19 g/mL: ihre Konzentration c(Stamm) = w · Dichte / M (M aus --formel oder -M). Mit zwei von "
               "gewünschter Konzentration -c, Volumen -V und Volumen der Stammlösung --VStamm wird die dritte "
               "ausgegeben, dazu das Lösungsmittel V - V(Stamm)."),
          form(loesungStammZeilen, {wahlweise(Einheit), wahlweise(Alle)}, argumente({Stamm, Strich}),
               "dasselbe je Zeile der Standardeingabe, Spalten: w, Dichte, c, V, V(Stamm), Formel, M (wie bei ansetzen -)")},
         {}},
    };
    // A reference to the static table, valid for the rest of the program; findeBefehl hands out
    // pointers into it.
    return tabelle;
}

// A help section that umrechnen and mischung list by address in the table.
const Abschnitt Zahlen{
    "Zahlen",
    "Jede Zahl (WERT, MOLMASSE, DICHTE, VORGABE, V und jede Zeile, die umrechnen von der Standardeingabe "
    "liest) ist genau eine Zahl, wie man sie schreibt: ein Vorzeichen, Ziffern mit höchstens einem Dezimalpunkt oder -komma, ein Exponent "
    "mit E oder e (1,5; -2.5e3; ,5), Leerzeichen nur davor und danach. Alles andere (Buchstaben, mehrere "
    "Zahlen, Tausendertrennung wie 1.000,5 oder 1 000) wird mit einer Meldung abgelehnt, die das Argument "
    "oder die Zeile nennt, und mit dem Exit-Status 1. Bei mischung tippt eine leere Angabe nichts, wie ein "
    "leeres Feld im Fenster."};

// A help section that einheiten and umrechnen list by address.
const Abschnitt Einheitennamen{
    "Einheitennamen",
    "Eine Einheit heißt mit ihrem vollen Namen (Leerzeichenfolgen zählen als eines), ihrem Kurzzeichen "
    "(\"km\", \"°F\", \"sq in\"), einem Teil zwischen \"=\" oder \",\" (\"mmHg\", \"cP\") oder einem Wort aus "
    "ihren Klammern (\"Zoll\", \"Kelvin\"). Ein Kurzzeichen gilt nur in seiner Schreibweise: \"mN\" ist nicht "
    "\"MN\", \"Mmol\" nicht \"mmol\". Groß-/Kleinschreibung zählt nicht bei ausgeschriebenen Wörtern (nur "
    "Buchstaben, mindestens drei je Wort: \"zoll\", \"KELVIN\", \"square Mile\"), außer wo der erste "
    "Buchstabe eine Vorsilbe vor einem anderen Namen ist (\"mbar\", \"kPa\", \"min\", \"mmHg\"). "
    "Typografische Schreibweisen gelten wie die der Tabelle: \"µm\" und \"μm\" wie \"my-m\", \"m²\" und "
    "\"cm³\" wie \"m^2\" und \"cm^3\", \"Å\" wie Angstrom, \"Ω\" wie Ohm, \"℃\" und \"℉\" wie \"°C\" und "
    "\"°F\", \"·\" wie ein Leerzeichen (\"kW·h\")."};

// Status 3 is the value of StatusEinAusgabe, with which the output functions end the program on a
// failed read or write.
const std::vector<ExitStatus> ExitStatusListe = {
    {0, "erledigt"},
    {1,
     "ein Ergebnis wurde verweigert oder ist keine endliche Zahl (\"Unzulässige Eingabe\", \"Überlauf\", "
     "\"undefiniert\"), eine Angabe ist keine Zahl, eine Sitzungsdatei ist nicht lesbar oder hat keinen "
     "Mischungsmodus"},
    {2, "falscher Aufruf (die Hilfe folgt auf der Standardfehlerausgabe), auch ein unbekannter oder mehrdeutiger "
        "Einheitenname"},
    {3, "Ein-/Ausgabe fehlgeschlagen (Standardausgabe oder -eingabe); das Programm endet sofort, so dass ein "
        "abgeschnittenes Ergebnis nie für ein ganzes gehalten wird"},
};

const std::string_view Kurzbeschreibung = "die Rechnungen von Tarvik für Skripte: Molmassen, Einheiten, Mischungen";

const std::string_view Beschreibung =
    "tarvik-rechner rechnet, was die Fenster von tarvik(1) rechnen, für Skripte und Stapelarbeit: Molmassen, "
    "Elementaranalysen, Einheitenumrechnungen und Mischungen. Ergebnisse gehen auf die Standardausgabe, "
    "Meldungen mit dem Vorsatz \"tarvik-rechner:\" auf die Standardfehlerausgabe. Fremder Text steht in "
    "Meldungen kurz und mit Steuerzeichen und ungültigem UTF-8 als \\xHH.";

// Example calls and their output exactly as printed, including the leading blank before a number
// and the tabs in the einheiten line.
const std::string_view Beispiele =
    "$ tarvik-rechner umrechnen \"1,5 km\" m\n"
    " 1500\n"
    "$ tarvik-rechner umrechnen \"100 °C\" °F\n"
    " 212\n"
    "$ printf '1\\n2,5\\n' | tarvik-rechner umrechnen - bar kPa\n"
    " 100\n"
    " 250\n"
    "$ tarvik-rechner einheiten --suche zoll\n"
    "1\t11\tin (inch, Zoll)\tin; inch; Zoll\n"
    "$ tarvik-rechner molmasse C2H5OH\n"
    " 46.06844\n";

// A linear, case-sensitive search by exact name; nullptr when no command has the name.
const Befehl* findeBefehl(std::string_view name) {
    for (const Befehl& b : befehle())
        if (b.name == name) return &b;
    return nullptr;
}

// Searches only the options listed on the command, not those of its forms. A name with an attached
// value such as "--suche=x" matches nothing.
const Option* findeOption(const Befehl& befehl, std::string_view name) {
    for (const Option* o : befehl.optionen)
        if (o->name == name) return o;
    return nullptr;
}

// An option counts as given even with no values. A switch stores an empty vector, and werte still
// returns its address.
bool Aufruf::hat(std::string_view option) const { return werte(option) != nullptr; }

// Returns the first entry with that name. Only a mehrfach option can have more, and those are
// reached through aufruf.optionen directly. The pointer points into aufruf.optionen, so it stays
// valid only while that vector is not changed.
const std::vector<std::string>* Aufruf::werte(std::string_view option) const {
    for (const auto& [name, w] : optionen)
        if (name == option) return &w;
    return nullptr;
}

// Only "--" followed by an ASCII letter counts as an option word. "-", "-5", "-m", "--" and "--5"
// do not, so a negative number can stand as a value or positional argument.
bool siehtAusWieOption(std::string_view a) {
    return a.size() > 2 && a[0] == '-' && a[1] == '-' && ((a[2] >= 'a' && a[2] <= 'z') || (a[2] >= 'A' && a[2] <= 'Z'));
}

// A rough shape check used only to choose a form; the value itself is checked later.
bool passtZurArt(std::string_view a, Art art) {
    switch (art) {
        case Art::Strich: return a == "-";
        // Only the first character is looked at: "3x" passes here, "x3" and "" do not.
        case Art::Groesse: case Art::Einheitnummer: case Art::Modus: return !a.empty() && a[0] >= '0' && a[0] <= '9';
        // A WertEinheit must carry its unit. "1,5 km" passes, but "1,5" alone is a plain number
        // and "-" belongs to the standard-input form, so both are turned away.
        case Art::WertEinheit: return a != "-" && !core::strictNumberValue(a);  // a value needs its unit
        // Text, numbers, words, files and unit names take any string at this stage.
        default: return true;
    }
}

// A sub-command argument is matched by its own name, every other argument by the shape of its
// kind.
bool passtZumArgument(std::string_view a, const Argument& argument) {
    return argument.art == Art::Unterbefehl ? a == argument.name : passtZurArt(a, argument.art);
}

// An option is allowed when the form lists it, whether required or optional.
bool formErlaubt(const Form& form, std::string_view option) {
    return std::any_of(form.optionen.begin(), form.optionen.end(),
                       [&](const FormOption& o) { return o.option->name == option; });
}

namespace {

// Two conditions must both hold: every given option is allowed by the form, and every required one
// is present. For example "einheiten --suche x" fails form 0, which allows no options, and passes
// form 1, which requires --suche.
bool optionenPassen(const Form& form, const Aufruf& aufruf) {
    for (const auto& [name, werte] : aufruf.optionen)
        if (!formErlaubt(form, name)) return false;
    for (const FormOption& o : form.optionen)
        if (o.pflicht && !aufruf.hat(o.option->name)) return false;
    return true;
}

// The most positional arguments a form takes.
std::size_t hoechstens(const Form& form) { return form.wiederholt ? SIZE_MAX : form.positionen.size(); }

// Whether the call fits the form; `gestalt` also asks each argument for the shape of its kind.
bool passt(const Form& form, const Aufruf& aufruf, bool gestalt) {
    // The options are checked first, so a form that cannot take the given options is never chosen
    // for its positions.
    if (!optionenPassen(form, aufruf)) return false;
    const std::size_t n = aufruf.positionen.size();
    // Between mindestens and the largest count; a repeated form has no upper limit.
    if (n < form.mindestens || n > hoechstens(form)) return false;
    // A sub-command word decides the form even where the shapes are not asked for.
    for (std::size_t i = 0; i < n; ++i) {
        // Positions beyond the declared ones use the last declared argument, which only happens in
        // repeated forms. When the loop runs, n is at least 1 and passed the count check, so
        // positionen is not empty and size() - 1 does not wrap.
        const Argument& arg = form.positionen[std::min(i, form.positionen.size() - 1)];
        if ((gestalt || arg.art == Art::Unterbefehl) && !passtZumArgument(aufruf.positionen[i], arg)) return false;
    }
    return true;
}

// The value names joined by single blanks, for example "FORMEL MOLMASSE DICHTE VORGABE" for
// --stoff; used in the message about missing values.
std::string werteText(const Option& o) {
    std::string s;
    for (const Argument& a : o.werte) s += (s.empty() ? "" : " ") + std::string(a.name);
    return s;
}

}  // namespace

// Resets aufruf, then sorts the arguments into options and positions. On success it returns
// nullopt with aufruf.form set to the chosen form's index; otherwise it returns the message to
// show.
std::optional<std::string> liesAufruf(const Befehl& befehl, const Args& args, Aufruf& aufruf) {
    aufruf = Aufruf{};
    aufruf.befehl = &befehl;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        // A known option name is always taken as an option, wherever it stands.
        const Option* o = findeOption(befehl, a);
        if (!o) {
            // An unknown word such as "--foo" is refused. Anything else that is not an option,
            // including "-" and "-5", becomes a positional argument in its order.
            if (siehtAusWieOption(a))
                return "unbekannte Angabe \"" + kurzZitat(a) + "\" für " + std::string(befehl.name) + ".";
            aufruf.positionen.push_back(a);
            continue;
        }
        // Rejects a second use of any option not made with mehrfachOption.
        if (!o->mehrfach && aufruf.hat(o->name)) return std::string(o->name) + " ist mehrfach angegeben.";
        std::vector<std::string> werte;
        for (std::size_t w = 0; w < o->werte.size(); ++w) {
            // The value list ends early when the arguments run out or when the next one looks like
            // a long option.
            if (k + 1 >= args.size() || siehtAusWieOption(args[k + 1]))
                return std::string(o->name) + " erwartet " + werteText(*o) + ".";
            werte.push_back(args[++k]);
        }
        // Options are kept in the order given, each with its values.
        aufruf.optionen.emplace_back(o->name, std::move(werte));
    }
    // The shapes tell forms apart ("umrechnen 1 2 3" and "umrechnen - km m"); where no form has
    // the shapes, the one the count fits says what is wrong with its arguments.
    for (const bool gestalt : {true, false}) {
        for (std::size_t f = 0; f < befehl.formen.size(); ++f) {
            if (!passt(befehl.formen[f], aufruf, gestalt)) continue;
            aufruf.form = f;
            return std::nullopt;
        }
    }
    // The most positions any form could take with the given options. If none of the forms accepts
    // them, platz stays 0 and every positional argument counts as surplus.
    std::size_t platz = 0;
    for (const Form& f : befehl.formen)
        if (optionenPassen(f, aufruf)) platz = std::max(platz, hoechstens(f));
    // Names the first argument that no form has room for; for example "groessen x" gives
    // unerwartete Angabe "x" für groessen.
    if (aufruf.positionen.size() > platz)
        return "unerwartete Angabe \"" + kurzZitat(aufruf.positionen[platz]) + "\" für " + std::string(befehl.name) + ".";
    // Otherwise lists what each form expects, joined by commas and a final "oder". For einheiten
    // this gives "einheiten erwartet Q, --suche WORT oder --namen.".
    std::string text = std::string(befehl.name) + " erwartet";
    for (std::size_t f = 0; f < befehl.formen.size(); ++f) {
        // Cuts the command name off the front of the form's call line, keeping the leading blank;
        // for example " Q".
        const std::string zeile = aufrufZeile(befehl, befehl.formen[f]).substr(befehl.name.size());
        if (f > 0) text += f + 1 == befehl.formen.size() ? " oder" : ",";
        // A form with no options and no positions, as with groessen, reads "keine Argumente".
        text += zeile.empty() ? " keine Argumente" : zeile;
    }
    // No second period after a line that already ends in one, such as mischung's "VORGABE...".
    if (text.back() != '.') text += '.';
    return text;
}

// Builds the call line in the given Schrift. The command name and any sub-command words come
// first, then the options, then the remaining positions. For example: loesung ansetzen [--einheit
// EINHEIT] [--alle] -.
std::string aufrufZeile(const Befehl& befehl, const Form& form, const Schrift& schrift) {
    std::string s = schrift.fett(befehl.name);
    // A sub-command word stands first, as it is typed: "loesung ansetzen [-c ...]".
    std::size_t erste = 0;
    // Only the sub-command words at the front are lifted out. A Strich stays after the options, as
    // "-" does above.
    for (; erste < form.positionen.size() && form.positionen[erste].art == Art::Unterbefehl; ++erste)
        s += " " + schrift.fett(form.positionen[erste].name);
    for (const FormOption& fo : form.optionen) {
        const Option& o = *fo.option;
        std::string teil = schrift.fett(o.name);
        for (const Argument& a : o.werte) teil += " " + schrift.kursiv(a.name);
        // Optional options appear in brackets.
        s += " " + (fo.pflicht ? teil : "[" + teil + "]");
        // A repeatable option appears as "--stoff FORMEL MOLMASSE DICHTE VORGABE [--stoff ...]".
        if (o.mehrfach) s += " [" + schrift.fett(o.name) + " ...]";
    }
    for (std::size_t i = erste; i < form.positionen.size(); ++i) {
        const Argument& arg = form.positionen[i];
        std::string teil = arg.art == Art::Unterbefehl ? schrift.fett(arg.name) : schrift.kursiv(arg.name);
        // The last argument of a repeated form gets "...", for example "[FORMEL...]" for molmasse.
        if (form.wiederholt && i + 1 == form.positionen.size()) teil += "...";
        // Positions from index mindestens on are optional and appear in brackets, as in "\"WERT
        // EINHEIT\" [ZIELEINHEIT]".
        s += " " + (i < form.mindestens ? teil : "[" + teil + "]");
    }
    return s;
}

namespace {
// Returns the text unchanged.
std::string schlicht(std::string_view t) { return std::string(t); }
}  // namespace

// Uses the same unchanged text for bold and for italic, so call lines built with it carry no
// markup.
const Schrift SchlichteSchrift{schlicht, schlicht};

}  // namespace tarvik::cli
