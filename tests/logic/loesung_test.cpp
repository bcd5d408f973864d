// The solution calculator: textbook cases in every direction with their known answers, the
// units and their spellings, every refusal with its message, and the protocol block.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "loesung/einheiten.h"
#include "loesung/protokoll.h"
#include "loesung/rechnung.h"
#include "protocol/protocolstate.h"
#include "units/groessen.h"

using namespace tarvik;
using namespace tarvik::loesung;

namespace {

// One calculation written as a lab writes its fields: "WERT EINHEIT" per field (a unit alone
// chooses the result's unit), the formula apart.
struct Fall {
    const char* name;
    Rechnung rechnung;
    // Fields not listed keep their default Angabe in every input struct, which is how a case
    // leaves the field it wants calculated empty.
    std::vector<std::pair<Feld, const char*>> felder;
    // An empty formula means none; a case without a formula gives M as a field instead or expects
    // a refusal.
    const char* formel;
    const char* antwort;  // antwortText with "; ", or the message of the refusal
};
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

// Reads the text as the kind of field f. A read error fails the test and names the text, but the
// Angabe is still returned so the calculation runs and its answer is compared too.
Angabe angabe(Feld f, const char* text) {
    const Lesung l = liesAngabe(text, artVon(f));
    EXPECT_EQ(l.fehler, Lesefehler::Keiner) << text;
    return l.angabe;
}

// Fills the inputs of all three calculations from one case and runs only the one the case names. A
// field shared by several sections is copied into each, so one table format serves all three.
Ergebnis rechne(const Fall& f) {
    AnsetzenEingabe a;
    VerduennenEingabe v;
    StammEingabe s;
    a.stoff.formel = v.stoff.formel = s.stoff.formel = f.formel;
    for (const auto& [feld, text] : f.felder) {
        const Angabe x = angabe(feld, text);
        switch (feld) {
            case Feld::m: a.m = x; break;
            case Feld::c: a.c = s.c = x; break;
            case Feld::V: a.V = s.V = x; break;
            case Feld::M: a.stoff.M = v.stoff.M = s.stoff.M = x; break;
            case Feld::Gehalt: a.gehalt = x; break;
            case Feld::c1: v.c1 = x; break;
            case Feld::V1: v.V1 = x; break;
            case Feld::c2: v.c2 = x; break;
            case Feld::V2: v.V2 = x; break;
            case Feld::w: s.w = x; break;
            case Feld::Dichte: s.dichte = x; break;
            case Feld::VStamm: s.VStamm = x; break;
            // For cStamm only the unit is used. It chooses the unit of the computed stock
            // concentration, as Salzsaeure_gL shows with g/L.
            case Feld::cStamm: s.einheitStamm = x.einheit; break;
            // A field that none of the three inputs has fails the case rather than being silently
            // dropped.
            default: ADD_FAILURE() << "no input field"; break;
        }
    }
    switch (f.rechnung) {
        case Rechnung::Ansetzen: return ansetzen(a);
        case Rechnung::Verduennen: return verduennen(v);
        case Rechnung::Stamm: return stamm(s);
    }
    // Reached only for a Rechnung value that none of the cases above name; it keeps every path
    // returning a value.
    return {};
}

// Successful results go through antwortText joined by "; ", and refusals through their message, so
// one expected string covers both outcomes.
std::string antwort(const Ergebnis& r) { return r.ok() ? antwortText(r, false, "; ") : meldungText(*r.ablehnung); }

class LoesungRechnen : public ::testing::TestWithParam<Fall> {};

TEST_P(LoesungRechnen, Antwort) {
    const Ergebnis r = rechne(GetParam());
    EXPECT_EQ(antwort(r), GetParam().antwort);
    // A refused calculation must carry no posten, so nothing of it can reach an answer or a
    // protocol.
    if (!r.ok()) {
        EXPECT_TRUE(r.posten.empty());
    }
}

// Worked examples from the tables: 2.191604 g / 0.9 = 2.435115 g weighed at 90 %. Diluting gives
// V1 = c2 · V2 / c1 = 0.1 · 500 mL / 1 = 50 mL, leaving 450 mL of solvent. At 440.3 g/L, 0.37 ·
// 1190 g/L stock is reported in g/L.
constexpr Rechnung A = Rechnung::Ansetzen, D = Rechnung::Verduennen, S = Rechnung::Stamm;

// M(NaCl) = 22.98976928 + 35.453 = 58.44276928; M(CuSO4·5H2O) = 249.685; M(HCl) = 36.46094.
INSTANTIATE_TEST_SUITE_P(Lehrbuch, LoesungRechnen, ::testing::Values(
    // 0.15 mol/L · 0.25 L · 58.44277 g/mol = 2.191604 g
    Fall{"NaCl_Masse", A, {{Feld::c, "0,15 mol/L"}, {Feld::V, "250 mL"}}, "NaCl", "m = 2.191604 g"},
    Fall{"NaCl_Konzentration", A, {{Feld::m, "2,191604 g"}, {Feld::V, "250 mL"}, {Feld::c, "mmol/L"}}, "NaCl",
         "c = 150 mmol/L"},
    Fall{"NaCl_Volumen", A, {{Feld::m, "2.191604 g"}, {Feld::c, "0.15 M"}}, "NaCl", "V = 250 mL"},
    Fall{"NaCl_Molmasse", A, {{Feld::m, "2.191604 g"}, {Feld::c, "150 mM"}, {Feld::V, "0,25 L"}}, "",
         "M = 58.44277 g/mol"},
    Fall{"NaCl_Gehalt", A, {{Feld::c, "0,15 mol/L"}, {Feld::V, "250 mL"}, {Feld::Gehalt, "90 %"}}, "NaCl",
         "m = 2.191604 g; Einwaage = 2.435115 g"},
    Fall{"NaCl_typedM", A, {{Feld::c, "0,15 mol/L"}, {Feld::V, "250 mL"}, {Feld::M, "58,44"}, {Feld::m, "mg"}}, "",
         "m = 2191.5 mg"},
    // 0.1 mol/L · 1 L · 249.685 g/mol: the water of the hydrate counts.
    Fall{"Kupfersulfat", A, {{Feld::c, "0,1 mol/L"}, {Feld::V, "1 L"}}, "CuSO4·5H2O", "m = 24.9685 g"},
    Fall{"Kupfersulfat_zurueck", A, {{Feld::m, "24,9685 g"}, {Feld::V, "1000 mL"}}, "CuSO4·5H2O", "c = .1 mol/L"},
    // Mass concentrations need no M: 5 g/L in 200 mL is 1 g.
    Fall{"Massenkonzentration", A, {{Feld::c, "5 g/L"}, {Feld::V, "200 mL"}}, "", "m = 1 g"},
    Fall{"ProzentWv", A, {{Feld::c, "0,9 % (w/v)"}, {Feld::V, "1 L"}}, "", "m = 9 g"},
    // µg/mL <-> µmol/L through M: 10 µg/mL NaCl = 10 mg/L / 58.44277 g/mol = 171.1076 µmol/L.
    Fall{"MikrogrammZuMikromol", A, {{Feld::m, "2,5 mg"}, {Feld::V, "250 mL"}, {Feld::c, "µmol/L"}}, "NaCl",
         "c = 171.1076 µmol/L"},
    Fall{"MikromolZuMikrogramm", D, {{Feld::c1, "171,10757 µmol/L"}, {Feld::V1, "1 mL"}, {Feld::V2, "1 mL"}, {Feld::c2, "µg/mL"}},
         "NaCl", "c2 = 10 µg/mL; Lösungsmittel = 0 mL"},
    // 1 mol/L to 0.1 mol/L in 500 mL: 50 mL stock and 450 mL solvent; and every other direction.
    Fall{"Verduennen_V1", D, {{Feld::c1, "1 mol/L"}, {Feld::c2, "0,1 mol/L"}, {Feld::V2, "500 mL"}}, "",
         "V1 = 50 mL; Lösungsmittel = 450 mL"},
    Fall{"Verduennen_V2", D, {{Feld::c1, "1 mol/L"}, {Feld::V1, "50 mL"}, {Feld::c2, "100 mmol/L"}}, "",
         "V2 = 500 mL; Lösungsmittel = 450 mL"},
    Fall{"Verduennen_c2", D, {{Feld::c1, "1 mol/L"}, {Feld::V1, "50 mL"}, {Feld::V2, ",5 L"}}, "",
         "c2 = .1 mol/L; Lösungsmittel = .45 L"},
    Fall{"Verduennen_c1", D, {{Feld::V1, "50 mL"}, {Feld::c2, "0,1 mol/L"}, {Feld::V2, "500 mL"}}, "",
         "c1 = 1 mol/L; Lösungsmittel = 450 mL"},
    Fall{"Verduennen_gemischt", D, {{Feld::c1, "58,44277 g/L"}, {Feld::c2, "0,1 mol/L"}, {Feld::V2, "500 mL"}}, "NaCl",
         "V1 = 50 mL; Lösungsmittel = 450 mL"},
    // 37 % HCl at 1.19 g/mL: 0.37 · 1190 g/L / 36.46094 g/mol = 12.07594 mol/L; 1 L of 1 mol/L takes
    // 82.80931 mL of it.
    Fall{"Salzsaeure", S, {{Feld::w, "37 %"}, {Feld::Dichte, "1,19 g/mL"}}, "HCl", "c(Stamm) = 12.07594 mol/L"},
    Fall{"Salzsaeure_Volumen", S, {{Feld::w, "37"}, {Feld::Dichte, "1190 kg/m^3"}, {Feld::c, "1 mol/L"}, {Feld::V, "1 L"}, {Feld::VStamm, "mL"}},
         "HCl", "V(Stamm) = 82.80931 mL; Lösungsmittel = .9171907 L"},  // the solvent in the unit of V
    Fall{"Salzsaeure_Ziel", S, {{Feld::w, "37 %"}, {Feld::Dichte, "1,19 g/cm³"}, {Feld::VStamm, "82,80931 mL"}, {Feld::V, "1000 mL"}},
         "HCl", "c = 1 mol/L; Lösungsmittel = 917.1907 mL"},
    Fall{"Salzsaeure_gL", S, {{Feld::w, "37 %"}, {Feld::Dichte, "1,19 g/mL"}, {Feld::cStamm, "g/L"}}, "HCl",
         "c(Stamm) = 440.3 g/L"}));

// Every refusal names its field; none gives a value.
INSTANTIATE_TEST_SUITE_P(Ablehnungen, LoesungRechnen, ::testing::Values(
    Fall{"Null", A, {{Feld::c, "0 mol/L"}, {Feld::V, "250 mL"}}, "NaCl", "Konzentration c: der Wert muss größer als 0 sein."},
    Fall{"Negativ", A, {{Feld::c, "0,1 mol/L"}, {Feld::V, "-250 mL"}}, "NaCl", "Volumen V: der Wert muss größer als 0 sein."},
    Fall{"Unendlich", A, {{Feld::c, "1e400 mol/L"}, {Feld::V, "250 mL"}}, "NaCl", "Konzentration c: \"1e400\" ist keine endliche Zahl."},
    Fall{"Ueberlauf", A, {{Feld::c, "1e300 mol/L"}, {Feld::V, "1e300 L"}}, "NaCl", "Masse m: das Ergebnis ist keine endliche Zahl."},
    Fall{"ZweiLeer", A, {{Feld::c, "0,1 mol/L"}}, "NaCl",
         "Masse m fehlt, und noch eine weitere Größe: genau eine Größe bleibt leer und wird berechnet."},
    Fall{"NichtsLeer", A, {{Feld::m, "1 g"}, {Feld::c, "0,1 mol/L"}, {Feld::V, "1 L"}}, "NaCl",
         "Nichts zu berechnen: genau eine Größe bleibt leer und wird berechnet."},
    Fall{"MolarOhneM", A, {{Feld::c, "0,1 mmol/L"}, {Feld::V, "1 L"}}, "",
         "Konzentration c: mit mmol/L wird die Molmasse gebraucht; bitte Formel oder Molmasse M angeben."},
    Fall{"MAusMassenkonzentration", A, {{Feld::m, "1 g"}, {Feld::c, "5 g/L"}, {Feld::V, "200 mL"}}, "",
         "Molmasse M: lässt sich aus einer Massenkonzentration nicht berechnen; bitte c in mol/L angeben."},
    Fall{"FormelUndM", A, {{Feld::c, "0,1 mol/L"}, {Feld::V, "1 L"}, {Feld::M, "58"}}, "NaCl",
         "Formel und Molmasse M: bitte nur eines von beiden angeben."},
    Fall{"Formel", A, {{Feld::c, "0,1 mol/L"}, {Feld::V, "1 L"}}, "NaXy", "Formel: Zeichen 3: unbekanntes Element \"Xy\"."},
    Fall{"FormelKlammer", A, {{Feld::c, "0,1 mol/L"}, {Feld::V, "1 L"}}, "Ca(OH", "Formel: Zeichen 3: Klammer \"(\" nicht geschlossen."},
    Fall{"OhneAtome", A, {{Feld::c, "0,1 mol/L"}, {Feld::V, "1 L"}}, "H0", "Formel: Formel ohne Atome."},
    Fall{"GehaltUeber100", A, {{Feld::c, "0,1 mol/L"}, {Feld::V, "1 L"}, {Feld::Gehalt, "101"}}, "NaCl", "Gehalt: höchstens 100 %."},
    Fall{"Aufkonzentrieren", D, {{Feld::c1, "0,1 mol/L"}, {Feld::c2, "1 mol/L"}, {Feld::V2, "500 mL"}}, "",
         "Konzentration c2: höher als die Ausgangskonzentration; durch Verdünnen wird eine Lösung nicht konzentrierter."},
    Fall{"AufkonzentrierenVolumen", D, {{Feld::c1, "1 mol/L"}, {Feld::V1, "500 mL"}, {Feld::V2, "50 mL"}}, "",
         "Konzentration c2: höher als die Ausgangskonzentration; durch Verdünnen wird eine Lösung nicht konzentrierter."},
    Fall{"GemischtOhneM", D, {{Feld::c1, "10 g/L"}, {Feld::c2, "0,1 mol/L"}, {Feld::V2, "500 mL"}}, "",
         "Konzentration c1: mit g/L wird die Molmasse gebraucht; bitte Formel oder Molmasse M angeben."},
    Fall{"StammOhneM", S, {{Feld::w, "37 %"}, {Feld::Dichte, "1,19 g/mL"}}, "", "Molmasse M fehlt: bitte Formel oder Molmasse M angeben."},
    Fall{"StammOhneDichte", S, {{Feld::w, "37 %"}}, "HCl", "Dichte fehlt."},
    Fall{"StammZuStark", S, {{Feld::w, "37 %"}, {Feld::Dichte, "1,19 g/mL"}, {Feld::c, "13 mol/L"}, {Feld::V, "1 L"}}, "HCl",
         "Konzentration c: höher als die Ausgangskonzentration; durch Verdünnen wird eine Lösung nicht konzentrierter."}));

// These texts get past the reader by their shape, and the calculation refuses them itself. The
// case covers two decimal commas, a unit index of -1, and an escape sequence.
TEST(Loesung, Zahltexte) {
    // Refusals of the number itself, which the reader lets through by shape.
    AnsetzenEingabe e;
    e.stoff.formel = "NaCl";
    e.c = {"0,1,5", 0};
    e.V = {"1", 0};
    EXPECT_EQ(meldungText(*ansetzen(e).ablehnung),
              "Konzentration c: \"0,1,5\" ist keine Zahl (eine Zahl wie 0,1 oder 2.5e-3, ohne Tausendertrennung).");
    // Unit index -1 means no unit; the message repeats the value and suggests it with a unit.
    e.c = {"0,1", -1};
    EXPECT_EQ(meldungText(*ansetzen(e).ablehnung), "Konzentration c: \"0,1\" hat keine Einheit (etwa \"0,1 mol/L\").");
    // The message shows the escape byte as \x1B, so no control character from the field reaches
    // the window.
    e.c = {"\x1b[31m", 0};
    EXPECT_EQ(meldungText(*ansetzen(e).ablehnung),
              "Konzentration c: \"\\x1B[31m\" ist keine Zahl (eine Zahl wie 0,1 oder 2.5e-3, ohne Tausendertrennung).");
}

// A text to read as a given kind of quantity. On success the last fields hold the expected value
// and canonical unit text; on failure they hold the refused piece and the error.
struct LeseFall {
    Art art;
    const char* text;
    const char* wert;
    const char* einheit;  // the unit's text, or the refused piece
    Lesefehler fehler;
};

// Spellings map to one canonical unit: ml to mL, uM and Greek mu to µmol/L, cm³ to g/cm^3. Blanks
// around the text and no blank before the unit are both accepted. A bare number takes the kind's
// default unit only where one exists, g/mol or %, and is refused for concentration.
TEST(Loesung, LiesAngabe) {
    const LeseFall faelle[] = {
        {Art::Konzentration, "0,1 mol/L", "0,1", "mol/L", Lesefehler::Keiner},
        {Art::Konzentration, " 0.1mol/l ", "0.1", "mol/L", Lesefehler::Keiner},
        {Art::Konzentration, "5 mM", "5", "mmol/L", Lesefehler::Keiner},
        {Art::Konzentration, "5 μM", "5", "µmol/L", Lesefehler::Keiner},  // Greek mu
        {Art::Konzentration, "5 uM", "5", "µmol/L", Lesefehler::Keiner},
        {Art::Konzentration, "2 nM", "2", "nmol/L", Lesefehler::Keiner},
        {Art::Konzentration, "1,5e-3 ug/ml", "1,5e-3", "µg/mL", Lesefehler::Keiner},
        {Art::Konzentration, "0,9 %(w/v)", "0,9", "% (w/v)", Lesefehler::Keiner},
        {Art::Konzentration, "µmol/L", "", "µmol/L", Lesefehler::Keiner},  // a unit alone: the result's
        {Art::Volumen, "250 ml", "250", "mL", Lesefehler::Keiner},
        {Art::Volumen, "5 µl", "5", "µL", Lesefehler::Keiner},
        {Art::Dichte, "1,19 g/cm³", "1,19", "g/cm^3", Lesefehler::Keiner},
        {Art::Molmasse, "58,44", "58,44", "g/mol", Lesefehler::Keiner},  // bare M in g/mol
        {Art::Prozent, "37", "37", "%", Lesefehler::Keiner},
        {Art::Stoffmenge, "3 mol", "3", "mol", Lesefehler::Keiner},  // "l" of "mol" stays
        {Art::Konzentration, "", "", "", Lesefehler::Keiner},
        {Art::Konzentration, "0,1", "", "0,1", Lesefehler::EinheitFehlt},
        {Art::Konzentration, "0,1 Mol/L", "", "Mol/L", Lesefehler::UnbekannteEinheit},  // symbols keep their case
        {Art::Masse, "5 mL", "", "mL", Lesefehler::UnbekannteEinheit},
        {Art::Volumen, "1.000,5 mL", "", "1.000,5 mL", Lesefehler::KeineZahl},
        {Art::Volumen, "abc1", "", "abc1", Lesefehler::KeineZahl},
    };
    for (const LeseFall& f : faelle) {
        SCOPED_TRACE(f.text);
        const Lesung l = liesAngabe(f.text, f.art);
        EXPECT_EQ(l.fehler, f.fehler);
        if (f.fehler == Lesefehler::Keiner) {
            EXPECT_EQ(l.angabe.wert, f.wert);
            // An empty expected unit skips the call to einheit, since an empty input has no unit
            // index to look up.
            EXPECT_EQ(*f.einheit == '\0' ? "" : einheit(f.art, l.angabe.einheit).text, f.einheit);
        } else {
            // On a refusal the reader reports the piece it stopped at: the unit text when the unit
            // is unknown, or the whole input when the number is malformed or the unit is missing.
            EXPECT_EQ(l.stueck, f.einheit);
        }
    }
}

// Each unit's size against its definition written out here; the ones the unit table has are
// taken from it, so this also holds the table's factor.
TEST(Loesung, Einheitengroessen) {
    const struct {
        Art art;
        const char* text;
        double groesse;  // in kg, m^3, mol, kg/m^3, mol/m^3, kg/mol
    } faelle[] = {
        {Art::Konzentration, "mol/L", 1000.0},  {Art::Konzentration, "mmol/L", 1.0},   {Art::Konzentration, "µmol/L", 1E-3},
        {Art::Konzentration, "nmol/L", 1E-6},   {Art::Konzentration, "g/L", 1.0},      {Art::Konzentration, "mg/L", 1E-3},
        {Art::Konzentration, "mg/mL", 1.0},     {Art::Konzentration, "µg/mL", 1E-3},   {Art::Konzentration, "% (w/v)", 10.0},
        {Art::Masse, "kg", 1.0},                {Art::Masse, "g", 1E-3},               {Art::Masse, "mg", 1E-6},
        {Art::Masse, "µg", 1E-9},               {Art::Volumen, "L", 1E-3},             {Art::Volumen, "mL", 1E-6},
        {Art::Volumen, "µL", 1E-9},             {Art::Stoffmenge, "mol", 1.0},         {Art::Stoffmenge, "mmol", 1E-3},
        {Art::Stoffmenge, "µmol", 1E-6},        {Art::Dichte, "g/mL", 1000.0},         {Art::Dichte, "g/cm^3", 1000.0},
        {Art::Dichte, "kg/m^3", 1.0},           {Art::Molmasse, "g/mol", 1E-3},        {Art::Molmasse, "kg/kmol", 1E-3},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        const std::optional<int> i = findeEinheit(f.art, f.text);
        ASSERT_TRUE(i.has_value());
        // The ratio must be 1 within 1E-15, which holds each table factor to about the last bits
        // of a double, not just to shown digits.
        EXPECT_NEAR(einheit(f.art, *i).groesse / f.groesse, 1.0, 1E-15);
    }
    // Pins the concentration table to exactly the nine units listed, so a unit added to the table
    // must be added to this list as well.
    EXPECT_EQ(einheiten(Art::Konzentration).size(), 9u);
}

// Values are shown with seven significant digits: a leading blank for non-negatives and a minus
// otherwise, no zero before the point, and no trailing zeros. Large and small values switch to E
// notation with a two-digit exponent. So 1.0000005 rounds up to 1.000001 while 1.00000049 becomes
// 1, and 450.00000000000006 hides its noise as 450.
TEST(Loesung, Wertetext) {
    const std::pair<double, const char*> faelle[] = {
        {2.1916038480000002, " 2.191604"}, {0.05, " .05"}, {450.00000000000006, " 450"}, {12345678.0, " 1.234568E+07"},
        {0.00001234, " 1.234E-05"},         {0.0, " 0"},   {1.0000005, " 1.000001"}, {1.00000049, " 1"},    {-2.5, "-2.5"},
    };
    for (const auto& [wert, text] : faelle) EXPECT_EQ(wertText(wert), text);
}

// protokolliere appends to ProtText, starting each line with CR LF and eight blanks. A block holds
// the title with the formula, the substance with M, then a table of given rows and computed rows,
// each part closed by a dashed line.
TEST(Loesung, Protokoll) {
    protocol::ProtocolState prot;
    prot.ProtText = "Kopf";
    AnsetzenEingabe e;
    e.c = angabe(Feld::c, "0,1 mol/L");
    e.V = angabe(Feld::V, "1 L");
    e.stoff.formel = "CuSO4·5H2O";
    e.gehalt = angabe(Feld::Gehalt, "98 %");
    // With 98 % the Einwaage is 24.9685 g / 0.98 = 25.47806 g. The amount 0.1 mol/L · 1 L = 0.1
    // mol is listed as a computed row although no field holds it.
    protokolliere(ansetzen(e), prot);
    // Each table cell is padded to a fixed width after "|", which keeps the columns aligned in the
    // protocol window.
    const std::string nz = "\r\n        ";
    const std::string D(44, '-');
    EXPECT_EQ(prot.ProtText,
              "Kopf" + nz + "Lösung ansetzen: m = c · V · M" + nz + "Stoff = CuSO4·5H2O ;M/ (g/mol) =  249.685" + nz + D + nz +
                  "                |Wert         |Einheit      " + nz + D + nz +
                  "Konzentration c | .1          |mol/L        " + nz +
                  "Volumen V       | 1           |L            " + nz +
                  "Gehalt          | 98          |%            " + nz + D + nz +
                  "Masse m         | 24.9685     |g            " + nz +
                  "Einwaage        | 25.47806    |g            " + nz +
                  "Stoffmenge n    | .1          |mol          " + nz + D + nz);

    // A typed M is a given row; a refused calculation appends nothing.
    VerduennenEingabe v;
    v.c1 = angabe(Feld::c1, "1 mol/L");
    v.c2 = angabe(Feld::c2, "0,1 mol/L");
    v.V2 = angabe(Feld::V2, "500 mL");
    // From an empty text the block starts with its own line break, so it needs nothing written
    // before it.
    prot.ProtText.clear();
    protokolliere(verduennen(v), prot);
    EXPECT_EQ(prot.ProtText, nz + "Lösung verdünnen: c1 · V1 = c2 · V2" + nz + D + nz + "                |Wert         |Einheit      " + nz +
                                 D + nz + "Konzentration c1| 1           |mol/L        " + nz +
                                 "Konzentration c2| .1          |mol/L        " + nz +
                                 "Volumen V2      | 500         |mL           " + nz + D + nz +
                                 "Volumen V1      | 50          |mL           " + nz +
                                 "Lösungsmittel   | 450         |mL           " + nz + D + nz);
    const std::string vorher = prot.ProtText;
    // Filling V1 leaves no field empty, and the refusal that follows must leave ProtText exactly
    // as it was.
    v.V1 = angabe(Feld::V1, "1 mL");
    protokolliere(verduennen(v), prot);
    EXPECT_EQ(prot.ProtText, vorher);
}

}  // namespace
