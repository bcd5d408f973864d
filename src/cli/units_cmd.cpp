// tarvik-rechner groessen, einheiten and umrechnen: the unit conversion for scripts, by unit
// numbers or by unit names, one value or one per line of standard input.
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/ausgabe.h"
#include "cli/commands.h"
#include "units/anzeige.h"
#include "units/einheitennamen.h"
#include "units/groessen.h"
#include "units/umrechnung.h"

namespace tarvik::cli {

namespace {

// A whole number written with digits only (no sign, at most four digits); anything else gives -1.
int readIndex(const std::string& text) {
    if (text.empty() || text.size() > 4 || text[0] < '0' || text[0] > '9') return -1;
    int value = -1;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return -1;
    return value;
}

// The quantity number 1..34 of an argument, or -1.
int readQuantity(const std::string& text) {
    const int q = readIndex(text);
    if (q < 1 || q > units::QuantityCount) return -1;
    return q;
}

std::string keineGroesse(const std::string& text) {
    return "Größe \"" + kurzZitat(text) + "\" gibt es nicht; Größen sind 1 bis " +
           std::to_string(units::QuantityCount) + ".";
}

int wrongQuantity(const std::string& text) { return falscherAufruf(keineGroesse(text)); }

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

int suche(const std::string& wort) {
    const std::vector<units::EinheitNr> treffer = units::sucheEinheiten(wort);
    if (treffer.empty()) {
        meldung("tarvik-rechner: keine Einheit hat einen Namen, der \"" + kurzZitat(wort) + "\" enthält.\n");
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

// Every unit of q but the source, as "U\tResult\tName" rows (the number form's output).
std::string allUnitRows(int q, int s, double x) {
    units::Conversion r;
    units::convertInto(q, s, x, r);
    std::string out;
    for (int u = 1; u <= r.count; ++u) {
        if (u == s) continue;
        appendNumber(out, u);
        out += '\t';
        out += r.text[static_cast<std::size_t>(u)];
        out += '\t';
        out += units::EinheitName(q, u);
        out += '\n';
    }
    return out;
}

// The arguments of the name forms: --groesse Q anywhere, the rest in order.
struct NamensAufruf {
    int groesse = 0;
    std::vector<std::string> rest;
};

std::optional<std::string> liesNamensAufruf(const Args& args, NamensAufruf& a) {
    for (std::size_t k = 0; k < args.size(); ++k) {
        if (args[k] == "--groesse") {
            if (a.groesse) return std::string("--groesse ist mehrfach angegeben.");
            if (k + 1 >= args.size()) return std::string("--groesse erwartet eine Größe Q.");
            a.groesse = readQuantity(args[++k]);
            if (a.groesse < 0) return keineGroesse(args[k]);
        } else {
            a.rest.push_back(args[k]);
        }
    }
    return std::nullopt;
}

// Splits "WERT EINHEIT" at the first blank after the value; without a blank the value is the
// leading number ("1.5km"). Returns false when there is no unit or no value text.
bool trenne(const std::string& text, std::string& wert, std::string& einheit) {
    const std::string t = units::normalisiert(text);
    const std::size_t blank = t.find(' ');
    if (blank != std::string::npos) {
        wert = t.substr(0, blank);
        einheit = t.substr(blank + 1);
        return true;
    }
    std::size_t i = 0;
    auto ziffern = [&] {
        const std::size_t a = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        return i > a;
    };
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    bool hat = ziffern();
    if (i < t.size() && (t[i] == '.' || t[i] == ',')) {
        ++i;
        hat = ziffern() || hat;
    }
    if (!hat) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        if (j < t.size() && t[j] >= '0' && t[j] <= '9') {
            i = j;
            ziffern();
        }
    }
    if (i >= t.size()) return false;
    wert = t.substr(0, i);
    einheit = t.substr(i);
    return true;
}

// Chooses the units of a name form; prints the message and gives nullopt when it cannot.
std::optional<units::EinheitenWahl> waehle(const std::string& von, const std::string* nach, int groesse) {
    units::EinheitenWahl w = units::waehleEinheiten(von, nach, groesse);
    if (w.fehler == units::NamensFehler::Keiner) return w;
    meldung("tarvik-rechner: " +
            units::wahlFehlerText(w, kurzZitat(von), nach ? kurzZitat(*nach) : std::string(), groesse) + "\n");
    return std::nullopt;
}

// umrechnen [--groesse Q] "WERT EINHEIT" [ZIELEINHEIT]
int umrechnenMitNamen(const NamensAufruf& a) {
    std::string wert;
    std::string einheit;
    if (!trenne(a.rest[0], wert, einheit))
        return falscherAufruf("umrechnen erwartet \"WERT EINHEIT\", z. B. \"1,5 km\", nicht \"" +
                              kurzZitat(a.rest[0]) + "\".");
    const std::string* ziel = a.rest.size() > 1 ? &a.rest[1] : nullptr;
    const auto w = waehle(einheit, ziel, a.groesse);
    if (!w) return 2;
    const units::Tippwert x = units::leseTippwert(wert);
    std::string out;
    if (ziel) {
        units::appendFieldText(out, w->von.q, w->von.u, w->nach.u, x.x);
        out += '\n';
    } else {
        out = allUnitRows(w->von.q, w->von.u, x.x);
    }
    schreibe(out);
    if (x.istWert) return 0;
    meldung("tarvik-rechner: \"" + kurzZitat(wert) + "\" ist kein Wert; umgerechnet ist, wie im Fenster, 0.\n");
    return 1;
}

// umrechnen [--groesse Q] - EINHEIT ZIELEINHEIT: one value per line of standard input, one
// result per line, in blocks so that any number of lines runs in constant memory.
int umrechnenZeilen(const NamensAufruf& a) {
    const auto w = waehle(a.rest[1], &a.rest[2], a.groesse);
    if (!w) return 2;
    const int q = w->von.q;
    const int s = w->von.u;
    const int d = w->nach.u;
    constexpr std::size_t Block = 1 << 16;
    std::string out;
    out.reserve(Block + 64);
    std::string puffer;
    std::int64_t abgelehnt = 0;
    ZeilenLeser(MaxWertZeile).fuerJedeZeile(stdin, [&](std::string_view zeile, std::int64_t nummer, bool zuLang) {
        const units::Tippwert x = units::leseTippwert(zeile, puffer);
        units::appendFieldText(out, q, s, d, x.x);
        out += '\n';
        if (zuLang || !x.istWert) {
            if (++abgelehnt <= MaxZeilenMeldungen) {
                std::string m = "tarvik-rechner: Zeile " + std::to_string(nummer) + ": ";
                if (zuLang) m += "länger als " + std::to_string(MaxWertZeile) + " Zeichen; umgerechnet ist ihr Anfang.\n";
                else m += "\"" + kurzZitat(zeile) + "\" ist kein Wert; umgerechnet ist, wie im Fenster, 0.\n";
                meldung(m);
            }
        }
        if (out.size() >= Block) {
            schreibe(out);
            out.clear();
        }
    });
    schreibe(out);
    if (abgelehnt > MaxZeilenMeldungen)
        meldung("tarvik-rechner: " + std::to_string(abgelehnt) + " Zeilen waren kein Wert, " +
                std::to_string(abgelehnt - MaxZeilenMeldungen) + " davon oben nicht genannt.\n");
    return abgelehnt ? 1 : 0;
}

}  // namespace

int groessen(const Args& args) {
    if (!args.empty()) return falscherAufruf("groessen erwartet keine Argumente.");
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

int einheiten(const Args& args) {
    if (args.size() == 2 && args[0] == "--suche") return suche(args[1]);
    if (args.size() == 1 && args[0] == "--namen") {
        std::string out;
        for (const std::string& n : units::alleNamen()) {
            out += n;
            out += '\n';
        }
        schreibe(out);
        return 0;
    }
    if (!args.empty() && args[0] == "--suche") return falscherAufruf("einheiten --suche erwartet ein WORT.");
    if (args.size() != 1) return falscherAufruf("einheiten erwartet eine Größe Q.");
    const int q = readQuantity(args[0]);
    if (q < 0) return wrongQuantity(args[0]);
    std::string out;
    const int n = units::unitCount(q);
    for (int u = 1; u <= n; ++u) appendUnitRow(out, q, u);
    schreibe(out);
    return 0;
}

int umrechnen(const Args& args) {
    // Q S WERT: three arguments, the first a number; every other call names its units.
    const bool zahlenForm = args.size() == 3 && !args[0].empty() && args[0][0] >= '0' && args[0][0] <= '9' &&
                            args[1] != "--groesse";
    if (!zahlenForm) {
        NamensAufruf a;
        if (auto fehler = liesNamensAufruf(args, a)) return falscherAufruf(*fehler);
        if (!a.rest.empty() && a.rest[0] == "-") {
            if (a.rest.size() != 3) return falscherAufruf("umrechnen - erwartet EINHEIT und ZIELEINHEIT.");
            return umrechnenZeilen(a);
        }
        if (a.rest.size() == 1 || a.rest.size() == 2) return umrechnenMitNamen(a);
        return falscherAufruf(
            "umrechnen erwartet Q S WERT, \"WERT EINHEIT\" [ZIELEINHEIT] oder - EINHEIT ZIELEINHEIT.");
    }
    const int q = readQuantity(args[0]);
    if (q < 0) return wrongQuantity(args[0]);
    const int n = units::unitCount(q);
    const int s = readIndex(args[1]);
    if (s < 1 || s > n) {
        std::string message = "Einheit \"" + kurzZitat(args[1]) + "\" gibt es bei Größe ";
        appendNumber(message, q);
        message += " nicht; Einheiten sind 1 bis ";
        appendNumber(message, n);
        return falscherAufruf(message + ".");
    }
    // The window shows the comparison table for the gas constants instead of converting.
    if (q == units::GasConstantQuantity) {
        printWithLf(units::gasConstantText());
        schreibe("\n");
        return 0;
    }
    // WERT is read as the input field holds it after typing: "1,5" is 1.5.
    schreibe(allUnitRows(q, s, units::leseTippwert(args[2]).x));
    return 0;
}

}  // namespace tarvik::cli
