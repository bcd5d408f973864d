// The look-ups of the quantity/unit table (its rows are in units/einheitentabelle.h).
#include "units/groessen.h"

namespace tarvik::units {

namespace {

using tabelle::Gliederung;
using tabelle::Unit;
using tabelle::Zeilen;

// The heading row of q (1..QuantityCount).
const Unit& kopf(int q) { return Zeilen[Gliederung.kopf[q]]; }

// Unit u of q, or nothing beyond its last unit (q in 1..QuantityCount, u >= 1).
const Unit* einheit(int q, int u) {
    // The rows of quantity q follow its heading row, so unit u sits u rows after it; any u past
    // the unit count of q gets null.
    if (u > Gliederung.anzahl[q]) return nullptr;
    return &Zeilen[Gliederung.kopf[q] + u];
}

}  // namespace

std::string_view EinheitName(int q, int u) {
    // u may go one past MaxUnits (NameColumns); every u beyond the unit count of q gets the empty
    // text, because einheit returns null.
    if (q < 1 || q > QuantityCount || u < 0 || u > NameColumns) return {};
    // Column 0 is the quantity's own name, taken from the heading row.
    if (u == 0) return kopf(q).name;
    const Unit* e = einheit(q, u);
    return e ? e->name : std::string_view{};
}

std::string_view frueherName(int q, int u) {
    if (q < 1 || q > QuantityCount || u < 1) return {};
    const Unit* e = einheit(q, u);
    return e ? e->frueher : std::string_view{};
}

std::string_view zusatzName(int q, int u) {
    if (q < 1 || q > QuantityCount || u < 1) return {};
    const Unit* e = einheit(q, u);
    return e ? e->zusatz : std::string_view{};
}

double EinheitFaktor(int q, int u) {
    // Unit 0 and invalid q both give 0.0, so a factor of zero means no such unit.
    if (q < 1 || q > QuantityCount || u < 1) return 0.0;
    const Unit* e = einheit(q, u);
    return e ? e->factor : 0.0;
}

int16_t unitCount(int q) {
    // Counting stops at the first empty name, capped at MaxUnits. A q outside 1..QuantityCount
    // gives 0 because EinheitName returns empty for it.
    int16_t n = 0;
    while (n < MaxUnits && !EinheitName(q, n + 1).empty()) ++n;
    return n;
}

int16_t basisEinheit(int q) {
    if (q < 1 || q > QuantityCount) return 0;
    return kopf(q).basis;
}

std::string_view quellenText(Quelle quelle) {
    switch (quelle) {
    case Quelle::SI: return "SI Brochure, 9th ed. (2019)";
    case Quelle::Nist811: return "NIST SP 811 (2008), App. B";
    case Quelle::Codata2018: return "CODATA 2018";
    case Quelle::Iau: return "IAU 2012 B2, 2015 B2";
    case Quelle::Iupac: return "IUPAC Green Book (2007)";
    case Quelle::Nbs475: return "NBS Circular 475 (1949)";
    case Quelle::Brauch: return "customary definition";
    case Quelle::Mathematik: return "mathematics";
    }
    // Reached only when quelle holds a value that no case above lists.
    return {};
}

Herleitung einheitHerleitung(int q, int u) {
    // Any u up to unitCount(q) has a non-empty name, so einheit returned non-null for it; the
    // dereference below relies on this.
    if (q < 1 || q > QuantityCount || u < 1 || u > unitCount(q)) return {};
    const Unit& e = *einheit(q, u);
    return {e.ausdruck, e.konvention, e.quelle};
}

std::size_t konstantenAnzahl() { return std::size(tabelle::Konstanten); }

// i is not checked and must be below konstantenAnzahl().
const Konstante& konstante(std::size_t i) { return tabelle::Konstanten[i]; }

}  // namespace tarvik::units
