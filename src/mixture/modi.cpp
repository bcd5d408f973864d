// Mode titles and captions of the mixture window.
#include "mixture/modi.h"

namespace tarvik::mixture {

namespace {

constexpr std::string_view Prozent = " (Prozent)";

std::string mitProzent(std::string_view text, bool prozentModus) {
    std::string s(text);
    if (prozentModus) s += Prozent;
    return s;
}

// Chooses between the percent and the fraction caption of the switch.
std::string je(bool prozentModus, std::string_view prozent, std::string_view anteil) {
    return std::string(prozentModus ? prozent : anteil);
}

}  // namespace

int16_t modusAusMenuIndex(int16_t index) {
    // The separator sits at index 4, so the recipe modes come one place later in the menu.
    if (index == 5) return 4;
    if (index == 6) return 5;
    return index;
}

std::string_view mnuKonzCaption(int16_t index) {
    switch (index) {
        case 1: return "Vorgabe Stoffmengenanteile => Massenanteile";
        case 2: return "Vorgabe Massenanteile          => Stoffmengenanteile";
        case 3: return "Vorgabe Einwaage                =>  Stoffmengen- und Massenanteile";
        case 4: return "-";
        case 5: return "Vorgabe Massenanteile und Probevolumen           => Einwaage-Rezeptur";
        case 6: return "Vorgabe Stoffmengenanteile und Probevolumen   => Einwaage-Rezeptur";
        default: return {};
    }
}

std::string_view ueberschriftText(int16_t konzModus) {
    switch (konzModus) {
        case 1: return "Vorgabe Stoffmengenanteile => Massenanteile";
        case 2: return "Vorgabe Massenanteile => Stoffmengenanteile";
        case 3: return "Vorgabe Einwaage => Stoffmengen- und Massenanteile";
        case 4: return "Vorgabe Massenanteile und Probevolumen => Einwaage-Rezeptur";
        case 5: return "Vorgabe Stoffmengenanteile und Probevolumen => Einwaage-Rezeptur";
        default: return {};
    }
}

std::string_view label2Text(int16_t konzModus) {
    if (konzModus == 4 || konzModus == 5)
        return "Geben Sie die Summenformeln und Dichten für alle Mischungskomponenten an.";
    return "Geben Sie die Summenformeln für alle Mischungskomponenten an.";
}

std::array<std::string_view, 7> schrittNummern(int16_t konzModus) {
    std::array<std::string_view, 7> n{"", "1.)", "2.)", "3.)", "3.)", "4.)", "5.)"};
    if (konzModus >= 1 && konzModus <= 3) {
        n[5] = "4.)";
        n[6] = "5.)";
    } else if (konzModus == 4 || konzModus == 5) {
        // The sample volume is an extra step before the given values.
        n[4] = "4.)";
        n[5] = "5.)";
        n[6] = "6.)";
    }
    return n;
}

Beschriftung ladeBeschriftung(int16_t konzModus, bool p) {
    Beschriftung b;
    switch (konzModus) {
        case 1:
            b.lblText4 = mitProzent("Vorgabe Stoffmengenanteile", p);
            b.lblText5 = mitProzent("berechnete Massenanteile", p);
            break;
        case 2:
            b.lblText4 = mitProzent("Vorgabe Massenanteile", p);
            b.lblText5 = mitProzent("berechnete Stoffmengenanteile", p);
            break;
        case 3:
            b.lblText4 = "Vorgabe Einwaage-Massen m(i) /g";
            b.lblText5 = mitProzent("berechnete Massenanteile", p);
            b.lblText6 = mitProzent("berechnete Stoffmengenanteile", p);
            break;
        case 4:
        case 5:
            b.lblText4 = mitProzent(konzModus == 4 ? "Vorgabe Massenanteile" : "Vorgabe Stoffmengenanteile", p);
            b.lblText5 = "berechnete Massen m(i) /g";
            b.lblText6 = "berechnete Volumina V(i) / cm^3";
            break;
        default: break;
    }
    return b;
}

Beschriftung schalterBeschriftung(int16_t konzModus, bool p) {
    Beschriftung b;
    switch (konzModus) {
        case 1:
            b.lblText4 = je(p, "Vorgabe Stoffmengenanteile (Prozent)", "Vorgabe Stoffmengenanteile");
            b.lblText5 = je(p, "berechnete Massenanteile (Prozent)", "berechnete Massenanteile");
            break;
        case 2:
            b.lblText4 = je(p, "Vorgabe Massenanteile (Prozent)", "Vorgabe Massenanteile");
            b.lblText5 = je(p, "berechn. Stoffmengenanteile (Prozent)", "berechn. Stoffmengenanteile");
            break;
        case 3:
            b.lblText5 = je(p, "berechnete Massenanteile (Prozent)", "berechn. Massenanteile");
            b.lblText6 = je(p, "berechn. Stoffmengenanteile (Prozent)", "berechn. Stoffmengenanteile");
            break;
        case 4: b.lblText4 = je(p, "Vorgabe Massenanteile (Prozent)", "Vorgabe Massenanteile"); break;
        case 5: b.lblText4 = je(p, "Vorgabe Stoffmengenanteile (Prozent)", "Vorgabe Stoffmengenanteile"); break;
        default: break;
    }
    return b;
}

}  // namespace tarvik::mixture
