// tarvik-rechner groessen, einheiten and umrechnen: the unit conversion for scripts, by unit
// numbers or by unit names, one value or one per line of standard input.
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/ausgabe.h"
#include "cli/commands.h"
#include "cli/meldungen.h"
#include "core/molmasse.h"
#include "core/zahlstatus.h"
#include "core/zahltext.h"
#include "units/anzeige.h"
#include "units/einheitennamen.h"
#include "units/groessen.h"
#include "units/umrechnung.h"

namespace tarvik::cli {

namespace {

// The quantity number 1..34 of an argument, or -1.
int readQuantity(const std::string& text) {
    const int q = core::nummerWert(text);
    if (q < 1 || q > units::QuantityCount) return -1;
    return q;
}

void appendNumber(std::string& out, int n) {
    char buf[12];
    const auto r = std::to_chars(buf, buf + sizeof buf, n);
    out.append(buf, r.ptr);
}

// The longest value line read from standard input; a value needs far fewer bytes.
constexpr std::size_t MaxWertZeile = 4096;
// Refused lines are named one by one up to this count, the rest only counted.
constexpr std::int64_t MaxZeilenMeldungen = 100;

// "Q U\tName\tNamen" rows of `einheiten`: the names that reach each unit in its quantity.
void appendUnitRow(std::string& out, int q, int u) {
    appendNumber(out, u);
    out += '\t';
    out += units::EinheitName(q, u);
    out += '\t';
    out += units::namenSpalte(q, u);
    out += '\n';
}

// Every unit of q but the source, as "U\tResult\tName" rows (the number form's output);
// `endlich` is cleared when a result is no finite number.
std::string allUnitRows(int q, int s, double x, bool& endlich) {
    units::Conversion r;
    units::convertInto(q, s, x, r);
    std::string out;
    for (int u = 1; u <= r.count; ++u) {
        if (u == s) continue;
        const std::string& text = r.text[static_cast<std::size_t>(u)];
        if (core::keineZahl(r.status[static_cast<std::size_t>(u)])) endlich = false;
        appendNumber(out, u);
        out += '\t';
        out += text;
        out += '\t';
        out += units::EinheitName(q, u);
        out += '\n';
    }
    return out;
}

// The quantity of --groesse Q, 0 without it, -1 (after the message) for a wrong one.
int groesseDesAufrufs(const Aufruf& aufruf) {
    const std::vector<std::string>* q = aufruf.werte("--groesse");
    if (!q) return 0;
    const int g = readQuantity(q->front());
    if (g < 0) falscherAufruf(keineGroesseText(q->front()), aufruf.befehl);
    return g;
}

// Splits "WERT EINHEIT" at the first blank after the value; without a blank the value is the
// run of number characters at the start ("1.5km", "2e3m"). Returns false when there is no
// unit or no value text.
bool trenne(const std::string& text, std::string& wert, std::string& einheit) {
    const std::string t = units::normalisiert(text);
    const std::size_t blank = t.find(' ');
    if (blank != std::string::npos) {
        wert = t.substr(0, blank);
        einheit = t.substr(blank + 1);
        return true;
    }
    auto ziffer = [&](std::size_t k) { return k < t.size() && t[k] >= '0' && t[k] <= '9'; };
    std::size_t i = 0;
    while (i < t.size() && (ziffer(i) || t[i] == '+' || t[i] == '-' || t[i] == '.' || t[i] == ',')) ++i;
    // An exponent only where digits follow: "1eV" is one electronvolt.
    if (i > 0) i += core::exponentLaenge(t, i, false);
    if (i == 0 || i >= t.size()) return false;
    wert = t.substr(0, i);
    einheit = t.substr(i);
    return true;
}

// Chooses the units of a name form; prints the message and gives nullopt when it cannot.
std::optional<units::EinheitenWahl> waehle(const std::string& von, const std::string* nach, int groesse) {
    units::EinheitenWahl w = units::waehleEinheiten(von, nach, groesse);
    if (w.fehler == units::NamensFehler::Keiner) return w;
    melde(wahlFehlerText(w, kurzZitat(von), nach ? kurzZitat(*nach) : std::string(), groesse));
    return std::nullopt;
}

}  // namespace

int groessen(const Aufruf&) {
    std::string out;
    for (int q = 1; q <= units::QuantityCount; ++q) {
        appendNumber(out, q);
        out += '\t';
        out += units::EinheitName(q, 0);
        out += '\n';
    }
    schreibe(out);
    return 0;
}

int einheiten(const Aufruf& aufruf) {
    const int q = readQuantity(aufruf.positionen[0]);
    if (q < 0) return falscherAufruf(keineGroesseText(aufruf.positionen[0]), aufruf.befehl);
    std::string out;
    const int n = units::unitCount(q);
    for (int u = 1; u <= n; ++u) appendUnitRow(out, q, u);
    schreibe(out);
    return 0;
}

int einheitenSuche(const Aufruf& aufruf) {
    const std::string& wort = aufruf.werte("--suche")->front();
    const std::vector<units::EinheitNr> treffer = units::sucheEinheiten(wort);
    if (treffer.empty()) {
        melde("keine Einheit hat einen Namen, der \"" + kurzZitat(wort) + "\" enthält.");
        return 1;
    }
    std::string out;
    for (const units::EinheitNr& e : treffer) {
        appendNumber(out, e.q);
        out += '\t';
        appendUnitRow(out, e.q, e.u);
    }
    schreibe(out);
    return 0;
}

int einheitenNamen(const Aufruf&) {
    std::string out;
    for (const std::string& n : units::alleNamen()) {
        out += n;
        out += '\n';
    }
    schreibe(out);
    return 0;
}

// umrechnen Q S WERT
int umrechnen(const Aufruf& aufruf) {
    const Args& args = aufruf.positionen;
    const int q = readQuantity(args[0]);
    if (q < 0) return falscherAufruf(keineGroesseText(args[0]), aufruf.befehl);
    const int n = units::unitCount(q);
    const int s = core::nummerWert(args[1]);
    if (s < 1 || s > n) {
        std::string message = "Einheit \"" + kurzZitat(args[1]) + "\" gibt es bei Größe ";
        appendNumber(message, q);
        message += " nicht; Einheiten sind 1 bis ";
        appendNumber(message, n);
        return falscherAufruf(message + ".", aufruf.befehl);
    }
    const std::optional<double> x = zahlOderMeldung(args[2], "WERT");
    if (!x) return 1;
    if (units::unterNullpunkt(q, s, *x)) {
        melde(units::nullpunktMeldung(s, kurzZitat(args[2])));
        return 1;
    }
    // The window shows the comparison table for the gas constants instead of converting.
    if (q == units::GasConstantQuantity) {
        printWithLf(units::gasConstantText());
        schreibe("\n");
        return 0;
    }
    bool endlich = true;
    schreibe(allUnitRows(q, s, *x, endlich));
    return endlich ? 0 : 1;
}

// umrechnen [--groesse Q] "WERT EINHEIT" [ZIELEINHEIT]
int umrechnenMitNamen(const Aufruf& aufruf) {
    const int groesse = groesseDesAufrufs(aufruf);
    if (groesse < 0) return 2;
    const Args& args = aufruf.positionen;
    std::string wert;
    std::string einheit;
    if (!trenne(args[0], wert, einheit))
        return falscherAufruf("umrechnen erwartet \"WERT EINHEIT\", z. B. \"1,5 km\", nicht \"" +
                              kurzZitat(args[0]) + "\".", aufruf.befehl);
    const std::string* ziel = args.size() > 1 ? &args[1] : nullptr;
    const auto w = waehle(einheit, ziel, groesse);
    if (!w) return 2;
    const std::optional<double> x = zahlOderMeldung(wert, "WERT");
    if (!x) return 1;
    if (units::unterNullpunkt(w->von.q, w->von.u, *x)) {
        melde(units::nullpunktMeldung(w->von.u, kurzZitat(wert)));
        return 1;
    }
    std::string out;
    bool endlich = true;
    if (ziel) {
        endlich = !core::keineZahl(units::appendFieldText(out, w->von.q, w->von.u, w->nach.u, *x));
        out += '\n';
    } else {
        out = allUnitRows(w->von.q, w->von.u, *x, endlich);
    }
    schreibe(out);
    return endlich ? 0 : 1;
}

// umrechnen [--groesse Q] - EINHEIT ZIELEINHEIT: one value per line of standard input, one
// result per line, in blocks so that any number of lines runs in constant memory (on a terminal
// line by line). A line that is no number gets "Unzulässige Eingabe" in its place, so every
// result stays on its line.
int umrechnenZeilen(const Aufruf& aufruf) {
    const int groesse = groesseDesAufrufs(aufruf);
    if (groesse < 0) return 2;
    const auto w = waehle(aufruf.positionen[1], &aufruf.positionen[2], groesse);
    if (!w) return 2;
    const int q = w->von.q;
    const int s = w->von.u;
    const int d = w->nach.u;
    ZeilenErgebnisse ergebnisse(1 << 16);
    std::string& out = ergebnisse.text;
    std::int64_t abgelehnt = 0;
    std::int64_t unterNull = 0;  // temperatures below absolute zero, refused like a non-number
    bool endlich = true;
    ZeilenLeser(MaxWertZeile).fuerJedeZeile(stdin, [&](std::string_view zeile, std::int64_t nummer, bool zuLang) {
        const std::optional<double> x = zuLang ? std::nullopt : core::strictNumberValue(zeile);
        if (x && units::unterNullpunkt(q, s, *x)) {
            out += core::UnzulaessigeEingabe;
            out += '\n';
            if (++unterNull <= MaxZeilenMeldungen)
                melde(zeilenVorsatz(nummer) + units::nullpunktMeldung(s, kurzZitat(zeile)));
        } else if (x) {
            if (core::keineZahl(units::appendFieldText(out, q, s, d, *x))) endlich = false;
            out += '\n';
        } else {
            // The result line is whole before its message, which a terminal shows after it.
            out += core::UnzulaessigeEingabe;
            out += '\n';
            if (++abgelehnt <= MaxZeilenMeldungen) {
                const std::string wer = "Zeile " + std::to_string(nummer);
                if (zuLang)
                    melde(zeilenVorsatz(nummer) + "länger als " + std::to_string(MaxWertZeile) + " Zeichen, nicht gelesen.");
                else
                    keineZahl(zeile, wer);
            }
        }
        ergebnisse.zeileFertig();
    });
    ergebnisse.schreibeAus();
    if (abgelehnt > MaxZeilenMeldungen)
        melde(std::to_string(abgelehnt) + " Zeilen waren keine Zahl, " +
              std::to_string(abgelehnt - MaxZeilenMeldungen) + " davon oben nicht genannt.");
    if (unterNull > MaxZeilenMeldungen)
        melde(std::to_string(unterNull) + " Werte lagen unter dem absoluten Nullpunkt, " +
              std::to_string(unterNull - MaxZeilenMeldungen) + " davon oben nicht genannt.");
    return abgelehnt == 0 && unterNull == 0 && endlich ? 0 : 1;
}

}  // namespace tarvik::cli
