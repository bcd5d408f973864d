// The Qt-free mixture window used by the command line.
#include "mixture/textmaske.h"

#include <algorithm>

#include "core/utf8.h"
#include "core/zahltext.h"
#include "mixture/berechnung.h"
#include "mixture/modi.h"

namespace tarvik::mixture {

namespace {

// Only formula texts are taken as typed; every other field goes through core::getippterText in
// tippen.
bool istNumerisch(Feld feld) { return feld != Feld::Formel; }

// The array place of component i (Volumen's 0 included), kept within the arrays.
std::size_t platz(int16_t i) { return static_cast<std::size_t>(std::clamp<int16_t>(i, 0, MaxKomponenten)); }

}  // namespace

// The given and result fields of all six components start as " 0"; the other texts start empty.
TextMaske::TextMaske(MixtureState& state) : s_(state) {
    for (int i = 1; i <= MaxKomponenten; ++i) vorgabe_[i] = result_[i] = result2_[i] = " 0";
}

// This is the single lookup. The non-const overload below reuses it, and both return references
// into this object's own members.
const std::string& TextMaske::feldText(Feld feld, int16_t i) const {
    const std::size_t k = platz(i);
    switch (feld) {
        case Feld::Formel: return formel_[k];
        case Feld::Molmasse: return molmasse_[k];
        case Feld::Dichte: return dichte_[k];
        case Feld::Vorgabe: return vorgabe_[k];
        case Feld::Result: return result_[k];
        case Feld::Result2: return result2_[k];
        // The volume ignores i and has one text. Any value not listed also ends here.
        case Feld::Volumen: break;
    }
    return volumen_;
}

std::string& TextMaske::feldText(Feld feld, int16_t i) {
    return const_cast<std::string&>(static_cast<const TextMaske&>(*this).feldText(feld, i));
}

std::string TextMaske::text(Feld feld, int16_t i) const { return feldText(feld, i); }

// The status table is indexed by the field's enum value and then by the clamped place.
core::Zahlstatus& TextMaske::feldStatus(Feld feld, int16_t i) { return status_[static_cast<std::size_t>(feld)][platz(i)]; }

core::Zahlstatus TextMaske::status(Feld feld, int16_t i) const { return status_[static_cast<std::size_t>(feld)][platz(i)]; }

// The status is set before the change handler runs, which may write further fields.
void TextMaske::schreibe(Feld feld, int16_t i, const std::string& text, core::Zahlstatus status) {
    // The status is stored even when the text does not change. An equal text returns without
    // calling Feld_Change, so repeating a text does not run the handlers again.
    feldStatus(feld, i) = status;
    std::string& t = feldText(feld, i);
    if (t == text) return;
    t = text;
    Feld_Change(s_, *this, feld, i, text);
}

void TextMaske::setText(Feld feld, int16_t i, const std::string& text) { schreibe(feld, i, text, core::Zahlstatus::Endlich); }

void TextMaske::setErgebnis(Feld feld, int16_t i, const std::string& text, core::Zahlstatus status) {
    schreibe(feld, i, text, status);
}

// Places outside 1..MaxKomponenten are ignored.
void TextMaske::setMolmasseFehler(int16_t i, bool fehler) {
    if (i >= 1 && i <= MaxKomponenten) molmasseFehler[i] = fehler;
}

// Messages are collected in order instead of shown, so a script can report them afterwards.
void TextMaske::meldung(const platform::Message& message) { meldungen.push_back(message); }

void TextMaske::Form_Load() { ladeMaske(s_, *this); }

void TextMaske::baueMaske() { BaueMaskeTexte(s_, *this); }

// Only 0 and 1 are options. Choosing the current one again does nothing, like a radio button that
// fires only on a change.
void TextMaske::optProzent(int index) {
    if (index == option_ || (index != 0 && index != 1)) return;
    option_ = index;
    mixture::optProzent_Click(s_, *this, index);
}

void TextMaske::kompzahl(int n) {
    // For example, 9 becomes 6 and 1 becomes 2. An unchanged count skips the handler; a changed
    // one runs the handler first and then rebuilds the texts.
    n = std::clamp(n, 2, static_cast<int>(MaxKomponenten));
    if (n == spinWert_) return;
    spinWert_ = n;
    txtKompzahl_Change(s_, *this, n);
    BaueMaskeTexte(s_, *this);
}

bool TextMaske::nimmtEingabe(Feld feld, int16_t i) const { return mixture::nimmtEingabe(s_, feld, i); }

// The text is set once per complete UTF-8 character, not once per byte. "12" sets "1" and then
// "12", while a two-byte "Ü" triggers a single change.
void TextMaske::tippen(Feld feld, int16_t i, std::string_view typed) {
    if (!nimmtEingabe(feld, i)) return;
    const std::string keys = istNumerisch(feld) ? core::getippterText(typed) : std::string(typed);
    // The first key replaces the selected text, every further key extends it; each step is
    // a change of the field, as in the window.
    for (std::size_t k = 1; k <= keys.size(); ++k) {
        // The prefix of k bytes ends a character when the byte at k starts a new one, or when
        // there are no bytes left.
        const bool zeichenEnde = k == keys.size() || !core::istFolgebyte(keys[k]);
        if (zeichenEnde) setText(feld, i, keys.substr(0, k));
    }
}

void TextMaske::cmdCalcMM_Click() { mixture::cmdCalcMM_Click(s_, *this); }

// Returns whether the calculation ran; a refusal leaves its reason in meldungen.
bool TextMaske::cmdCalc_Click(protocol::ProtocolState& prot) { return mixture::cmdCalc_Click(s_, prot, *this); }

}  // namespace tarvik::mixture
