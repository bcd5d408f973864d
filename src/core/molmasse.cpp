// Formula parser. Characters are classed by their Windows-1252 code: every byte of a UTF-8
// sequence is above 127 and so a "small letter", just as the character it encodes would be.
// A group holding such bytes in its symbol never matches the table, and a count stops at the
// first of them, so taking the bytes one by one gives the same molar mass and error flag.
#include "core/molmasse.h"

#include <array>
#include <cstring>

#include "core/atome.h"
#include "core/zahltext.h"

namespace tarvik::core {

namespace {

enum Klasse : unsigned char { Anderes = 0, Klein = 1, Gross = 2 };

bool isCapital(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool isSmall(unsigned char c) { return c > 96; }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Masses by two-character key, built once from the table with its first-match rule (then the
// 2016 symbols), so a lookup costs one array access; and the table's three-letter placeholders
// ("Uuo"), which a group reads whole when its letters spell one.
struct SymbolIndex {
    std::array<float, 128 * 128> masse{};
    std::array<bool, 128 * 128> gefunden{};
    struct Lang {
        std::string_view symbol;
        float masse;
    };
    std::array<Lang, 8> lang{};
    std::size_t langAnzahl = 0;

    SymbolIndex() {
        const auto dazu = [&](std::string_view s, int i) {
            const auto c0 = static_cast<unsigned char>(s[0]);
            const auto c1 = static_cast<unsigned char>(s.size() > 1 ? s[1] : ' ');
            if (c0 >= 128 || c1 >= 128 || gefunden[c0 * 128 + c1]) return;
            masse[c0 * 128 + c1] = toSingle(leadingNumberValue(masseText(static_cast<int16_t>(i))));
            gefunden[c0 * 128 + c1] = true;
        };
        for (int i = AtomeUntergrenze; i <= AtomeObergrenze; ++i) dazu(atom(i).Symbol, i);  // upward: the first match wins
        for (const NeuesSymbol& n : Symbole2016) dazu(n.symbol, n.index);
        for (int i = AtomeUntergrenze; i <= AtomeObergrenze; ++i) {
            const std::string_view s = atom(i).Symbol;
            if (isCapital(static_cast<unsigned char>(s[0])) && isSmall(static_cast<unsigned char>(s[1])) &&
                isSmall(static_cast<unsigned char>(s[2])) && s[3] == ' ' && langAnzahl < lang.size())
                lang[langAnzahl++] = {s.substr(0, 3), toSingle(leadingNumberValue(masseText(static_cast<int16_t>(i))))};
        }
    }

    const Lang* dreiBuchstaben(const unsigned char* p) const {
        for (std::size_t j = 0; j < langAnzahl; ++j)
            if (std::memcmp(lang[j].symbol.data(), p, 3) == 0) return &lang[j];
        return nullptr;
    }
};

const SymbolIndex& symbolIndex() {
    static const SymbolIndex index;
    return index;
}

// One pass: deleting the characters one at a time would copy the rest of the text each time.
std::string ohneZeichen(std::string_view text, char weg1, char weg2) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (c != weg1 && c != weg2) s += c;
    return s;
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

}  // namespace

std::string FuLoescheZeichen(std::string_view text, std::size_t position, std::size_t count) {
    if (position < 1 || position > text.size()) return std::string(text);
    std::string s(text.substr(0, position - 1));
    if (position - 1 + count < text.size()) s += text.substr(position - 1 + count);
    return s;
}

std::string FuOhneStriche(std::string_view text) { return ohneZeichen(text, '-', '-'); }
std::string FuOhnePunkte(std::string_view text) { return ohneZeichen(text, '.', '.'); }

float FuMolmasse(std::string& Formel, int16_t& Fehler) {
    Fehler = 0;
    // Step 1: without hyphens and points, then without outer blanks.
    // Removing the hyphens and then the points is one pass that drops both.
    if (Formel.find_first_of("-.") != std::string::npos) Formel = ohneZeichen(Formel, '-', '.');
    const std::size_t first = Formel.find_first_not_of(' ');
    if (first == std::string::npos) {
        Formel.clear();
        return 0.0f;
    }
    const std::size_t last = Formel.find_last_not_of(' ');
    if (first > 0 || last + 1 < Formel.size()) Formel = Formel.substr(first, last - first + 1);

    const auto* text = reinterpret_cast<const unsigned char*>(Formel.data());
    const std::size_t n = Formel.size();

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
    const SymbolIndex& index = symbolIndex();
    float sum = 0.0f;
    std::size_t s = 0;
    for (std::size_t k = 1; k <= m; ++k) {
        if (klasse[k] != Gross) continue;
        std::size_t t = klasse[s + 1] == Klein ? 1 : 0;
        const unsigned char c0 = zeichen[s];
        const unsigned char c1 = t ? zeichen[s + 1] : ' ';
        // A placeholder name such as "Uuo" is read whole; klasse[m] ends every run of letters.
        const SymbolIndex::Lang* lang = t && klasse[s + 2] == Klein ? index.dreiBuchstaben(zeichen + s) : nullptr;
        if (lang) t = 2;
        const std::size_t d = k - s - 1 - t;
        const float anzahl = d == 0 ? 1.0f : countValue(zeichen + s + 1 + t, d);
        if (lang || (c0 < 128 && c1 < 128 && index.gefunden[c0 * 128 + c1])) {
            const double mass = lang ? lang->masse : index.masse[c0 * 128 + c1];
            sum = toSingle(static_cast<double>(sum) + mass * static_cast<double>(anzahl));
        } else {
            Fehler = -1;
        }
        s = k;
    }
    return sum;
}

}  // namespace tarvik::core
