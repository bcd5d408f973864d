// Unit names: derived once from the display texts of the table, looked up by exact text and,
// for written-out words only, without case; resolved by the other unit of a conversion.
#include "units/einheitennamen.h"

#include <algorithm>
#include <unordered_set>

#include "core/utf8.h"
#include "core/zahltext.h"

namespace tarvik::units {

namespace {

// Table order: by quantity, then by unit.
bool vorher(const EinheitNr& a, const EinheitNr& b) { return a.q != b.q ? a.q < b.q : a.u < b.u; }

bool istBlank(char c) { return c == ' ' || c == '\t'; }

// The index of the ")" that closes the "(" at i; an unclosed note (as in the former text
// "ltnf (longton force") runs to the end of the text.
std::size_t schliessend(std::string_view t, std::size_t i) {
    int tiefe = 0;
    for (std::size_t k = i; k < t.size(); ++k) {
        if (t[k] == '(') ++tiefe;
        else if (t[k] == ')' && --tiefe == 0) return k;
    }
    return t.size();
}

// The parts of t split at "=" and "," outside parentheses; empty when there is only one.
std::vector<std::string> alternativen(std::string_view t) {
    std::vector<std::string> teile;
    int tiefe = 0;
    std::size_t anfang = 0;
    for (std::size_t k = 0; k <= t.size(); ++k) {
        const char c = k < t.size() ? t[k] : '\0';
        if (c == '(') ++tiefe;
        else if (c == ')' && tiefe > 0) --tiefe;
        if (k == t.size() || (tiefe == 0 && (c == '=' || c == ','))) {
            std::string teil = normalisiert(t.substr(anfang, k - anfang));
            if (!teil.empty()) teile.push_back(std::move(teil));
            anfang = k + 1;
        }
    }
    if (teile.size() < 2) teile.clear();
    return teile;
}

// The leading symbol of t and its kind, or an empty text: t without the notes in parentheses
// at its end ("in" of "in (inch, Zoll)", "short ton" of "short ton (US)"). A symbol glued to
// its note ("°F(ahrenheit)") is of the weakest kind. Without such notes t has no symbol, so
// the head of a compound ("kW" of "kW h") never names it.
std::pair<std::string, NamensArt> symbol(std::string_view t, bool angehaengtErlaubt) {
    std::vector<std::pair<std::size_t, std::size_t>> gruppen;  // top-level notes: "(" and ")"
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '(') continue;
        const std::size_t ende = schliessend(t, i);
        gruppen.emplace_back(i, ende);
        i = ende;
    }
    std::size_t kopf = t.size();
    for (auto g = gruppen.rbegin(); g != gruppen.rend(); ++g) {
        std::size_t p = kopf;
        while (p > 0 && istBlank(t[p - 1])) --p;
        // An unclosed note runs to the end of the text.
        if (!(g->second + 1 == p || (g->second == t.size() && p == t.size()))) break;
        kopf = g->first;
    }
    if (kopf == t.size() || kopf == 0) return {};
    const bool angehaengt = !istBlank(t[kopf - 1]);
    const std::string k = normalisiert(t.substr(0, kopf));
    if (k.empty() || std::string_view("/*^-=.,+@").find(k.back()) != std::string_view::npos) return {};
    if (angehaengt && !angehaengtErlaubt) return {};
    return {k, angehaengt ? NamensArt::Angehaengt : NamensArt::Symbol};
}

// Entries of notes that only tell a variant apart (country, "international", "mean",
// "thermochemical", "metric") name no unit of their own.
bool nurVariante(std::string_view eintrag) {
    constexpr std::string_view Varianten[] = {"US", "UK", "Fr", "intern.", "int.", "mean",
                                              "metric", "metrisch", "tc", "thermochemisch"};
    return std::find(std::begin(Varianten), std::end(Varianten), eintrag) != std::end(Varianten);
}

void fuegeHinzu(std::vector<Einheitenname>& namen, std::string text, NamensArt art) {
    if (text.empty()) return;
    for (Einheitenname& n : namen) {
        if (n.text == text) {
            if (art < n.art) n.art = art;
            return;
        }
    }
    namen.push_back({std::move(text), art});
}

// The entries of the notes in parentheses that follow a blank: "inch" and "Zoll" of
// "in (inch, Zoll)"; a word in single quotes is a name of its own ("Zentner").
void notizWorte(std::string_view t, std::vector<Einheitenname>& namen) {
    int tiefe = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == ')') {
            if (tiefe > 0) --tiefe;
            continue;
        }
        if (t[i] != '(') continue;
        if (tiefe > 0 || i == 0 || !istBlank(t[i - 1])) {
            ++tiefe;
            continue;
        }
        const std::size_t ende = schliessend(t, i);
        const std::string_view inhalt = t.substr(i + 1, ende - i - 1);
        std::size_t anfang = 0;
        int innen = 0;
        for (std::size_t k = 0; k <= inhalt.size(); ++k) {
            const char c = k < inhalt.size() ? inhalt[k] : '\0';
            if (c == '(') ++innen;
            else if (c == ')' && innen > 0) --innen;
            if (k < inhalt.size() && !(innen == 0 && c == ',')) continue;
            const std::string eintrag = normalisiert(inhalt.substr(anfang, k - anfang));
            anfang = k + 1;
            const std::size_t q1 = eintrag.find('\'');
            const std::size_t q2 = q1 == std::string::npos ? q1 : eintrag.find('\'', q1 + 1);
            if (q2 != std::string::npos) {
                fuegeHinzu(namen, normalisiert(std::string_view(eintrag).substr(q1 + 1, q2 - q1 - 1)), NamensArt::Wort);
                std::string ohne = eintrag;
                ohne.erase(std::remove(ohne.begin(), ohne.end(), '\''), ohne.end());
                fuegeHinzu(namen, normalisiert(ohne), NamensArt::Wort);
            } else if (!nurVariante(eintrag)) {
                fuegeHinzu(namen, eintrag, NamensArt::Wort);
            }
        }
        i = ende;
    }
}

// Letters of written-out words: ASCII letters and the Latin letters U+00C0..U+024F but "×" and "÷".
bool istBuchstabe(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

// SI prefixes: a letter that changes its case may become another prefix (m, M) or none (k, K).
constexpr std::string_view Vorsilben[] = {"da", "Q", "R", "Y", "Z", "E", "P", "T", "G", "M", "k", "h",
                                          "d",  "c", "m", "n", "p", "f", "a", "z", "y", "r", "q"};

// A name of the words of a language: letters only, every run of at least three, joined by one
// blank, "-" or "." (which a blank may follow: "Astronom. Einheit").
bool istAusgeschrieben(std::string_view name) {
    std::size_t lauf = 0;
    bool trenner = false;  // the previous character was a separator
    for (std::size_t i = 0; i < name.size();) {
        char32_t c = 0;
        const std::size_t len = core::utf8Zeichen(name, i, c);
        if (len == 0) return false;
        i += len;
        if (istBuchstabe(c)) {
            ++lauf;
            trenner = false;
            continue;
        }
        const bool punktBlank = c == ' ' && trenner && name[i - 2] == '.';
        if (!(c == ' ' || c == '-' || c == '.') || (trenner && !punktBlank) || (lauf > 0 && lauf < 3) ||
            (lauf == 0 && !punktBlank))
            return false;
        lauf = 0;
        trenner = true;
    }
    return lauf >= 3;
}

// Whether `name` is an SI prefix before the exact text of a name in `namen`, alone or before a
// capital: "mbar", "kPa", "min" (m + in), "Mbar" (M + bar), "mmHg" (m + m + Hg). Such a name
// changes its unit with the case of one letter.
bool istVorsilbeVorName(std::string_view name, const std::unordered_set<std::string>& namen) {
    for (std::string_view v : Vorsilben) {
        if (name.size() <= v.size() || name.substr(0, v.size()) != v) continue;
        const std::string_view rest = name.substr(v.size());
        for (std::size_t k = 1; k <= rest.size(); ++k)
            if ((k == rest.size() || (rest[k] >= 'A' && rest[k] <= 'Z')) && namen.count(std::string(rest.substr(0, k))))
                return true;
    }
    return false;
}

struct Eintrag {
    std::string text;
    std::string faltung;
    EinheitNr einheit;
    NamensArt art;
    bool frueher = false;   // a former spelling: still found, never offered
    bool faltbar = false;   // found in any case: a written-out word, no prefix before a name
};

struct Verzeichnis {
    std::vector<Eintrag> eintraege;
    std::unordered_set<std::string> texte;  // every name in exact case
};

const Verzeichnis& verzeichnis() {
    static const Verzeichnis vz = [] {
        Verzeichnis r;
        std::vector<Eintrag>& v = r.eintraege;
        for (int16_t q = 1; q < GasConstantQuantity; ++q) {
            const int16_t n = unitCount(q);
            for (int16_t u = 1; u <= n; ++u) {
                for (Einheitenname& name : namenDerEinheit(q, u)) {
                    std::string f = gefaltet(name.text);
                    v.push_back({std::move(name.text), std::move(f), {q, u}, name.art});
                }
                // A text whose typo was mended keeps finding its unit when typed the old way.
                if (std::string alt = normalisiert(frueherName(q, u)); !alt.empty()) {
                    std::string f = gefaltet(alt);
                    v.push_back({std::move(alt), std::move(f), {q, u}, NamensArt::Volltext, true});
                }
            }
        }
        for (const Eintrag& e : v) r.texte.insert(e.text);
        for (Eintrag& e : v) e.faltbar = istAusgeschrieben(e.text) && !istVorsilbeVorName(e.text, r.texte);
        return r;
    }();
    return vz;
}

// The typographic spellings of a typed name in the table's own: "µm" and "μm" as "my-m",
// "m²" as "m^2", "℃" as "°C", "Å" as "Angstrom", "kΩ" as "kOhm", "kW·h" as "kW h".
std::string tabellenSchreibweise(std::string_view name) {
    std::string out;
    out.reserve(name.size() + 8);
    for (std::size_t i = 0; i < name.size();) {
        char32_t c = 0;
        std::size_t len = core::utf8Zeichen(name, i, c);
        if (len == 0) {
            out += name[i++];
            continue;
        }
        i += len;
        switch (c) {
            case 0xB5: case 0x3BC: {  // micro sign, Greek small mu
                char32_t naechstes = 0;
                out += core::utf8Zeichen(name, i, naechstes) && istBuchstabe(naechstes) ? "my-" : "my";
                break;
            }
            case 0xB2: out += "^2"; break;
            case 0xB3: out += "^3"; break;
            case 0x2103: out += "°C"; break;
            case 0x2109: out += "°F"; break;
            case 0xC5: case 0x212B: out += "Angstrom"; break;   // letter A with ring, Angstrom sign
            case 0x3A9: case 0x2126: out += "Ohm"; break;       // Greek capital omega, Ohm sign
            case 0xB7: case 0x22C5: out += ' '; break;          // middle dot, dot operator
            default: out.append(name.data() + i - len, len);
        }
    }
    return normalisiert(out);
}

// Whether a typed name may be compared without case at all: not a prefix before a name.
bool darfFalten(std::string_view name) { return !istVorsilbeVorName(name, verzeichnis().texte); }

// Whether entry e is the typed name `n` (in the table's spelling) or, where case may be
// ignored, its folding `f`.
bool passt(const Eintrag& e, const std::string& n, const std::string& f, bool falten) {
    return e.text == n || (falten && e.faltbar && e.faltung == f);
}

// The quantities in `maske` that `name` fits in exact case, or at all (also in another case
// where that is allowed).
GroessenMaske erreichbar(std::string_view name, const GroessenMaske& maske, bool genau) {
    GroessenMaske r;
    const std::string n = tabellenSchreibweise(name);
    const std::string f = gefaltet(n);
    const bool falten = !genau && darfFalten(n);
    for (const Eintrag& e : verzeichnis().eintraege)
        if (maske[static_cast<std::size_t>(e.einheit.q)] && passt(e, n, f, falten))
            r.set(static_cast<std::size_t>(e.einheit.q));
    return r;
}

GroessenMaske nur(int q) {
    GroessenMaske m;
    m.set(static_cast<std::size_t>(q));
    return m;
}

}  // namespace

int eineGroesse(const std::vector<EinheitNr>& einheiten) {
    if (einheiten.empty()) return 0;
    for (const EinheitNr& e : einheiten)
        if (e.q != einheiten.front().q) return 0;
    return einheiten.front().q;
}

GroessenMaske namensGroessen() {
    GroessenMaske m;
    for (int q = 1; q < GasConstantQuantity; ++q) m.set(static_cast<std::size_t>(q));
    return m;
}

std::string normalisiert(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool blank = false;
    for (char c : text) {
        if (istBlank(c)) {
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

std::string gefaltet(std::string_view text) {
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            // U+00C0..U+00DE are the capitals of U+00E0..U+00FE, except the sign U+00D7.
            const auto d = static_cast<unsigned char>(out[i + 1]);
            if (d >= 0x80 && d <= 0x9E && d != 0x97) out[i + 1] = static_cast<char>(d + 0x20);
            ++i;
        }
    }
    return out;
}

std::vector<Einheitenname> namenDerEinheit(int q, int u) {
    std::vector<Einheitenname> namen;
    if (q < 1 || q >= GasConstantQuantity || u < 1 || u > unitCount(q)) return namen;
    const std::string t = normalisiert(EinheitName(q, u));
    fuegeHinzu(namen, t, NamensArt::Volltext);
    const std::vector<std::string> teile = alternativen(t);
    for (const std::string& teil : teile) fuegeHinzu(namen, teil, NamensArt::Alternative);
    if (teile.empty()) {
        auto [s, art] = symbol(t, true);
        fuegeHinzu(namen, std::move(s), art);
    }
    // Only the leading part may carry a glued note: "°F(abs)" in "°R(ankine) = °F(abs)" is
    // Rankine, not Fahrenheit.
    for (std::size_t k = 0; k < teile.size(); ++k) {
        auto [ts, tart] = symbol(teile[k], k == 0);
        fuegeHinzu(namen, std::move(ts), tart);
    }
    notizWorte(t, namen);
    fuegeHinzu(namen, normalisiert(zusatzName(q, u)), NamensArt::Alternative);
    std::stable_sort(namen.begin() + 1, namen.end(),
                     [](const Einheitenname& a, const Einheitenname& b) { return a.art < b.art; });
    return namen;
}

std::vector<EinheitNr> findeEinheit(std::string_view name, const GroessenMaske& maske) {
    const std::string n = tabellenSchreibweise(name);
    // The units a spelling names, of the strongest kind it has.
    auto genau = [&](const std::string& text, std::vector<EinheitNr>& treffer) {
        std::vector<EinheitNr> eigene;
        NamensArt beste = NamensArt::Angehaengt;
        for (const Eintrag& e : verzeichnis().eintraege) {
            if (!maske[static_cast<std::size_t>(e.einheit.q)] || e.text != text) continue;
            if (!eigene.empty() && e.art > beste) continue;
            if (eigene.empty() || e.art < beste) eigene.clear();
            beste = e.art;
            if (std::find(eigene.begin(), eigene.end(), e.einheit) == eigene.end()) eigene.push_back(e.einheit);
        }
        for (const EinheitNr& e : eigene)
            if (std::find(treffer.begin(), treffer.end(), e) == treffer.end()) treffer.push_back(e);
    };
    std::vector<EinheitNr> treffer;
    genau(n, treffer);
    if (!treffer.empty()) return treffer;
    // Without case, each spelling of a written-out name counts as if typed exactly; where two
    // spellings fit, the name stays ambiguous instead of picking one by kind.
    if (!darfFalten(n)) return treffer;
    const std::string f = gefaltet(n);
    std::vector<std::string> schreibweisen;
    for (const Eintrag& e : verzeichnis().eintraege)
        if (maske[static_cast<std::size_t>(e.einheit.q)] && e.faltbar && e.faltung == f &&
            std::find(schreibweisen.begin(), schreibweisen.end(), e.text) == schreibweisen.end())
            schreibweisen.push_back(e.text);
    for (const std::string& s : schreibweisen) genau(s, treffer);
    std::sort(treffer.begin(), treffer.end(), vorher);
    return treffer;
}

std::string namenSpalte(int q, int u) {
    std::string out;
    if (q < 1 || q >= GasConstantQuantity) return out;
    // The display text is listed only where it is the one name, so no row looks nameless.
    for (const bool volltext : {false, true}) {
        for (const Einheitenname& n : namenDerEinheit(q, u)) {
            if ((n.art == NamensArt::Volltext) != volltext) continue;
            const std::vector<EinheitNr> r = findeEinheit(n.text, nur(q));
            if (r.size() != 1 || r.front() != EinheitNr{static_cast<int16_t>(q), static_cast<int16_t>(u)}) continue;
            if (!out.empty()) out += "; ";
            out += n.text;
        }
        if (!out.empty()) break;
    }
    return out;
}

std::vector<std::string> alleNamen() { return alleNamen(namensGroessen()); }

std::vector<std::string> alleNamen(const GroessenMaske& maske) {
    std::vector<std::string> namen;
    for (const Eintrag& e : verzeichnis().eintraege)
        if (!e.frueher && maske[static_cast<std::size_t>(e.einheit.q)]) namen.push_back(e.text);
    std::sort(namen.begin(), namen.end());
    namen.erase(std::unique(namen.begin(), namen.end()), namen.end());
    return namen;
}

GroessenMaske groessenDesNamens(std::string_view name) { return erreichbar(name, namensGroessen(), false); }

std::vector<EinheitNr> sucheEinheiten(std::string_view wort) {
    std::vector<EinheitNr> r;
    const std::string w = gefaltet(tabellenSchreibweise(wort));
    if (w.empty()) return r;
    for (const Eintrag& e : verzeichnis().eintraege)
        if (e.faltung.find(w) != std::string::npos && (r.empty() || r.back() != e.einheit)) r.push_back(e.einheit);
    return r;
}

namespace {

// One choice of units, step by step: the numbers, the quantities both names can share, then the
// units in them. Each step that fails leaves its reason in `w` and returns false.
class Wahl {
public:
    Wahl(std::string_view von, const std::string* nach, int groesse)
        : von_(von), nach_(nach), groesse_(groesse),
          maske_(groesse >= 1 && groesse < GasConstantQuantity ? nur(groesse) : namensGroessen()) {}

    EinheitenWahl waehle() {
        if (groesse_ == GasConstantQuantity) {
            w.fehler = NamensFehler::KeineNamen;
            return w;
        }
        GroessenMaske k;
        if (nummern() && gemeinsameGroessen(k)) einheiten(k);
        return w;
    }

private:
    // With a quantity given, a whole number is the unit's number in it: 0 for a name, -1 for a
    // number the quantity lacks.
    int alsNummer(std::string_view name, bool ziel) {
        if (groesse_ < 1) return 0;
        const int u = core::nummerWert(normalisiert(name));
        if (u < 0) return 0;
        if (u < 1 || u > unitCount(groesse_)) {
            w.fehler = NamensFehler::FalscheNummer;
            w.betrifftZiel = ziel;
            return -1;
        }
        return u;
    }

    bool nummern() {
        nv_ = alsNummer(von_, false);
        if (nv_ < 0) return false;
        nn_ = nach_ ? alsNummer(*nach_, true) : 0;
        return nn_ >= 0;
    }

    std::vector<EinheitNr> kandidaten(std::string_view name, int nr, const GroessenMaske& m) const {
        if (nr > 0) return std::vector<EinheitNr>{{static_cast<int16_t>(groesse_), static_cast<int16_t>(nr)}};
        return findeEinheit(name, m);
    }

    // The quantities a name may be in; with a number, every quantity of the choice.
    GroessenMaske erreicht(std::string_view name, int nr, bool genau) const {
        return nr > 0 ? maske_ : erreichbar(name, maske_, genau);
    }

    bool unbekannt(std::string_view name, bool ziel) {
        w.fehler = NamensFehler::Unbekannt;
        w.betrifftZiel = ziel;
        // A symbol typed in another case: those are the units to name, not a guess among them.
        const std::string f = gefaltet(tabellenSchreibweise(name));
        for (const Eintrag& e : verzeichnis().eintraege)
            if (maske_[static_cast<std::size_t>(e.einheit.q)] && e.faltung == f && !e.frueher &&
                std::find(w.vorschlaege.begin(), w.vorschlaege.end(), e.einheit) == w.vorschlaege.end())
                w.vorschlaege.push_back(e.einheit);
        w.andereSchreibweise = !w.vorschlaege.empty();
        if (w.andereSchreibweise) {
            std::sort(w.vorschlaege.begin(), w.vorschlaege.end(), vorher);
            return false;
        }
        for (const EinheitNr& e : sucheEinheiten(name))
            if (maske_[static_cast<std::size_t>(e.q)]) w.vorschlaege.push_back(e);
        return false;
    }

    // The quantities in which both names are looked up.
    bool gemeinsameGroessen(GroessenMaske& k) {
        const GroessenMaske kv = erreicht(von_, nv_, false);
        if (kv.none()) return unbekannt(von_, false);
        k = kv;
        if (!nach_) return true;
        const GroessenMaske kn = erreicht(*nach_, nn_, false);
        if (kn.none()) return unbekannt(*nach_, true);
        // Exact case first here too: "cm" and "F" meet in the capacitance, where "F" is the
        // Farad, not in the length, where only "f" (fm) would fit.
        const GroessenMaske ev = erreicht(von_, nv_, true);
        const GroessenMaske en = erreicht(*nach_, nn_, true);
        k = ev & en;
        if (k.none()) k = (ev & kn) | (kv & en);
        if (k.none()) k = kv & kn;
        if (k.none()) return verschiedeneGroessen(kv, kn);
        return true;
    }

    bool verschiedeneGroessen(const GroessenMaske& kv, const GroessenMaske& kn) {
        w.fehler = NamensFehler::VerschiedeneGroessen;
        for (int q = 1; q < GasConstantQuantity; ++q) {
            if (!kv[static_cast<std::size_t>(q)] && !kn[static_cast<std::size_t>(q)]) continue;
            for (const EinheitNr& e : kandidaten(von_, nv_, nur(q) & kv)) w.kandidaten.push_back(e);
            for (const EinheitNr& e : kandidaten(*nach_, nn_, nur(q) & kn)) w.kandidatenZiel.push_back(e);
        }
        return false;
    }

    void einheiten(const GroessenMaske& k) {
        std::vector<EinheitNr> cv = kandidaten(von_, nv_, k);
        std::vector<EinheitNr> cn;
        if (nach_) {
            // A name that settles its quantity settles the other name's too.
            if (const int q = eineGroesse(cv)) {
                cn = kandidaten(*nach_, nn_, nur(q));
            } else {
                cn = kandidaten(*nach_, nn_, k);
                if (const int qn = eineGroesse(cn)) cv = kandidaten(von_, nv_, nur(qn));
            }
        }
        if (cv.size() != 1) {
            w.fehler = NamensFehler::Mehrdeutig;
            w.kandidaten = std::move(cv);
            return;
        }
        w.von = cv.front();
        if (!nach_) return;
        if (cn.size() != 1) {
            w.fehler = NamensFehler::Mehrdeutig;
            w.betrifftZiel = true;
            w.kandidaten = std::move(cn);
            return;
        }
        w.nach = cn.front();
    }

    const std::string_view von_;
    const std::string* const nach_;
    const int groesse_;
    const GroessenMaske maske_;
    int nv_ = 0;  // the units' numbers, 0 for names
    int nn_ = 0;
    EinheitenWahl w;
};

}  // namespace

EinheitenWahl waehleEinheiten(std::string_view von, const std::string* nach, int groesse) {
    return Wahl(von, nach, groesse).waehle();
}

}  // namespace tarvik::units
