// The page's platform services and its mixture window, over the page's JavaScript object.
#include "web/seite.h"

#include <algorithm>

#include "mixture/berechnung.h"
#include "mixture/modi.h"

namespace tarvik::web {

using emscripten::val;

// The icon goes to the page's "meldung" function as its integer value, with title and text; the
// call returns nothing, so the logic learns nothing about how the message was closed.
void WebPlatform::messageBox(const platform::Message& message) {
    seite_.call<void>("meldung", static_cast<int>(message.icon), message.title, message.text);
}

// Clearing goes through the same page function as clipboardSetText, with an empty text.
void WebPlatform::clipboardClear() { seite_.call<void>("zwischenablage", std::string()); }

void WebPlatform::clipboardSetText(const std::string& text) { seite_.call<void>("zwischenablage", text); }

// The page's "heute" answers with an object whose tag, monat and jahr members fill the Datum in
// that order.
platform::Datum WebPlatform::today() {
    const val d = seite_.call<val>("heute");
    return {d["tag"].as<int>(), d["monat"].as<int>(), d["jahr"].as<int>()};
}

std::string WebPlatform::localeNumberText(double value) { return seite_.call<std::string>("zahlText", value); }

// The mask keeps references to the program state and the platform, so both must outlive it.
WebMaske::WebMaske(shell::ProgramState& state, WebPlatform& platform, val seite)
    : state_(state), platform_(platform), seite_(std::move(seite)) {}

std::string WebMaske::text(mixture::Feld feld, int16_t i) const {
    return seite_.call<std::string>("feldText", static_cast<int>(feld), i);
}

// An unchanged text returns early, so Feld_Change does not run again for a text the field already
// holds. The page element is set before the handler runs, so the handler's own reads through
// text() already see the new value.
void WebMaske::setText(mixture::Feld feld, int16_t i, const std::string& text) {
    if (this->text(feld, i) == text) return;
    seite_.call<void>("setzeFeld", static_cast<int>(feld), i, text);
    mixture::Feld_Change(state_.mixture, *this, feld, i, text);
}

// Unlike setText, nothing is sent to the page here: it already shows what the user typed, and only
// the change handler runs.
void WebMaske::geaendert(mixture::Feld feld, int16_t i, const std::string& text) {
    mixture::Feld_Change(state_.mixture, *this, feld, i, text);
}

void WebMaske::setMolmasseFehler(int16_t i, bool fehler) { seite_.call<void>("molmasseFehler", i, fehler); }

// Only 0 and 1 are options. option_ starts at -1, so the first selection always passes. After
// optProzent_Click has changed the modes, the captions are worked out again from KonzModus and
// ProzentModus; only the captions the Beschriftung sets are sent, and the page keeps the others.
void WebMaske::optProzent(int index) {
    if (index == option_ || (index != 0 && index != 1)) return;
    option_ = index;
    seite_.call<void>("option", index);
    mixture::optProzent_Click(state_.mixture, *this, index);
    const mixture::Beschriftung b = mixture::schalterBeschriftung(state_.mixture.KonzModus, state_.mixture.ProzentModus);
    val texte = val::object();
    if (b.lblText4) texte.set("lblText4", *b.lblText4);
    if (b.lblText5) texte.set("lblText5", *b.lblText5);
    if (b.lblText6) texte.set("lblText6", *b.lblText6);
    seite_.call<void>("beschriftung", texte);
}

// The clamped count is shown even when it is unchanged, so the spin box takes back a corrected
// value (1 shows as 2). Only a count that differs from spinWert_ runs the handler and lays out
// again; since spinWert_ starts at 2, a first call with 2 does neither.
void WebMaske::kompzahl(int n) {
    n = std::clamp(n, 2, static_cast<int>(mixture::MaxKomponenten));
    seite_.call<void>("kompzahl", n);
    if (n == spinWert_) return;
    spinWert_ = n;
    mixture::txtKompzahl_Change(state_.mixture, *this, n);
    baueMaske();
}

void WebMaske::baueMaske() {
    const mixture::MixtureState& s = state_.mixture;
    const int16_t n = mixture::kompzahlImBereich(s.Kompzahl);
    const mixture::Modus& m = mixture::modus(s.KonzModus);
    // The rows first, so that the texts land in visible fields, as the window does.
    val info = val::object();
    // The row count comes from kompzahlImBereich and not from Kompzahl itself, so the layout stays
    // within the allowed range.
    info.set("n", n);
    info.set("dichten", mixture::nimmtEingabe(s, mixture::Feld::Dichte, 1));
    info.set("volumen", mixture::nimmtEingabe(s, mixture::Feld::Volumen, 0));
    info.set("zweiteErgebnisse", m.zweiteErgebnisse);
    // "rest" is set when component n's Vorgabe field takes no input.
    info.set("rest", !mixture::nimmtEingabe(s, mixture::Feld::Vorgabe, n));
    info.set("letztesVorgabeFeld", mixture::letztesVorgabeFeld(s));
    seite_.call<void>("baueMaske", info);
    // The texts are written only after the page has built the rows for n components.
    mixture::BaueMaskeTexte(state_.mixture, *this);
}

}  // namespace tarvik::web
