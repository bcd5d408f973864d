// One scripted mixture calculation through the Qt-free window.
#include "mixture/mischungslauf.h"

#include "core/zahlstatus.h"
#include "core/zahltext.h"
#include "core/zeilen.h"
#include "mixture/berechnung.h"
#include "mixture/modi.h"
#include "mixture/textmaske.h"
#include "protocol/protokoll.h"

namespace tarvik::mixture {

namespace {

// Appends one row of fields; clears `endlich` when a field shows a value that is no number
// (only results can: typed texts are numbers or nothing).
void zeile(MischungsErgebnis& r, const char* name, const TextMaske& maske, Feld feld, int16_t n) {
    // The endlich flag is only ever cleared, never set, so one non-number in any row marks the
    // whole run.
    r.Ausgabe += name;
    for (int16_t i = 1; i <= n; ++i) {
        const std::string text = maske.text(feld, i);
        if (core::keineZahl(maske.status(feld, i))) r.endlich = false;
        r.Ausgabe += '\t';
        r.Ausgabe += text;
    }
    r.Ausgabe += '\n';
}

}  // namespace

// The steps follow the window's order. The mode is set before Form_Load so the window loads in it,
// then the percent option (0 is percent) and the count are set, so that the fields exist before
// anything is typed.
MischungsErgebnis mischungRechnen(MixtureState& state, const MischungsEingabe& e) {
    MischungsErgebnis r;
    state.KonzModus = e.KonzModus;
    TextMaske maske(state);
    maske.Form_Load();
    maske.optProzent(e.ProzentModus ? 0 : 1);
    maske.kompzahl(static_cast<int>(e.Stoffe.size()));
    // kompzahl clamps the count to 2..MaxKomponenten, so n can differ from Stoffe.size(); the loop
    // stops at whichever is smaller.
    const int16_t n = kompzahlImBereich(state.Kompzahl);
    for (int16_t i = 1; i <= n && static_cast<std::size_t>(i) <= e.Stoffe.size(); ++i) {
        const StoffEingabe& stoff = e.Stoffe[static_cast<std::size_t>(i - 1)];
        maske.tippen(Feld::Formel, i, stoff.Formel);
        // The formula is typed first because the molar mass is computed from it; "-" is never
        // typed as text.
        if (stoff.Molmasse == MolmasseAusFormel) molmasseAusFormel(state, maske, i);
        else maske.tippen(Feld::Molmasse, i, stoff.Molmasse);
        maske.tippen(Feld::Dichte, i, stoff.Dichte);
        maske.tippen(Feld::Vorgabe, i, stoff.Vorgabe);
    }
    // The sample volume is field index 0; tippen ignores it where the mode takes no input there.
    maske.tippen(Feld::Volumen, 0, e.Volumen);

    // A fresh protocol state means ProtText holds only the lines of this calculation.
    protocol::ProtocolState prot;
    prot.NeueZeile = std::string(protocol::NeueZeileText);
    r.berechnet = maske.cmdCalc_Click(prot);
    r.Meldungen = maske.meldungen;

    zeile(r, "Molmasse", maske, Feld::Molmasse, n);
    if (istRezeptur(state.KonzModus)) zeile(r, "Dichte", maske, Feld::Dichte, n);
    zeile(r, "Vorgabe", maske, Feld::Vorgabe, n);
    // Result rows and protocol lines are added only after a successful calculation. The density
    // row appears only in the recipe modes.
    if (r.berechnet) {
        zeile(r, "Ergebnis", maske, Feld::Result, n);
        if (modus(state.KonzModus).zweiteErgebnisse) zeile(r, "Ergebnis2", maske, Feld::Result2, n);
        r.Ausgabe += '\n';
        r.Ausgabe += core::mitLf(prot.ProtText);
    }
    return r;
}

}  // namespace tarvik::mixture
