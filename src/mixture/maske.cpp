// Field handlers, layout texts and the two calculation buttons of the mixture window.
#include "mixture/maske.h"

#include <algorithm>

#include "core/utf8.h"
#include "core/zahltext.h"
#include "core/zitat.h"
#include "mixture/berechnung.h"
#include "mixture/modi.h"
#include "mixture/protokollzeilen.h"
#include "molcalc/molmassenergebnis.h"

namespace tarvik::mixture {

namespace {

// A number the calculation worked out, shown in field `feld` with the status of its value.
void zeigeZahl(Maske& m, Feld feld, int16_t i, float v) {
    // The text and its status both come from the same 32-bit value, so they always agree.
    m.setErgebnis(feld, i, core::blankSignedText(v), core::zahlstatus(v));
}

// Every per-component change handler returns early outside 1..MaxKomponenten, so a stray index
// never reaches the state arrays.
bool gueltig(int16_t i) { return i >= 1 && i <= MaxKomponenten; }

// No amount, fraction, molar mass, density or volume of a mixture is negative: the first
// such value among the given fields 1..bis (as typed), the molar masses and, for recipes, the
// densities and the sample volume refuses the calculation before anything is shown.
std::optional<platform::Message> negativerWert(const MixtureState& s, int16_t n, const Werte64& gegeben,
                                               int16_t bis) {
    // The order of the checks fixes which negative value the message names: given fields first,
    // then molar masses, then densities, then the sample volume.
    for (int16_t i = 1; i <= bis; ++i)
        if (gegeben[i] < 0.0) return negativMeldung("die Vorgabe", i, core::toSingle(gegeben[i]));
    for (int16_t i = 1; i <= n; ++i)
        if (s.Molmasse[i] < 0.0f) return negativMeldung("die Molmasse", i, s.Molmasse[i]);
    if (!istRezeptur(s.KonzModus)) return std::nullopt;
    for (int16_t i = 1; i <= n; ++i)
        if (s.Dichte[i] < 0.0f)  // shown in kg/m^3, as typed
            return negativMeldung("die Dichte", i, core::toSingle(static_cast<double>(s.Dichte[i]) * 1000.0));
    if (s.Probevolumen < 0.0) return negativMeldung("das Probevolumen", 0, core::toSingle(s.Probevolumen));
    return std::nullopt;
}

// Reading steps of the modes with a remainder: given fields 1..n-1 as percentages, the sum
// check (in 64 or 32 bits, as the mode says), the remainder shown in field n, the molar masses.
std::optional<platform::Message> liesAnteile(MixtureState& s, Maske& m, int16_t n, Werte64& anteil) {
    // Only the leading number of each field text is read. The remainder field n is not read; it is
    // computed below.
    for (int16_t i = 1; i < n; ++i) anteil[i] = core::leadingNumberValue(m.text(Feld::Vorgabe, i));
    if (auto fehler = negativerWert(s, n, anteil, static_cast<int16_t>(n - 1))) return fehler;
    double sum = 0.0;
    for (int16_t i = 1; i < n; ++i) {
        // In fraction mode each value is scaled to percent before summing, so 0.3 and 0.5 become
        // 30 and 50. From here on `anteil` is always in percent.
        if (!s.ProzentModus) anteil[i] = anteil[i] * 100.0;
        sum += anteil[i];
    }
    // The mode decides the precision of this comparison. A 64-bit sum slightly above 100 that
    // rounds to 100.0f is refused only by the 64-bit check.
    const bool zuGross = modus(s.KonzModus).summeIn64Bit ? sum > 100.0 : core::toSingle(sum) > 100.0f;
    if (zuGross) return summeZuGrossMeldung(s.ProzentModus);
    // Worked example: 30 + 50 gives a remainder of 20. It is stored in percent and shown as 20 in
    // percent mode or 0.2 in fraction mode.
    const double rest = 100.0 - sum;
    anteil[n] = rest;
    // The remainder is shown before the molar-mass check, so it stays visible even when that check
    // then refuses the calculation.
    zeigeZahl(m, Feld::Vorgabe, n, core::toSingle(s.ProzentModus ? rest : rest / 100.0));
    if (!FuIsMolmassenKomplett(s)) return molmassenFehlenMeldung();
    return std::nullopt;
}

float inAnzeige(const MixtureState& s, float prozent) {
    return s.ProzentModus ? prozent : core::toSingle(prozent / 100.0);
}

// Runs the current mode; nullopt when it completed.
std::optional<platform::Message> rechne(MixtureState& s, Maske& m) {
    const int16_t n = kompzahlImBereich(s.Kompzahl);
    // A control character or a stray byte would reach the protocol, its file and a terminal raw.
    for (int16_t i = 1; i <= n; ++i)
        if (core::hatSteuerzeichen(s.Formel[i]))
            return platform::verweigert(core::steuerzeichenMeldung(s.Formel[i], formelFeldName(i)));
    // This array holds the inputs in percent (mode 3: masses in g) for the mode's routine.
    Werte64 anteil{};
    const Rechnung rechnung = modus(s.KonzModus).rechnung;
    switch (rechnung) {
        case Rechnung::Massenanteile:
        case Rechnung::Molanteile: {
            if (auto fehler = liesAnteile(s, m, n, anteil)) return fehler;
            // Mode 1 reads mole fractions and stores them in VorgabeMolanteil. Mode 2 reads mass
            // fractions and stores them in Vorgabe.
            const bool ausMol = rechnung == Rechnung::Massenanteile;
            Werte32& ergebnis = ausMol ? s.Massenanteil : s.Molanteil;
            KompArray<double>& vorgabe = ausMol ? s.VorgabeMolanteil : s.Vorgabe;
            auto fehler = ausMol ? BerechneMassenanteile(s, anteil, ergebnis) : BerechneMolanteile(s, anteil, ergebnis);
            if (fehler) return fehler;
            for (int16_t i = 1; i <= n; ++i) {
                // The routines return percent. Converting in place leaves the state holding the
                // displayed unit, fraction or percent.
                ergebnis[i] = inAnzeige(s, ergebnis[i]);
                zeigeZahl(m, Feld::Result, i, ergebnis[i]);
                // The given values, remainder included, are stored back in the displayed unit.
                // This runs only after the calculation succeeded.
                vorgabe[i] = s.ProzentModus ? anteil[i] : anteil[i] / 100.0;
            }
            return std::nullopt;
        }
        case Rechnung::AnteileAusEinwaage: {
            // Mode 3 has no remainder field and reads masses rather than fractions, so there is no
            // scaling by 100 and no sum check; all n fields are read.
            for (int16_t i = 1; i <= n; ++i) anteil[i] = core::leadingNumberValue(m.text(Feld::Vorgabe, i));
            if (auto fehler = negativerWert(s, n, anteil, n)) return fehler;
            if (!FuIsMolmassenKomplett(s)) return molmassenFehlenMeldung();
            if (auto fehler = BerechneAnteileAusEinwaage(s, anteil, s.Massenanteil, s.Molanteil)) return fehler;
            for (int16_t i = 1; i <= n; ++i) {
                s.Vorgabe[i] = anteil[i];
                s.Molanteil[i] = inAnzeige(s, s.Molanteil[i]);
                zeigeZahl(m, Feld::Result2, i, s.Molanteil[i]);
                s.Massenanteil[i] = inAnzeige(s, s.Massenanteil[i]);
                zeigeZahl(m, Feld::Result, i, s.Massenanteil[i]);
            }
            return std::nullopt;
        }
        case Rechnung::RezepturAusMassenanteilen:
        case Rechnung::RezepturAusMolanteilen: {
            // The density warning comes before any refusal of the same click.
            PruefeDichten(s, m);
            if (auto fehler = liesAnteile(s, m, n, anteil)) return fehler;
            // The results go straight into the state arrays. Because the routines write only on
            // success, a refusal leaves the previous recipe in place.
            auto fehler = rechnung == Rechnung::RezepturAusMassenanteilen
                         ? BerechneRezepturAusMassenanteilen(s, anteil, s.Massenanteil, s.Molanteil, s.Einwaage,
                                                             s.Teilvolumen)
                         : BerechneRezepturAusMolanteilen(s, anteil, s.Massenanteil, s.Molanteil, s.Einwaage,
                                                          s.Teilvolumen);
            if (fehler) return fehler;
            // Only the masses and partial volumes are shown. The fractions from the recipe stay in
            // the state.
            for (int16_t i = 1; i <= n; ++i) {
                zeigeZahl(m, Feld::Result, i, s.Einwaage[i]);
                zeigeZahl(m, Feld::Result2, i, s.Teilvolumen[i]);
            }
            return std::nullopt;
        }
        // No calculation here; rechne still reports completion, so cmdCalc_Click goes on to the
        // protocol steps.
        case Rechnung::Keine: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

void txtFormel_Change(MixtureState& s, Maske& m, int16_t i, const std::string& text) {
    if (!gueltig(i)) return;
    // Both flags make the next successful calculation write formula lines and a fresh table
    // header.
    s.Formel[i] = text;
    m.KopfNeu = true;
    s.MolmassenNeu = true;
}

void txtMolmasse_Change(MixtureState& s, Maske& m, int16_t i, const std::string& text) {
    if (!gueltig(i)) return;
    // The typed molar mass is parsed from its leading number and rounded to 32 bits.
    s.Molmasse[i] = core::toSingle(core::leadingNumberValue(text));
    m.KopfNeu = true;
    s.MolmassenNeu = true;
}

void txtDichte_Change(MixtureState& s, int16_t i, const std::string& text) {
    if (!gueltig(i)) return;
    // Worked example: "800" kg/m^3 is stored as 0.8 g/cm^3.
    s.Dichte[i] = core::toSingle(core::leadingNumberValue(text) / 1000.0);
}

void txtVolumen_Change(MixtureState& s, Maske& m, const std::string& text) {
    // The sample volume is kept as a 64-bit value without rounding. Only a new header is needed,
    // since the header carries the sample-volume line.
    s.Probevolumen = core::leadingNumberValue(text);
    m.KopfNeu = true;
}

void txtVorgabe_Change(const MixtureState& s, Maske& m, int16_t i) {
    const int16_t n = kompzahlImBereich(s.Kompzahl);
    // Only an earlier field clears the remainder. The setText on field n runs this handler again
    // with i == n, which does nothing, so there is no recursion.
    if (hatRest(s.KonzModus) && i < n) m.setText(Feld::Vorgabe, n, " 0");
}

void txtKompzahl_Change(MixtureState& s, Maske& m, int value) {
    // The value is first limited to 0..100 so the int16_t cast cannot wrap, and then clamped to
    // the component range.
    s.Kompzahl = kompzahlImBereich(static_cast<int16_t>(std::clamp(value, 0, 100)));
    m.KopfNeu = true;
    s.MolmassenNeu = true;
}

void Feld_Change(MixtureState& s, Maske& m, Feld feld, int16_t i, const std::string& text) {
    switch (feld) {
        case Feld::Formel: txtFormel_Change(s, m, i, text); break;
        case Feld::Molmasse: txtMolmasse_Change(s, m, i, text); break;
        case Feld::Dichte: txtDichte_Change(s, i, text); break;
        // The text of a given field is not stored here; rechne reads the given fields at
        // calculation time.
        case Feld::Vorgabe: txtVorgabe_Change(s, m, i); break;
        case Feld::Volumen: txtVolumen_Change(s, m, text); break;
        case Feld::Result:
        case Feld::Result2: break;
    }
}

void ladeMaske(MixtureState& s, Maske& m) {
    s.MolmassenNeu = true;
    m.KopfNeu = true;
    // A count outside 2..6 (only a damaged session could bring one) becomes the nearest limit.
    s.Kompzahl = kompzahlImBereich(s.Kompzahl);
    // The option is chosen from the stored ProzentModus, so its handler sets the same mode again
    // and resets the fields as the option click does.
    m.waehleOption(s.ProzentModus ? 0 : 1);
    m.zeigeKompzahl(s.Kompzahl);
    m.baueMaske();
}

bool nimmtEingabe(const MixtureState& s, Feld feld, int16_t i) {
    const int16_t n = kompzahlImBereich(s.Kompzahl);
    switch (feld) {
        case Feld::Result:
        case Feld::Result2: return false;
        case Feld::Volumen: return istRezeptur(s.KonzModus);
        // Densities take input only for components within n and only in recipe modes.
        case Feld::Dichte: return i >= 1 && i <= n && istRezeptur(s.KonzModus);
        case Feld::Vorgabe: return i >= 1 && i <= letztesVorgabeFeld(s);
        case Feld::Formel:
        case Feld::Molmasse: return i >= 1 && i <= n;
    }
    return false;
}

std::string formelFeldName(int i) { return "die Summenformel der Komponente " + std::to_string(i); }

int16_t letztesVorgabeFeld(const MixtureState& s) {
    const int16_t n = kompzahlImBereich(s.Kompzahl);
    return hatRest(s.KonzModus) ? static_cast<int16_t>(n - 1) : n;
}

void BaueMaskeTexte(MixtureState& s, Maske& m) {
    const int16_t n = kompzahlImBereich(s.Kompzahl);
    for (int16_t i = 1; i <= n; ++i) {
        // A molar mass without a formula does not survive a layout pass.
        if (m.text(Feld::Formel, i).empty()) m.setText(Feld::Molmasse, i, "");
        m.setText(Feld::Formel, i, s.Formel[i]);
        zeigeZahl(m, Feld::Molmasse, i, s.Molmasse[i]);
        // A density of zero or less is not shown, so its field keeps whatever text it had.
        if (s.Dichte[i] > 0.0f)
            zeigeZahl(m, Feld::Dichte, i, core::toSingle(static_cast<double>(s.Dichte[i]) * 1000.0));
    }
    if (istRezeptur(s.KonzModus)) zeigeZahl(m, Feld::Volumen, 0, core::toSingle(s.Probevolumen));
}

void optProzent_Click(MixtureState& s, Maske& m, int index) {
    s.ProzentModus = index == 0;
    const int16_t n = kompzahlImBereich(s.Kompzahl);
    for (int16_t i = 1; i <= n; ++i) {
        // Given fields are reset only in modes with a remainder; in mode 3 the typed masses stay.
        if (hatRest(s.KonzModus)) m.setText(Feld::Vorgabe, i, " 0");
        m.setText(Feld::Result, i, " 0");
        m.setText(Feld::Result2, i, " 0");
    }
}

void molmasseAusFormel(MixtureState& s, Maske& m, int16_t i) {
    // The empty check uses the field text, but the molar mass is computed from the state's
    // formula.
    if (!gueltig(i) || m.text(Feld::Formel, i).empty()) return;
    const molcalc::Molmassenergebnis e = molcalc::molmasseBerechnen(s.Formel[i]);
    s.Molmasse[i] = e.wert;
    m.setMolmasseFehler(i, e.fehler);
    // A rejected formula is shown with the refused status whatever its value.
    m.setErgebnis(Feld::Molmasse, i, molcalc::ergebnisText(e),
                  e.fehler ? core::Zahlstatus::Verweigert : core::zahlstatus(e.wert));
}

void cmdCalcMM_Click(MixtureState& s, Maske& m) {
    const int16_t n = kompzahlImBereich(s.Kompzahl);
    for (int16_t i = 1; i <= n; ++i) molmasseAusFormel(s, m, i);
}

void PruefeDichten(MixtureState& s, Maske& m) {
    const int16_t n = kompzahlImBereich(s.Kompzahl);
    float p = 1.0f;
    // The product is taken in 32 bits. For example, densities 0.8 and 0 give 0 and trigger the
    // warning.
    for (int16_t i = 1; i <= n; ++i) p = p * s.Dichte[i];
    // The product, not each density: a zero always warns, two negative densities do not.
    if (p > 0.0f) return;
    m.meldung(dichtenWarnung());
    for (int16_t i = 1; i <= n; ++i) {
        if (s.Dichte[i] <= 0.0f) {
            // The direct store also covers a field that already shows "1000", where setText runs
            // no handler.
            m.setText(Feld::Dichte, i, "1000");
            s.Dichte[i] = 1.0f;  // what the field's handler stores for "1000"
        }
    }
}

bool cmdCalc_Click(MixtureState& s, protocol::ProtocolState& prot, Maske& m) {
    // A refusal is shown and nothing is written to the protocol; results already shown, such as
    // the remainder, stay.
    if (auto fehler = rechne(s, m)) {
        m.meldung(*fehler);
        return false;
    }
    // Formula lines are written once per change of formulas, molar masses or count, because the
    // flag is cleared right after.
    if (s.MolmassenNeu) {
        SchreibProtFormeln(s, prot);
        s.MolmassenNeu = false;
    }
    SchreibProtTabelle(s, prot, m.KopfNeu);
    return true;
}

}  // namespace tarvik::mixture
