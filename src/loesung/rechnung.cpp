// The solution calculator's three calculations: every field read and checked first, then the
// one empty quantity solved in the base units, then every value shown in its field's unit.
#include "loesung/rechnung.h"

#include <cmath>
#include <initializer_list>

#include "core/formelleser.h"
#include "core/zahltext.h"
#include "molcalc/zusammensetzung.h"

namespace tarvik::loesung {

namespace {

// A field as read: empty (the quantity looked for) or its value in the base units.
struct Wert {
    bool leer = true;
    double zahl = 0.0;   // as typed, in `einheit`
    double basis = 0.0;  // in the base units
    int einheit = -1;    // -1 only for an empty field without a chosen unit
};

bool leererText(std::string_view t) { return t.find_first_not_of(" \t") == std::string_view::npos; }

Ablehnung ablehnung(Fehler f, Feld feld, std::string stueck = {}) { return {f, feld, std::move(stueck)}; }

// Reads field `feld`; a percentage may not exceed 100.
std::optional<Ablehnung> lies(const Angabe& a, Feld feld, Wert& w) {
    const Art art = artVon(feld);
    const int n = static_cast<int>(einheiten(art).size());
    w = Wert{};
    w.einheit = a.einheit >= 0 && a.einheit < n ? a.einheit : -1;
    if (leererText(a.wert)) return std::nullopt;
    const std::optional<double> v = core::strictNumberValue(a.wert);
    if (!v) return ablehnung(Fehler::KeineZahl, feld, a.wert);
    if (!std::isfinite(*v)) return ablehnung(Fehler::KeineEndlicheZahl, feld, a.wert);
    if (*v <= 0.0) return ablehnung(Fehler::NichtPositiv, feld);
    if (w.einheit < 0) {
        if (art != Art::Molmasse && art != Art::Prozent) return ablehnung(Fehler::EinheitFehlt, feld, a.wert);
        w.einheit = 0;
    }
    if (art == Art::Prozent && *v > 100.0) return ablehnung(Fehler::ProzentZuGross, feld);
    w.leer = false;
    w.zahl = *v;
    w.basis = *v * einheit(art, w.einheit).groesse;
    if (!std::isfinite(w.basis) || w.basis == 0.0) return ablehnung(Fehler::KeineEndlicheZahl, feld, a.wert);
    return std::nullopt;
}

// Fields read in their order; the first refusal stops.
struct Zuordnung {
    const Angabe* angabe;
    Feld feld;
    Wert* wert;
};
std::optional<Ablehnung> liesAlle(std::initializer_list<Zuordnung> felder) {
    for (const Zuordnung& z : felder)
        if (auto fehler = lies(*z.angabe, z.feld, *z.wert)) return fehler;
    return std::nullopt;
}

// The substance's molar mass in kg/mol (leer when neither a formula nor M is given).
std::optional<Ablehnung> liesStoff(const Stoff& s, Wert& M, Ergebnis& r) {
    const bool formel = !leererText(s.formel);
    if (formel && !leererText(s.M.wert)) return ablehnung(Fehler::FormelUndMolmasse, Feld::Formel);
    if (!formel) return lies(s.M, Feld::M, M);
    core::FormelLeser leser;
    if (!leser.lies(s.formel))
        return ablehnung(Fehler::Formel, Feld::Formel, core::lesefehlerMeldung(leser.fehler(), s.formel));
    const std::optional<molcalc::Zusammensetzung> z = molcalc::zusammensetzung(leser);
    if (!z) return ablehnung(Fehler::FormelOhneAtome, Feld::Formel);
    r.formel = s.formel;
    r.hill = z->hill;
    M = Wert{};
    M.leer = false;
    M.einheit = 0;  // g/mol
    M.zahl = core::alsDouble(z->molmasse);
    M.basis = M.zahl * einheit(Art::Molmasse, 0).groesse;
    return std::nullopt;
}

bool molar(Art art, int e) { return art == Art::Konzentration && einheit(art, e).molar; }

// A quantity to show: a given one as typed, a calculated one from its base value.
void gegeben(Ergebnis& r, Feld f, const Wert& w) { r.posten.push_back({f, w.zahl, w.einheit, false}); }
void berechnet(Ergebnis& r, Feld f, double basis, int e) {
    r.posten.push_back({f, basis / einheit(artVon(f), e).groesse, e, true});
}
void zeige(Ergebnis& r, Feld f, const Wert& w, double basis, Feld gesucht) {
    if (f == gesucht) berechnet(r, f, basis, w.einheit);
    else gegeben(r, f, w);
}

// The one refusal of a result that is no finite number (the first such quantity).
bool endlich(Ergebnis& r) {
    for (const Posten& p : r.posten) {
        if (std::isfinite(p.wert)) continue;
        r.ablehnung = ablehnung(Fehler::ErgebnisUnendlich, p.feld);
        r.posten.clear();
        r.antwort.clear();
        return false;
    }
    return true;
}

Ergebnis abgelehnt(Rechnung rechnung, Ablehnung a) {
    Ergebnis r;
    r.rechnung = rechnung;
    r.ablehnung = std::move(a);
    return r;
}

// The first empty field of `felder` and how many are empty.
template <std::size_t N>
int leere(const Wert* (&werte)[N], const Feld (&felder)[N], Feld& erstes) {
    int k = 0;
    for (std::size_t i = N; i-- > 0;)
        if (werte[i]->leer) {
            ++k;
            erstes = felder[i];
        }
    return k;
}

// A concentration in mol/m^3: molarities as they are, mass concentrations through M.
double alsMolar(double basis, int e, double M) { return molar(Art::Konzentration, e) ? basis : basis / M; }
double ausMolar(double molBasis, int e, double M) { return molar(Art::Konzentration, e) ? molBasis : molBasis * M; }

}  // namespace

const Posten* Ergebnis::posten_(Feld feld) const {
    for (const Posten& p : posten)
        if (p.feld == feld) return &p;
    return nullptr;
}

Ergebnis ansetzen(const AnsetzenEingabe& e) {
    const Rechnung R = Rechnung::Ansetzen;
    Ergebnis r;
    r.rechnung = R;
    Wert m, c, V, M, G;
    if (auto fehler = liesAlle({{&e.m, Feld::m, &m}, {&e.c, Feld::c, &c}, {&e.V, Feld::V, &V}})) return abgelehnt(R, *fehler);
    if (auto fehler = liesStoff(e.stoff, M, r)) return abgelehnt(R, *fehler);
    if (auto fehler = lies(e.gehalt, Feld::Gehalt, G)) return abgelehnt(R, *fehler);

    const Wert* werte[] = {&m, &c, &V};
    const Feld felder[] = {Feld::m, Feld::c, Feld::V};
    Feld erstes = Feld::m;
    const int k = leere(werte, felder, erstes);
    if (k >= 2) return abgelehnt(R, ablehnung(Fehler::ZuVieleLeer, erstes));
    if (k == 0 && !M.leer) return abgelehnt(R, ablehnung(Fehler::KeinesLeer, Feld::m));
    if (c.einheit < 0) c.einheit = standardEinheit(Art::Konzentration);
    if (m.einheit < 0) m.einheit = standardEinheit(Art::Masse);
    if (V.einheit < 0) V.einheit = standardEinheit(Art::Volumen);
    if (M.einheit < 0) M.einheit = standardEinheit(Art::Molmasse);
    const bool cMolar = molar(Art::Konzentration, c.einheit);
    // m = β · V with the mass concentration β = c · M: a molarity needs M, a mass
    // concentration does not, and then M cancels out and cannot be found.
    if (k == 1 && cMolar && M.leer)
        return abgelehnt(R, ablehnung(Fehler::MolmasseFehlt, Feld::c, std::string(einheit(Art::Konzentration, c.einheit).text)));
    if (k == 0 && !cMolar) return abgelehnt(R, ablehnung(Fehler::MolmasseUnbestimmt, Feld::M));

    const Feld gesucht = k == 1 ? erstes : Feld::M;
    double mB = m.basis, cB = c.basis, VB = V.basis, MB = M.basis;
    const double faktor = cMolar ? MB : 1.0;  // β = c · faktor
    switch (gesucht) {
        case Feld::m: mB = cB * faktor * VB; break;
        case Feld::c: cB = mB / (VB * faktor); break;
        case Feld::V: VB = mB / (cB * faktor); break;
        default: MB = mB / (cB * VB); break;
    }
    r.gesucht = gesucht;
    zeige(r, Feld::m, m, mB, gesucht);
    zeige(r, Feld::c, c, cB, gesucht);
    zeige(r, Feld::V, V, VB, gesucht);
    if (gesucht == Feld::M || !M.leer) zeige(r, Feld::M, M, MB, gesucht);
    r.antwort.push_back(gesucht);
    if (!G.leer) {
        gegeben(r, Feld::Gehalt, G);
        berechnet(r, Feld::Einwaage, mB / (G.zahl / 100.0), m.einheit);
        if (gesucht == Feld::m) r.antwort.push_back(Feld::Einwaage);
    }
    // n = c · V for a molarity, m / M otherwise (where M is known).
    if (cMolar) berechnet(r, Feld::n, cB * VB, standardEinheit(Art::Stoffmenge));
    else if (!M.leer) berechnet(r, Feld::n, mB / MB, standardEinheit(Art::Stoffmenge));
    if (!M.leer || gesucht == Feld::M) r.molmasse = MB / einheit(Art::Molmasse, 0).groesse;
    endlich(r);
    return r;
}

Ergebnis verduennen(const VerduennenEingabe& e) {
    const Rechnung R = Rechnung::Verduennen;
    Ergebnis r;
    r.rechnung = R;
    Wert c1, V1, c2, V2, M;
    if (auto fehler = liesAlle({{&e.c1, Feld::c1, &c1}, {&e.V1, Feld::V1, &V1}, {&e.c2, Feld::c2, &c2}, {&e.V2, Feld::V2, &V2}})) return abgelehnt(R, *fehler);
    if (auto fehler = liesStoff(e.stoff, M, r)) return abgelehnt(R, *fehler);

    const Wert* werte[] = {&c1, &V1, &c2, &V2};
    const Feld felder[] = {Feld::c1, Feld::V1, Feld::c2, Feld::V2};
    Feld gesucht = Feld::c1;
    const int k = leere(werte, felder, gesucht);
    if (k >= 2) return abgelehnt(R, ablehnung(Fehler::ZuVieleLeer, gesucht));
    if (k == 0) return abgelehnt(R, ablehnung(Fehler::KeinesLeer, Feld::c1));
    // A result without a chosen unit takes the unit of its partner.
    if (c1.einheit < 0) c1.einheit = c2.einheit;
    if (c2.einheit < 0) c2.einheit = c1.einheit;
    if (V1.einheit < 0) V1.einheit = V2.einheit;
    if (V2.einheit < 0) V2.einheit = V1.einheit;
    const bool m1 = molar(Art::Konzentration, c1.einheit), m2 = molar(Art::Konzentration, c2.einheit);
    if (m1 != m2 && M.leer) {
        const bool c1Masse = !m1;
        return abgelehnt(R, ablehnung(Fehler::MolmasseFehlt, c1Masse ? Feld::c1 : Feld::c2,
                                      std::string(einheit(Art::Konzentration, c1Masse ? c1.einheit : c2.einheit).text)));
    }
    // Both in one kind of concentration: molarities, or mass concentrations when both are.
    const double MB = m1 != m2 ? M.basis : 1.0;
    auto hin = [&](const Wert& w) { return m1 == m2 ? w.basis : alsMolar(w.basis, w.einheit, MB); };
    auto her = [&](double x, const Wert& w) { return m1 == m2 ? x : ausMolar(x, w.einheit, MB); };
    double a1 = hin(c1), a2 = hin(c2), v1 = V1.basis, v2 = V2.basis;
    switch (gesucht) {
        case Feld::c1: a1 = a2 * v2 / v1; break;
        case Feld::V1: v1 = a2 * v2 / a1; break;
        case Feld::c2: a2 = a1 * v1 / v2; break;
        default: v2 = a1 * v1 / a2; break;
    }
    // Rounding may leave an equal concentration a last bit higher; that is no concentrating.
    if (a2 > a1 * (1.0 + 1E-12)) return abgelehnt(R, ablehnung(Fehler::Aufkonzentrieren, gesucht == Feld::c1 ? Feld::c1 : Feld::c2));
    r.gesucht = gesucht;
    zeige(r, Feld::c1, c1, her(a1, c1), gesucht);
    zeige(r, Feld::V1, V1, v1, gesucht);
    zeige(r, Feld::c2, c2, her(a2, c2), gesucht);
    zeige(r, Feld::V2, V2, v2, gesucht);
    if (!M.leer) {
        gegeben(r, Feld::M, M);
        r.molmasse = M.basis / einheit(Art::Molmasse, 0).groesse;
    }
    berechnet(r, Feld::Loesungsmittel, v2 - v1, V2.einheit);
    r.antwort = {gesucht, Feld::Loesungsmittel};
    endlich(r);
    return r;
}

Ergebnis stamm(const StammEingabe& e) {
    const Rechnung R = Rechnung::Stamm;
    Ergebnis r;
    r.rechnung = R;
    Wert w, rho, M, c, V, VS;
    if (auto fehler = liesAlle({{&e.w, Feld::w, &w}, {&e.dichte, Feld::Dichte, &rho}})) return abgelehnt(R, *fehler);
    if (auto fehler = liesStoff(e.stoff, M, r)) return abgelehnt(R, *fehler);
    if (auto fehler = liesAlle({{&e.c, Feld::c, &c}, {&e.V, Feld::V, &V}, {&e.VStamm, Feld::VStamm, &VS}})) return abgelehnt(R, *fehler);
    if (w.leer) return abgelehnt(R, ablehnung(Fehler::Fehlt, Feld::w));
    if (rho.leer) return abgelehnt(R, ablehnung(Fehler::Fehlt, Feld::Dichte));
    if (M.leer) return abgelehnt(R, ablehnung(Fehler::Fehlt, Feld::M));

    const Wert* werte[] = {&c, &V, &VS};
    const Feld felder[] = {Feld::c, Feld::V, Feld::VStamm};
    Feld erstes = Feld::c;
    const int k = leere(werte, felder, erstes);
    if (k == 2) return abgelehnt(R, ablehnung(Fehler::ZuVieleLeer, erstes));
    if (k == 0) return abgelehnt(R, ablehnung(Fehler::KeinesLeer, Feld::c));

    // The stock's mass concentration w · ρ, and its molarity through M.
    const double cS = w.zahl / 100.0 * rho.basis / M.basis;
    const int eS = e.einheitStamm >= 0 && e.einheitStamm < static_cast<int>(einheiten(Art::Konzentration).size())
                       ? e.einheitStamm
                       : 0;
    r.gesucht = k == 3 ? Feld::cStamm : erstes;
    gegeben(r, Feld::w, w);
    gegeben(r, Feld::Dichte, rho);
    gegeben(r, Feld::M, M);
    r.molmasse = M.basis / einheit(Art::Molmasse, 0).groesse;
    r.posten.push_back({Feld::cStamm, ausMolar(cS, eS, M.basis) / einheit(Art::Konzentration, eS).groesse, eS, true});
    if (k == 3) {
        r.antwort = {Feld::cStamm};
        endlich(r);
        return r;
    }
    if (c.einheit < 0) c.einheit = eS;
    if (V.einheit < 0) V.einheit = VS.einheit >= 0 ? VS.einheit : standardEinheit(Art::Volumen);
    if (VS.einheit < 0) VS.einheit = V.einheit;
    double cm = alsMolar(c.basis, c.einheit, M.basis), v = V.basis, vs = VS.basis;
    switch (r.gesucht) {
        case Feld::c: cm = cS * vs / v; break;
        case Feld::V: v = cS * vs / cm; break;
        default: vs = cm * v / cS; break;
    }
    if (cm > cS * (1.0 + 1E-12)) return abgelehnt(R, ablehnung(Fehler::Aufkonzentrieren, Feld::c));
    zeige(r, Feld::c, c, ausMolar(cm, c.einheit, M.basis), r.gesucht);
    zeige(r, Feld::V, V, v, r.gesucht);
    zeige(r, Feld::VStamm, VS, vs, r.gesucht);
    berechnet(r, Feld::Loesungsmittel, v - vs, V.einheit);
    r.antwort = {r.gesucht, Feld::Loesungsmittel};
    endlich(r);
    return r;
}

std::string wertMitEinheit(const Posten& p) {
    std::string s;
    appendWertText(s, p.wert);
    s += ' ';
    s += einheit(artVon(p.feld), p.einheit).text;
    return s;
}

std::string postenText(const Posten& p) { return std::string(feldSymbol(p.feld)) + " =" + wertMitEinheit(p); }

std::string antwortText(const Ergebnis& r, bool alle, std::string_view trenner) {
    std::string s;
    auto dazu = [&](const Posten& p) {
        if (!s.empty()) s += trenner;
        s += postenText(p);
    };
    if (alle) {
        for (const Posten& p : r.posten) dazu(p);
    } else {
        for (Feld f : r.antwort)
            if (const Posten* p = r.posten_(f)) dazu(*p);
    }
    return s;
}

}  // namespace tarvik::loesung
