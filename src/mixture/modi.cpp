// The table of mixture modes and the captions it yields.
#include "mixture/modi.h"

namespace tarvik::mixture {

namespace {

using protocol::TabellenArt;

// Instruction inside the component table; the recipe modes use MitDichten, because they also need
// densities.
constexpr std::string_view OhneDichten = "Geben Sie die Summenformeln für alle Mischungskomponenten an.";
constexpr std::string_view MitDichten =
    "Geben Sie die Summenformeln und Dichten für alle Mischungskomponenten an.";
// The sample volume is an extra step before the given values in the recipe modes.
constexpr std::array<std::string_view, 7> Schritte{"", "1.)", "2.)", "3.)", "3.)", "4.)", "5.)"};
// From element 4 on, each step number is one higher than in Schritte, because the sample volume
// takes a number of its own.
constexpr std::array<std::string_view, 7> SchritteMitVolumen{"", "1.)", "2.)", "3.)", "4.)", "5.)", "6.)"};

// Row k has nummer k, so modus() indexes the array directly. Row 0 is the window without a mode:
// empty texts and Rechnung::Keine. The menu indexes of the modes 4 and 5 are 5 and 6, leaving 4 to
// the separator. The four flags are rezeptur, rest, zweiteErgebnisse and summeIn64Bit, in that
// order.
constexpr Modus Modi[] = {
    {0, 0, "", "", "", OhneDichten, Schritte, {}, {}, false, true, false, false, Rechnung::Keine,
     TabellenArt::MolZuMasse},
    {1, 1, "Vorgabe Stoffmengenanteile => Massenanteile",
     "Vorgabe Stoffmengenanteile => Massenanteile",
     "Umrechnung von Stoffmengenanteilen in Massenanteile",
     OhneDichten, Schritte,
     {{{"Vorgabe Stoffmengenanteile", true}, {"berechnete Massenanteile", true}, {}}},
     {{{"Vorgabe Stoffmengenanteile (Prozent)", "Vorgabe Stoffmengenanteile"},
       {"berechnete Massenanteile (Prozent)", "berechnete Massenanteile"},
       {}}},
     false, true, false, true, Rechnung::Massenanteile, TabellenArt::MolZuMasse},
    {2, 2, "Vorgabe Massenanteile          => Stoffmengenanteile",
     "Vorgabe Massenanteile => Stoffmengenanteile",
     "Umrechnung von Massenanteilen in Stoffmengenanteile",
     OhneDichten, Schritte,
     {{{"Vorgabe Massenanteile", true}, {"berechnete Stoffmengenanteile", true}, {}}},
     {{{"Vorgabe Massenanteile (Prozent)", "Vorgabe Massenanteile"},
       {"berechn. Stoffmengenanteile (Prozent)", "berechn. Stoffmengenanteile"},
       {}}},
     false, true, false, false, Rechnung::Molanteile, TabellenArt::MasseZuMol},
    {3, 3, "Vorgabe Einwaage                =>  Stoffmengen- und Massenanteile",
     "Vorgabe Einwaage => Stoffmengen- und Massenanteile",
     "Umrechnung von Massen in Stoffmengen- und Massenanteile",
     OhneDichten, Schritte,
     {{{"Vorgabe Einwaage-Massen m(i) /g", false},
       {"berechnete Massenanteile", true},
       {"berechnete Stoffmengenanteile", true}}},
     {{{},
       {"berechnete Massenanteile (Prozent)", "berechn. Massenanteile"},
       {"berechn. Stoffmengenanteile (Prozent)", "berechn. Stoffmengenanteile"}}},
     false, false, true, false, Rechnung::AnteileAusEinwaage, TabellenArt::Einwaage},
    {4, 5, "Vorgabe Massenanteile und Probevolumen           => Einwaage-Rezeptur",
     "Vorgabe Massenanteile und Probevolumen => Einwaage-Rezeptur",
     "Berechnung von Einwaage-Rezepturen, Vorgabe von Massenanteilen und Probevolumen",
     MitDichten, SchritteMitVolumen,
     {{{"Vorgabe Massenanteile", true}, {"berechnete Massen m(i) /g", false},
       {"berechnete Volumina V(i) / cm^3", false}}},
     {{{"Vorgabe Massenanteile (Prozent)", "Vorgabe Massenanteile"}, {}, {}}},
     true, true, true, false, Rechnung::RezepturAusMassenanteilen, TabellenArt::Rezeptur},
    {5, 6, "Vorgabe Stoffmengenanteile und Probevolumen   => Einwaage-Rezeptur",
     "Vorgabe Stoffmengenanteile und Probevolumen => Einwaage-Rezeptur",
     "Berechnung von Einwaage-Rezepturen, Vorgabe von Stoffmengenant. und Probevolumen",
     MitDichten, SchritteMitVolumen,
     {{{"Vorgabe Stoffmengenanteile", true}, {"berechnete Massen m(i) /g", false},
       {"berechnete Volumina V(i) / cm^3", false}}},
     {{{"Vorgabe Stoffmengenanteile (Prozent)", "Vorgabe Stoffmengenanteile"}, {}, {}}},
     true, true, true, false, Rechnung::RezepturAusMolanteilen, TabellenArt::Rezeptur},
};

// No row has menuIndex 4, so that slot maps to no mode.
constexpr int16_t MenuTrenner = 4;

// An empty text gives no caption, so the label keeps its old one. Example: "Vorgabe
// Stoffmengenanteile" with mitProzent under the percent option becomes "Vorgabe Stoffmengenanteile
// (Prozent)".
std::optional<std::string> geladen(const LadeText& t, bool prozentModus) {
    if (t.text.empty()) return std::nullopt;
    std::string s(t.text);
    if (t.mitProzent && prozentModus) s += " (Prozent)";
    return s;
}

// Takes the text of the chosen option. An empty one leaves the label as it was; this is why mode
// 3's given row keeps its load caption under both options.
std::optional<std::string> geschaltet(const SchalterText& t, bool prozentModus) {
    const std::string_view text = prozentModus ? t.prozent : t.anteil;
    if (text.empty()) return std::nullopt;
    return std::string(text);
}

}  // namespace

// Values outside 1..5 fall back to row 0, so the index never leaves the array.
const Modus& modus(int16_t konzModus) { return Modi[istModus(konzModus) ? konzModus : 0]; }

// Row 0 is skipped because its menuIndex is also 0; otherwise index 0 would match it. Example:
// index 5 gives mode 4, and index 4 gives 0.
int16_t modusAusMenuIndex(int16_t index) {
    for (const Modus& m : Modi)
        if (m.nummer != 0 && m.menuIndex == index) return m.nummer;
    return 0;
}

// The separator is checked before the search. Any index without a mode, for example 7, yields an
// empty view.
std::string_view mnuKonzCaption(int16_t index) {
    if (index == MenuTrenner) return "-";
    const int16_t m = modusAusMenuIndex(index);
    return m == 0 ? std::string_view{} : modus(m).menuCaption;
}

// The three captions come in row order: the given row, then the first and second result rows.
Beschriftung ladeBeschriftung(int16_t konzModus, bool p) {
    const Modus& m = modus(konzModus);
    return {geladen(m.laden[0], p), geladen(m.laden[1], p), geladen(m.laden[2], p)};
}

// Same order as ladeBeschriftung, but the text is picked by the option rather than suffixed.
Beschriftung schalterBeschriftung(int16_t konzModus, bool p) {
    const Modus& m = modus(konzModus);
    return {geschaltet(m.schalter[0], p), geschaltet(m.schalter[1], p), geschaltet(m.schalter[2], p)};
}

}  // namespace tarvik::mixture
