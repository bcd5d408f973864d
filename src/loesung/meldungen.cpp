// Names of the solution calculator's fields and the wording of its refusals.
#include "loesung/meldungen.h"

#include "core/zitat.h"

namespace tarvik::loesung {

namespace {

struct FeldZeile {
    Feld feld;
    Art art;
    std::string_view symbol;
    std::string_view name;  // at most 16 characters: the protocol's label column
};

// One row per field, in the order of the enumeration.
constexpr FeldZeile Felder[] = {
    {Feld::m, Art::Masse, "m", "Masse m"},
    {Feld::c, Art::Konzentration, "c", "Konzentration c"},
    {Feld::V, Art::Volumen, "V", "Volumen V"},
    {Feld::M, Art::Molmasse, "M", "Molmasse M"},
    {Feld::Formel, Art::Molmasse, "Formel", "Formel"},
    {Feld::Gehalt, Art::Prozent, "Gehalt", "Gehalt"},
    {Feld::Einwaage, Art::Masse, "Einwaage", "Einwaage"},
    {Feld::n, Art::Stoffmenge, "n", "Stoffmenge n"},
    {Feld::c1, Art::Konzentration, "c1", "Konzentration c1"},
    {Feld::V1, Art::Volumen, "V1", "Volumen V1"},
    {Feld::c2, Art::Konzentration, "c2", "Konzentration c2"},
    {Feld::V2, Art::Volumen, "V2", "Volumen V2"},
    {Feld::Loesungsmittel, Art::Volumen, "Lösungsmittel", "Lösungsmittel"},
    {Feld::w, Art::Prozent, "w", "Massenanteil w"},
    {Feld::Dichte, Art::Dichte, "Dichte", "Dichte"},
    {Feld::cStamm, Art::Konzentration, "c(Stamm)", "Stammlösung c"},
    {Feld::VStamm, Art::Volumen, "V(Stamm)", "Stammlösung V"},
};

// Indexes Felder by the enumeration value, so the rows must stay in Feld order with one row per
// enumerator.
const FeldZeile& zeile(Feld f) { return Felder[static_cast<int>(f)]; }

// The shortened, escaped text from kurzZitat is wrapped in double quotes, so each quoted piece is
// worded the same way.
std::string zitat(std::string_view s) { return "\"" + core::kurzZitat(s) + "\""; }

// Joins the unit texts in list order with ", ": a volume gives "L, mL, µL".
std::string einheitenListe(Art art) {
    std::string s;
    for (const Einheit& e : einheiten(art)) s += (s.empty() ? "" : ", ") + std::string(e.text);
    return s;
}

std::string_view beispiel(Art art) {
    switch (art) {
        case Art::Konzentration: return "0,1 mol/L";
        case Art::Masse: return "2,5 g";
        case Art::Volumen: return "250 mL";
        case Art::Dichte: return "1,19 g/mL";
        case Art::Stoffmenge: return "0,1 mol";
        // Both Molmasse and Prozent fall to this example.
        default: return "58,44 g/mol";
    }
}

}  // namespace

Art artVon(Feld feld) { return zeile(feld).art; }
std::string_view feldSymbol(Feld feld) { return zeile(feld).symbol; }
std::string_view feldName(Feld feld) { return zeile(feld).name; }

// The field name is looked up once, but the messages about Formel, FormelOhneAtome,
// FormelUndMolmasse, MolmasseUnbestimmt and KeinesLeer use fixed wording instead. Example:
// KeineZahl for V with stueck "abc" gives `Volumen V: "abc" ist keine Zahl (...)`.
std::string meldungText(const Ablehnung& a) {
    const std::string name(feldName(a.feld));
    switch (a.fehler) {
        // No refusal gives an empty text.
        case Fehler::Keiner: return {};
        case Fehler::KeineZahl:
            return name + ": " + zitat(a.stueck) + " ist keine Zahl (eine Zahl wie 0,1 oder 2.5e-3, ohne Tausendertrennung).";
        case Fehler::KeineEndlicheZahl: return name + ": " + zitat(a.stueck) + " ist keine endliche Zahl.";
        case Fehler::NichtPositiv: return name + ": der Wert muss größer als 0 sein.";
        case Fehler::ProzentZuGross: return name + ": höchstens 100 %.";
        case Fehler::EinheitFehlt:
            return name + ": " + zitat(a.stueck) + " hat keine Einheit (etwa \"" + std::string(beispiel(artVon(a.feld))) + "\").";
        case Fehler::UnbekannteEinheit:
            return name + ": unbekannte Einheit " + zitat(a.stueck) + " (möglich: " + einheitenListe(artVon(a.feld)) + ").";
        case Fehler::FalscheEinheit:
            return name + ": das Ergebnis kann nicht in " + zitat(a.stueck) + " stehen (möglich: " +
                   einheitenListe(artVon(a.feld)) + ").";
        // The reader's reason is inserted unquoted, since it is the calculator's own wording and
        // not typed text.
        case Fehler::Formel: return "Formel: " + a.stueck + ".";
        case Fehler::FormelOhneAtome: return "Formel: Formel ohne Atome.";
        case Fehler::FormelUndMolmasse: return "Formel und Molmasse M: bitte nur eines von beiden angeben.";
        case Fehler::MolmasseFehlt:
            // stueck is inserted here without quotes.
            return name + ": mit " + a.stueck + " wird die Molmasse gebraucht; bitte Formel oder Molmasse M angeben.";
        case Fehler::MolmasseUnbestimmt:
            return "Molmasse M: lässt sich aus einer Massenkonzentration nicht berechnen; bitte c in mol/L angeben.";
        case Fehler::Fehlt:
            // A missing M names both ways to supply it, not just the field.
            return a.feld == Feld::M ? "Molmasse M fehlt: bitte Formel oder Molmasse M angeben." : name + " fehlt.";
        case Fehler::ZuVieleLeer:
            return name + " fehlt, und noch eine weitere Größe: genau eine Größe bleibt leer und wird berechnet.";
        case Fehler::KeinesLeer: return "Nichts zu berechnen: genau eine Größe bleibt leer und wird berechnet.";
        case Fehler::Aufkonzentrieren:
            return name + ": höher als die Ausgangskonzentration; durch Verdünnen wird eine Lösung nicht konzentrierter.";
        case Fehler::ErgebnisUnendlich: return name + ": das Ergebnis ist keine endliche Zahl.";
    }
    // Reached only for a value outside the enumeration; it yields an empty text.
    return {};
}

}  // namespace tarvik::loesung
