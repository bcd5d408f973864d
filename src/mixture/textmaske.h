// The mixture window without a toolkit: its field texts, which fields take input, and the
// user's actions (open, option buttons, spin box, typing, the two buttons). The command line
// drives it, so it calculates exactly as the window does for the same keystrokes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "mixture/maske.h"

namespace tarvik::mixture {

class TextMaske : public Maske {
public:
    // A freshly created window with its design texts; call Form_Load next.
    explicit TextMaske(MixtureState& state);

    std::string text(Feld feld, int16_t i) const override;
    void setText(Feld feld, int16_t i, const std::string& text) override;
    void setErgebnis(Feld feld, int16_t i, const std::string& text, core::Zahlstatus status) override;
    // What a field's text shows: typed texts and the window's own are finite numbers.
    core::Zahlstatus status(Feld feld, int16_t i) const;
    void setMolmasseFehler(int16_t i, bool fehler) override;
    void meldung(const platform::Message& message) override;
    void waehleOption(int index) override { optProzent(index); }
    void zeigeKompzahl(int n) override { kompzahl(n); }
    void baueMaske() override;

    // The text side of loading the window for the current KonzModus.
    void Form_Load();
    // Selects an option button (0 percent, 1 fractions); nothing when it is selected already.
    void optProzent(int index);
    // Sets the spin box (kept within 2..6); a new count runs its handler and the layout pass.
    void kompzahl(int n);
    // Focus into the field (its whole text selected) and the keys of `typed`. Numeric fields
    // pass each key through the key filter, as the window does. Fields the window does not
    // let the user type into (results, the remainder, hidden or disabled fields) stay as they are.
    void tippen(Feld feld, int16_t i, std::string_view typed);
    bool nimmtEingabe(Feld feld, int16_t i) const;

    void cmdCalcMM_Click();
    bool cmdCalc_Click(protocol::ProtocolState& prot);

    // Every message box shown, in order.
    std::vector<platform::Message> meldungen;
    // Molar mass fields showing white on red.
    KompArray<bool> molmasseFehler{};

private:
    std::string& feldText(Feld feld, int16_t i);
    const std::string& feldText(Feld feld, int16_t i) const;
    core::Zahlstatus& feldStatus(Feld feld, int16_t i);
    void schreibe(Feld feld, int16_t i, const std::string& text, core::Zahlstatus status);

    MixtureState& s_;
    KompArray<std::string> formel_{}, molmasse_{}, dichte_{}, vorgabe_{}, result_{}, result2_{};
    std::string volumen_ = "Text1";
    // By Feld (Volumen, the last, at index 0).
    std::array<KompArray<core::Zahlstatus>, static_cast<std::size_t>(Feld::Volumen) + 1> status_{};
    int option_ = -1;    // no option button selected before the load
    int spinWert_ = 2;   // the count field's design value
};

}  // namespace tarvik::mixture
