// The solution calculator's protocol block, laid out like the mixture tables.
#include "loesung/protokoll.h"

#include <algorithm>

#include "core/utf8.h"
#include "protocol/mischprotokoll.h"
#include "protocol/protokoll.h"

namespace tarvik::loesung {

namespace {

// The dash line spans the label column and two cells, each with its "|": with 13-character cells,
// 16 + 2 · 14 = 44.
constexpr std::size_t TabellenBreite = LabelBreite + 2 * (protocol::ZellenBreite + 1);

void zeile(std::string& p, std::string_view nz, const Posten& x) {
    const std::string_view name = feldName(x.feld);
    p += name;
    // Padding counts characters, not bytes, so "Lösungsmittel" (13 characters, 14 bytes) still
    // gets 3 blanks. A label of 16 or more characters gets none and is not cut.
    const std::size_t n = core::zeichenZahl(name);
    if (n < LabelBreite) p.append(LabelBreite - n, ' ');
    p += '|';
    p += protocol::Zelle(wertText(x.wert));
    p += '|';
    p += protocol::Zelle(einheit(artVon(x.feld), x.einheit).text);
    p += nz;
}

}  // namespace

std::string_view formelText(Rechnung r) {
    switch (r) {
        case Rechnung::Ansetzen: return "m = c · V · M";
        case Rechnung::Verduennen: return "c1 · V1 = c2 · V2";
        case Rechnung::Stamm: return "c(Stamm) = w · Dichte / M";
    }
    return {};
}

void protokolliere(const Ergebnis& r, protocol::ProtocolState& prot) {
    if (!r.ok()) return;
    // NeueZeile is set before any text is appended, so every line of the block ends the same way.
    prot.NeueZeile = std::string(protocol::NeueZeileText);
    const std::string& nz = prot.NeueZeile;
    const std::string D(TabellenBreite, '-');
    std::string& p = prot.ProtText;
    p += nz;
    p += r.rechnung == Rechnung::Ansetzen ? TitelAnsetzen : r.rechnung == Rechnung::Verduennen ? TitelVerduennen : TitelStamm;
    p += ": ";
    p += formelText(r.rechnung);
    p += nz;
    // The formula and the molar mass taken from it; a typed M stands among the given rows.
    if (!r.formel.empty() && r.molmasse) {
        p += "Stoff = " + r.formel + " ;M/ (g/mol) = ";
        appendWertText(p, *r.molmasse);
        p += nz;
    }
    p += D + nz;
    p.append(LabelBreite, ' ');
    p += '|' + protocol::Zelle("Wert") + '|' + protocol::Zelle("Einheit") + nz;
    p += D + nz;
    for (const Posten& x : r.posten)
        if (!x.berechnet && !(x.feld == Feld::M && !r.formel.empty())) zeile(p, nz, x);
    p += D + nz;
    // The answers come first in antwort order, then any other calculated row not listed there,
    // such as the amount of substance.
    for (Feld f : r.antwort)
        if (const Posten* x = r.posten_(f)) zeile(p, nz, *x);
    for (const Posten& x : r.posten)
        if (x.berechnet && std::find(r.antwort.begin(), r.antwort.end(), x.feld) == r.antwort.end()) zeile(p, nz, x);
    p += D + nz;
}

}  // namespace tarvik::loesung
