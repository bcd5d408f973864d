// The extended formula reader: one pass that checks the grammar and the limits and writes the
// atoms and group bounds as steps, then one pass over the steps that multiplies the counts out
// and adds the exact masses. Open groups live on a fixed stack of MaxKlammerTiefe.
#include "core/formelleser.h"

#include <algorithm>
#include <array>

#include "core/atome.h"
#include "core/molmasse.h"
#include "core/utf8.h"
#include "core/zahltext.h"
#include "core/zitat.h"

namespace tarvik::core {

namespace {

constexpr std::uint64_t Eins = EinsInTausendstel;

bool isCapital(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool isSmall(unsigned char c) { return c >= 'a' && c <= 'z'; }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isOpening(unsigned char c) { return c == '(' || c == '[' || c == '{'; }
bool isClosing(unsigned char c) { return c == ')' || c == ']' || c == '}'; }
char closingOf(unsigned char c) { return c == '(' ? ')' : c == '[' ? ']' : '}'; }

// Byte length of the separator at p ("·", "•", "*", "."), or 0.
std::size_t separatorLength(const unsigned char* p, const unsigned char* end) {
    if (*p == '*' || *p == '.') return 1;
    if (*p == 0xC2 && end - p >= 2 && p[1] == 0xB7) return 2;
    if (*p == 0xE2 && end - p >= 3 && p[1] == 0x80 && p[2] == 0xA2) return 3;
    return 0;
}

// summe += menge * faktor unless that passes `grenze`; no intermediate overflows.
bool addiere(std::uint64_t& summe, std::uint64_t menge, std::uint64_t faktor, std::uint64_t grenze) {
    if (faktor == 0 || menge == 0) return true;
    if (menge > (grenze - summe) / faktor) return false;
    summe += menge * faktor;
    return true;
}

}  // namespace

bool FormelLeser::lehneAb(Lesefehler art, std::size_t position, std::size_t laenge, std::size_t bezug) {
    fehler_ = FormelFehler{art, position, laenge, bezug};
    schritte_.clear();
    vorkommen_.clear();
    molmasse_ = {};
    return false;
}

struct FormelLeser::Lauf {
    struct Gruppe {
        std::size_t schritt;  // its Auf step
        std::size_t position;
        std::uint64_t summe;  // atoms inside so far, with their own counts
    };
    // The last element or closed group waits for its count until the next token is seen.
    enum class Wartet { Nichts, Atom, Gruppe };

    explicit Lauf(std::string_view f)
        : formel(f), anfang(reinterpret_cast<const unsigned char*>(f.data())), ende(anfang + f.size()), p(anfang) {}

    std::size_t offset() const { return static_cast<std::size_t>(p - anfang); }
    Gruppe& innerste() { return offen[static_cast<std::size_t>(tiefe - 1)]; }

    const std::string_view formel;
    const unsigned char* const anfang;
    const unsigned char* const ende;
    const unsigned char* p;  // the token being read

    std::array<Gruppe, MaxKlammerTiefe> offen;  // not cleared: only entries below tiefe are read
    int tiefe = 0;

    // The part: its factor (in thousandths) multiplies every atom count at the top level while
    // it lasts; the atoms of the formula are counted in thousandths too.
    std::uint64_t gesamt = 0;
    std::uint64_t teilFaktor = Eins;
    bool teilHatFaktor = false;
    bool teilLeer = true;
    bool ersterTeil = true;
    bool nachHydratzeichen = false;  // the part follows "·", "•" or "*": its factor may be a decimal

    Wartet wartet = Wartet::Nichts;
    std::uint64_t wartetMenge = 0;  // a group's atoms
    std::size_t wartetSchritt = 0;  // the atom's step, or the group's Auf step
    std::size_t wartetPosition = 0;
    std::size_t wartetLaenge = 0;
    bool nachAuf = false;  // an opening bracket was the last token
};

bool FormelLeser::lies(std::string_view formel) {
    fehler_ = FormelFehler{};
    schritte_.clear();
    vorkommen_.clear();
    molmasse_ = {};
    if (formel.size() > MaxFormelLaenge) return lehneAb(Lesefehler::ZuLang, 0, 0);

    Lauf l(formel);
    constexpr std::size_t KeinBindestrich = std::string_view::npos;
    std::size_t bindestrich = KeinBindestrich;  // the hyphen since the last token, if any
    while (l.p < l.ende) {
        const unsigned char c = *l.p;
        if (c == ' ' || c == '-') {
            if (c == '-') bindestrich = l.offset();
            ++l.p;
            continue;
        }
        // A hyphen binds parts; before a part's factor it would read as a minus sign.
        const std::size_t vorBindestrich = bindestrich;
        bindestrich = KeinBindestrich;
        bool gelesen;
        if (isCapital(c)) gelesen = element(l);
        else if (isDigit(c)) gelesen = zahl(l, vorBindestrich);
        else if (isOpening(c)) gelesen = oeffnen(l);
        else if (isClosing(c)) gelesen = schliessen(l);
        else if (const std::size_t t = separatorLength(l.p, l.ende)) gelesen = trennen(l, t);
        else if (isSmall(c)) gelesen = kleinbuchstabe(l);
        else gelesen = lehneAb(Lesefehler::UnerwartetesZeichen, l.offset(), utf8Folge(formel, l.offset()));
        if (!gelesen) return false;
    }
    return formelEnde(l);
}

bool FormelLeser::abschliessen(Lauf& l, std::uint64_t anzahl, std::size_t position, std::size_t laenge) {
    if (l.wartet == Lauf::Wartet::Nichts) return true;
    schritte_[l.wartetSchritt].anzahl = anzahl;
    std::uint64_t menge = anzahl;
    if (l.wartet == Lauf::Wartet::Gruppe) {
        menge = 0;
        if (!addiere(menge, l.wartetMenge, anzahl, MaxAtome)) return lehneAb(Lesefehler::ZuVieleAtome, position, laenge);
    }
    l.wartet = Lauf::Wartet::Nichts;
    const bool gut = l.tiefe > 0 ? addiere(l.innerste().summe, menge, 1, MaxAtome)
                                 : addiere(l.gesamt, menge, l.teilFaktor, MaxTausendstel);
    return gut || lehneAb(Lesefehler::ZuVieleAtome, position, laenge);
}

// Without a count written, the waiting element or group counts once.
bool FormelLeser::abschliessen(Lauf& l) { return abschliessen(l, 1, l.wartetPosition, l.wartetLaenge); }

void FormelLeser::teilEnde(const Lauf& l) {
    if (l.teilHatFaktor && l.teilFaktor != Eins) schritte_.push_back({Schritt::Zu, 0, 0});
}

bool FormelLeser::element(Lauf& l) {
    if (!abschliessen(l)) return false;
    const std::size_t pos = l.offset();
    const unsigned char* q = l.p + 1;
    while (q < l.ende && isSmall(*q)) ++q;
    const std::string_view s(l.formel.data() + pos, static_cast<std::size_t>(q - l.p));
    const std::int16_t a = s.size() <= 3 ? elementIndex(s) : KeinAtom;
    if (a == KeinAtom) return lehneAb(Lesefehler::UnbekanntesElement, pos, s.size());
    l.wartet = Lauf::Wartet::Atom;
    l.wartetSchritt = schritte_.size();
    l.wartetPosition = pos;
    l.wartetLaenge = s.size();
    schritte_.push_back({Schritt::Atom, a, 1});
    l.teilLeer = false;
    l.nachAuf = false;
    l.p = q;
    return true;
}

bool FormelLeser::zahl(Lauf& l, std::size_t vorBindestrich) {
    const std::size_t pos = l.offset();
    std::uint64_t wert = 0;
    const unsigned char* q = l.p;
    bool zuGross = false;
    for (; q < l.ende && isDigit(*q); ++q) {
        wert = wert * 10 + (*q - '0');
        if (wert > MaxAnzahl) {
            zuGross = true;
            wert = MaxAnzahl;  // keeps wert * 10 in range while the run is skipped
        }
    }
    const bool faktorStelle = l.wartet == Lauf::Wartet::Nichts && l.teilLeer && !l.teilHatFaktor && l.tiefe == 0;
    // A hydrate factor may carry decimals: "CaSO4·0.5H2O", "CaSO4*1,5H2O".
    std::uint64_t tausendstel = 0;
    int nachkomma = 0;
    if (faktorStelle && l.nachHydratzeichen && q + 1 < l.ende && (*q == '.' || *q == ',') && isDigit(q[1])) {
        for (++q; q < l.ende && isDigit(*q); ++q, ++nachkomma)
            if (nachkomma < MaxNachkomma) tausendstel = tausendstel * 10 + (*q - '0');
        for (int k = nachkomma; k < MaxNachkomma; ++k) tausendstel *= 10;
    }
    const std::size_t laenge = static_cast<std::size_t>(q - l.p);
    if (zuGross) return lehneAb(Lesefehler::ZahlZuGross, pos, laenge);
    if (nachkomma > MaxNachkomma) return lehneAb(Lesefehler::ZuVieleNachkommastellen, pos, laenge);
    if (l.wartet != Lauf::Wartet::Nichts) {
        if (!abschliessen(l, wert, pos, laenge)) return false;
    } else if (faktorStelle && vorBindestrich != std::string_view::npos) {
        return lehneAb(Lesefehler::NegativerFaktor, vorBindestrich, pos + laenge - vorBindestrich);
    } else if (faktorStelle) {
        l.teilHatFaktor = true;
        l.teilFaktor = wert * Eins + tausendstel;
        if (l.teilFaktor != Eins) schritte_.push_back({Schritt::Teil, 0, l.teilFaktor});
    } else {
        return lehneAb(Lesefehler::ZahlOhneBezug, pos, laenge);
    }
    l.nachAuf = false;
    l.p = q;
    return true;
}

bool FormelLeser::oeffnen(Lauf& l) {
    if (!abschliessen(l)) return false;
    const std::size_t pos = l.offset();
    if (l.tiefe == MaxKlammerTiefe) return lehneAb(Lesefehler::ZuTief, pos, 1);
    l.offen[static_cast<std::size_t>(l.tiefe++)] = Lauf::Gruppe{schritte_.size(), pos, 0};
    schritte_.push_back({Schritt::Auf, 0, 1});
    l.teilLeer = false;
    l.nachAuf = true;
    ++l.p;
    return true;
}

bool FormelLeser::schliessen(Lauf& l) {
    const std::size_t pos = l.offset();
    if (l.tiefe == 0) return lehneAb(Lesefehler::KlammerOhneOeffnung, pos, 1);
    const Lauf::Gruppe& g = l.innerste();
    if (static_cast<unsigned char>(closingOf(l.anfang[g.position])) != *l.p)
        return lehneAb(Lesefehler::KlammerFalscheArt, pos, 1, g.position);
    if (l.nachAuf) return lehneAb(Lesefehler::LeereKlammer, g.position, 1);
    if (!abschliessen(l)) return false;
    const Lauf::Gruppe zu = l.offen[static_cast<std::size_t>(--l.tiefe)];
    schritte_.push_back({Schritt::Zu, 0, 0});
    l.wartet = Lauf::Wartet::Gruppe;
    l.wartetMenge = zu.summe;
    l.wartetSchritt = zu.schritt;
    l.wartetPosition = pos;
    l.wartetLaenge = 1;
    ++l.p;
    return true;
}

bool FormelLeser::trennen(Lauf& l, std::size_t laenge) {
    const std::size_t pos = l.offset();
    if (l.tiefe > 0) return lehneAb(Lesefehler::TrennerInKlammer, pos, laenge, l.innerste().position);
    if (l.teilLeer) return lehneAb(Lesefehler::TeilFehlt, pos, laenge);
    if (!abschliessen(l)) return false;
    teilEnde(l);
    l.teilFaktor = Eins;
    l.teilHatFaktor = false;
    l.teilLeer = true;
    l.ersterTeil = false;
    l.nachHydratzeichen = *l.p != '.';
    l.p += laenge;
    return true;
}

bool FormelLeser::kleinbuchstabe(Lauf& l) {
    // Where a count or a factor may stand, a letter is most likely a count written as a letter:
    // "(C2H4)n", "CuSO4·xH2O".
    const bool zahlStelle = l.wartet == Lauf::Wartet::Gruppe || (l.teilLeer && !l.teilHatFaktor && !l.ersterTeil);
    return lehneAb(zahlStelle ? Lesefehler::ZahlErwartet : Lesefehler::Kleinbuchstabe, l.offset(), 1);
}

bool FormelLeser::formelEnde(Lauf& l) {
    if (l.tiefe > 0) return lehneAb(Lesefehler::KlammerNichtGeschlossen, l.innerste().position, 1);
    if (l.teilLeer && l.ersterTeil && !l.teilHatFaktor) return lehneAb(Lesefehler::Leer, 0, 0);
    if (l.teilLeer) return lehneAb(Lesefehler::TeilFehlt, l.formel.size(), 0);
    if (!abschliessen(l)) return false;
    teilEnde(l);
    return summiere();
}

bool FormelLeser::summiere() {
    // Multipliers in thousandths of the enclosing groups and of a part's factor; saturated
    // above MaxTausendstel, which only a group whose atoms all have count 0 can reach.
    std::array<std::uint64_t, MaxKlammerTiefe + 2> faktor;  // not cleared: only faktor[0..tiefe] is read
    std::size_t tiefe = 0;
    faktor[0] = Eins;
    Ganz128 summe = 0;
    vorkommen_.reserve(schritte_.size());
    for (const Schritt& s : schritte_) {
        switch (s.art) {
        case Schritt::Teil:
            faktor[++tiefe] = s.anzahl;  // parts stand only at the top, where the multiplier is one
            break;
        case Schritt::Auf: {
            const std::uint64_t f = faktor[tiefe];
            faktor[++tiefe] = s.anzahl == 0 ? 0 : f > (MaxTausendstel + 1) / s.anzahl ? MaxTausendstel + 1 : f * s.anzahl;
            break;
        }
        case Schritt::Zu:
            --tiefe;
            break;
        case Schritt::Atom: {
            // The first pass has refused every atom whose multiplied count passes the limit, so
            // a saturated multiplier only meets counts of 0.
            const std::uint64_t f = faktor[tiefe];
            const std::uint64_t tausendstel = s.anzahl == 0 || f > MaxTausendstel ? 0 : s.anzahl * f;
            vorkommen_.push_back({s.atom, tausendstel});
            summe += masseInFestkomma(s.atom, tausendstel).wert;
            break;
        }
        }
    }
    molmasse_ = {summe};
    return true;
}

std::size_t zeichenNummer(std::string_view formel, std::size_t position) {
    return 1 + zeichenZahl(formel.substr(0, position < formel.size() ? position : formel.size()));
}

std::string lesefehlerMeldung(const FormelFehler& f, std::string_view formel) {
    const std::string_view stueck = formel.substr(std::min(f.position, formel.size()), f.laenge);
    return lesefehlerText(f, formel, kurzZitat(stueck, FehlerZitatLaenge));
}

std::string lesefehlerText(const FormelFehler& f, std::string_view formel, std::string_view zitat) {
    const std::string z = "\"" + std::string(zitat) + "\"";
    const auto bezug = [&] {
        return "\"" + std::string(1, formel[f.bezug]) + "\" in Zeichen " + std::to_string(zeichenNummer(formel, f.bezug));
    };
    std::string text;
    switch (f.art) {
    case Lesefehler::Keiner: return {};
    case Lesefehler::ZuLang: return "Formel länger als " + std::to_string(MaxFormelLaenge) + " Bytes";
    case Lesefehler::Leer: return "leere Formel";
    case Lesefehler::UnbekanntesElement: text = "unbekanntes Element " + z; break;
    case Lesefehler::Kleinbuchstabe: text = "Kleinbuchstabe " + z + " ohne Großbuchstaben davor"; break;
    case Lesefehler::ZahlErwartet: text = "Zahl erwartet, nicht " + z; break;
    case Lesefehler::UnerwartetesZeichen: text = "unerwartetes Zeichen " + z; break;
    case Lesefehler::ZahlOhneBezug: text = "Zahl " + z + " ohne Element oder Klammer davor"; break;
    case Lesefehler::ZahlZuGross:
        text = "Zahl " + z + " zu groß (höchstens " + std::to_string(MaxAnzahl) + ")";
        break;
    case Lesefehler::ZuVieleAtome:
        text = "mehr als " + std::to_string(MaxAtome) + " Atome";
        break;
    case Lesefehler::ZuVieleNachkommastellen:
        text = "Faktor " + z + " mit mehr als " + std::to_string(MaxNachkomma) + " Nachkommastellen";
        break;
    case Lesefehler::NegativerFaktor: text = "negativer Faktor " + z; break;
    case Lesefehler::KlammerNichtGeschlossen: text = "Klammer " + z + " nicht geschlossen"; break;
    case Lesefehler::KlammerOhneOeffnung: text = "Klammer " + z + " ohne öffnende Klammer"; break;
    case Lesefehler::KlammerFalscheArt: text = "Klammer " + z + " passt nicht zu " + bezug(); break;
    case Lesefehler::LeereKlammer: text = "Klammer " + z + " ohne Inhalt"; break;
    case Lesefehler::ZuTief:
        text = "Klammer " + z + " zu tief (höchstens " + std::to_string(MaxKlammerTiefe) + " ineinander)";
        break;
    case Lesefehler::TrennerInKlammer: text = "Trennzeichen " + z + " innerhalb der Klammer " + bezug(); break;
    case Lesefehler::TeilFehlt:
        text = f.laenge ? "Element oder Klammer vor " + z + " erwartet" : "Element oder Klammer erwartet, die Formel endet";
        break;
    }
    return "Zeichen " + std::to_string(zeichenNummer(formel, f.position)) + ": " + text;
}

bool hatErweiterteZeichen(std::string_view formel) {
    // Plain molmasse asks this of every line, so one table look-up per byte.
    static const auto kandidat = [] {
        std::array<bool, 256> k{};
        for (const unsigned char c : std::string_view("()[]{}.*\xC2\xE2")) k[c] = true;
        return k;
    }();
    const auto* p = reinterpret_cast<const unsigned char*>(formel.data());
    const auto* const ende = p + formel.size();
    for (; p < ende; ++p)
        if (kandidat[*p] && ((*p != 0xC2 && *p != 0xE2) || separatorLength(p, ende))) return true;
    return false;
}

Fensterabweichung fensterAbweichung(std::string_view formel) {
    Fensterabweichung a;
    for (std::size_t i = 0; i < formel.size(); ++i) {
        const auto* p = reinterpret_cast<const unsigned char*>(formel.data()) + i;
        if (isOpening(*p) || isClosing(*p)) a.klammern = true;
        else if (*p == '.') a.punkte = true;
        else if (const std::size_t t = separatorLength(p, p + (formel.size() - i)); t && a.hydratzeichen.empty())
            a.hydratzeichen = formel.substr(i, t);
    }
    a.platzhalter = fensterPlatzhalter(formel);
    return a;
}

std::string_view fensterPlatzhalter(std::string_view formel) {
    for (std::size_t i = formel.find("Uu"); i != std::string_view::npos; i = formel.find("Uu", i + 2)) {
        std::size_t j = i + 2;
        while (j < formel.size() && isSmall(static_cast<unsigned char>(formel[j]))) ++j;
        const std::string_view symbol = formel.substr(i, j - i);
        const Fensterlesung fenster = liesFensterformel(symbol);
        FormelLeser leser;
        if (!leser.lies(symbol) || fenster.fehler) return symbol;
        std::string ganz;
        appendFestkommaText(ganz, leser.molmasse());
        if (ganz != blankSignedText(fenster.molmasse)) return symbol;
    }
    return {};
}

}  // namespace tarvik::core
