/*
 * Turns typed field texts into the input of one calculation and runs it. Eingaben holds the inputs
 * of all three calculations side by side and maps each Feld to its Angabe. rechneTexte stores each
 * text there, stops at the first text liesAngabe refuses, and then calculates. A named result unit
 * needs a second run: the first run tells which field is solved, that field gets the unit, and the
 * calculation runs again.
 */
#include "loesung/texte.h"

#include <string>

namespace tarvik::loesung {

namespace {

Ergebnis abgelehnt(Rechnung r, Fehler f, Feld feld, std::string stueck) {
    Ergebnis e;
    e.rechnung = r;
    e.ablehnung = Ablehnung{f, feld, std::move(stueck)};
    return e;
}

// The inputs of all three calculations; each field finds its place in the one asked for.
struct Eingaben {
    AnsetzenEingabe a;
    VerduennenEingabe v;
    StammEingabe s;

    // Feld::c and Feld::V go to the Stamm input only for Rechnung::Stamm and to the Ansetzen input
    // otherwise. Every field without an Angabe, such as cStamm, gives nullptr.
    Angabe* angabe(Rechnung r, Feld f) {
        switch (f) {
            case Feld::m: return &a.m;
            case Feld::c: return r == Rechnung::Stamm ? &s.c : &a.c;
            case Feld::V: return r == Rechnung::Stamm ? &s.V : &a.V;
            case Feld::M: return r == Rechnung::Ansetzen ? &a.stoff.M : r == Rechnung::Verduennen ? &v.stoff.M : &s.stoff.M;
            case Feld::Gehalt: return &a.gehalt;
            case Feld::c1: return &v.c1;
            case Feld::V1: return &v.V1;
            case Feld::c2: return &v.c2;
            case Feld::V2: return &v.V2;
            case Feld::w: return &s.w;
            case Feld::Dichte: return &s.dichte;
            case Feld::VStamm: return &s.VStamm;
            default: return nullptr;
        }
    }
    std::string& formel(Rechnung r) {
        return r == Rechnung::Ansetzen ? a.stoff.formel : r == Rechnung::Verduennen ? v.stoff.formel : s.stoff.formel;
    }
    Ergebnis rechne(Rechnung r) const {
        return r == Rechnung::Ansetzen ? ansetzen(a) : r == Rechnung::Verduennen ? verduennen(v) : stamm(s);
    }
};

}  // namespace

Ergebnis rechneTexte(Rechnung r, const std::vector<Text>& texte, std::optional<std::string_view> einheit) {
    Eingaben e;
    for (const Text& t : texte) {
        if (t.feld == Feld::Formel) {
            e.formel(r) = std::string(t.text);
            continue;
        }
        Angabe* ziel = e.angabe(r, t.feld);
        if (!ziel) continue;  // a result field takes no input
        const Lesung l = liesAngabe(t.text, artVon(t.feld));
        switch (l.fehler) {
            case Lesefehler::Keiner: break;
            case Lesefehler::KeineZahl: return abgelehnt(r, Fehler::KeineZahl, t.feld, l.stueck);
            case Lesefehler::EinheitFehlt: return abgelehnt(r, Fehler::EinheitFehlt, t.feld, l.stueck);
            case Lesefehler::UnbekannteEinheit: return abgelehnt(r, Fehler::UnbekannteEinheit, t.feld, l.stueck);
        }
        *ziel = l.angabe;
    }
    Ergebnis erg = e.rechne(r);
    // Without a named unit, or after a refusal, the first result stands.
    if (!einheit || !erg.ok()) return erg;
    const Feld f = erg.gesucht;
    const std::optional<int> u = findeEinheit(artVon(f), *einheit);
    if (!u) return abgelehnt(r, Fehler::FalscheEinheit, f, std::string(*einheit));
    // cStamm has no Angabe, so its unit goes through einheitStamm instead.
    if (f == Feld::cStamm) e.s.einheitStamm = *u;
    else e.angabe(r, f)->einheit = *u;
    return e.rechne(r);
}

}  // namespace tarvik::loesung
