// The section "Lösungen": the page's fields mapped onto the solution calculator's inputs; the
// page only shows the names, units, values and messages that come back.
#include "web/loesungen.h"

#include <optional>
#include <vector>

#include "core/festkomma.h"
#include "core/formelleser.h"
#include "loesung/fenster.h"
#include "loesung/protokoll.h"
#include "loesung/rechnung.h"
#include "molcalc/zusammensetzung.h"

namespace tarvik::web {

namespace {

using emscripten::val;
using loesung::Feld;
using loesung::Rechnung;

// A field of the page: its key (element ids and the browser's stored inputs use it) and what
// it holds.
struct Platz {
    const char* schluessel;
    Feld feld;
};

struct Teil {
    const char* schluessel;
    Rechnung rechnung;
    std::string_view titel;
    std::vector<Platz> plaetze;
};

// The substance first where every calculation needs it, last where only a change between
// molar and mass units does.
const std::vector<Teil>& teile() {
    static const std::vector<Teil> t = {
        {"ansetzen",
         Rechnung::Ansetzen,
         loesung::TitelAnsetzen,
         {{"formel", Feld::Formel}, {"M", Feld::M}, {"c", Feld::c}, {"V", Feld::V}, {"m", Feld::m}, {"gehalt", Feld::Gehalt}}},
        {"verduennen",
         Rechnung::Verduennen,
         loesung::TitelVerduennen,
         {{"c1", Feld::c1}, {"V1", Feld::V1}, {"c2", Feld::c2}, {"V2", Feld::V2}, {"formel", Feld::Formel}, {"M", Feld::M}}},
        {"stamm",
         Rechnung::Stamm,
         loesung::TitelStamm,
         {{"formel", Feld::Formel},
          {"M", Feld::M},
          {"w", Feld::w},
          {"dichte", Feld::Dichte},
          {"cStamm", Feld::cStamm},
          {"c", Feld::c},
          {"V", Feld::V},
          {"VStamm", Feld::VStamm}}},
    };
    return t;
}

std::string text(const val& v, const char* name) {
    const val x = v[name];
    return x.isString() ? x.as<std::string>() : std::string();
}

int zahl(const val& v, const char* name) {
    const val x = v[name];
    if (!x.isNumber()) return -1;
    const double d = x.as<double>();
    return d >= 0 && d < 1000 ? static_cast<int>(d) : -1;
}

const Teil* teilVon(int teil) {
    return teil >= 0 && teil < static_cast<int>(teile().size()) ? &teile()[static_cast<std::size_t>(teil)] : nullptr;
}

int platzVon(const Teil& t, Feld f) {
    for (std::size_t i = 0; i < t.plaetze.size(); ++i)
        if (t.plaetze[i].feld == f) return static_cast<int>(i);
    return -1;
}

// The part's fields as the window's inputs: `werte` in the page's order, `berechnet` the place
// still holding the last result (-1: none). Anything but a list of {wert, einheit} reads as
// empty fields.
loesung::Abschnittseingaben abschnitt(const Teil& t, const val& werte, int berechnet) {
    loesung::Abschnittseingaben a = loesung::startEingaben().abschnitt(t.rechnung);
    const int n = werte.isArray() ? werte["length"].as<int>() : 0;
    for (std::size_t i = 0; i < t.plaetze.size(); ++i) {
        const val w = static_cast<int>(i) < n ? werte[static_cast<int>(i)] : val::undefined();
        const Feld f = t.plaetze[i].feld;
        // The formula has no unit list; the settings text keeps it as -1.
        a.angabe(f) = w.isNull() || w.isUndefined() ? loesung::Angabe{} : loesung::Angabe{text(w, "wert"), zahl(w, "einheit")};
        if (f == Feld::Formel) a.angabe(f).einheit = -1;
    }
    if (berechnet >= 0 && berechnet < static_cast<int>(t.plaetze.size())) {
        const Feld f = t.plaetze[static_cast<std::size_t>(berechnet)].feld;
        if (loesung::istEingabefeld(t.rechnung, f) && f != Feld::Formel) a.berechnet = f;
    }
    return a;
}

}  // namespace

val loesungTeile() {
    val liste = val::array();
    for (const Teil& t : teile()) {
        val teil = val::object();
        teil.set("schluessel", std::string(t.schluessel));
        teil.set("titel", std::string(t.titel));
        teil.set("formel", std::string(loesung::formelText(t.rechnung)));
        val felder = val::array();
        for (const Platz& p : t.plaetze) {
            val f = val::object();
            f.set("schluessel", std::string(p.schluessel));
            f.set("name", std::string(loesung::feldName(p.feld)));
            val einheiten = val::array();
            if (p.feld != Feld::Formel) {
                const loesung::Art art = loesung::artVon(p.feld);
                for (const loesung::Einheit& e : loesung::einheiten(art)) einheiten.call<void>("push", std::string(e.text));
                f.set("standard", loesung::standardEinheit(art));
            }
            f.set("einheiten", einheiten);
            f.set("ergebnis", p.feld == Feld::cStamm);
            felder.call<void>("push", f);
        }
        teil.set("felder", felder);
        liste.call<void>("push", teil);
    }
    return liste;
}

val loesungStoff(const std::string& formel) {
    val r = val::object();
    if (formel.find_first_not_of(" \t") == std::string::npos) return r;
    core::FormelLeser leser;
    std::optional<loesung::Ablehnung> ablehnung;
    std::optional<molcalc::Zusammensetzung> z;
    if (!leser.lies(formel))
        ablehnung = loesung::Ablehnung{loesung::Fehler::Formel, Feld::Formel, core::lesefehlerMeldung(leser.fehler(), formel)};
    else if (!(z = molcalc::zusammensetzung(leser)))
        ablehnung = loesung::Ablehnung{loesung::Fehler::FormelOhneAtome, Feld::Formel, {}};
    if (ablehnung) {
        // The words the calculation refuses the formula with, so the line and the message agree.
        r.set("text", loesung::meldungText(*ablehnung));
        r.set("fehler", true);
        return r;
    }
    r.set("text", loesung::postenText({Feld::M, core::alsDouble(z->molmasse), 0, true}) + " · Hill-Formel: " + z->hill);
    return r;
}

val loesungRechnen(int teil, const val& werte, int berechnet, protocol::ProtocolState& prot, platform::Platform& platform) {
    val r = val::object();
    const Teil* tp = teilVon(teil);
    if (!tp) {
        r.set("ok", false);
        return r;
    }
    const Teil& t = *tp;
    // The window's rule: the last result counts as empty again unless another quantity was
    // emptied since, so changing a value and pressing Enter solves for the same quantity.
    const loesung::Ergebnis erg = loesung::rechne(t.rechnung, abschnitt(t, werte, berechnet));
    r.set("ok", erg.ok());
    if (!erg.ok()) {
        const std::string meldung = loesung::meldungText(*erg.ablehnung);
        r.set("meldung", meldung);
        r.set("feld", platzVon(t, erg.ablehnung->feld));
        platform.messageBox(platform::verweigert(meldung));
        return r;
    }
    // The quantity solved for goes into its empty field; c(Stamm) has a field of its own.
    val felder = val::array();
    for (const loesung::Posten& p : erg.posten) {
        const int i = platzVon(t, p.feld);
        if (i < 0 || !p.berechnet || (p.feld != erg.gesucht && p.feld != Feld::cStamm)) continue;
        val f = val::object();
        f.set("i", i);
        f.set("text", loesung::wertText(p.wert));
        f.set("einheit", p.einheit);
        felder.call<void>("push", f);
    }
    r.set("felder", felder);
    r.set("antwort", loesung::antwortText(erg, false, "\n"));
    loesung::protokolliere(erg, prot);
    return r;
}

std::string loesungSpeicherText(const val& stand) {
    loesung::FensterEingaben e = loesung::startEingaben();
    const int n = stand.isArray() ? stand["length"].as<int>() : 0;
    for (int k = 0; k < n; ++k) {
        const Teil* t = teilVon(k);
        const val s = stand[k];
        if (!t || s.isNull() || s.isUndefined()) continue;
        e.abschnitt(t->rechnung) = abschnitt(*t, s["werte"], zahl(s, "berechnet"));
    }
    return loesung::eingabenText(e);
}

val loesungGespeichert(const std::string& text) {
    const loesung::FensterEingaben e = loesung::liesEingaben(text);
    val liste = val::array();
    for (const Teil& t : teile()) {
        const loesung::Abschnittseingaben& a = e.abschnitt(t.rechnung);
        val werte = val::array();
        for (const Platz& p : t.plaetze) {
            val w = val::object();
            w.set("wert", a.angabe(p.feld).wert);
            w.set("einheit", a.angabe(p.feld).einheit);
            werte.call<void>("push", w);
        }
        val s = val::object();
        s.set("werte", werte);
        s.set("berechnet", a.berechnet ? platzVon(t, *a.berechnet) : -1);
        liste.call<void>("push", s);
    }
    return liste;
}

}  // namespace tarvik::web
