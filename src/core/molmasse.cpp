// Formula parser. Characters are classed by their Windows-1252 code: every byte of a UTF-8
// sequence is above 127 and so a "small letter", just as the character it encodes would be.
// A group holding such bytes in its symbol never matches the table, and a count stops at the
// first of them, so taking the bytes one by one gives the same molar mass and error flag.
//
// Nearly every formula typed is plain: capitals, small letters, digits and hyphens. Those are
// read in one pass over the text as it stands; anything else is normalised and read by the
// general rule. Both give the same sum, group by group, with the same 32-bit rounding.
#include "core/molmasse.h"

#include <array>

#include "core/atome.h"
#include "core/formelleser.h"
#include "core/zahltext.h"

namespace tarvik::core {

namespace {

enum Klasse : unsigned char { Anderes = 0, Klein = 1, Gross = 2 };

bool isCapital(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool isSmall(unsigned char c) { return c > 96; }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// The masses FuSucheAtom finds, by two-character key, each read once and rounded to 32 bits,
// so that a group costs one array access. FuSucheAtom finds only the keys of the table's
// symbols and of the 2016 symbols, so those are the keys to ask it for.
struct Massen {
    static constexpr float Keine = -1.0f;  // no symbol has this key; every mass is 0 or more
    std::array<float, AtomeAnzahl> vonIndex{};
    std::array<float, FensterSchluessel> masse{};  // by fensterSchluessel

    // Out of line, so that massen(), asked once a formula, stays a check of its guard.
    [[gnu::noinline]] Massen() {
        for (int i = AtomeUntergrenze; i <= AtomeObergrenze; ++i)
            vonIndex[static_cast<std::size_t>(i - AtomeUntergrenze)] =
                toSingle(leadingNumberValue(masseText(static_cast<int16_t>(i))));
        masse.fill(Keine);
        const auto dazu = [&](std::string_view symbol) {
            const std::string_view schluessel = symbol.substr(0, 2);
            const int i = FuSucheAtom(schluessel);
            if (i == KeinAtom) return;
            masse[fensterSchluessel(schluessel)] = vonIndex[static_cast<std::size_t>(i - AtomeUntergrenze)];
        };
        for (int i = AtomeUntergrenze; i <= AtomeObergrenze; ++i) dazu(atom(i).Symbol);
        for (const NeuesSymbol& n : Symbole2016) dazu(n.symbol);
    }
    float vonAtom(int16_t i) const { return vonIndex[static_cast<std::size_t>(i - AtomeUntergrenze)]; }
};

const Massen& massen() {
    static const Massen m;
    return m;
}

// One group added as the general rule adds it: the count rounded to 32 bits, the product and
// sum in 64, the sum rounded to 32 bits.
float plus(float summe, float masse, float anzahl) {
    return toSingle(static_cast<double>(summe) + static_cast<double>(masse) * static_cast<double>(anzahl));
}

// A plain formula: groups of a capital, an optional small letter a..z and up to nine digits,
// with hyphens anywhere, every symbol found. False for anything else (also an empty formula),
// which the general rule then reads.
bool schlicht(const Massen& m, std::string_view formel, float& ergebnis) {
    const auto* p = reinterpret_cast<const unsigned char*>(formel.data());
    const auto* const ende = p + formel.size();
    float summe = 0.0f;  // not `ergebnis`, which might alias the table for all the compiler knows
    bool leer = true;
    while (p < ende) {
        if (*p == '-') {
            ++p;
            continue;
        }
        if (!isCapital(*p)) return false;
        const unsigned char c0 = *p++;
        while (p < ende && *p == '-') ++p;
        unsigned char c1 = ' ';
        if (p < ende && *p >= 'a' && *p <= 'z') c1 = *p++;
        unsigned anzahl = 0;
        int stellen = 0;
        for (; p < ende && (isDigit(*p) || *p == '-'); ++p) {
            if (*p == '-') continue;
            if (++stellen > 9) return false;
            anzahl = anzahl * 10 + (*p - '0');
        }
        const float masse = m.masse[fensterSchluessel(c0, c1)];
        if (masse < 0.0f) return false;
        summe = plus(summe, masse, stellen ? static_cast<float>(anzahl) : 1.0f);
        leer = false;
    }
    ergebnis = summe;
    return !leer;
}

// Count characters: plain digit runs are read directly, anything else by the leading-number rule.
float countValue(const unsigned char* p, std::size_t d) {
    if (d <= 9) {
        unsigned v = 0;
        std::size_t i = 0;
        for (; i < d && isDigit(p[i]); ++i) v = v * 10 + (p[i] - '0');
        if (i == d) return static_cast<float>(v);
    }
    return toSingle(leadingNumberValue(std::string_view(reinterpret_cast<const char*>(p), d)));
}

// The general rule on a normalised formula (no "-" or ".", no outer blanks).
float allgemein(const Massen& massen, std::string_view formel, int16_t& Fehler) {
    const auto* text = reinterpret_cast<const unsigned char*>(formel.data());
    const std::size_t n = formel.size();

    // Steps 2 and 3: a small letter must follow a letter; only letters, digits, blanks and "="
    // are allowed. Both checks reject with 0, so one pass does both. The blanks are dropped.
    unsigned char stackChars[64];
    unsigned char stackClasses[65];
    std::string heap;
    unsigned char* zeichen = stackChars;
    unsigned char* klasse = stackClasses;
    if (n + 1 > sizeof stackChars) {
        heap.resize(2 * (n + 1));
        zeichen = reinterpret_cast<unsigned char*>(heap.data());
        klasse = zeichen + n + 1;
    }
    std::size_t m = 0;
    for (std::size_t p = 0; p < n; ++p) {
        const unsigned char c = text[p];
        if (isSmall(c) && p > 0 && (text[p - 1] == ' ' || isDigit(text[p - 1]))) {
            Fehler = -1;
            return 0.0f;
        }
        if (c == ' ') continue;
        unsigned char k;
        if (isCapital(c)) k = Gross;
        else if (isSmall(c)) k = Klein;
        else if (isDigit(c) || c == '=') k = Anderes;
        else {
            Fehler = -1;
            return 0.0f;
        }
        zeichen[m] = c;
        klasse[m] = k;
        ++m;
    }
    // Step 4: the end mark.
    klasse[m] = Gross;

    // Steps 5 and 6: a group runs from a start to the next capital letter or the end mark;
    // the first group starts at the first character, whatever it is.
    float sum = 0.0f;
    std::size_t s = 0;
    for (std::size_t k = 1; k <= m; ++k) {
        if (klasse[k] != Gross) continue;
        std::size_t t = klasse[s + 1] == Klein ? 1 : 0;
        const unsigned char c0 = zeichen[s];
        const unsigned char c1 = t ? zeichen[s + 1] : ' ';
        // A placeholder name such as "Uuo" is read whole; klasse[m] ends every run of letters.
        int16_t platzhalter = KeinAtom;
        if (t && klasse[s + 2] == Klein) {
            const std::string_view drei(reinterpret_cast<const char*>(zeichen + s), 3);
            platzhalter = elementIndex(drei);
        }
        if (platzhalter != KeinAtom) t = 2;
        const std::size_t d = k - s - 1 - t;
        const float anzahl = d == 0 ? 1.0f : countValue(zeichen + s + 1 + t, d);
        if (platzhalter != KeinAtom) {
            sum = plus(sum, massen.vonAtom(platzhalter), anzahl);
        } else if (c0 < 128 && c1 < 128 && massen.masse[fensterSchluessel(c0, c1)] != Massen::Keine) {
            sum = plus(sum, massen.masse[fensterSchluessel(c0, c1)], anzahl);
        } else {
            Fehler = -1;
        }
        s = k;
    }
    return sum;
}

// One pass: deleting the characters one at a time would copy the rest of the text each time.
std::string ohneZeichen(std::string_view text, char weg) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (c != weg) s += c;
    return s;
}

bool brauchtNormalform(std::string_view formel) {
    return formel.find_first_of("-.") != std::string_view::npos ||
           (!formel.empty() && (formel.front() == ' ' || formel.back() == ' '));
}

}  // namespace

std::string FuOhneStriche(std::string_view text) { return ohneZeichen(text, '-'); }
std::string FuOhnePunkte(std::string_view text) { return ohneZeichen(text, '.'); }

std::string normalformel(std::string_view formel) {
    std::string s = FuOhnePunkte(FuOhneStriche(formel));
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

Fensterlesung liesFensterformel(std::string_view formel) {
    Fensterlesung l;
    const Massen& m = massen();
    if (schlicht(m, formel, l.molmasse)) return l;
    l.erweiterteZeichen = hatErweiterteZeichen(formel);
    int16_t fehler = 0;
    l.molmasse = brauchtNormalform(formel) ? allgemein(m, normalformel(formel), fehler) : allgemein(m, formel, fehler);
    l.fehler = fehler != 0;
    return l;
}

float FuMolmasse(std::string& Formel, int16_t& Fehler) {
    // Step 1: without hyphens and points, then without outer blanks; the rest reads the
    // normalised text as the command line reads its lines.
    if (brauchtNormalform(Formel)) Formel = normalformel(Formel);
    const Fensterlesung l = liesFensterformel(Formel);
    Fehler = l.fehler ? -1 : 0;
    return l.molmasse;
}

}  // namespace tarvik::core
