// The window "Lösungen" without its toolkit: a section calculated from its fields (and the field
// the last calculation filled), the line under the formula field, and the settings text with
// every kind of bad content it must survive.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "loesung/fenster.h"

using namespace tarvik::loesung;

namespace {

// Looks up a unit text among the units of the field's kind and returns its index. An unknown text
// fails the current test and names the text, then falls back to index 0, so the case still runs
// and shows its answer.
int einheitIndex(Feld f, const char* text) {
    const auto i = findeEinheit(artVon(f), text);
    EXPECT_TRUE(i) << text;
    return i.value_or(0);
}

// One section as the window holds it: each field's text and unit, the field the previous
// calculation filled, and the one line expected back.
struct Abschnittsfall {
    const char* name;
    Rechnung rechnung;
    std::vector<std::pair<Feld, std::pair<const char*, const char*>>> felder;  // text, unit
    // Empty means the window has not filled any field yet. When it is set, it names the field that
    // a repeated calculation may solve for again, as in the cases with Feld::m and Feld::V1.
    std::optional<Feld> berechnet;
    const char* antwort;  // antwortText with "; ", or the refusal's message
};
void PrintTo(const Abschnittsfall& f, std::ostream* os) { *os << f.name; }

class AbschnittRechnen : public ::testing::TestWithParam<Abschnittsfall> {};

// Runs the same path the window takes: start inputs, the fields the case overrides, the remembered
// result field, then rechne on the whole section.
TEST_P(AbschnittRechnen, GibtDieAntwortAusDenFeldern) {
    const Abschnittsfall& f = GetParam();
    // The copy starts from the window's default inputs, so any field a case does not name keeps
    // its start text and unit.
    Abschnittseingaben e = startEingaben().abschnitt(f.rechnung);
    for (const auto& [feld, wert] : f.felder)
        e.angabe(feld) = {wert.first, wert.second ? einheitIndex(feld, wert.second) : e.angabe(feld).einheit};
    // berechnet is set after the field texts, so rechne sees the old result still standing in its
    // field. From that text and berechnet it must decide which field is asked for now.
    e.berechnet = f.berechnet;
    const Ergebnis r = rechne(f.rechnung, e);
    // Results go through antwortText joined by "; ", and refusals through their message, so one
    // expected string covers both outcomes.
    EXPECT_EQ(r.ok() ? antwortText(r, false, "; ") : meldungText(*r.ablehnung), f.antwort);
}

// Shows how the unknown is chosen. With berechnet empty, the one empty field is solved. A
// remembered result is solved again: c changed to 0.3 mol/L gives 0.3 · 0.25 L · 58.44277 g/mol =
// 4.383208 g. An emptied other field wins over it: 4.383208 g / (0.15 mol/L · 58.44277 g/mol) =
// 0.5 L = 500 mL.
const Abschnittsfall Abschnittsfaelle[] = {
    {"AnsetzenLeeresFeld", Rechnung::Ansetzen,
     {{Feld::Formel, {"NaCl", nullptr}}, {Feld::c, {"0,15", "mol/L"}}, {Feld::V, {"250", "mL"}}}, std::nullopt,
     "m = 2.191604 g"},
    // The mass filled last time is solved for again after c changed.
    {"AnsetzenErgebnisWirdNeuBerechnet", Rechnung::Ansetzen,
     {{Feld::Formel, {"NaCl", nullptr}}, {Feld::m, {"2.191604", "g"}}, {Feld::c, {"0.3", "mol/L"}}, {Feld::V, {"250", "mL"}}},
     Feld::m, "m = 4.383208 g"},
    // An emptied volume is what is asked for now; last time's mass counts as given.
    {"AnsetzenGeleertesFeldGehtVor", Rechnung::Ansetzen,
     {{Feld::Formel, {"NaCl", nullptr}}, {Feld::m, {"4.383208", "g"}}, {Feld::c, {"0.15", "mol/L"}}, {Feld::V, {"", "mL"}}},
     Feld::m, "V = 500 mL"},
    {"AnsetzenMolmasseBerechnetOhneFormel", Rechnung::Ansetzen,
     {{Feld::M, {"58.44", nullptr}}, {Feld::m, {"2.922", "g"}}, {Feld::c, {"0.1", "mol/L"}}, {Feld::V, {"500", "mL"}}},
     Feld::M, "M = 58.44 g/mol"},
    {"VerduennenErgebnisWirdNeuBerechnet", Rechnung::Verduennen,
     {{Feld::c1, {"1", "mol/L"}}, {Feld::V1, {"50", "mL"}}, {Feld::c2, {"0.1", "mol/L"}}, {Feld::V2, {"1000", "mL"}}},
     Feld::V1, "V1 = 100 mL; Lösungsmittel = 900 mL"},
    {"StammNurStammkonzentration", Rechnung::Stamm,
     {{Feld::Formel, {"HCl", nullptr}}, {Feld::w, {"37", nullptr}}, {Feld::Dichte, {"1,19", "g/mL"}}}, std::nullopt,
     "c(Stamm) = 12.07594 mol/L"},
    {"StammVolumenDerStammloesung", Rechnung::Stamm,
     {{Feld::Formel, {"HCl", nullptr}}, {Feld::w, {"37", nullptr}}, {Feld::Dichte, {"1,19", "g/mL"}},
      {Feld::c, {"1", "mol/L"}}, {Feld::V, {"1", "L"}}},
     std::nullopt, "V(Stamm) = 82.80931 mL; Lösungsmittel = .9171907 L"},
    {"VerweigerungKommtAusDerLogik", Rechnung::Verduennen,
     {{Feld::c1, {"abc", "mol/L"}}, {Feld::V1, {"50", "mL"}}, {Feld::c2, {"0.1", "mol/L"}}}, std::nullopt,
     "Konzentration c1: \"abc\" ist keine Zahl (eine Zahl wie 0,1 oder 2.5e-3, ohne Tausendertrennung)."},
};
// Each case's name becomes its test name, so names must be unique and valid as gtest identifiers.
INSTANTIATE_TEST_SUITE_P(Fenster, AbschnittRechnen, ::testing::ValuesIn(Abschnittsfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Empty or blank input gives an empty line without the error flag. A valid formula gives M and the
// Hill formula, with carbon and hydrogen first when carbon is present, else alphabetical, so
// CuSO4·5H2O gives CuH10O9S.
TEST(Stoffzeile, ZeigtMolmasseUndHillformelOderDieMeldung) {
    // The "Xy" row takes its expected text from stoffZeile itself, so that row only checks the
    // error flag and that a second call gives the same text.
    const std::vector<std::pair<const char*, Stoffzeile>> faelle = {
        {"", {"", false}},
        {"  ", {"", false}},
        {"NaCl", {"M = 58.44277 g/mol, Hill-Formel ClNa", false}},
        {"CuSO4·5H2O", {"M = 249.685 g/mol, Hill-Formel CuH10O9S", false}},
        {"CH3CH2OH", {"M = 46.06844 g/mol, Hill-Formel C2H6O", false}},
        {"Xy", {stoffZeile("Xy").text, true}},
        {"H0", {"Formel: Formel ohne Atome.", true}},
    };
    for (const auto& [formel, erwartet] : faelle) {
        const Stoffzeile z = stoffZeile(formel);
        EXPECT_EQ(z.text, erwartet.text) << formel;
        EXPECT_EQ(z.fehler, erwartet.fehler) << formel;
    }
    // The exact message for "Xy" is left open; only its "Formel: " prefix is pinned here.
    EXPECT_EQ(stoffZeile("Xy").text.rfind("Formel: ", 0), 0u);
}

// Builds an Ansetzen section whose mass was filled by a previous calculation, plus one non-default
// unit in the Stamm section. The written text then covers unit indices, a remembered result and a
// value with a leading space.
FensterEingaben beispiel() {
    FensterEingaben e = startEingaben();
    Abschnittseingaben& a = e.abschnitt(Rechnung::Ansetzen);
    a.angabe(Feld::Formel).wert = "CuSO4·5H2O";
    a.angabe(Feld::c) = {"0,1", 0};
    a.angabe(Feld::V) = {"1", 0};
    // The leading space comes from the way result fields show numbers. It must survive writing and
    // reading unchanged.
    a.angabe(Feld::m) = {" 24.9685", 1};
    a.berechnet = Feld::m;
    e.abschnitt(Rechnung::Stamm).angabe(Feld::cStamm).einheit = 1;
    return e;
}

// After the header line, each field becomes one line "section.Field<TAB>unit index<TAB>text". The
// formula and berechnet lines carry -1 because they have no unit, and only the section with
// berechnet set writes a berechnet line.
TEST(Eingabentext, SchreibtJedesFeldEinerZeileUndLiestEsZurueck) {
    const std::string text = eingabenText(beispiel());
    EXPECT_EQ(text,
              "Tarvik Lösungen 1\n"
              "ansetzen.Formel\t-1\tCuSO4·5H2O\n"
              "ansetzen.M\t0\t\n"
              "ansetzen.Gehalt\t0\t\n"
              "ansetzen.m\t1\t 24.9685\n"
              "ansetzen.c\t0\t0,1\n"
              "ansetzen.V\t0\t1\n"
              "ansetzen.berechnet\t-1\tm\n"
              "verduennen.Formel\t-1\t\n"
              "verduennen.M\t0\t\n"
              "verduennen.c1\t0\t\n"
              "verduennen.V1\t1\t\n"
              "verduennen.c2\t0\t\n"
              "verduennen.V2\t1\t\n"
              "stamm.Formel\t-1\t\n"
              "stamm.M\t0\t\n"
              "stamm.w\t0\t\n"
              "stamm.Dichte\t0\t\n"
              "stamm.c(Stamm)\t1\t\n"
              "stamm.c\t0\t\n"
              "stamm.V\t1\t\n"
              "stamm.V(Stamm)\t1\t\n");
    // Writing what was read must give the same text again, so every field written is also read
    // back with its unit.
    EXPECT_EQ(eingabenText(liesEingaben(text)), text);
    // Written on another system: CR LF.
    std::string crlf;
    // Turns each LF into CR LF. The reader must drop the CR, or every value would gain a trailing
    // '\r' and the text would differ.
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(eingabenText(liesEingaben(crlf)), text);
}

// A fault in the text as a whole gives the start inputs. A fault in one line drops only that line,
// and the good line after it still counts.
TEST(Eingabentext, LaesstSchlechteZeilenAusUndBehaeltDenRest) {
    const std::string start = eingabenText(startEingaben());
    const std::string kopf = "Tarvik Lösungen 1\n";
    const std::string gut = "ansetzen.c\t0\t0,1\n";
    // The expected result for single bad lines: the start inputs with only ansetzen.c set to "0,1"
    // in unit 0, which is the good line every case appends.
    auto mitC = [&] {
        FensterEingaben e = startEingaben();
        e.abschnitt(Rechnung::Ansetzen).angabe(Feld::c) = {"0,1", 0};
        return eingabenText(e);
    }();
    // "zu groß" has a valid header and a valid first line, yet its filler of MaxEingabenGroesse
    // characters pushes it past the limit, so it is refused whole.
    const std::vector<std::pair<const char*, std::string>> faelle = {
        {"leer", ""},
        {"ohne Kopfzeile", gut},
        {"fremde Kopfzeile", "Tarvik Lösungen 2\n" + gut},
        {"zu groß", kopf + gut + std::string(MaxEingabenGroesse, '#')},
        {"Binärdaten", std::string("\x00\xff\xfe", 3)},
    };
    for (const auto& [name, text] : faelle) EXPECT_EQ(eingabenText(liesEingaben(text)), start) << name;

    // Each line breaks one rule: an unknown section or field, a missing dot or tab, or a unit
    // index that is 9, negative, not a number, or given to the formula. Others carry a tab, a
    // control character or broken UTF-8 in the text, or text longer than MaxEingabeLaenge. The
    // rest give a berechnet that is no input of its section.
    const std::vector<std::pair<const char*, std::string>> zeilen = {
        {"unbekannter Abschnitt", "mischung.c\t0\t5\n"},
        {"unbekanntes Feld", "ansetzen.c1\t0\t5\n"},
        {"ohne Punkt", "ansetzenc\t0\t5\n"},
        {"ohne Tabulator", "ansetzen.c 0 5\n"},
        {"Einheit zu groß", "ansetzen.c\t9\t5\n"},
        {"Einheit negativ", "ansetzen.c\t-1\t5\n"},
        {"Einheit keine Zahl", "ansetzen.c\tmol/L\t5\n"},
        {"Formel mit Einheit", "ansetzen.Formel\t0\tNaCl\n"},
        {"Tabulator im Text", "ansetzen.V\t0\t5\t6\n"},
        {"Steuerzeichen", "ansetzen.V\t0\t5\x07\n"},
        {"kein UTF-8", "ansetzen.V\t0\t5\xc3\n"},
        {"zu lang", "ansetzen.V\t0\t" + std::string(MaxEingabeLaenge + 1, '1') + "\n"},
        {"berechnet unbekannt", "ansetzen.berechnet\t-1\tc1\n"},
        {"berechnet Formel", "ansetzen.berechnet\t-1\tFormel\n"},
        {"berechnet Ergebnisfeld", "stamm.berechnet\t-1\tc(Stamm)\n"},
    };
    // The bad line sits between the header and the good line, so refusing it must not stop the
    // reading of the lines that follow.
    for (const auto& [name, zeile] : zeilen) EXPECT_EQ(eingabenText(liesEingaben(kopf + zeile + gut)), mitC) << name;
    // A later line for the same field wins, as a file edited by hand would mean.
    EXPECT_EQ(eingabenText(liesEingaben(kopf + "ansetzen.c\t1\t7\n" + gut)), mitC);
}

// A value the reader would refuse, one with a tab or one over MaxEingabeLaenge, is written as
// empty text with its unit index kept. The file then always reads back to itself.
TEST(Eingabentext, SchreibtEinenTextDenErNichtZurueckliestLeerMitSeinerEinheit) {
    FensterEingaben e = startEingaben();
    e.abschnitt(Rechnung::Verduennen).angabe(Feld::c1) = {"1\t2", 2};
    e.abschnitt(Rechnung::Verduennen).angabe(Feld::V1) = {std::string(MaxEingabeLaenge + 1, '5'), 2};
    const std::string text = eingabenText(e);
    EXPECT_NE(text.find("verduennen.c1\t2\t\n"), std::string::npos);
    EXPECT_NE(text.find("verduennen.V1\t2\t\n"), std::string::npos);
    // Reading the text back and writing it again must reproduce it, including the two emptied
    // fields with unit 2.
    EXPECT_EQ(eingabenText(liesEingaben(text)), text);
}

}  // namespace
