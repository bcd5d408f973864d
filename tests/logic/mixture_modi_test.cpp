// Mode texts and captions, and the Qt-free mixture window: layout pass, change handlers,
// percent switch and typing.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "mixture/modi.h"
#include "mixture/textmaske.h"

using namespace tarvik::mixture;

namespace {

// One expected caption set per mode and option. "-" means the caption stays unset, and a null
// lblText6 means the mode sets none.
struct Kaption {
    int16_t modus;
    bool prozent;
    const char* lblText4;
    const char* lblText5;
    const char* lblText6;  // nullptr: not set
};
void PrintTo(const Kaption& c, std::ostream* os) { *os << "Modus " << c.modus << (c.prozent ? " Prozent" : " Anteile"); }

class Beschriftungen : public ::testing::TestWithParam<Kaption> {};

// The load sets its captions, then the percent switch runs once and overrides its own.
TEST_P(Beschriftungen, NachDemLaden) {
    const Kaption& c = GetParam();
    Beschriftung b = ladeBeschriftung(c.modus, c.prozent);
    const Beschriftung s = schalterBeschriftung(c.modus, c.prozent);
    // A caption the switch leaves empty keeps the text the load gave it.
    if (s.lblText4) b.lblText4 = s.lblText4;
    if (s.lblText5) b.lblText5 = s.lblText5;
    if (s.lblText6) b.lblText6 = s.lblText6;
    EXPECT_EQ(b.lblText4.value_or("-"), c.lblText4);
    EXPECT_EQ(b.lblText5.value_or("-"), c.lblText5);
    EXPECT_EQ(b.lblText6.value_or("-"), c.lblText6 ? c.lblText6 : "-");
}

// Mode 0 yields no captions at all. Mode 3 keeps its gram caption under both options and differs
// only in labels 5 and 6.
INSTANTIATE_TEST_SUITE_P(Modi, Beschriftungen, ::testing::Values(
    Kaption{1, true, "Vorgabe Stoffmengenanteile (Prozent)", "berechnete Massenanteile (Prozent)", nullptr},
    Kaption{1, false, "Vorgabe Stoffmengenanteile", "berechnete Massenanteile", nullptr},
    Kaption{2, true, "Vorgabe Massenanteile (Prozent)", "berechn. Stoffmengenanteile (Prozent)", nullptr},
    Kaption{2, false, "Vorgabe Massenanteile", "berechn. Stoffmengenanteile", nullptr},
    Kaption{3, true, "Vorgabe Einwaage-Massen m(i) /g", "berechnete Massenanteile (Prozent)",
            "berechn. Stoffmengenanteile (Prozent)"},
    Kaption{3, false, "Vorgabe Einwaage-Massen m(i) /g", "berechn. Massenanteile", "berechn. Stoffmengenanteile"},
    Kaption{4, true, "Vorgabe Massenanteile (Prozent)", "berechnete Massen m(i) /g", "berechnete Volumina V(i) / cm^3"},
    Kaption{5, false, "Vorgabe Stoffmengenanteile", "berechnete Massen m(i) /g", "berechnete Volumina V(i) / cm^3"},
    Kaption{0, true, "-", "-", nullptr}));

// Mode 3 has no density step, so from index 5 its steps read one lower ("4.)"), while mode 5 keeps
// "4.)" at 4 and "6.)" at 6. Menu entries 5 and 6 select modes 4 and 5, and entry 3 stays mode 3.
TEST(Modi, TitelSchritteUndMenue) {
    EXPECT_EQ(ueberschriftText(3), "Vorgabe Einwaage => Stoffmengen- und Massenanteile");
    EXPECT_EQ(ueberschriftText(0), "");
    EXPECT_EQ(label2Text(4), "Geben Sie die Summenformeln und Dichten für alle Mischungskomponenten an.");
    EXPECT_EQ(label2Text(3), "Geben Sie die Summenformeln für alle Mischungskomponenten an.");
    const auto drei = schrittNummern(3);
    const auto fuenf = schrittNummern(5);
    EXPECT_EQ(drei[5], "4.)");
    EXPECT_EQ(drei[6], "5.)");
    EXPECT_EQ(fuenf[4], "4.)");
    EXPECT_EQ(fuenf[6], "6.)");
    EXPECT_EQ(modusAusMenuIndex(5), 4);
    EXPECT_EQ(modusAusMenuIndex(6), 5);
    EXPECT_EQ(modusAusMenuIndex(3), 3);
}

// A window over a fresh state, laid out for the mode, with no rows typed.
struct Fenster {
    MixtureState s;
    TextMaske maske{s};
    explicit Fenster(int16_t modus) {
        s.KonzModus = modus;
        maske.Form_Load();
    }
};

// "998,2" kg/m^3 shows as "998.2" and is stored as 0.9982 g/cm^3. A layout pass rewrites the field
// from the stored value with a leading blank.
TEST(TextMaske, DichteGetipptInKgProM3GespeichertInGProCm3) {
    Fenster f(4);
    f.maske.tippen(Feld::Dichte, 1, "998,2");
    EXPECT_EQ(f.maske.text(Feld::Dichte, 1), "998.2");
    EXPECT_EQ(f.s.Dichte[1], 0.9982f);
    f.maske.kompzahl(3);  // the layout pass shows the stored value again
    EXPECT_EQ(f.maske.text(Feld::Dichte, 1), " 998.2");
}

// Shrinking from 5 to 3 rows keeps rows 4 and 5 in the state. A new mask over that state shows
// them again once it grows back to 5.
TEST(TextMaske, VerkleinernBehaeltWerteVergroessernFuelltZeilen) {
    Fenster f(1);
    f.maske.kompzahl(5);
    for (int16_t i = 1; i <= 5; ++i) {
        f.maske.tippen(Feld::Formel, i, "C" + std::to_string(i));
        f.maske.tippen(Feld::Molmasse, i, std::to_string(10 * i));
    }
    f.maske.kompzahl(3);
    EXPECT_EQ(f.s.Formel[5], "C5");
    EXPECT_EQ(f.s.Molmasse[4], 40.0f);
    // A reopened window shows the stored rows again.
    TextMaske neu(f.s);
    neu.Form_Load();
    neu.kompzahl(5);
    EXPECT_EQ(neu.text(Feld::Formel, 4), "C4");
    EXPECT_EQ(neu.text(Feld::Molmasse, 5), " 50");
}

// Row 2 has a molar mass but no formula. The next layout pass resets it to 0 in both the state and
// the field.
TEST(TextMaske, MolmasseOhneFormelFaelltBeimNaechstenLayout) {
    Fenster f(2);
    f.maske.tippen(Feld::Molmasse, 2, "46");
    EXPECT_EQ(f.s.Molmasse[2], 46.0f);
    f.maske.kompzahl(3);
    EXPECT_EQ(f.s.Molmasse[2], 0.0f);
    EXPECT_EQ(f.maske.text(Feld::Molmasse, 2), " 0");
}

// A count of 9 is clamped to 6. The layout shows 1/3 with seven digits and stores the value read
// back from that text.
TEST(TextMaske, LayoutSpeichertSiebenStellen) {
    MixtureState s;
    s.KonzModus = 1;
    s.Formel[1] = "X";
    s.Molmasse[1] = 1.0f / 3.0f;
    s.Kompzahl = 9;  // only a damaged session could bring this
    TextMaske m(s);
    m.Form_Load();
    EXPECT_EQ(s.Kompzahl, 6);
    EXPECT_EQ(m.text(Feld::Molmasse, 1), " .3333333");
    EXPECT_EQ(s.Molmasse[1], 0.3333333f);
}

// In mode 2 the last row holds the remainder: typing into it is ignored, and a change to any other
// given value resets it to " 0". In mode 3 every row is an input and keeps its text.
TEST(TextMaske, RestfeldWirdZurueckgesetztAusserInModus3) {
    Fenster f(2);
    f.maske.kompzahl(3);
    f.maske.tippen(Feld::Vorgabe, 1, "20");
    f.maske.tippen(Feld::Vorgabe, 3, "99");  // read-only remainder: typing does nothing
    EXPECT_EQ(f.maske.text(Feld::Vorgabe, 3), " 0");
    f.maske.setText(Feld::Vorgabe, 3, " 80");
    f.maske.tippen(Feld::Vorgabe, 2, "5");
    EXPECT_EQ(f.maske.text(Feld::Vorgabe, 3), " 0");

    Fenster g(3);
    g.maske.tippen(Feld::Vorgabe, 2, "7");
    g.maske.tippen(Feld::Vorgabe, 1, "3");
    EXPECT_EQ(g.maske.text(Feld::Vorgabe, 2), "7");
}

// In mode 3 the switch clears ProzentModus and the results but keeps the gram masses. In mode 1 it
// clears the given values too.
TEST(TextMaske, ProzentSchalterInModus3BehaeltMassen) {
    Fenster f(3);
    f.maske.tippen(Feld::Vorgabe, 1, "9");
    f.maske.setText(Feld::Result, 1, " 28.125");
    f.maske.optProzent(1);
    EXPECT_FALSE(f.s.ProzentModus);
    EXPECT_EQ(f.maske.text(Feld::Vorgabe, 1), "9");
    EXPECT_EQ(f.maske.text(Feld::Result, 1), " 0");

    Fenster g(1);
    g.maske.tippen(Feld::Vorgabe, 1, "9");
    g.maske.optProzent(1);
    EXPECT_EQ(g.maske.text(Feld::Vorgabe, 1), " 0");
}

// Hyphens are dropped from the stored formula while the field keeps the typed text. "C2h" is
// refused, so recomputing writes the error text into row 2, stores 0 over the typed 46 and sets
// that row's error flag.
TEST(TextMaske, UnzulaessigeFormelSpeichertNull) {
    Fenster f(1);
    f.maske.tippen(Feld::Formel, 1, "CH3-CH2-OH");
    f.maske.tippen(Feld::Formel, 2, "C2h");
    f.maske.tippen(Feld::Molmasse, 2, "46");
    f.maske.cmdCalcMM_Click();
    EXPECT_EQ(f.s.Formel[1], "CH3CH2OH");
    EXPECT_EQ(f.maske.text(Feld::Formel, 1), "CH3-CH2-OH");
    EXPECT_EQ(f.maske.text(Feld::Molmasse, 1), " 46.06844");
    EXPECT_EQ(f.maske.text(Feld::Molmasse, 2), "Unzulässige Eingabe");
    EXPECT_EQ(f.s.Molmasse[2], 0.0f);
    EXPECT_TRUE(f.maske.molmasseFehler[2]);
    EXPECT_FALSE(f.maske.molmasseFehler[1]);
}

// Density and given values raise neither flag. The volume raises only KopfNeu and stores 250, and
// a formula raises MolmassenNeu.
TEST(TextMaske, FlagsDerHandler) {
    Fenster f(4);
    f.maske.KopfNeu = false;
    f.s.MolmassenNeu = false;
    f.maske.tippen(Feld::Dichte, 1, "900");
    f.maske.tippen(Feld::Vorgabe, 1, "10");
    EXPECT_FALSE(f.maske.KopfNeu);
    EXPECT_FALSE(f.s.MolmassenNeu);
    f.maske.tippen(Feld::Volumen, 0, "250");
    EXPECT_TRUE(f.maske.KopfNeu);
    EXPECT_FALSE(f.s.MolmassenNeu);
    EXPECT_EQ(f.s.Probevolumen, 250.0);
    f.maske.tippen(Feld::Formel, 1, "H2O");
    EXPECT_TRUE(f.s.MolmassenNeu);
}

}  // namespace
