// Bash completion from the declaration table. The command line is read as the shell reads it
// (blanks, quotes, backslashes), the argument under the cursor is placed by the table, and each
// reply is written in the quoting the line uses, from where readline's word begins: so a unit
// name with blanks, parentheses or "=" completes inside quotes and without them alike.
#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "cli/befehle.h"
#include "core/zahltext.h"
#include "units/einheitennamen.h"
#include "units/groessen.h"

namespace tarvik::cli {

namespace {

bool istBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The line split into words as the shell splits it. For the last word (the one under the
// cursor, empty after a blank) also where it begins, how long its value is before each of its
// raw characters, and the quote still open at the end.
struct Zeile {
    std::vector<std::string> woerter;
    std::size_t letzterAnfang = 0;
    std::vector<std::size_t> wertLaenge;  // [k]: value length before raw index letzterAnfang + k
    char offenesZitat = 0;
};

Zeile zerlege(std::string_view z) {
    Zeile r;
    std::string wert;
    std::vector<std::size_t> laengen;
    bool imWort = false;
    char zitat = 0;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < z.size(); ++i) {
        const char c = z[i];
        if (!imWort) {
            if (istBlank(c)) continue;
            imWort = true;
            anfang = i;
            wert.clear();
            laengen.clear();
        }
        laengen.push_back(wert.size());
        auto maskiert = [&] {  // the character after a backslash, taken as it is
            laengen.push_back(wert.size());
            wert += z[++i];
        };
        if (zitat == '\'') {
            if (c == '\'') zitat = 0;
            else wert += c;
        } else if (zitat == '"') {
            if (c == '"') zitat = 0;
            else if (c == '\\' && i + 1 < z.size() && std::string_view("\"\\$`").find(z[i + 1]) != std::string_view::npos) maskiert();
            else wert += c;
        } else if (istBlank(c)) {
            r.woerter.push_back(wert);
            imWort = false;
        } else if (c == '\'' || c == '"') {
            zitat = c;
        } else if (c == '\\') {
            if (i + 1 < z.size()) maskiert();
        } else {
            wert += c;
        }
    }
    if (imWort) {
        laengen.push_back(wert.size());
        r.woerter.push_back(wert);
        r.letzterAnfang = anfang;
        r.wertLaenge = std::move(laengen);
    } else {
        r.woerter.emplace_back();
        r.letzterAnfang = z.size();
        r.wertLaenge = {0};
    }
    r.offenesZitat = zitat;
    return r;
}

// Whether z[index] stands inside quotes or after a backslash, as bash decides it for readline.
bool istZitiert(std::string_view z, std::size_t index) {
    std::size_t i = 0;
    while (i <= index && i < z.size()) {
        const char c = z[i];
        if (c == '\\') {
            if (i + 1 == index) return true;
            i += 2;
        } else if (c == '\'' || c == '"') {
            std::size_t j = i + 1;
            while (j < z.size() && z[j] != c) j += c == '"' && z[j] == '\\' ? 2 : 1;
            i = j + 1;
            if (i > index) return true;
        } else {
            ++i;
        }
    }
    return false;
}

// Where readline's word (the text a reply replaces) begins: after an opening quote that is
// still open, else after the last word-break character that is not quoted.
std::size_t readlineWortanfang(std::string_view z, std::string_view grenzen) {
    const std::size_t ende = z.size();
    std::size_t punkt = ende;
    char zitat = 0;
    bool zitiert = false;  // a quote or backslash was seen
    for (std::size_t i = 0; i < ende; ++i) {
        const char c = z[i];
        if (zitat != '\'' && c == '\\') {
            zitiert = true;
            ++i;
        } else if (zitat) {
            if (c == zitat) {
                zitat = 0;
                punkt = ende;
            }
        } else if (c == '\'' || c == '"') {
            zitat = c;
            punkt = i + 1;
            zitiert = true;
        }
    }
    if (zitat) return punkt;
    auto grenze = [&](std::size_t k) {
        return grenzen.find(z[k]) != std::string_view::npos && !(zitiert && istZitiert(z, k));
    };
    while (punkt > 0 && !grenze(punkt - 1)) --punkt;
    return punkt;
}

// A reply in the quoting of the word it completes.
std::string gequotet(std::string_view text, char zitat) {
    std::string out;
    for (char c : text) {
        if (zitat == '\'') {
            if (c == '\'') out += "'\\''";
            else out += c;
        } else if (zitat == '"') {
            if (std::string_view("\"\\$`").find(c) != std::string_view::npos) out += '\\';
            out += c;
        } else {
            if (istBlank(c) || std::string_view("'\"\\$`&;<>|*?[]!#~{}()=:").find(c) != std::string_view::npos)
                out += '\\';
            out += c;
        }
    }
    return out;
}

bool istZuweisung(std::string_view w) {
    const std::size_t gleich = w.find('=');
    if (gleich == std::string_view::npos || gleich == 0) return false;
    return std::all_of(w.begin(), w.begin() + static_cast<std::ptrdiff_t>(gleich),
                       [](char c) { return c == '_' || std::isalnum(static_cast<unsigned char>(c)); });
}

void zahlen(std::vector<std::string>& out, int bis) {
    for (int i = 1; i <= bis; ++i) out.push_back(std::to_string(i));
}

// The quantity a whole number names, or 0.
int groesseAus(std::string_view text) {
    if (text.empty() || text.size() > 2 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    const std::optional<int> q = core::ganzeZahl(text);
    return q && *q >= 1 && *q <= units::QuantityCount ? *q : 0;
}

// The search words: every name and each of its words of two or more characters.
std::vector<std::string> suchwoerter() {
    std::vector<std::string> out;
    for (const std::string& name : units::alleNamen()) {
        out.push_back(name);
        std::size_t i = 0;
        while (i < name.size()) {
            const std::size_t ende = std::min(name.find_first_of(" ()=,/'*;", i), name.size());
            if (ende - i >= 2) out.emplace_back(name.substr(i, ende - i));
            i = ende + 1;
        }
    }
    return out;
}

struct Kandidaten {
    bool dateien = false;
    bool ohneFall = false;  // words to search for: matched whatever their case, as the search is
    std::vector<std::string> werte;
};

// The unit names to offer: those of --groesse Q, else of the quantities the other unit of the
// call fits (when it fits any), else all.
units::GroessenMaske einheitenMaske(const Aufruf& a, std::string_view andere) {
    if (const std::vector<std::string>* g = a.werte("--groesse"); g && !g->empty()) {
        units::GroessenMaske m;
        if (const int q = groesseAus(g->front()); q && q < units::GasConstantQuantity) m.set(static_cast<std::size_t>(q));
        return m;
    }
    const std::size_t blank = andere.find(' ');
    const units::GroessenMaske m = units::groessenDesNamens(blank == std::string_view::npos ? andere : andere.substr(blank + 1));
    return m.any() ? m : units::namensGroessen();
}

void fuerArt(Kandidaten& k, const Argument& argument, const Aufruf& a, const std::string& aktuell) {
    const std::string andere = a.positionen.empty() ? std::string() : a.positionen.back();
    switch (argument.art) {
        case Art::Groesse: zahlen(k.werte, units::QuantityCount); break;
        case Art::Modus: zahlen(k.werte, 5); break;
        case Art::Einheitnummer:
            if (!a.positionen.empty())
                if (const int q = groesseAus(a.positionen[0])) zahlen(k.werte, units::unitCount(q));
            break;
        case Art::Einheit:
            for (std::string& n : units::alleNamen(einheitenMaske(a, andere))) k.werte.push_back(std::move(n));
            break;
        case Art::WertEinheit: {
            // The value first; after its blank, the unit.
            const std::size_t blank = aktuell.find(' ');
            if (blank == std::string::npos) break;
            const std::string wert = aktuell.substr(0, aktuell.find_first_not_of(' ', blank));
            for (const std::string& n : units::alleNamen(einheitenMaske(a, ""))) k.werte.push_back(wert + n);
            break;
        }
        case Art::Wort:
            k.werte = suchwoerter();
            k.ohneFall = true;
            break;
        case Art::Datei: k.dateien = true; break;
        case Art::Strich: k.werte.emplace_back("-"); break;
        case Art::Unterbefehl: k.werte.emplace_back(argument.name); break;
        case Art::Text: case Art::Zahl: break;
    }
}

// What may stand at the word under the cursor, after the words `args` (command first).
Kandidaten kandidaten(const std::vector<std::string>& args, const std::string& aktuell) {
    Kandidaten k;
    const bool optionErwartet = aktuell.empty() || aktuell[0] == '-';
    if (args.empty()) {
        for (const Befehl& b : befehle()) k.werte.emplace_back(b.name);
        k.werte.emplace_back(HilfeOption);
        k.werte.emplace_back(VersionOption);
        return k;
    }
    const Befehl* b = findeBefehl(args[0]);
    if (!b) return k;
    Aufruf a;
    a.befehl = b;
    const Option* offen = nullptr;  // an option still waiting for values
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (offen) {
            a.optionen.back().second.push_back(args[i]);
            if (a.optionen.back().second.size() == offen->werte.size()) offen = nullptr;
        } else if (const Option* o = findeOption(*b, args[i])) {
            a.optionen.emplace_back(o->name, std::vector<std::string>{});
            if (!o->werte.empty()) offen = o;
        } else {
            a.positionen.push_back(args[i]);
        }
    }
    if (offen) {
        fuerArt(k, offen->werte[a.optionen.back().second.size()], a, aktuell);
        return k;
    }
    for (const Form& f : b->formen) {
        const bool optionenPassen = std::all_of(a.optionen.begin(), a.optionen.end(),
                                                [&](const auto& o) { return formErlaubt(f, o.first); });
        const std::size_t n = a.positionen.size();
        bool moeglich = optionenPassen && (n <= f.positionen.size() || f.wiederholt);
        for (std::size_t i = 0; moeglich && i < n; ++i)
            moeglich = passtZumArgument(a.positionen[i], f.positionen[std::min(i, f.positionen.size() - 1)]);
        if (!moeglich) continue;
        if (optionErwartet)
            for (const FormOption& fo : f.optionen)
                if (!a.hat(fo.option->name) || fo.option->mehrfach) k.werte.emplace_back(fo.option->name);
        if (n < f.positionen.size() || (f.wiederholt && !f.positionen.empty()))
            fuerArt(k, f.positionen[std::min(n, f.positionen.size() - 1)], a, aktuell);
    }
    if (optionErwartet) k.werte.emplace_back(HilfeOption);
    return k;
}

}  // namespace

std::string vervollstaendige(std::string_view wortgrenzen, std::string_view zeile) {
    const Zeile z = zerlege(zeile);
    // The program's word, after assignments such as LC_ALL=C; then the command and its arguments.
    std::size_t p = 0;
    while (p + 1 < z.woerter.size() && istZuweisung(z.woerter[p])) ++p;
    std::vector<std::string> args(z.woerter.begin() + static_cast<std::ptrdiff_t>(std::min(p + 1, z.woerter.size())),
                                  z.woerter.end());
    if (args.empty()) return "namen\n";
    const std::string aktuell = args.back();
    args.pop_back();
    Kandidaten k = kandidaten(args, aktuell);
    if (k.dateien) return "dateien\n" + aktuell + "\n";

    // A reply replaces readline's word, which may begin inside the argument (after its opening
    // quote or an unquoted "=" or ":"): it holds the rest of the value from there.
    const std::size_t wortanfang = readlineWortanfang(zeile, wortgrenzen);
    std::size_t davor = 0;
    if (wortanfang > z.letzterAnfang)
        davor = z.wertLaenge[std::min(wortanfang - z.letzterAnfang, z.wertLaenge.size() - 1)];
    std::sort(k.werte.begin(), k.werte.end());
    k.werte.erase(std::unique(k.werte.begin(), k.werte.end()), k.werte.end());
    std::string out = "namen\n";
    const std::string gesucht = k.ohneFall ? units::gefaltet(aktuell) : aktuell;
    for (const std::string& w : k.werte) {
        if (w.size() <= davor || (k.ohneFall ? units::gefaltet(w) : w).compare(0, gesucht.size(), gesucht) != 0)
            continue;
        out += gequotet(std::string_view(w).substr(davor), z.offenesZitat);
        out += '\n';
    }
    return out;
}

}  // namespace tarvik::cli
