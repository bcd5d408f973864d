// The mixture window as the logic sees it: its text fields, the change handlers that store
// field texts into the state, the text side of the layout pass, and the two buttons
// "Molmassen aus Formeln  berechnen" and "Berechnen". The Qt window and the Qt-free
// TextMaske (command line) both implement Maske, so both run exactly the same sequence.
#pragma once

#include <cstdint>
#include <string>

#include "core/zahlstatus.h"
#include "mixture/mixturestate.h"
#include "platform/platform.h"

namespace tarvik::protocol {
struct ProtocolState;
}

namespace tarvik::mixture {

// The text fields of the window; the array fields are indexed 1..6, Volumen takes index 0.
enum class Feld { Formel, Molmasse, Dichte, Vorgabe, Result, Result2, Volumen };

class Maske {
public:
    virtual ~Maske() = default;

    // The next result table needs its header (and in modes 4, 5 the sample-volume line).
    bool KopfNeu = true;

    virtual std::string text(Feld feld, int16_t i) const = 0;
    // Assigns a field's text. When it differs from the current text, the field's change
    // handler runs before this returns, exactly as when the user typed it.
    virtual void setText(Feld feld, int16_t i, const std::string& text) = 0;
    // Assigns a text the calculation worked out from a value, with what that text shows
    // (decided from the value). A window shows only the text; a front end that reports
    // results that are no number keeps the status too.
    virtual void setErgebnis(Feld feld, int16_t i, const std::string& text, core::Zahlstatus /*status*/) {
        setText(feld, i, text);
    }
    // Colours of a molar mass field: white on red for a rejected formula, else black on white.
    virtual void setMolmasseFehler(int16_t i, bool fehler) = 0;
    // A message box with an OK button; returns when the user has closed it.
    virtual void meldung(const platform::Message& message) = 0;
    // What the load sequence sets: an option button (0 percent, 1 fractions), the spin box,
    // and the layout pass. Each runs its handlers as the user's action would.
    virtual void waehleOption(int index) = 0;
    virtual void zeigeKompzahl(int n) = 0;
    virtual void baueMaske() = 0;
};

// The load sequence of the window for the current KonzModus (after its captions are set):
// flags for a new header and new formula lines, the count within 2..6, the percent option,
// the count, the layout pass.
void ladeMaske(MixtureState& s, Maske& m);

// Whether a field takes the user's input: results never, the sample volume and densities
// only for recipes, the given fields up to the last one that is not the remainder, formula and
// molar mass for components 1..n.
bool nimmtEingabe(const MixtureState& s, Feld feld, int16_t i);

// Change handlers: what a changed field text does to the state.
void txtFormel_Change(MixtureState& s, Maske& m, int16_t i, const std::string& text);
void txtMolmasse_Change(MixtureState& s, Maske& m, int16_t i, const std::string& text);
// Typed in kg/m^3, stored in g/cm^3; sets no flag.
void txtDichte_Change(MixtureState& s, int16_t i, const std::string& text);
void txtVolumen_Change(MixtureState& s, Maske& m, const std::string& text);
// Typing into an earlier given field clears the computed remainder of the last one.
void txtVorgabe_Change(const MixtureState& s, Maske& m, int16_t i);
// The new count of the spin box, kept within 2..6. The caller runs the layout pass after it.
void txtKompzahl_Change(MixtureState& s, Maske& m, int value);
// The change handler of a text field, whichever it is: what a window runs once a field's text
// has changed, by typing or by setText.
void Feld_Change(MixtureState& s, Maske& m, Feld feld, int16_t i, const std::string& text);

// What the formula field of component i is called in messages: "die Summenformel der Komponente i".
std::string formelFeldName(int i);

// The last given field that takes input: n - 1 where field n shows the remainder, else n.
int16_t letztesVorgabeFeld(const MixtureState& s);

// The text side of the layout pass for components 1..n: formula, molar mass and density
// fields refilled from the state (their change handlers store the shown values back), and
// the sample volume in modes 4 and 5.
void BaueMaskeTexte(MixtureState& s, Maske& m);

// The field side of the percent switch (index 0 percent, 1 fractions): sets ProzentModus and
// shows " 0" in the given fields (not in mode 3) and the result fields.
void optProzent_Click(MixtureState& s, Maske& m, int index);

// "Molmassen aus Formeln  berechnen" for one component (nothing when its formula field is
// empty), and for all components 1..n.
void molmasseAusFormel(MixtureState& s, Maske& m, int16_t i);
void cmdCalcMM_Click(MixtureState& s, Maske& m);

// The density check of modes 4 and 5: when the product of the densities is not positive,
// warns and puts 1000 kg/m^3 into every density that is 0 or less.
void PruefeDichten(MixtureState& s, Maske& m);

// "Berechnen": reads the given fields, checks, computes the current mode, shows the results,
// and appends formula lines (when MolmassenNeu) and the result table to the protocol.
// Returns true when the protocol grew; a refusal shows its message and returns false.
bool cmdCalc_Click(MixtureState& s, protocol::ProtocolState& prot, Maske& m);

}  // namespace tarvik::mixture
