// The command line's wording of the logic's refusals, called directly.
#include <gtest/gtest.h>

#include <string>

#include "cli/meldungen.h"
#include "units/einheitennamen.h"

using namespace tarvik::cli;
using tarvik::units::waehleEinheiten;
using tarvik::units::EinheitenWahl;

// Each block picks units with waehleEinheiten from a unit text, an optional target unit (nullptr
// for none) and a quantity number. It then checks the text wahlFehlerText builds from that pick.
// With 0 the messages offer --groesse; with a number they speak of that quantity only.
TEST(Meldungen, UnitsThatCannotBeChosen) {
    const std::string m = "m";
    // An ambiguous symbol. Candidates are listed as "quantity unit-number: name", and the
    // --groesse example uses the first candidate's quantity.
    EinheitenWahl w = waehleEinheiten("A", nullptr, 0);
    EXPECT_EQ(wahlFehlerText(w, "A", "", 0),
              "Einheit \"A\" ist mehrdeutig; sie passt zu (Größe Nummer: Einheit):\n"
              "  1 9: A (Angstrom)\n"
              "  4 1: A (Ampere)\n"
              "Wählen Sie die Größe mit --groesse Q, z. B. --groesse 1, oder geben Sie den vollen Namen der Einheit an.");
    const std::string w2 = "W";
    // Both candidates here share quantity 12, so --groesse cannot decide between them. The text
    // asks instead for a name that fits one unit, or the unit's number.
    w = waehleEinheiten("hp", &w2, 0);
    EXPECT_EQ(wahlFehlerText(w, "hp", "W", 0),
              "Einheit \"hp\" ist mehrdeutig; sie passt zu (Größe Nummer: Einheit):\n"
              "  12 7: hp (metric)\n"
              "  12 8: hp (UK)\n"
              "Wählen Sie einen Namen, der nur zu einer Einheit passt (die Namen zeigt \"tarvik-rechner einheiten 12\"), "
              "oder geben Sie mit --groesse 12 die Nummer der Einheit statt ihres Namens an.");
    // An unknown name. Units whose names contain the text are offered, here only one.
    w = waehleEinheiten("Meile", &m, 0);
    EXPECT_EQ(wahlFehlerText(w, "Meile", "m", 0),
              "Einheit \"Meile\" gibt es nicht.\n"
              "Diese Einheiten haben Namen, die es enthalten (Größe Nummer: Einheit):\n"
              "  1 20: geografische Meile\n"
              "Die Namen der Einheiten zeigen \"tarvik-rechner einheiten Q\" und \"tarvik-rechner einheiten --suche WORT\".");
    const std::string kg = "kg";
    // Both names are known but belong to quantities 1 and 2, so no conversion is possible. Both
    // units are listed with their numbers.
    w = waehleEinheiten("km", &kg, 0);
    EXPECT_EQ(wahlFehlerText(w, "km", "kg", 0),
              "\"km\" und \"kg\" gehören zu verschiedenen Größen; umgerechnet wird nur innerhalb einer Größe "
              "(Größe Nummer: Einheit):\n  1 2: km\n  2 1: kg");
    // The name is looked up only under quantity 1, so the message says it is missing there rather
    // than everywhere.
    w = waehleEinheiten("qq", &m, 1);
    EXPECT_EQ(wahlFehlerText(w, "qq", "m", 1),
              "Einheit \"qq\" gibt es nicht bei Größe 1.\n"
              "Die Namen der Einheiten zeigen \"tarvik-rechner einheiten Q\" und \"tarvik-rechner einheiten --suche WORT\".");
    // Quantity 34 takes no unit names at all. The message points to its comparison table instead.
    w = waehleEinheiten("m", &m, 34);
    EXPECT_EQ(wahlFehlerText(w, "m", "m", 34),
              "Größe 34 nimmt keine Einheitennamen; ihre Vergleichstabelle zeigt \"tarvik-rechner umrechnen 34 1 0\".");
    const std::string z = "30";
    // A number is accepted as the unit. "30" is out of range for quantity 1 (units 1 to 24), and
    // betrifftZiel marks that the fault lies in the target, not in the source "1".
    w = waehleEinheiten("1", &z, 1);
    EXPECT_TRUE(w.betrifftZiel);
    EXPECT_EQ(wahlFehlerText(w, "1", "30", 1), "Einheit \"30\" gibt es bei Größe 1 nicht; Einheiten sind 1 bis 24.");
}

// fensterAbweichung records how the window's reading of a formula differs from the full one.
// fensterHinweis joins every difference found into one hint with "; " and quotes its last two
// arguments as given, which is why "Z" and "G" appear verbatim.
TEST(Meldungen, HintForTheWindowsReading) {
    using tarvik::core::fensterAbweichung;
    // The window drops the dot, so "CuSO4.5H2O" is read as "CuSO45H2O". The hint names that
    // reading.
    EXPECT_EQ(fensterHinweis(fensterAbweichung("CuSO4.5H2O"), "CuSO4.5H2O", "CuSO45H2O"),
              "Hinweis: \"CuSO4.5H2O\" wird wie im Fenster gelesen: Punkte lässt es weg (gelesen als "
              "\"CuSO45H2O\"). Klammern und Hydrate liest \"molmasse --erweitert\".");
    EXPECT_EQ(fensterHinweis(fensterAbweichung("[Cu(H2O)4]SO4·H2O.x"), "Z", "G"),
              "Hinweis: \"Z\" wird wie im Fenster gelesen: Klammern kennt es nicht; \"·\" kennt es nicht als "
              "Hydratzeichen; Punkte lässt es weg (gelesen als \"G\"). Klammern und Hydrate liest "
              "\"molmasse --erweitert\".");
    // When nothing differs, the hint is empty, so a caller can print it only when it is non-empty.
    EXPECT_EQ(fensterHinweis(fensterAbweichung("H2O"), "H2O", "H2O"), "");
}
