// Unit names for the command line: which texts name each unit of the table, and which unit a
// typed name means, resolved by the other unit of a conversion.
//
// Names of a unit, strongest first (a lookup keeps only the strongest kind it finds):
//   Volltext     the display text, blank runs counted as one   "in (inch, Zoll)"
//   Alternative  a part of it split at "=" or "," outside parentheses   "mmHg", "Mg", "cP (Centipoise)"
//   Symbol       the text before the first blank or "(" of the text or of an alternative, when
//                only parenthesised notes follow it   "in", "cP"; not "kW" of "kW h"
//   Wort         each comma-separated entry of a note in parentheses after a blank, and a word
//                quoted in it   "inch", "Zoll", "Zentner"
//   Angehaengt   a symbol glued to its note: "°F" of "°F(ahrenheit)", "A" of "A(intern.)"
// Quantity 34 (the gas-constant table) has no names.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "units/groessen.h"

namespace tarvik::units {

enum class NamensArt : std::uint8_t { Volltext, Alternative, Symbol, Wort, Angehaengt };

struct EinheitNr {
    int16_t q = 0;
    int16_t u = 0;
    bool operator==(const EinheitNr& o) const { return q == o.q && u == o.u; }
    bool operator!=(const EinheitNr& o) const { return !(*this == o); }
};

struct Einheitenname {
    std::string text;
    NamensArt art = NamensArt::Volltext;
};

// The quantities a lookup may choose from: bit q for quantity q.
using GroessenMaske = std::bitset<QuantityCount + 1>;
// Quantities 1..33, the ones that take names.
GroessenMaske namensGroessen();

// `text` without leading and trailing blanks (space, tab), each run of blanks as one space.
std::string normalisiert(std::string_view text);
// `text` in lower case: ASCII letters and the Latin-1 capitals of UTF-8 ("Ä" to "ä").
std::string gefaltet(std::string_view text);

// Every name of unit u of q, each text once with its strongest kind, the full text first.
// Empty for quantity 34 and indices out of range.
std::vector<Einheitenname> namenDerEinheit(int q, int u);

// The units `name` fits in the quantities of `maske`: those of the names equal to it in exact
// case, of the strongest kind found. Where none is equal in exact case and the name is a
// written-out word (letters only, at least three in each word, joined by a blank, "-" or ".")
// that is no SI prefix before another name ("mbar", "kPa", "min", "mmHg"), every written-out
// name that equals it without case is looked up so, and the units of all of them count (in
// table order). A symbol is found only in its own case: "mN" never finds "MN". Typographic
// spellings are read as the table writes them: "µm" and "μm" as "my-m", "²" and "³" as "^2"
// and "^3", "Å" as "Angstrom", "Ω" as "Ohm", "℃" and "℉" as "°C" and "°F", "·" as a blank.
// Empty when it fits none.
std::vector<EinheitNr> findeEinheit(std::string_view name, const GroessenMaske& maske);

// The names that reach unit u of q when the quantity is known (findeEinheit with only q gives
// exactly that unit), apart from the display text itself, joined by "; "; the display text
// where it is the only name.
std::string namenSpalte(int q, int u);

// Every distinct name of quantities 1..33, sorted by bytes (for completion).
std::vector<std::string> alleNamen();
// The same for the quantities of `maske` only.
std::vector<std::string> alleNamen(const GroessenMaske& maske);

// The quantities of 1..33 in which `name` finds a unit (as findeEinheit finds it).
GroessenMaske groessenDesNamens(std::string_view name);

// The units of quantities 1..33 one of whose names contains `wort` (in the table's spelling),
// without regard to case and blank runs, in table order. An empty word fits nothing.
std::vector<EinheitNr> sucheEinheiten(std::string_view wort);

enum class NamensFehler : std::uint8_t {
    Keiner,
    Unbekannt,            // the name fits no unit (vorschlaege: units with the name in another case,
                          // else units whose names contain it)
    Mehrdeutig,           // the name fits several units (kandidaten)
    VerschiedeneGroessen, // both names are known, never in one quantity (kandidaten, kandidatenZiel)
    KeineNamen,           // --groesse 34: the gas-constant table takes no names
    FalscheNummer,        // --groesse Q with a unit number that Q does not have
};

// The units chosen for one conversion, or why none could be chosen.
struct EinheitenWahl {
    NamensFehler fehler = NamensFehler::Keiner;
    bool betrifftZiel = false;  // the error is about the target name, not the source name
    EinheitNr von;
    EinheitNr nach;  // q = 0 when no target was asked for
    std::vector<EinheitNr> kandidaten;
    std::vector<EinheitNr> kandidatenZiel;
    std::vector<EinheitNr> vorschlaege;
    bool andereSchreibweise = false;  // the suggestions carry the name in another case
};

// Chooses the source unit `von` and, when `nach` is given, the target unit. `groesse` 0 lets
// every quantity 1..33 in; 1..34 restricts to that quantity, where a whole number 1..n_q also
// names unit n. A name that fits several quantities keeps those the other name fits as well;
// then each name must fit exactly one unit. Both units always share one quantity.
EinheitenWahl waehleEinheiten(std::string_view von, const std::string* nach, int groesse);

// The German message for a failed choice, several lines without a final line end; `zitatVon`
// and `zitatNach` are the names as they may be quoted (short, escaped).
std::string wahlFehlerText(const EinheitenWahl& wahl, std::string_view zitatVon, std::string_view zitatNach,
                           int groesse);

}  // namespace tarvik::units
