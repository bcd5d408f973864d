// The window's inputs as one value, the calculation of a section, and the settings text.
#include "loesung/fenster.h"

#include <charconv>
#include <iterator>

#include "core/festkomma.h"
#include "core/formelleser.h"
#include "core/utf8.h"
#include "core/zeilen.h"
#include "molcalc/zusammensetzung.h"

namespace tarvik::loesung {

namespace {

// The position of each name is the Rechnung value, so the order must stay that of the enumeration:
// abschnittVon casts a position to Rechnung and eingabenText writes AbschnittName[i] for section
// i.
constexpr std::string_view AbschnittName[] = {"ansetzen", "verduennen", "stamm"};
constexpr std::string_view BerechnetName = "berechnet";

// The unknowns of a section: exactly one of them is left empty to be solved for. M counts only
// where no formula gives it.
std::vector<Feld> unbekannte(Rechnung r, const Abschnittseingaben& e) {
    // For Ansetzen the molar mass counts as an unknown only while the formula field is blank (only
    // spaces and tabs): with "NaCl" typed, just m, c and V compete for being the one empty field.
    switch (r) {
        case Rechnung::Ansetzen:
            if (e.angabe(Feld::Formel).wert.find_first_not_of(" \t") == std::string::npos)
                return {Feld::m, Feld::c, Feld::V, Feld::M};
            return {Feld::m, Feld::c, Feld::V};
        case Rechnung::Verduennen: return {Feld::c1, Feld::V1, Feld::c2, Feld::V2};
        case Rechnung::Stamm: break;
    }
    return {Feld::c, Feld::V, Feld::VStamm};
}

// Blank means nothing but spaces and tabs, so "" and "  \t" are both empty.
bool leer(const Angabe& a) { return a.wert.find_first_not_of(" \t") == std::string::npos; }

// Formel is the one field without a unit; its stored unit index is -1.
bool hatEinheiten(Feld f) { return f != Feld::Formel; }

std::optional<Rechnung> abschnittVon(std::string_view name) {
    for (std::size_t i = 0; i < std::size(AbschnittName); ++i)
        if (AbschnittName[i] == name) return static_cast<Rechnung>(i);
    return std::nullopt;
}

// Only the fields the section shows are matched, so "c1" is refused under "ansetzen" and
// "c(Stamm)" is accepted only under "stamm".
std::optional<Feld> feldVon(Rechnung r, std::string_view symbol) {
    for (Feld f : abschnittsFelder(r))
        if (feldSymbol(f) == symbol) return f;
    return std::nullopt;
}

// from_chars must consume the whole text, so "2x" and " 2" are refused. For Formel only "-1"
// passes; for any other field the number must be an index into its kind's unit list, so "3" is
// refused for a volume with three units.
std::optional<int> einheitVon(std::string_view text, Feld f) {
    int n = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (fehler != std::errc() || ende != text.data() + text.size()) return std::nullopt;
    if (!hatEinheiten(f)) return n == -1 ? std::optional<int>(-1) : std::nullopt;
    if (n < 0 || static_cast<std::size_t>(n) >= einheiten(artVon(f)).size()) return std::nullopt;
    return n;
}

// One settings line into `e`; anything it does not understand leaves `e` as it was.
void liesZeile(std::string_view zeile, FensterEingaben& e) {
    // A line is key, unit and text separated by the first two tabs; a line with fewer than two
    // tabs is dropped.
    const std::size_t tab1 = zeile.find('\t');
    if (tab1 == std::string_view::npos) return;
    const std::size_t tab2 = zeile.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos) return;
    const std::string_view schluessel = zeile.substr(0, tab1);
    const std::string_view einheit = zeile.substr(tab1 + 1, tab2 - tab1 - 1);
    const std::string_view text = zeile.substr(tab2 + 1);
    // The key splits at its first dot: "stamm.c(Stamm)" gives section "stamm" and field
    // "c(Stamm)".
    const std::size_t punkt = schluessel.find('.');
    if (punkt == std::string_view::npos) return;
    const std::optional<Rechnung> r = abschnittVon(schluessel.substr(0, punkt));
    // An unknown section, an overlong text or control characters drop the whole line, so the field
    // keeps its start value.
    if (!r || text.size() > MaxEingabeLaenge || core::hatSteuerzeichen(text)) return;
    Abschnittseingaben& a = e.abschnitt(*r);
    const std::string_view name = schluessel.substr(punkt + 1);
    // The berechnet line carries the field symbol in its text column and must have "-1" as its
    // unit; c(Stamm) and Formel are refused, so only a typed quantity can be marked.
    if (name == BerechnetName) {
        const std::optional<Feld> f = feldVon(*r, text);
        if (f && einheit == "-1" && istEingabefeld(*r, *f) && *f != Feld::Formel) a.berechnet = f;
        return;
    }
    const std::optional<Feld> f = feldVon(*r, name);
    if (!f) return;
    // A bad unit index drops the line before anything is written, so value and unit change
    // together or not at all.
    const std::optional<int> u = einheitVon(einheit, *f);
    if (!u) return;
    a.angabe(*f) = Angabe{std::string(text), *u};
}

}  // namespace

const std::vector<Feld>& abschnittsFelder(Rechnung r) {
    static const std::vector<Feld> ansetzen{Feld::Formel, Feld::M, Feld::Gehalt, Feld::m, Feld::c, Feld::V};
    static const std::vector<Feld> verduennen{Feld::Formel, Feld::M, Feld::c1, Feld::V1, Feld::c2, Feld::V2};
    static const std::vector<Feld> stamm{Feld::Formel, Feld::M,      Feld::w, Feld::Dichte,
                                         Feld::cStamm, Feld::c,      Feld::V, Feld::VStamm};
    switch (r) {
        case Rechnung::Ansetzen: return ansetzen;
        case Rechnung::Verduennen: return verduennen;
        case Rechnung::Stamm: break;
    }
    return stamm;
}

bool istEingabefeld(Rechnung r, Feld f) {
    // c(Stamm) is listed for Stamm but only displays a result.
    if (f == Feld::cStamm) return false;
    for (Feld g : abschnittsFelder(r))
        if (g == f) return true;
    return false;
}

// Each shown field gets its kind's default unit and Formel gets -1; fields a section does not show
// keep the Angabe default of -1.
FensterEingaben startEingaben() {
    FensterEingaben e;
    for (std::size_t r = 0; r < e.abschnitte.size(); ++r)
        for (Feld f : abschnittsFelder(static_cast<Rechnung>(r)))
            e.abschnitte[r].angabe(f).einheit = hatEinheiten(f) ? standardEinheit(artVon(f)) : -1;
    return e;
}

Ergebnis rechne(Rechnung r, const Abschnittseingaben& e) {
    // The previous result is emptied only when berechnet is set and every other unknown is filled.
    // Example: Ansetzen with a formula, berechnet = m, c and V typed, so m is solved again. If V
    // was emptied since, m stays as an input and V is solved.
    bool ergebnisLeeren = e.berechnet.has_value();
    for (Feld f : unbekannte(r, e))
        if (f != e.berechnet && leer(e.angabe(f))) ergebnisLeeren = false;
    // Works on a copy so the caller's inputs stay untouched; only the berechnet field loses its
    // text.
    auto a = [&](Feld f) {
        Angabe x = e.angabe(f);
        if (ergebnisLeeren && e.berechnet == f) x.wert.clear();
        return x;
    };
    // M goes through `a`, so a molar mass the last run computed is emptied like any other result.
    const Stoff stoff{e.angabe(Feld::Formel).wert, a(Feld::M)};
    switch (r) {
        case Rechnung::Ansetzen: return ansetzen({a(Feld::m), a(Feld::c), a(Feld::V), stoff, a(Feld::Gehalt)});
        case Rechnung::Verduennen: return verduennen({a(Feld::c1), a(Feld::V1), a(Feld::c2), a(Feld::V2), stoff});
        case Rechnung::Stamm: break;
    }
    StammEingabe s;
    s.w = a(Feld::w);
    s.dichte = a(Feld::Dichte);
    s.c = a(Feld::c);
    s.V = a(Feld::V);
    s.VStamm = a(Feld::VStamm);
    s.stoff = stoff;
    // c(Stamm) contributes only its unit, which chooses how the stock molarity is shown.
    s.einheitStamm = e.angabe(Feld::cStamm).einheit;
    return stamm(s);
}

Stoffzeile stoffZeile(std::string_view formel) {
    if (formel.find_first_not_of(" \t") == std::string_view::npos) return {};
    core::FormelLeser leser;
    // A refused formula yields the reader's message with fehler set; a formula that reads but has
    // no atoms yields FormelOhneAtome.
    if (!leser.lies(formel))
        return {meldungText({Fehler::Formel, Feld::Formel, core::lesefehlerMeldung(leser.fehler(), formel)}), true};
    const std::optional<molcalc::Zusammensetzung> z = molcalc::zusammensetzung(leser);
    if (!z) return {meldungText({Fehler::FormelOhneAtome, Feld::Formel, {}}), true};
    std::string text = "M =";
    // appendWertText puts in the blank sign, so the text becomes "M = 58.44277 g/mol, ...".
    appendWertText(text, core::alsDouble(z->molmasse));
    text += " g/mol, Hill-Formel " + z->hill;
    return {std::move(text), false};
}

std::string eingabenText(const FensterEingaben& e) {
    std::string out(EingabenKopf);
    out += '\n';
    for (std::size_t i = 0; i < e.abschnitte.size(); ++i) {
        const auto r = static_cast<Rechnung>(i);
        const Abschnittseingaben& a = e.abschnitt(r);
        for (Feld f : abschnittsFelder(r)) {
            const Angabe& x = a.angabe(f);
            // This repeats liesZeile's length and control-character test, so a value the reader
            // would drop is written as "" and its unit line still reads back.
            const bool lesbar = x.wert.size() <= MaxEingabeLaenge && !core::hatSteuerzeichen(x.wert);
            out.append(AbschnittName[i]).append(".").append(feldSymbol(f)).append("\t");
            out.append(std::to_string(x.einheit)).append("\t").append(lesbar ? x.wert : std::string()).append("\n");
        }
        if (a.berechnet)
            out.append(AbschnittName[i]).append(".").append(BerechnetName).append("\t-1\t").append(feldSymbol(*a.berechnet)).append("\n");
    }
    return out;
}

FensterEingaben liesEingaben(std::string_view text) {
    // Starting from startEingaben means every skipped line leaves that field's default; an
    // oversized text is not read at all.
    FensterEingaben e = startEingaben();
    if (text.size() > MaxEingabenGroesse) return e;
    bool kopf = true;
    bool gueltig = false;
    core::fuerJedeZeile(text, [&](std::string_view zeile) {
        if (kopf) {
            // Only the first line decides: unless it equals EingabenKopf exactly, every later line
            // is ignored.
            gueltig = zeile == EingabenKopf;
            kopf = false;
        } else if (gueltig) {
            liesZeile(zeile, e);
        }
    });
    return e;
}

std::string eingabenNichtGespeichert(std::string_view grund) {
    return "Die letzten Eingaben der Lösungen wurden nicht gespeichert: " + std::string(grund);
}

}  // namespace tarvik::loesung
