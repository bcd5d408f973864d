// The five mixture modes, one constant row each: every text a mode puts on the window, the
// menu and the protocol, and the flags that decide layout, reading and calculation. Code asks
// the row; nothing else compares a mode number.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/mischprotokoll.h"

namespace tarvik::mixture {

// Which calculation "Berechnen" runs.
enum class Rechnung : int8_t {
    Keine,
    Massenanteile,               // given mole fractions
    Molanteile,                  // given mass fractions
    AnteileAusEinwaage,          // weighed masses
    RezepturAusMassenanteilen,   // mass fractions and sample volume
    RezepturAusMolanteilen,      // mole fractions and sample volume
};

// A caption set when the window loads: empty leaves the label as it was; with `mitProzent`
// " (Prozent)" follows under the percent option.
struct LadeText {
    std::string_view text;
    bool mitProzent = false;
};

// A caption set by the percent switch, for each option; empty leaves the label as it was.
struct SchalterText {
    std::string_view prozent;
    std::string_view anteil;
};

struct Modus {
    int16_t nummer;                   // 1..5; 0 is the window without a mode
    int16_t menuIndex;                // place in the menu "Mischungen" (4 is the separator)
    std::string_view menuCaption;     // runs of blanks line up the arrows
    std::string_view ueberschrift;    // title label of the window
    std::string_view protokollTitel;  // line in the protocol when the mode is chosen
    std::string_view label2;          // instruction inside the component table
    std::array<std::string_view, 7> schritte;  // lblLineNo(1..6); element 0 unused
    std::array<LadeText, 3> laden;             // lblText4, lblText5, lblText6 on load
    std::array<SchalterText, 3> schalter;      // the same labels on the percent switch
    bool rezeptur;          // densities and sample volume are asked; the result is a weighing recipe
    bool rest;              // the last component's given value is the computed remainder
    bool zweiteErgebnisse;  // a second result row (and its caption) is shown
    bool summeIn64Bit;      // the sum of the given fractions is checked in 64 bits, not 32
    Rechnung rechnung;
    protocol::TabellenArt tabelle;
};

inline constexpr int16_t ModusZahl = 5;      // modes 1..5
inline constexpr int16_t MenuPlaetze = 6;    // items of the menu "Mischungen", the separator included

// True for the modes 1..5; anything else means no mode is chosen.
inline bool istModus(int16_t konzModus) { return konzModus >= 1 && konzModus <= ModusZahl; }
// The row of a mode; any value outside 1..5 gives the row of the window without a mode.
const Modus& modus(int16_t konzModus);

inline bool istRezeptur(int16_t konzModus) { return modus(konzModus).rezeptur; }
inline bool hatRest(int16_t konzModus) { return modus(konzModus).rest; }

// A component's name in the window's rows and in messages: "Stoff (2)".
inline std::string stoffName(int i) { return "Stoff (" + std::to_string(i) + ")"; }
// What the read-only remainder field is, for those who cannot see its colour.
inline constexpr std::string_view RestBeschreibung = "wird als Rest berechnet";

// The menu item of "Mischungen" (1..6, 4 is the separator) to its mode; 0 for anything else.
int16_t modusAusMenuIndex(int16_t index);
// Caption of menu item 1..6 of "Mischungen"; "-" for the separator at 4, empty outside 1..6.
std::string_view mnuKonzCaption(int16_t index);

inline std::string_view ueberschriftText(int16_t konzModus) { return modus(konzModus).ueberschrift; }
inline std::string_view label2Text(int16_t konzModus) { return modus(konzModus).label2; }
inline std::array<std::string_view, 7> schrittNummern(int16_t konzModus) { return modus(konzModus).schritte; }

// Captions of the given row (`lblText4`) and the result rows (`lblText5`, `lblText6`);
// an empty optional leaves the label as it was.
struct Beschriftung {
    std::optional<std::string> lblText4;
    std::optional<std::string> lblText5;
    std::optional<std::string> lblText6;
};
// What the load handler sets, before the percent switch runs.
Beschriftung ladeBeschriftung(int16_t konzModus, bool prozentModus);
// What the percent switch sets for the new option.
Beschriftung schalterBeschriftung(int16_t konzModus, bool prozentModus);

inline constexpr std::string_view ProzentOptionText = "Prozenten (0...100)";
inline constexpr std::string_view AnteilOptionText = "Massen-/Stoffmengenanteilen (0...1)";
inline constexpr std::string_view FensterTitel = "Umrechnungen, Einwaage-Rezepturen";

}  // namespace tarvik::mixture
