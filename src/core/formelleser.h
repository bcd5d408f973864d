// The extended formula reading of the command line: element symbols read whole (also the
// symbols of 2016, "Og"), groups in (), [] and {}, adducts and hydrates ("CuSO4·5H2O",
// "CaSO4·0.5H2O"), and a reason with a position for every refusal. The molar mass is the exact
// sum over the table, rounded once when shown; the windows keep FuMolmasse and its 32-bit sum.
//
//   tarvik::core::FormelLeser leser;
//   if (leser.lies("Ca(OH)2")) appendFestkommaText(out, leser.molmasse());   // " 74.09268"
//   leser.lies("Ca(OH");                                      // false, fehler(): position 2, length 1
//   lesefehlerText(leser.fehler(), "Ca(OH", "(");             // Zeichen 3: Klammer "(" nicht geschlossen
//
// Grammar (blanks and hyphens, written ws, may stand between any two tokens):
//   formel  = ws teil { trenner teil } ;                 (an empty formula is refused)
//   teil    = ws [ zahl ] ws einheit { einheit } ;        (zahl: factor of the whole part)
//   einheit = ( element | gruppe ) ws [ zahl ws ] ;
//   gruppe  = "(" ws einheit { einheit } ")" | "[" ... "]" | "{" ... "}" ;
//   element = "A".."Z" { "a".."z" } ;                    (looked up whole in the table)
//   zahl    = "0".."9" { "0".."9" } ;
//   trenner = "·" | "•" | "*" | "." ;                    (only outside brackets)
// After "·", "•" or "*" the factor may be a decimal: zahl ( "." | "," ) up to three digits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/festkomma.h"

namespace tarvik::core {

// Limits that keep hostile input harmless; each has its own message.
inline constexpr std::size_t MaxFormelLaenge = std::size_t{1} << 20;  // bytes of one formula
inline constexpr int MaxKlammerTiefe = 64;                              // brackets inside each other
inline constexpr std::uint64_t MaxAtome = 1'000'000'000'000'000;        // atoms of one formula (10^15)
// One count or factor; as large as the atoms, so that every Hill formula reads back.
inline constexpr std::uint64_t MaxAnzahl = MaxAtome;
// Decimal places of a hydrate factor; counts are kept in thousandths of atoms.
inline constexpr int MaxNachkomma = 3;
// One atom, or a factor of one, in the thousandths every count is kept in.
inline constexpr std::uint64_t EinsInTausendstel = 1000;
inline constexpr std::uint64_t MaxTausendstel = MaxAtome * EinsInTausendstel;

enum class Lesefehler : std::uint8_t {
    Keiner,
    UnbekanntesElement,       // piece: the symbol
    Kleinbuchstabe,           // a small letter where no symbol continues; piece: the letter
    ZahlErwartet,             // a small letter where a count or factor may stand ("(C2H4)n")
    UnerwartetesZeichen,      // piece: the character
    ZahlOhneBezug,            // a number after a count or after an opening bracket; piece: the number
    ZahlZuGross,              // piece: the number
    ZuVieleAtome,             // piece: the element, count or bracket where the limit was passed
    KlammerNichtGeschlossen,  // piece: the opening bracket
    KlammerOhneOeffnung,      // piece: the closing bracket
    KlammerFalscheArt,        // piece: the closing bracket; bezug: its opening bracket
    LeereKlammer,             // piece: the opening bracket
    ZuTief,                   // piece: the opening bracket one level too deep
    TrennerInKlammer,         // piece: the separator; bezug: the open bracket
    TeilFehlt,                // a separator, or the end, where a symbol or bracket is needed
    ZuLang,                   // the formula is longer than MaxFormelLaenge
    Leer,                     // nothing but blanks and hyphens
    ZuVieleNachkommastellen,  // piece: the decimal factor
    NegativerFaktor,          // a hyphen right before a part's factor ("·-1H2O"); piece: "-" to the number
};

struct FormelFehler {
    Lesefehler art = Lesefehler::Keiner;
    std::size_t position = 0;  // byte offset of the piece; the formula's length for its end
    std::size_t laenge = 0;    // bytes of the piece (0 at the end of the formula)
    std::size_t bezug = 0;     // byte offset of the bracket the error refers to
};

// One atom as written, with its count times every enclosing group's count and factor.
struct Vorkommen {
    std::int16_t atom;          // index into the element table (AtomeUntergrenze..AtomeObergrenze)
    std::uint64_t tausendstel;  // the atoms in thousandths, 0..MaxTausendstel
};

// Reads formulas by the grammar above. Reuse one reader for many formulas: its buffers are
// kept, so reading costs no allocation once they have grown. Time and memory are linear in
// the formula's length; nothing recurses.
class FormelLeser {
public:
    // Reads `formel` (UTF-8). Returns true when it follows the grammar and stays within the
    // limits; otherwise fehler() says why and where.
    bool lies(std::string_view formel);

    // Molar mass in kg/kmol of the last formula read: the exact sum of every atom's table mass
    // times its multiplied count, so "Ca(OH)2" gives exactly what "CaO2H2" gives. 0 after a
    // refusal.
    Festkomma molmasse() const { return molmasse_; }
    // The atoms of the last formula read, in the order they stand (empty after a refusal).
    const std::vector<Vorkommen>& vorkommen() const { return vorkommen_; }
    const FormelFehler& fehler() const { return fehler_; }

private:
    // A parsed atom, or the start or end of a group (or of a part with a factor).
    struct Schritt {
        enum Art : std::uint8_t { Atom, Auf, Teil, Zu };
        Art art;
        std::int16_t atom;     // Atom: table index
        std::uint64_t anzahl;  // Atom: its count; Auf: the group's count; Teil: the part's factor in thousandths
    };
    struct Lauf;  // the state of one reading: open groups, the part, the waiting count

    // One method per token; each returns false after a refusal (lehneAb).
    bool element(Lauf& l);
    bool zahl(Lauf& l, std::size_t vorBindestrich);
    bool oeffnen(Lauf& l);
    bool schliessen(Lauf& l);
    bool trennen(Lauf& l, std::size_t laenge);
    bool kleinbuchstabe(Lauf& l);
    bool formelEnde(Lauf& l);
    // Gives the waiting element or group its count and adds its atoms where they belong.
    bool abschliessen(Lauf& l, std::uint64_t anzahl, std::size_t position, std::size_t laenge);
    bool abschliessen(Lauf& l);
    void teilEnde(const Lauf& l);
    bool lehneAb(Lesefehler art, std::size_t position, std::size_t laenge, std::size_t bezug = 0);
    bool summiere();

    std::vector<Schritt> schritte_;
    std::vector<Vorkommen> vorkommen_;
    Festkomma molmasse_;
    FormelFehler fehler_;
};

// The 1-based character position (UTF-8 sequences count once) of byte offset `position`.
std::size_t zeichenNummer(std::string_view formel, std::size_t position);

// The reason of a refusal, e.g. "Zeichen 5: unbekanntes Element "Xy"". `zitat` is the piece
// of the formula the error is about (formel.substr(position, laenge)), already shortened and
// escaped by the caller; it is put in quotation marks.
std::string lesefehlerText(const FormelFehler& fehler, std::string_view formel, std::string_view zitat);
// The same with the piece quoted as every front end quotes it: at most FehlerZitatLaenge bytes,
// escaped by the one quoting rule.
inline constexpr std::size_t FehlerZitatLaenge = 16;
std::string lesefehlerMeldung(const FormelFehler& fehler, std::string_view formel);

// True when `formel` holds a bracket, a point or a hydrate sign ("·", "•", "*"): characters
// the windows' reading refuses or drops, where the extended reading may mean something else.
bool hatErweiterteZeichen(std::string_view formel);

// What the windows' reading makes of such characters in `formel`: it refuses brackets and
// hydrate signs and drops points. Nothing set for a formula without them.
struct Fensterabweichung {
    bool klammern = false;           // "(", ")", "[", "]", "{" or "}"
    std::string_view hydratzeichen;  // the first "·", "•" or "*" (a piece of `formel`)
    bool punkte = false;             // "."
    std::string_view platzhalter;    // the first symbol "Uu..." the window reads otherwise (fensterPlatzhalter)
};
Fensterabweichung fensterAbweichung(std::string_view formel);

// The first symbol of the form "Uu" and small letters ("Uus", "Uuu", "Uu") that the windows'
// reading, keyed by its first two letters, gives another mass than the extended reading (or
// reads where that refuses it); empty when there is none. Only texts holding "Uu" are read twice.
std::string_view fensterPlatzhalter(std::string_view formel);

}  // namespace tarvik::core
