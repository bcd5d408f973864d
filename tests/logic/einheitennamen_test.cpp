// Unit names: what names each unit has, that every unit can be reached, every collision of
// names and how it resolves, and the messages of a failed choice.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "units/einheitennamen.h"
#include "units/groessen.h"
#include "units/umrechnung.h"

using namespace tarvik::units;

namespace {

const char* artName(NamensArt a) {
    switch (a) {
        case NamensArt::Volltext: return "Volltext";
        case NamensArt::Alternative: return "Alternative";
        case NamensArt::Symbol: return "Symbol";
        case NamensArt::Wort: return "Wort";
        case NamensArt::Angehaengt: return "Angehaengt";
    }
    return "?";
}

std::string alsText(const std::vector<EinheitNr>& einheiten) {
    std::string s;
    for (const EinheitNr& e : einheiten) s += (s.empty() ? "" : " ") + std::to_string(e.q) + "/" + std::to_string(e.u);
    return s;
}

GroessenMaske nur(int q) {
    GroessenMaske m;
    m.set(static_cast<std::size_t>(q));
    return m;
}

std::string namenText(int q, int u) {
    std::string s;
    for (const Einheitenname& n : namenDerEinheit(q, u)) s += "{" + n.text + "}" + artName(n.art) + " ";
    return s;
}

struct NamenCase {
    int q;
    int u;
    const char* namen;
};
void PrintTo(const NamenCase& c, std::ostream* os) { *os << c.q << "/" << c.u; }

class Namen : public ::testing::TestWithParam<NamenCase> {};

TEST_P(Namen, DerivedFromTheDisplayText) {
    EXPECT_EQ(namenText(GetParam().q, GetParam().u), GetParam().namen);
}

INSTANTIATE_TEST_SUITE_P(Table, Namen, ::testing::Values(
    NamenCase{1, 2, "{km}Volltext "},
    NamenCase{1, 8, "{f = fm (Femtometer)}Volltext {f}Alternative {fm (Femtometer)}Alternative {fm}Symbol {Femtometer}Wort "},
    NamenCase{1, 11, "{in (inch, Zoll)}Volltext {in}Symbol {inch}Wort {Zoll}Wort "},
    NamenCase{1, 18, "{sm, intern. nautical mile}Volltext {sm}Alternative {intern. nautical mile}Alternative "},
    NamenCase{1, 24, "{p (Punkt) (Typografie)}Volltext {p}Symbol {Punkt}Wort {Typografie}Wort "},
    NamenCase{2, 9, "{oz t ('Troygewicht') (UK)}Volltext {oz t}Symbol {Troygewicht}Wort "},
    NamenCase{2, 13, "{(long) ton (UK, US)}Volltext {(long) ton}Symbol "},
    NamenCase{2, 18, "{cental ('Zentner' UK)}Volltext {cental}Symbol {Zentner}Wort {Zentner UK}Wort "},
    NamenCase{4, 5, "{A(intern.)}Volltext {A}Angehaengt "},
    NamenCase{5, 1, "{K (Kelvin)}Volltext {K}Symbol {Kelvin}Wort "},
    NamenCase{5, 4, "{°F(ahrenheit)}Volltext {°F}Angehaengt "},
    NamenCase{5, 5, "{°R(ankine) = °F(abs)}Volltext {°R(ankine)}Alternative {°F(abs)}Alternative {°R}Angehaengt "},
    NamenCase{10, 15, "{ltnf (longton force)}Volltext {ltnf}Symbol {longton force}Wort "},
    NamenCase{11, 12, "{kW h}Volltext "},
    NamenCase{12, 15, "{BTU(thermoch.)/s}Volltext "},
    NamenCase{13, 14, "{Torr = mmHg}Volltext {Torr}Alternative {mmHg}Alternative "},
    NamenCase{16, 1, "{J/(mol K) = kJ/(kmol K)}Volltext {J/(mol K)}Alternative {kJ/(kmol K)}Alternative "},
    NamenCase{20, 3, "{mPa s = cP (Centipoise)}Volltext {mPa s}Alternative {cP (Centipoise)}Alternative {cP}Symbol {Centipoise}Wort "},
    NamenCase{25, 2, "{(kPa)^0.5}Volltext "},
    NamenCase{30, 4, "{Fr(anklin) cm}Volltext "},
    NamenCase{34, 1, ""}));

// Every unit of quantities 1..33 is reached within its quantity by its leading symbol or its
// full text; only units whose display text another unit of the quantity shares are reached by
// their number alone (with --groesse), and those are exactly the ones listed.
TEST(EinheitenNamen, EveryUnitIsReachable) {
    std::vector<EinheitNr> nurNummer;
    for (int q = 1; q < GasConstantQuantity; ++q) {
        for (int u = 1; u <= unitCount(q); ++u) {
            const EinheitNr e{static_cast<int16_t>(q), static_cast<int16_t>(u)};
            bool erreicht = false;
            for (const Einheitenname& n : namenDerEinheit(q, u)) {
                if (n.art != NamensArt::Volltext && n.art != NamensArt::Symbol && n.art != NamensArt::Angehaengt)
                    continue;
                const std::vector<EinheitNr> r = findeEinheit(n.text, nur(q));
                if (r.size() == 1 && r.front() == e) erreicht = true;
                // The stored text itself, trailing and doubled blanks included, is a name too.
                if (n.art == NamensArt::Volltext) {
                    EXPECT_EQ(findeEinheit(EinheitName(q, u), nur(q)), r);
                }
            }
            if (erreicht) continue;
            nurNummer.push_back(e);
            int gleich = 0;
            for (int v = 1; v <= unitCount(q); ++v) gleich += EinheitName(q, v) == EinheitName(q, u);
            EXPECT_GT(gleich, 1) << q << "/" << u << " has a text of its own and is not reached";
            const EinheitenWahl w = waehleEinheiten(std::to_string(u), nullptr, q);
            EXPECT_EQ(w.fehler, NamensFehler::Keiner);
            EXPECT_EQ(w.von, e);
        }
    }
    EXPECT_EQ(alsText(nurNummer), "22/7 22/8 22/9 22/10 22/11 22/13 22/14 22/15 22/16");
}

std::string leseFixture(const std::string& name) {
    std::ifstream in(std::string(TARVIK_FIXTURES) + "/units/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every name that more than one unit carries, in exact case and then in any other case, with
// the units that carry it and what a lookup in each of their quantities gives.
std::string kollisionsBericht() {
    struct Traeger {
        EinheitNr e;
        NamensArt art;
        std::string text;
    };
    std::map<std::string, std::vector<Traeger>> genau;
    std::map<std::string, std::vector<Traeger>> gefaltet;
    for (int q = 1; q < GasConstantQuantity; ++q)
        for (int u = 1; u <= unitCount(q); ++u)
            for (const Einheitenname& n : namenDerEinheit(q, u)) {
                const Traeger t{{static_cast<int16_t>(q), static_cast<int16_t>(u)}, n.art, n.text};
                genau[n.text].push_back(t);
                gefaltet[tarvik::units::gefaltet(n.text)].push_back(t);
            }
    auto aufloesung = [](const std::vector<Traeger>& traeger, const std::string& name) {
        std::string s;
        std::set<int> groessen;
        for (const Traeger& t : traeger) groessen.insert(t.e.q);
        for (int q : groessen) {
            const std::vector<EinheitNr> r = findeEinheit(name, nur(q));
            s += " | " + std::to_string(q) + ": " + (r.empty() ? "keine" : r.size() == 1 ? "" : "mehrdeutig ") + alsText(r);
        }
        if (groessen.size() > 1) {
            const std::vector<EinheitNr> r = findeEinheit(name, namensGroessen());
            s += " | ohne Größe: " + (r.empty() ? "keine" : alsText(r));
        }
        return s;
    };
    std::string out;
    for (const auto& [name, traeger] : genau) {
        if (traeger.size() < 2) continue;
        out += name + " <=";
        for (const Traeger& t : traeger) out += " " + alsText({t.e}) + " " + artName(t.art);
        out += aufloesung(traeger, name) + "\n";
    }
    for (const auto& [faltung, traeger] : gefaltet) {
        std::set<std::string> schreibweisen;
        for (const Traeger& t : traeger) schreibweisen.insert(t.text);
        if (schreibweisen.size() < 2) continue;
        // A spelling that no name has: all in upper case, else all in lower case.
        std::string anders = faltung;
        for (char& c : anders)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        if (schreibweisen.count(anders)) anders = faltung;
        out += "~" + faltung + " <=";
        for (const Traeger& t : traeger) out += " " + t.text + " " + alsText({t.e}) + " " + artName(t.art);
        if (schreibweisen.count(anders)) out += " | jede Schreibweise ist ein Name\n";
        else out += " | als \"" + anders + "\"" + aufloesung(traeger, anders) + "\n";
    }
    // Every name of letters alone (and "-"), with its first letter in the other case where that
    // is no name itself: what it finds. Only written-out words are found so; a symbol is never
    // read as another one.
    for (const auto& [name, traeger] : genau) {
        if (name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-") != std::string::npos)
            continue;
        std::string anders = name;
        const char c = anders[0];
        if (c >= 'a' && c <= 'z') anders[0] = static_cast<char>(c - 32);
        else if (c >= 'A' && c <= 'Z') anders[0] = static_cast<char>(c + 32);
        else continue;
        if (genau.count(anders)) continue;
        const std::vector<EinheitNr> r = findeEinheit(anders, namensGroessen());
        out += "^" + anders + " -> " + (r.empty() ? "keine" : alsText(r)) + "\n";
    }
    return out;
}

// A changed report is written beside the test's temporary files, to be read and taken over.
TEST(EinheitenNamen, EveryCollisionAndItsResolution) {
    const std::string bericht = kollisionsBericht();
    if (bericht == leseFixture("namenskollisionen.txt")) return;
    const std::string neu = testing::TempDir() + "namenskollisionen.txt";
    std::ofstream(neu, std::ios::binary) << bericht;
    ADD_FAILURE() << "the report differs from tests/fixtures/units/namenskollisionen.txt; the new one is " << neu;
}

struct WahlCase {
    const char* von;
    const char* nach;  // nullptr: no target
    int groesse;
    NamensFehler fehler;
    const char* ergebnis;  // "q/u q/u" of the choice, or the candidates of a failure
};
void PrintTo(const WahlCase& c, std::ostream* os) { *os << c.von << " -> " << (c.nach ? c.nach : "(alle)"); }

class Wahl : public ::testing::TestWithParam<WahlCase> {};

TEST_P(Wahl, ResolvesByTheOtherUnit) {
    const WahlCase& c = GetParam();
    const std::string nach = c.nach ? c.nach : "";
    const EinheitenWahl w = waehleEinheiten(c.von, c.nach ? &nach : nullptr, c.groesse);
    EXPECT_EQ(w.fehler, c.fehler);
    if (w.fehler == NamensFehler::Keiner) {
        std::vector<EinheitNr> r{w.von};
        if (c.nach) r.push_back(w.nach);
        EXPECT_EQ(alsText(r), c.ergebnis);
    } else {
        EXPECT_EQ(alsText(w.fehler == NamensFehler::Unbekannt ? w.vorschlaege : w.kandidaten), c.ergebnis);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Wahl, ::testing::Values(
    WahlCase{"km", "m", 0, NamensFehler::Keiner, "1/2 1/1"},
    WahlCase{"  in   (inch,   Zoll) ", nullptr, 0, NamensFehler::Keiner, "1/11"},
    WahlCase{"A", "mA", 0, NamensFehler::Keiner, "4/1 4/3"},        // Ampere, not A(intern.)
    WahlCase{"A", "m", 0, NamensFehler::Keiner, "1/9 1/1"},         // Angstrom
    WahlCase{"A", nullptr, 0, NamensFehler::Mehrdeutig, "1/9 4/1"},
    WahlCase{"A", nullptr, 4, NamensFehler::Keiner, "4/1"},
    WahlCase{"a", nullptr, 0, NamensFehler::Keiner, "8/5"},         // exact case: Ar
    // A symbol is found only in its own case; written-out words in any case.
    WahlCase{"KM", "M", 0, NamensFehler::Unbekannt, "1/2"},
    WahlCase{"MPA", "bar", 0, NamensFehler::Unbekannt, "13/3 13/6"},
    WahlCase{"zoll", "CM", 0, NamensFehler::Unbekannt, "1/3 28/8"},  // named in another case
    WahlCase{"zoll", "cm", 0, NamensFehler::Keiner, "1/11 1/3"},
    WahlCase{"KELVIN", "°C", 0, NamensFehler::Keiner, "5/1 5/3"},
    WahlCase{"square MILE", "km^2", 0, NamensFehler::Keiner, "8/18 8/4"},
    WahlCase{"BAR", "mbar", 0, NamensFehler::Keiner, "13/7 13/8"},
    WahlCase{"mN", "N", 0, NamensFehler::Unbekannt, "10/3"},         // not MN
    WahlCase{"mW", "W", 0, NamensFehler::Unbekannt, "12/3"},         // not MW
    WahlCase{"Mm", "m", 0, NamensFehler::Unbekannt, "1/4"},
    WahlCase{"Mmol", "mol", 0, NamensFehler::Unbekannt, "6/3"},
    WahlCase{"MPa s", "Pa s", 0, NamensFehler::Unbekannt, "20/3"},    // not mPa s
    WahlCase{"pS", "W", 0, NamensFehler::Unbekannt, "12/6"},   // not PS (horsepower)
    WahlCase{"Mbar", "bar", 0, NamensFehler::Unbekannt, "13/8"},      // a prefix keeps its case
    WahlCase{"MBAR", "bar", 0, NamensFehler::Unbekannt, "13/8"},
    WahlCase{"MmHg", "bar", 0, NamensFehler::Unbekannt, "13/14"},
    WahlCase{"MIN", "s", 0, NamensFehler::Unbekannt, "3/5"},          // m + in: a symbol, not a word
    WahlCase{"k", nullptr, 0, NamensFehler::Keiner, "2/22"},         // the carat's own symbol ("ct, k")
    WahlCase{"K", nullptr, 0, NamensFehler::Keiner, "5/1"},
    // Typographic spellings are names of the units they spell.
    WahlCase{"\u00B5m", "m", 0, NamensFehler::Keiner, "1/5 1/1"},    // micro sign
    WahlCase{"\u03BCm", "m", 0, NamensFehler::Keiner, "1/5 1/1"},    // Greek mu
    WahlCase{"\u00B5", "m", 0, NamensFehler::Keiner, "1/6 1/1"},
    WahlCase{"\u00B5bar", "bar", 0, NamensFehler::Keiner, "13/9 13/7"},
    WahlCase{"\u00C5", "nm", 0, NamensFehler::Keiner, "1/9 1/7"},    // A with ring
    WahlCase{"\u212B", "nm", 0, NamensFehler::Keiner, "1/9 1/7"},    // Angstrom sign
    WahlCase{"k\u03A9", "\u2126", 0, NamensFehler::Keiner, "29/3 29/1"},  // omega, Ohm sign
    WahlCase{"M\u03A9", "m\u03A9", 0, NamensFehler::Keiner, "29/2 29/4"},
    WahlCase{"m\u00B2", "cm\u00B2", 0, NamensFehler::Keiner, "8/1 8/3"},
    WahlCase{"cm\u00B3", "L", 0, NamensFehler::Keiner, "9/3 9/5"},
    WahlCase{"\u2103", "\u2109", 0, NamensFehler::Keiner, "5/3 5/4"},
    WahlCase{"kW\u00B7h", "J", 0, NamensFehler::Keiner, "11/12 11/1"},
    WahlCase{"mPa\u22C5s", "Pa\u00B7s", 0, NamensFehler::Keiner, "20/3 20/1"},
    WahlCase{"l", "m^3", 0, NamensFehler::Keiner, "9/5 9/1"},
    WahlCase{"°C", "°F", 0, NamensFehler::Keiner, "5/3 5/4"},
    WahlCase{"°F", "°R", 0, NamensFehler::Keiner, "5/4 5/5"},
    WahlCase{"Kelvin", "°C", 0, NamensFehler::Keiner, "5/1 5/3"},
    WahlCase{"Zoll", "cm", 0, NamensFehler::Keiner, "1/11 1/3"},
    WahlCase{"cal", "J", 0, NamensFehler::Keiner, "11/6 11/1"},      // the alternative beats "cal (mean)"
    WahlCase{"Lumen", "cd sr", 0, NamensFehler::Keiner, "31/1 31/2"},
    WahlCase{"cd", "lm/sr", 0, NamensFehler::Keiner, "7/1 7/2"},
    WahlCase{"cd", "m^3", 0, NamensFehler::Keiner, "9/23 9/1"},
    WahlCase{"p", "N", 0, NamensFehler::Keiner, "10/7 10/1"},
    WahlCase{"emE", "V", 0, NamensFehler::Keiner, "26/6 26/1"},
    WahlCase{"emE", "emE", 0, NamensFehler::Mehrdeutig, "4/7 26/6 27/7 28/7 29/6"},
    WahlCase{"hp", "W", 0, NamensFehler::Mehrdeutig, "12/7 12/8"},
    WahlCase{"BTU/(ft h deg)", "W/(m K)", 0, NamensFehler::Mehrdeutig, "22/7 22/9 22/13"},
    WahlCase{"7", "1", 22, NamensFehler::Keiner, "22/7 22/1"},
    WahlCase{"25", nullptr, 1, NamensFehler::FalscheNummer, ""},
    WahlCase{"7", nullptr, 0, NamensFehler::Unbekannt, ""},          // a number names a unit only with --groesse
    WahlCase{"km", "kg", 0, NamensFehler::VerschiedeneGroessen, "1/2"},
    WahlCase{"Mikro", nullptr, 0, NamensFehler::Unbekannt, "1/5 1/6 2/5 3/3 4/4 28/3"},  // suggestions
    WahlCase{"Mikro", nullptr, 2, NamensFehler::Unbekannt, "2/5"},
    WahlCase{"cm", "F", 0, NamensFehler::Keiner, "28/8 28/1"},       // exact "F" before "f" (fm)
    WahlCase{"cm", "f", 0, NamensFehler::Keiner, "1/3 1/8"},
    WahlCase{"MG", "kg", 0, NamensFehler::Unbekannt, "2/2 2/4"},     // neither "Mg" nor "mg"
    WahlCase{"CAL", "J", 0, NamensFehler::Mehrdeutig, "11/6 11/7"},  // "cal" and "Cal" alike
    WahlCase{"btu", "J", 0, NamensFehler::Keiner, "11/16 11/1"},
    WahlCase{"Meile", nullptr, 0, NamensFehler::Unbekannt, "1/20"},
    WahlCase{"J/(mol K)", nullptr, 0, NamensFehler::Keiner, "16/1"},  // quantity 34 takes no names
    WahlCase{"J/(mol K)", nullptr, 34, NamensFehler::KeineNamen, ""},
    WahlCase{"sqare mile", "km^2", 0, NamensFehler::Keiner, "8/18 8/4"},   // a mended typo, typed the old way
    WahlCase{"ltnf (longton force", "N", 0, NamensFehler::Keiner, "10/15 10/1"},
    WahlCase{"ltnf (longton force)", "N", 0, NamensFehler::Keiner, "10/15 10/1"},
    WahlCase{"", nullptr, 0, NamensFehler::Unbekannt, ""}));

TEST(EinheitenNamen, NamesColumnSearchAndList) {
    EXPECT_EQ(namenSpalte(1, 11), "in; inch; Zoll");
    EXPECT_EQ(namenSpalte(4, 5), "A(intern.)");  // "A" means the Ampere: only the full text is left
    EXPECT_EQ(namenSpalte(12, 7), "hp (metric)");  // "hp" fits two units
    EXPECT_EQ(namenSpalte(1, 1), "m");            // the full text is the one name
    EXPECT_EQ(namenSpalte(22, 7), "BTU/(ft h K)");  // its text is shared; its degree is a kelvin
    EXPECT_EQ(namenSpalte(22, 8), "BTU(tc)/(ft h K)");
    EXPECT_EQ(namenSpalte(22, 9), "");            // shares its text with 13: numbers only
    EXPECT_EQ(namenSpalte(34, 1), "");
    EXPECT_EQ(alsText(sucheEinheiten("KELVIN")), "5/1");
    EXPECT_EQ(alsText(sucheEinheiten("  ")), "");
    EXPECT_EQ(alsText(sucheEinheiten("zentner")), "2/18");
    const std::vector<std::string> namen = alleNamen();
    EXPECT_TRUE(std::is_sorted(namen.begin(), namen.end()));
    EXPECT_EQ(std::adjacent_find(namen.begin(), namen.end()), namen.end());
    EXPECT_NE(std::find(namen.begin(), namen.end(), "km"), namen.end());
    EXPECT_EQ(std::find(namen.begin(), namen.end(), "Pa m^3/(mol K)"), namen.end());  // quantity 34
    EXPECT_EQ(std::find(namen.begin(), namen.end(), "sqare mile"), namen.end());  // found, never offered
    EXPECT_EQ(namenSpalte(8, 18), "square mile");
}

TEST(EinheitenNamen, NormalisedAndFolded) {
    EXPECT_EQ(normalisiert("  f = fm (Femtometer)  "), "f = fm (Femtometer)");
    EXPECT_EQ(normalisiert("stone \t  (UK)"), "stone (UK)");
    EXPECT_EQ(normalisiert(""), "");
    EXPECT_EQ(gefaltet("ÄÖÜ°F Pièze ×"), "äöü°f pièze ×");
}

// A value read as the window reads a typed one, and the text of one result field.
TEST(EinheitenNamen, TypedValueAndFieldText) {
    struct Fall {
        const char* getippt;
        double x;
        bool istWert;
    };
    const Fall faelle[] = {{"1,5", 1.5, true},  {"1.5", 1.5, true}, {" 1 2 ", 12, true}, {"+5", 5, true},
                           {"abc", 0, false},   {"", 0, false},     {"-", 0, false},     {"-,5", -0.5, true},
                           {"1e3", 1000, true}, {"e3", 0, false},   {"1,5km", 1.5, true}};
    for (const Fall& f : faelle) {
        const Tippwert t = leseTippwert(f.getippt);
        EXPECT_EQ(t.x, f.x) << f.getippt;
        EXPECT_EQ(t.istWert, f.istWert) << f.getippt;
    }
    EXPECT_EQ(fieldText(1, 2, 1, 1.5), " 1500");
    EXPECT_EQ(fieldText(5, 3, 4, 100), " 212");
    EXPECT_EQ(fieldText(5, 3, 3, 100), " 100");  // the window leaves the source row empty
    EXPECT_EQ(fieldText(1, 1, 1, -2), "-2 E+000");
    EXPECT_EQ(fieldText(1, 1, unitCount(1) + 1, 1), "");
    for (int q = 1; q <= QuantityCount; ++q) {
        for (int s = 1; s <= unitCount(q); ++s) {
            const Conversion c = convert(q, s, "3.7");
            for (int d = 1; d <= unitCount(q); ++d)
                if (d != s || q != TemperatureQuantity) {
                    EXPECT_EQ(fieldText(q, s, d, 3.7), c.text[static_cast<std::size_t>(d)]);
                }
        }
    }
}

}  // namespace
