// The section "Lösungen": the page's fields mapped onto the solution calculator's inputs; the
// page only shows the names, units, values and messages that come back.
#include "web/loesungen.h"

#include <optional>
#include <vector>

#include "core/festkomma.h"
#include "core/formelleser.h"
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

// The inputs of one calculation filled from the page's fields.
struct Eingaben {
    loesung::AnsetzenEingabe a;
    loesung::VerduennenEingabe v;
    loesung::StammEingabe s;

    void setze(Rechnung r, Feld f, loesung::Angabe angabe) {
        loesung::Stoff& stoff = r == Rechnung::Ansetzen ? a.stoff : r == Rechnung::Verduennen ? v.stoff : s.stoff;
        switch (f) {
            case Feld::Formel: stoff.formel = std::move(angabe.wert); break;
            case Feld::M: stoff.M = std::move(angabe); break;
            case Feld::m: a.m = std::move(angabe); break;
            case Feld::c: (r == Rechnung::Stamm ? s.c : a.c) = std::move(angabe); break;
            case Feld::V: (r == Rechnung::Stamm ? s.V : a.V) = std::move(angabe); break;
            case Feld::Gehalt: a.gehalt = std::move(angabe); break;
            case Feld::c1: v.c1 = std::move(angabe); break;
            case Feld::V1: v.V1 = std::move(angabe); break;
            case Feld::c2: v.c2 = std::move(angabe); break;
            case Feld::V2: v.V2 = std::move(angabe); break;
            case Feld::w: s.w = std::move(angabe); break;
            case Feld::Dichte: s.dichte = std::move(angabe); break;
            case Feld::cStamm: s.einheitStamm = angabe.einheit; break;
            case Feld::VStamm: s.VStamm = std::move(angabe); break;
            default: break;
        }
    }
    loesung::Ergebnis rechne(Rechnung r) const {
        return r == Rechnung::Ansetzen ? loesung::ansetzen(a) : r == Rechnung::Verduennen ? loesung::verduennen(v) : loesung::stamm(s);
    }
};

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
        r.set("meldung", loesung::meldungText(*ablehnung));
        return r;
    }
    r.set("molmasse", loesung::postenText({Feld::M, core::alsDouble(z->molmasse), 0, true}));
    r.set("hill", z->hill);
    return r;
}

val loesungRechnen(int teil, const val& werte, int berechnet, protocol::ProtocolState& prot, platform::Platform& platform) {
    val r = val::object();
    if (teil < 0 || teil >= static_cast<int>(teile().size())) {
        r.set("ok", false);
        return r;
    }
    const Teil& t = teile()[static_cast<std::size_t>(teil)];
    const bool liste = werte.isArray();
    const int n = liste ? werte["length"].as<int>() : 0;
    Eingaben e;
    for (std::size_t i = 0; i < t.plaetze.size(); ++i) {
        const val w = static_cast<int>(i) < n ? werte[static_cast<int>(i)] : val::undefined();
        e.setze(t.rechnung, t.plaetze[i].feld,
                w.isNull() || w.isUndefined() ? loesung::Angabe{} : loesung::Angabe{text(w, "wert"), zahl(w, "einheit")});
    }
    loesung::Ergebnis erg = e.rechne(t.rechnung);
    // The last result still in its field counts as given, so emptying another field solves for
    // that one; with nothing else left empty, the same quantity is solved for again.
    if (!erg.ok() && erg.ablehnung->fehler == loesung::Fehler::KeinesLeer && berechnet >= 0 && berechnet < static_cast<int>(t.plaetze.size()) &&
        berechnet < n) {
        const val w = werte[berechnet];
        e.setze(t.rechnung, t.plaetze[static_cast<std::size_t>(berechnet)].feld, loesung::Angabe{{}, zahl(w, "einheit")});
        erg = e.rechne(t.rechnung);
    }
    auto platzVon = [&](Feld f) {
        for (std::size_t i = 0; i < t.plaetze.size(); ++i)
            if (t.plaetze[i].feld == f) return static_cast<int>(i);
        return -1;
    };
    r.set("ok", erg.ok());
    if (!erg.ok()) {
        const std::string meldung = loesung::meldungText(*erg.ablehnung);
        r.set("meldung", meldung);
        r.set("feld", platzVon(erg.ablehnung->feld));
        platform.messageBox(platform::verweigert(meldung));
        return r;
    }
    // The quantity solved for goes into its empty field; c(Stamm) has a field of its own.
    val felder = val::array();
    for (const loesung::Posten& p : erg.posten) {
        const int i = platzVon(p.feld);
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

}  // namespace tarvik::web
