// Composition calculations: every mode in percent and fraction mode, the sum and molar-mass
// checks, the density warning, and refusals of sums that cannot be divided by.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "mixture/berechnung.h"
#include "mixture/mischungslauf.h"
#include "mixture/textmaske.h"
#include "mixture/modi.h"
#include "protocol/protokoll.h"

using namespace tarvik;
using namespace tarvik::mixture;

namespace {

// Expected refusal texts for a sum of given values above 100 in percent mode and above 1 in
// fraction mode. Messages are compared as exact text, so any change of wording must be made here
// as well.
const char* const Summe100 = "S U M M E   G R Ö S S E R   A L S   1 0 0 % !";
const char* const Summe1 = "S U M M E   G R Ö S S E R   A L S   1 !";
// Refusal text for a molar mass that is missing, zero or came from an invalid formula. The cases
// show it both after the remainder was written and before any given value is read.
const char* const MolmassenFehlen = "Noch nicht alle Molmassen verfügbar\r\n\r\n(aus Formeln berechnen oder direkte Eingabe)";
// Warning for missing, zero or a single negative density. It is the only message the test body
// expects with a warning icon and the title "Warnung".
const char* const Dichten =
    "Keine (vollständige) Angabe der Dichten!\r\n\r\n"
    "Es wird mit rho = 1000 kg/m^3 für alle fehlenden Dichten gerechnet.\r\n"
    "(Diese Tatsache ist natürlich ohne Einfluss auf die berechneten Massenverhältnisse.)";

// One run of mischungRechnen: mode, percent option, volume and typed rows go in, and the field
// lines, message texts and success flag must come out.
struct RechenFall {
    const char* name;
    int16_t modus;
    bool prozent;
    std::vector<StoffEingabe> stoffe;
    const char* felder;                 // the field lines the run prints before the protocol
    std::vector<std::string> meldungen;  // texts of the message boxes, in order
    // When false, the whole output must equal felder, with no protocol text after it.
    bool berechnet;
    // Typed sample volume in cm^3. Most cases keep 100, and the recipe cases vary it to scale
    // masses and volumes.
    const char* volumen = "100";
};
void PrintTo(const RechenFall& c, std::ostream* os) { *os << c.name; }

// Rows are formula, molar mass, density in kg/m^3 and given value. The last row's given value
// stays empty because the run writes the remainder there (50 of 100, or .5 of 1).
const std::vector<StoffEingabe> WasserEthanol50 = {{"H2O", "18", "1000", "50"}, {"C2H5OH", "46", "800", ""}};
const std::vector<StoffEingabe> WasserEthanolHalb = {{"H2O", "18", "1000", "0.5"}, {"C2H5OH", "46", "800", ""}};
// These add to 1 on paper, yet mode 1 refuses them as above 1 while modes 2, 4 and 5 write a
// remainder of -1.421085E-16. Row A has no density, which triggers the warning. B's 1 kg/m^3 is
// 0.001 g/cm^3, so .09977792 g fills 99.77792 cm^3.
const std::vector<StoffEingabe> Vier014 = {
    {"H2O", "18", "1000", "0.14"}, {"A", "46", "", "0.55"}, {"B", "46", "1", "0.31"}, {"C", "46", "1", ""}};

// Mode 1 example: mole shares 50/50 with molar masses 18 and 46 give 900 and 2300, so 900/3200 =
// 28.125 % by mass, and mode 2 inverts this. Mode 3 masses 9 and 23 g give 9/18 = 23/46 = 0.5 mol,
// hence 50/50.
std::vector<RechenFall> faelle() {
    // Mode 4: shares 50/50 at 1 and 0.8 g/cm^3 need 0.5M + 0.625M = 100 cm^3, so M = 88.889 g,
    // giving 44.44445 g each and volumes 44.44445 and 55.55555. Mode 5 first turns 50/50 mol into
    // 28.125/71.875 by mass, so 1.1796875M = 100 and the masses are 23.84106 and 60.92715.
    return {
        {"Modus1Prozent", 1, true, WasserEthanol50,
         "Molmasse\t18\t46\nVorgabe\t50\t 50\nErgebnis\t 28.125\t 71.875\n", {}, true},
        {"Modus1Anteile", 1, false, WasserEthanolHalb,
         "Molmasse\t18\t46\nVorgabe\t0.5\t .5\nErgebnis\t .28125\t .71875\n", {}, true},
        {"Modus2Prozent", 2, true, WasserEthanol50,
         "Molmasse\t18\t46\nVorgabe\t50\t 50\nErgebnis\t 71.875\t 28.125\n", {}, true},
        {"Modus2Anteile", 2, false, WasserEthanolHalb,
         "Molmasse\t18\t46\nVorgabe\t0.5\t .5\nErgebnis\t .71875\t .28125\n", {}, true},
        {"Modus3Prozent", 3, true, {{"H2O", "18", "", "9"}, {"C2H5OH", "46", "", "23"}},
         "Molmasse\t18\t46\nVorgabe\t9\t23\nErgebnis\t 28.125\t 71.875\nErgebnis2\t 50\t 50\n", {}, true},
        {"Modus3Anteile", 3, false, {{"H2O", "18", "", "9"}, {"C2H5OH", "46", "", "23"}},
         "Molmasse\t18\t46\nVorgabe\t9\t23\nErgebnis\t .28125\t .71875\nErgebnis2\t .5\t .5\n", {}, true},
        {"Modus4Prozent", 4, true, WasserEthanol50,
         "Molmasse\t18\t46\nDichte\t1000\t800\nVorgabe\t50\t 50\n"
         "Ergebnis\t 44.44445\t 44.44445\nErgebnis2\t 44.44445\t 55.55555\n", {}, true},
        // Recipes are grams and cm^3 whatever the percent option says.
        {"Modus4Anteile", 4, false, WasserEthanolHalb,
         "Molmasse\t18\t46\nDichte\t1000\t800\nVorgabe\t0.5\t .5\n"
         "Ergebnis\t 44.44445\t 44.44445\nErgebnis2\t 44.44445\t 55.55555\n", {}, true},
        {"Modus5Prozent", 5, true, WasserEthanol50,
         "Molmasse\t18\t46\nDichte\t1000\t800\nVorgabe\t50\t 50\n"
         "Ergebnis\t 23.84106\t 60.92715\nErgebnis2\t 23.84106\t 76.15894\n", {}, true},
        {"Modus5Anteile", 5, false, WasserEthanolHalb,
         "Molmasse\t18\t46\nDichte\t1000\t800\nVorgabe\t0.5\t .5\n"
         "Ergebnis\t 23.84106\t 60.92715\nErgebnis2\t 23.84106\t 76.15894\n", {}, true},
        {"Modus4HalbesVolumen", 4, true, WasserEthanol50,
         "Molmasse\t18\t46\nDichte\t1000\t800\nVorgabe\t50\t 50\n"
         "Ergebnis\t 22.22222\t 22.22222\nErgebnis2\t 22.22222\t 27.77778\n", {}, true, "50"},
        {"VorgabeDesLetztenWirdIgnoriert", 1, true, {{"H2O", "18", "", "50"}, {"C2H5OH", "46", "", "99"}},
         "Molmasse\t18\t46\nVorgabe\t50\t 50\nErgebnis\t 28.125\t 71.875\n", {}, true},
        {"SummeGenau100", 2, true, {{"A", "18", "", "30"}, {"B", "46", "", "70"}, {"C", "20", "", ""}},
         "Molmasse\t18\t46\t20\nVorgabe\t30\t70\t 0\nErgebnis\t 52.27273\t 47.72727\t 0\n", {}, true},
        {"SummeUeber100", 2, true, {{"A", "18", "", "60"}, {"B", "46", "", "40.5"}, {"C", "20", "", ""}},
         "Molmasse\t18\t46\t20\nVorgabe\t60\t40.5\t 0\n", {Summe100}, false},
        {"Anteile014Modus1Verweigert", 1, false, Vier014,
         "Molmasse\t18\t46\t46\t46\nVorgabe\t0.14\t0.55\t0.31\t 0\n", {Summe1}, false},
        {"Anteile014Modus2Rest", 2, false, Vier014,
         "Molmasse\t18\t46\t46\t46\nVorgabe\t0.14\t0.55\t0.31\t-1.421085E-16\n"
         "Ergebnis\t .2937956\t .4516423\t .254562\t-1.16695E-16\n", {}, true},
        {"Anteile014Modus4Rest", 4, false, Vier014,
         "Molmasse\t18\t46\t46\t46\nDichte\t1000\t1000\t1\t1\nVorgabe\t0.14\t0.55\t0.31\t-1.421085E-16\n"
         "Ergebnis\t .045061\t .1770253\t .09977792\t-4.573966E-17\n"
         "Ergebnis2\t .045061\t .1770253\t 99.77792\t-4.573966E-14\n", {Dichten}, true},
        {"Anteile014Modus5Rest", 5, false, Vier014,
         "Molmasse\t18\t46\t46\t46\nDichte\t1000\t1000\t1\t1\nVorgabe\t0.14\t0.55\t0.31\t-1.421085E-16\n"
         "Ergebnis\t .0176374\t .1770739\t .0998053\t-4.575221E-17\n"
         "Ergebnis2\t .0176374\t .1770739\t 99.80529\t-4.575221E-14\n", {Dichten}, true},
        {"MolmasseFehltModus1NachRest", 1, true, {{"H2O", "18", "", "20"}, {"X", "", "", ""}},
         "Molmasse\t18\t 0\nVorgabe\t20\t 80\n", {MolmassenFehlen}, false},
        {"MolmasseFehltModus3VorDemLesen", 3, true, {{"H2O", "", "", "20"}, {"X", "46", "", "5"}},
         "Molmasse\t 0\t46\nVorgabe\t20\t5\n", {MolmassenFehlen}, false},
        {"UnzulaessigeFormel", 2, true, {{"H2O", "-", "", "20"}, {"Xy2", "-", "", ""}},
         "Molmasse\t 18.01528\tUnzulässige Eingabe\nVorgabe\t20\t 80\n", {MolmassenFehlen}, false},
        {"NullDichteWarntUndRechnet", 4, true, {{"H2O", "18", "0", "50"}, {"C2H5OH", "46", "800", ""}},
         "Molmasse\t18\t46\nDichte\t1000\t800\nVorgabe\t50\t 50\n"
         "Ergebnis\t 44.44445\t 44.44445\nErgebnis2\t 44.44445\t 55.55555\n", {Dichten}, true},
        // Two negative densities pass the density check (their product is positive), then are refused.
        {"ZweiNegativeDichtenVerweigert", 4, true, {{"A", "18", "-1000", "50"}, {"B", "46", "-800", ""}},
         "Molmasse\t18\t46\nDichte\t-1000\t-800\nVorgabe\t50\t 0\n",
         {"Negative Werte sind nicht möglich:\r\ndie Dichte von Stoff (1) ist -1000."}, false},
        {"EineNegativeDichteWirdErsetzt", 5, true, {{"A", "18", "-1000", "50"}, {"B", "46", "800", ""}},
         "Molmasse\t18\t46\nDichte\t1000\t800\nVorgabe\t50\t 50\n"
         "Ergebnis\t 23.84106\t 60.92715\nErgebnis2\t 23.84106\t 76.15894\n", {Dichten}, true},
        // Shown as the window shows them; the run says they are no number.
        {"UndefiniertesErgebnis", 3, true, {{"H2O", "18", "1000", "1E999"}, {"C", "12", "0", "0"}},
         "Molmasse\t18\t12\nVorgabe\t1E999\t0\nErgebnis\t undefiniert\t 0\nErgebnis2\t undefiniert\t 0\n", {}, true},
        {"UeberlaufImErgebnis", 4, true, {{"H2O", "18", "1000", "50"}, {"C2H5OH", "46", "789", ""}},
         "Molmasse\t18\t46\nDichte\t1000\t789\nVorgabe\t50\t 50\n"
         "Ergebnis\t Überlauf\t Überlauf\nErgebnis2\t Überlauf\t Überlauf\n", {}, true, "1E999"},
        {"DichteWarnungVorSumme", 4, true, {{"A", "18", "", "70"}, {"B", "46", "", "40"}, {"C", "46", "900", ""}},
         "Molmasse\t18\t46\t46\nDichte\t1000\t1000\t900\nVorgabe\t70\t40\t 0\n", {Dichten, Summe100}, false},
        {"DichteWarnungVorMolmasse", 5, true, {{"A", "18", "", "70"}, {"B", "", "", ""}},
         "Molmasse\t18\t 0\nDichte\t1000\t1000\nVorgabe\t70\t 30\n", {Dichten, MolmassenFehlen}, false},
        {"AlleEinwaagenNull", 3, true, {{"A", "18", "", "0"}, {"B", "46", "", "0"}},
         "Molmasse\t18\t46\nVorgabe\t0\t0\n",
         {"Die Anteile lassen sich nicht berechnen:\r\ndie Summe der Einwaagen ist kleiner als 1E-06."}, false},
        {"NegativeVorgabeModus1", 1, true, {{"A", "46", "", "-100"}, {"B", "23", "", ""}},
         "Molmasse\t46\t23\nVorgabe\t-100\t 0\n",
         {"Negative Werte sind nicht möglich:\r\ndie Vorgabe von Stoff (1) ist -100."}, false},
        {"NegativeVorgabeModus4", 4, true, {{"A", "18", "1000", "-100"}, {"B", "46", "2000", ""}},
         "Molmasse\t18\t46\nDichte\t1000\t2000\nVorgabe\t-100\t 0\n",
         {"Negative Werte sind nicht möglich:\r\ndie Vorgabe von Stoff (1) ist -100."}, false},
        {"NegativeVorgabeModus5", 5, true, {{"A", "46", "1000", "-100"}, {"B", "23", "2000", ""}},
         "Molmasse\t46\t23\nDichte\t1000\t2000\nVorgabe\t-100\t 0\n",
         {"Negative Werte sind nicht möglich:\r\ndie Vorgabe von Stoff (1) ist -100."}, false},
        {"NegativeEinwaageModus3", 3, true, {{"A", "18", "", "5"}, {"B", "46", "", "-2.5"}},
         "Molmasse\t18\t46\nVorgabe\t5\t-2.5\n",
         {"Negative Werte sind nicht möglich:\r\ndie Vorgabe von Stoff (2) ist -2.5."}, false},
        {"NegativeMolmasse", 2, true, {{"A", "18", "", "50"}, {"B", "-46", "", ""}},
         "Molmasse\t18\t-46\nVorgabe\t50\t 0\n",
         {"Negative Werte sind nicht möglich:\r\ndie Molmasse von Stoff (2) ist -46."}, false},
        {"NegativesProbevolumen", 5, true, WasserEthanol50,
         "Molmasse\t18\t46\nDichte\t1000\t800\nVorgabe\t50\t 0\n",
         {"Negative Werte sind nicht möglich:\r\ndas Probevolumen ist -100."}, false, "-100"},
        {"SteuerzeichenInDerFormel", 1, true, {{"H2\x1B[31mO\x07", "18", "", "50"}, {"C2H5OH", "46", "", ""}},
         "Molmasse\t18\t46\nVorgabe\t50\t 0\n",
         {"\u201EH2\\x1B[31mO\\x07\u201C enthält Steuerzeichen (erwartet: die Summenformel der Komponente 1)."}, false},
        {"UnendlicheDichte", 4, true, {{"A", "18", "1e999", "50"}, {"B", "46", "1000", ""}},
         "Molmasse\t18\t46\nDichte\t1e999\t1000\nVorgabe\t50\t 50\n",
         {"Die Rezeptur lässt sich nicht berechnen:\r\ndie Dichte von Stoff (1) ist null oder nicht endlich.\r\n"
          "(Negative Anteile oder Dichten?)"}, false},
        // Typed keys pass the numeric filter: the comma becomes a point, letters are dropped.
        {"GetippteZeichen", 4, true, {{"H2O", "1x8", "998,2", "5a0"}, {"C2H5OH", "46", "789,3", ""}},
         "Molmasse\t18\t46\nDichte\t998.2\t789.3\nVorgabe\t50\t 50\n"
         "Ergebnis\t 44.07716\t 44.07716\nErgebnis2\t 44.15664\t 55.84336\n", {}, true},
    };
}

class Rechnen : public ::testing::TestWithParam<RechenFall> {};

TEST_P(Rechnen, FelderUndMeldungen) {
    const RechenFall& c = GetParam();
    // A fresh state per case, so no case sees results or flags left behind by another.
    MixtureState state;
    MischungsEingabe e;
    e.KonzModus = c.modus;
    e.ProzentModus = c.prozent;
    e.Volumen = c.volumen;
    e.Stoffe = c.stoffe;
    const MischungsErgebnis r = mischungRechnen(state, e);
    EXPECT_EQ(r.berechnet, c.berechnet);
    // The output is the field lines, a blank line, then the protocol. Cutting at the first "\n\n"
    // and keeping one newline yields exactly the field block. Without a blank line, the whole
    // output counts as fields.
    const std::size_t ende = r.Ausgabe.find("\n\n");
    const std::string felder = ende == std::string::npos ? r.Ausgabe : r.Ausgabe.substr(0, ende + 1);
    EXPECT_EQ(felder, c.felder);
    // The status comes from the values; it agrees with what the fields show.
    EXPECT_EQ(r.endlich, felder.find("Überlauf") == std::string::npos && felder.find("undefiniert") == std::string::npos);
    if (!c.berechnet) {
        EXPECT_EQ(r.Ausgabe, c.felder) << "a refusal prints no protocol";
    }
    std::vector<std::string> texte;
    for (const auto& m : r.Meldungen) texte.push_back(m.text);
    EXPECT_EQ(texte, c.meldungen);
    // Each message other than the density warning must be a critical refusal and must be the last
    // one. A warning may therefore precede a refusal, but nothing may follow a refusal.
    for (std::size_t k = 0; k < r.Meldungen.size(); ++k) {
        const platform::Message& m = r.Meldungen[k];
        if (m.text == Dichten) {
            EXPECT_EQ(m.icon, platform::Icon::Warning);
            EXPECT_EQ(m.title, "Warnung");
        } else {
            EXPECT_EQ(m.icon, platform::Icon::Critical);
            EXPECT_EQ(m.title, "Ausführung nicht möglich");
            EXPECT_EQ(k + 1, r.Meldungen.size()) << "a refusal ends the click";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modi, Rechnen, ::testing::ValuesIn(faelle()),
                         [](const auto& info) { return std::string(info.param.name); });

// A window with molar masses 18 and 46 in the given mode, ready for typing.
struct Fenster {
    MixtureState s;
    protocol::ProtocolState prot;
    // The mask is built over s, so typing writes the state that the assertions read, and s must be
    // declared before maske.
    TextMaske maske{s};
    explicit Fenster(int16_t modus) {
        // The protocol gets its line-break text before any click appends to it.
        prot.NeueZeile = std::string(protocol::NeueZeileText);
        s.KonzModus = modus;
        // Form_Load runs after the mode is set, so the layout follows that mode. The rows typed
        // next give two components with molar masses 18 and 46.
        maske.Form_Load();
        maske.tippen(Feld::Formel, 1, "H2O");
        maske.tippen(Feld::Molmasse, 1, "18");
        maske.tippen(Feld::Formel, 2, "C2H5OH");
        maske.tippen(Feld::Molmasse, 2, "46");
    }
};

// A refused click must leave the protocol text and the stored shares and masses exactly as the
// last successful mode 3 run left them.
TEST(Rechnen, VerweigerungLaesstErgebnisseUndProtokollStehen) {
    Fenster f(3);
    f.maske.tippen(Feld::Vorgabe, 1, "9");
    f.maske.tippen(Feld::Vorgabe, 2, "23");
    // Masses 9 and 23 g succeed with 28.125/71.875 % by mass and 50/50 by mole, and this becomes
    // the reference state.
    ASSERT_TRUE(f.maske.cmdCalc_Click(f.prot));
    const std::string protokoll = f.prot.ProtText;
    const MixtureState vorher = f.s;
    // All masses 0 once in fraction mode: no second division by 100 of the old results.
    f.maske.optProzent(1);
    f.maske.tippen(Feld::Vorgabe, 1, "0");
    f.maske.tippen(Feld::Vorgabe, 2, "0");
    // Switched back to percent before clicking, so the refusal comes from the zero sum of masses.
    f.maske.optProzent(0);
    EXPECT_FALSE(f.maske.cmdCalc_Click(f.prot));
    EXPECT_EQ(f.prot.ProtText, protokoll);
    EXPECT_EQ(f.s.Massenanteil, vorher.Massenanteil);
    EXPECT_EQ(f.s.Molanteil, vorher.Molanteil);
    EXPECT_EQ(f.s.Vorgabe, vorher.Vorgabe);
    EXPECT_EQ(f.maske.text(Feld::Result, 1), " 0");  // what the percent switch left there
}

// In mode 4 a negative given value is refused after an earlier success. Masses, partial volumes
// and mass shares keep their old values.
TEST(Rechnen, RezepturVerweigerungLaesstArraysStehen) {
    Fenster f(4);
    f.maske.tippen(Feld::Dichte, 1, "1000");
    f.maske.tippen(Feld::Dichte, 2, "800");
    f.maske.tippen(Feld::Vorgabe, 1, "50");
    ASSERT_TRUE(f.maske.cmdCalc_Click(f.prot));
    const MixtureState vorher = f.s;
    f.maske.tippen(Feld::Dichte, 2, "2000");
    f.maske.tippen(Feld::Dichte, 1, "1000");
    f.maske.tippen(Feld::Vorgabe, 1, "-100");
    EXPECT_FALSE(f.maske.cmdCalc_Click(f.prot));
    EXPECT_EQ(f.s.Einwaage, vorher.Einwaage);
    EXPECT_EQ(f.s.Teilvolumen, vorher.Teilvolumen);
    EXPECT_EQ(f.s.Massenanteil, vorher.Massenanteil);
    EXPECT_EQ(f.maske.text(Feld::Result, 1), " 44.44445");
    EXPECT_EQ(f.maske.text(Feld::Vorgabe, 2), " 0");  // a negative given value shows no remainder
}

// The fraction option is set, yet the recipe stores percent: typed 0.5 becomes 50. Then 50/18
// against 50/46 mol gives a mole share of 71.875 %.
TEST(Rechnen, RezepturHaeltProzentUnabhaengigVonDerOption) {
    Fenster f(4);
    f.maske.optProzent(1);
    f.maske.tippen(Feld::Dichte, 1, "1000");
    f.maske.tippen(Feld::Dichte, 2, "800");
    f.maske.tippen(Feld::Vorgabe, 1, "0.5");
    ASSERT_TRUE(f.maske.cmdCalc_Click(f.prot));
    EXPECT_EQ(f.s.Massenanteil[1], 50.0f);
    EXPECT_EQ(f.s.Molanteil[1], 71.875f);
}

// Row 1 has no density, so the warning writes "1000" into its field and stores 1.0 g/cm^3. The
// typed 800 kg/m^3 is stored as 0.8.
TEST(Rechnen, DichtenWarnungSetztFeldUndWert) {
    Fenster f(5);
    f.maske.tippen(Feld::Dichte, 2, "800");
    f.maske.tippen(Feld::Vorgabe, 1, "50");
    ASSERT_TRUE(f.maske.cmdCalc_Click(f.prot));
    EXPECT_EQ(f.maske.text(Feld::Dichte, 1), "1000");
    EXPECT_EQ(f.s.Dichte[1], 1.0f);
    EXPECT_EQ(f.s.Dichte[2], 0.8f);
}

// A molar mass counts from 1e-6 as a 32-bit float upward. 9.9999e-7, zero and negative values
// fail, and only rows 1 to Kompzahl are checked.
TEST(FuIsMolmassenKomplett, GrenzeIstEinMillionstelAls32Bit) {
    MixtureState s;
    s.Kompzahl = 3;
    s.Molmasse = {0, 18, 1e-6f, 46, 0, 0, 0};
    EXPECT_TRUE(FuIsMolmassenKomplett(s));
    s.Molmasse[2] = 9.9999e-7f;
    EXPECT_FALSE(FuIsMolmassenKomplett(s));
    s.Molmasse[2] = 18;
    s.Molmasse[3] = -46;
    EXPECT_FALSE(FuIsMolmassenKomplett(s));
    s.Kompzahl = 2;  // components above the count are ignored
    EXPECT_TRUE(FuIsMolmassenKomplett(s));
}

// The reference adds M(i)*x(i) in double in order 1, 2, 3 and narrows 100*t/sum to float, so
// results must match bit for bit. The call reports false here, and index 4, above the count, keeps
// its 7.
TEST(BerechneMassenanteile, SummiertIn64BitInKomponentenReihenfolge) {
    MixtureState s;
    s.Kompzahl = 3;
    s.Molmasse = {0, 18.01528f, 46.06844f, 58.44277f, 0, 0, 0};
    Werte64 x{0, 20, 30, 50, 0, 0, 0};
    Werte32 w{};
    w[4] = 7;  // above the count: untouched
    ASSERT_FALSE(BerechneMassenanteile(s, x, w));
    double t[4];
    double sum = 0;
    for (int i = 1; i <= 3; ++i) sum += (t[i] = static_cast<double>(s.Molmasse[i]) * x[i]);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(w[i], static_cast<float>(100.0 * t[i] / sum));
    EXPECT_EQ(w[4], 7.0f);
}

}  // namespace
