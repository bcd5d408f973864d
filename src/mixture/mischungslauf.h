// One mixture calculation as a script runs it: a freshly opened mixture window, the user's
// typing, "Berechnen", and the fields and protocol lines it leaves. Front ends fill
// MischungsEingabe (from command-line arguments, or from a session) and print the result.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mixture/mixturestate.h"
#include "platform/platform.h"

namespace tarvik::mixture {

// What is typed for one component. A Molmasse of "-" takes the molar mass from the formula,
// as the button "Molmassen aus Formeln  berechnen" does for that row.
struct StoffEingabe {
    std::string Formel;
    std::string Molmasse;
    std::string Dichte;   // kg/m^3
    std::string Vorgabe;
};

struct MischungsEingabe {
    int16_t KonzModus = 1;
    bool ProzentModus = true;
    std::string Volumen = "100";   // cm^3, typed into the sample volume in modes 4 and 5
    std::vector<StoffEingabe> Stoffe;  // 2..6 components in order
};

// Molar mass text that asks for the molar mass from the formula.
inline constexpr const char* MolmasseAusFormel = "-";

struct MischungsErgebnis {
    bool berechnet = false;                    // false: refused with the last message
    bool endlich = true;                       // false: a field shows "Überlauf" or "undefiniert"
    std::vector<platform::Message> Meldungen;  // every message box, in order
    std::string Ausgabe;                       // field lines, then the protocol lines (LF line ends)
};

// Runs the calculation on `state` (start values, or what a session left there): opens the
// window in e.KonzModus, chooses the percent option, sets the count, types every component's
// texts and the sample volume, presses "Berechnen". The last component's given value is not
// typed where the window shows the remainder there. The protocol lines are those the
// calculation appends.
MischungsErgebnis mischungRechnen(MixtureState& state, const MischungsEingabe& e);

}  // namespace tarvik::mixture
