// The solution calculator's units: each one's size built from the unit table's factors, and
// the spellings a lab writes them in.
#include "loesung/einheiten.h"

#include <cmath>
#include <cstdlib>

#include "core/zahltext.h"
#include "units/groessen.h"

namespace tarvik::loesung {

namespace {

// Quantities of the unit table the sizes come from.
constexpr int QMasse = 2;
constexpr int QStoffmenge = 6;
constexpr int QVolumen = 9;
constexpr int QDichte = 15;

// SI prefixes for the units the table lacks (µmol, nmol).
constexpr double Mikro = 1E-6;
constexpr double Nano = 1E-9;

// The size of a unit of the table in its quantity's base unit. The table holds how many of the
// unit make one base unit, so the size is its inverse. A name the table lacks stops the program
// at start: a renamed row must not silently turn a factor into 0.
double tabelle(int q, std::string_view name) {
    for (int u = 1; u <= units::unitCount(q); ++u)
        if (units::EinheitName(q, u) == name) return 1.0 / units::EinheitFaktor(q, u);
    std::abort();
}

std::vector<Einheit> baue(Art art) {
    const double kg = tabelle(QMasse, "kg"), g = tabelle(QMasse, "g"), mg = tabelle(QMasse, "mg");
    const double ug = tabelle(QMasse, "my-g (Mikrogramm)");
    const double L = tabelle(QVolumen, "L, l (Liter)"), mL = tabelle(QVolumen, "mL");
    const double uL = tabelle(QVolumen, "mm^3");  // 1 µL is 1 mm^3
    const double mol = tabelle(QStoffmenge, "mol (g-mol)"), mmol = tabelle(QStoffmenge, "mmol");
    const double kmol = tabelle(QStoffmenge, "kmol");
    switch (art) {
        case Art::Konzentration:
            return {{"mol/L", mol / L, true},
                    {"mmol/L", mmol / L, true},
                    {"µmol/L", Mikro * mol / L, true},
                    {"nmol/L", Nano * mol / L, true},
                    {"g/L", tabelle(QDichte, "g/L"), false},
                    {"mg/L", mg / L, false},
                    {"mg/mL", mg / mL, false},
                    {"µg/mL", ug / mL, false},
                    {"% (w/v)", g / (100.0 * mL), false}};  // grams per 100 mL
        case Art::Masse: return {{"kg", kg, false}, {"g", g, false}, {"mg", mg, false}, {"µg", ug, false}};
        case Art::Volumen: return {{"L", L, false}, {"mL", mL, false}, {"µL", uL, false}};
        case Art::Stoffmenge: return {{"mol", mol, false}, {"mmol", mmol, false}, {"µmol", Mikro * mol, false}};
        case Art::Dichte:
            return {{"g/mL", tabelle(QDichte, "g/cm^3"), false},  // 1 mL is 1 cm^3
                    {"g/cm^3", tabelle(QDichte, "g/cm^3"), false},
                    {"kg/m^3", tabelle(QDichte, "kg/m^3"), false}};
        case Art::Molmasse: return {{"g/mol", g / mol, false}, {"kg/kmol", kg / kmol, false}};
        case Art::Prozent: return {{"%", 1.0, false}};
    }
    return {{"", 1.0, false}};
}

constexpr int ArtAnzahl = 7;

const std::vector<Einheit>& liste(Art art) {
    static const std::vector<Einheit> listen[ArtAnzahl] = {
        baue(Art::Konzentration), baue(Art::Masse), baue(Art::Volumen), baue(Art::Stoffmenge),
        baue(Art::Dichte),        baue(Art::Molmasse), baue(Art::Prozent)};
    return listen[static_cast<int>(art)];
}

// `text` with every `von` replaced by `nach`.
std::string ersetze(std::string text, std::string_view von, std::string_view nach) {
    for (std::size_t p = text.find(von); p != std::string::npos; p = text.find(von, p + nach.size()))
        text.replace(p, von.size(), nach);
    return text;
}

// A name in the spelling of the lists: the Greek mu and an ASCII "u" before a unit as the micro
// sign, "l" for litre as "L", superscript three as "^3", "% w/v" and "%(w/v)" as "% (w/v)".
std::string einheitlich(std::string_view name) {
    std::string s(name);
    s = ersetze(std::move(s), "μ", "µ");
    if (s.size() > 1 && s[0] == 'u') s = "µ" + s.substr(1);
    s = ersetze(std::move(s), "³", "^3");
    const std::string_view v(s);
    if (v == "l" || (v.size() >= 2 && (v.substr(v.size() - 2) == "ml" || v.substr(v.size() - 2) == "/l")) ||
        (v.size() >= 3 && v.substr(v.size() - 3) == "µl"))
        s.back() = 'L';  // ml, µl, l, mol/l, g/l ...; never the "l" of "mol"
    if (s == "%(w/v)" || s == "% w/v" || s == "%w/v") s = "% (w/v)";
    if (s == "M") s = "mol/L";
    if (s == "mM") s = "mmol/L";
    if (s == "µM") s = "µmol/L";
    if (s == "nM") s = "nmol/L";
    return s;
}

bool istBlank(char ch) { return ch == ' ' || ch == '\t'; }

std::string_view ohneBlanks(std::string_view t) {
    while (!t.empty() && istBlank(t.front())) t.remove_prefix(1);
    while (!t.empty() && istBlank(t.back())) t.remove_suffix(1);
    return t;
}

}  // namespace

const std::vector<Einheit>& einheiten(Art art) { return liste(art); }

const Einheit& einheit(Art art, int index) {
    const std::vector<Einheit>& l = liste(art);
    return index >= 0 && static_cast<std::size_t>(index) < l.size() ? l[static_cast<std::size_t>(index)] : l.front();
}

int standardEinheit(Art art) {
    switch (art) {
        case Art::Masse: return 1;       // g
        case Art::Volumen: return 1;     // mL
        default: return 0;
    }
}

std::optional<int> findeEinheit(Art art, std::string_view name) {
    name = ohneBlanks(name);
    if (name.empty()) return std::nullopt;
    const std::string s = einheitlich(name);
    const std::vector<Einheit>& l = liste(art);
    for (std::size_t i = 0; i < l.size(); ++i)
        if (l[i].text == s) return static_cast<int>(i);
    return std::nullopt;
}

Lesung liesAngabe(std::string_view text, Art art) {
    Lesung r;
    const std::string_view t = ohneBlanks(text);
    // The number: sign, digits with "." or ",", exponent; the unit is whatever follows.
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    while (i < t.size() && ((t[i] >= '0' && t[i] <= '9') || t[i] == '.' || t[i] == ',')) ++i;
    if (i > 0) i += core::exponentLaenge(t, i, false);
    const std::string_view zahl = t.substr(0, i);
    const std::string_view name = ohneBlanks(t.substr(i));
    if (!zahl.empty() && !core::istZahlForm(zahl, true, false)) {
        r.fehler = Lesefehler::KeineZahl;
        r.stueck = std::string(t);
        return r;
    }
    r.angabe.wert = std::string(zahl);
    if (name.empty()) {
        if (zahl.empty()) return r;  // nothing typed: the quantity looked for
        if (art == Art::Molmasse || art == Art::Prozent) {
            r.angabe.einheit = 0;
            return r;
        }
        r.fehler = Lesefehler::EinheitFehlt;
        r.stueck = std::string(t);
        return r;
    }
    const std::optional<int> e = findeEinheit(art, name);
    if (!e) {
        // A text that starts with no number and names no unit is most likely a mistyped number.
        r.fehler = zahl.empty() && name.find_first_of("0123456789") != std::string_view::npos ? Lesefehler::KeineZahl
                                                                                              : Lesefehler::UnbekannteEinheit;
        r.stueck = std::string(r.fehler == Lesefehler::KeineZahl ? t : name);
        return r;
    }
    r.angabe.einheit = *e;
    return r;
}

void appendWertText(std::string& out, double wert) {
    if (!std::isfinite(wert)) {
        core::appendBlankSignedText(out, core::toSingle(wert));
        return;
    }
    if (wert == 0.0) {
        core::appendBlankSignedText(out, core::SignificantDigits{});
        return;
    }
    // The shortest text that reads back as the value holds the digits a user would expect;
    // rounding those keeps a typed tie a tie.
    const core::Dezimalziffern z = core::dezimalziffern(wert);
    core::SignificantDigits d = core::roundSignificantDecimal(std::string_view(z.digits, static_cast<std::size_t>(z.count)),
                                                              z.count - 1 - z.exponent, 7);
    d.negative = wert < 0;
    core::appendBlankSignedText(out, d);
}

std::string wertText(double wert) {
    std::string s;
    appendWertText(s, wert);
    return s;
}

}  // namespace tarvik::loesung
