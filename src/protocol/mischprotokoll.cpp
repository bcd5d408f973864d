// Formula lines and result tables of the mixture calculator.
#include "protocol/mischprotokoll.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "core/utf8.h"
#include "core/zahltext.h"
#include "protocol/protokoll.h"

namespace tarvik::protocol {

namespace {

// Every number in a cell goes through this single-precision text, so the 64-bit given values are
// narrowed with core::toSingle before they reach it.
std::string zahl(float v) { return core::blankSignedText(v); }

using Spalten = std::vector<std::string>;

// The seven cell rows of one table, each filled for components 1..n (element 0 unused).
struct Zellen {
    // Each of the seven rows gets n+1 elements so that components are indexed 1..n directly; for n
    // = 3 every row holds 4 strings and element 0 stays empty.
    explicit Zellen(int n) {
        for (Spalten* s : {&VorgabeMolanteil, &Vorgabe, &Massenanteil, &Molanteil, &Einwaage, &Dichte, &Volumen})
            s->resize(static_cast<std::size_t>(n) + 1);
    }
    Spalten VorgabeMolanteil, Vorgabe, Massenanteil, Molanteil, Einwaage, Dichte, Volumen;
};

// Turns each component's values into 13-character cells. The density is multiplied by 1000 in
// double before narrowing, so 0.789 g/cm^3 shows as 789 kg/m^3.
Zellen fuelleZellen(const MischWerte& w) {
    Zellen z(w.n);
    for (std::size_t i = 1; i <= static_cast<std::size_t>(w.n); ++i) {
        z.VorgabeMolanteil[i] = Zelle(zahl(core::toSingle(w.VorgabeMolanteil[i])));
        z.Vorgabe[i] = Zelle(zahl(core::toSingle(w.Vorgabe[i])));
        z.Massenanteil[i] = Zelle(zahl(w.Massenanteil[i]));
        z.Molanteil[i] = Zelle(zahl(w.Molanteil[i]));
        z.Einwaage[i] = Zelle(zahl(w.Einwaage[i]));
        z.Dichte[i] = Zelle(zahl(core::toSingle(static_cast<double>(w.Dichte[i]) * 1000.0)));
        z.Volumen[i] = Zelle(zahl(w.Teilvolumen[i]));
    }
    return z;
}

// Appends the label, then '|' and the cell for each component 1..n, with no line break. A
// 16-character label and n columns of 14 characters give 14*n+16 characters, the width of the dash
// lines.
void zeile(std::string& out, std::string_view label, const Spalten& zellen, int n) {
    out += label;
    for (int i = 1; i <= n; ++i) {
        out += '|';
        out += zellen[i];
    }
}

}  // namespace

// Counts characters by skipping UTF-8 continuation bytes, so a character of several bytes is kept
// or cut as a whole. '12,5' gets 9 blanks, and an empty text gets 13.
std::string Zelle(std::string_view text) {
    std::string z;
    std::size_t zeichen = 0;
    for (std::size_t p = 0; p < text.size(); ++p) {
        const bool neuesZeichen = !core::istFolgebyte(text[p]);
        // The byte that starts the 14th character ends the copy; zeichen is then 14, so no blanks
        // are added.
        if (neuesZeichen && ++zeichen > ZellenBreite) break;
        z += text[p];
    }
    if (zeichen < ZellenBreite) z.append(ZellenBreite - zeichen, ' ');
    return z;
}

// Pads each formula with blanks up to L, the longest formula in characters: with 'H2O' and
// 'C2H5OH', L is 6 and 'H2O' gets 3 blanks. Each line ends with NeueZeile, so the next text starts
// indented.
void formelZeilen(const MischWerte& w, ProtocolState& prot) {
    std::string& p = prot.ProtText;
    p += prot.NeueZeile;
    std::size_t L = 0;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(w.n); ++i) L = std::max(L, core::zeichenZahl(w.Formel[i]));
    for (std::size_t i = 1; i <= static_cast<std::size_t>(w.n); ++i) {
        p += "Stoff(";
        p += std::to_string(i);
        p += ") = ";
        p += w.Formel[i];
        p.append(L - core::zeichenZahl(w.Formel[i]), ' ');
        p += " ;M/ (kg/kmol) = ";
        core::appendBlankSignedText(p, w.Molmasse[i]);
        p += prot.NeueZeile;
    }
}

void ergebnisTabelle(const MischWerte& w, ProtocolState& prot, bool& KopfNeu) {
    prot.NeueZeile = std::string(NeueZeileText);
    const std::string& nz = prot.NeueZeile;
    const int n = w.n;
    const bool rezeptur = w.art == TabellenArt::Rezeptur;
    const Zellen z = fuelleZellen(w);
    // For n = 3 the dash line is 58 characters: a 16-character label column plus three columns of
    // '|' and a cell, 14 each.
    const std::string D(static_cast<std::size_t>(14 * n + 16), '-');
    const std::string D74(74, '-');
    std::string& p = prot.ProtText;

    // The header is written once per set KopfNeu; later tables append only their rows below it.
    if (KopfNeu) {
        KopfNeu = false;
        if (!rezeptur) {
            p += nz + D + nz;
            p.append(16, ' ');
            for (int i = 1; i <= n; ++i) p += "|Stoff(" + std::to_string(i) + ")     ";
            p += nz + D + nz;
        } else {
            p += "Probe-Volumen V /cm^3 =";
            core::appendBlankSignedText(p, core::toSingle(w.Probevolumen));
            p += nz + D74 + nz;
            p += "         | Massenanteil|  Molanteil  | rho /kg/m^3 |   m /g      |  V /cm^3    ";
            p += nz + D74 + nz;
        }
    }

    // Both labels are 16 characters in either mode, so the row cells line up under the header's 16
    // blanks.
    const char* stoffmenge = w.ProzentModus ? "Stoffmenge (%)  " : "Stoffm.-anteil  ";
    const char* massenanteil = w.ProzentModus ? "Massenanteil (%)" : "Massenanteil    ";
    if (w.art == TabellenArt::Rezeptur) {
        for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i) {
            p += "Stoff(" + std::to_string(i) + ") ";
            p += '|' + z.Massenanteil[i] + '|' + z.Molanteil[i] + '|' + z.Dichte[i] + '|' + z.Einwaage[i] + '|' +
                 z.Volumen[i];
            p += nz;
        }
        p += D74 + nz;
        return;
    }

    // The given row first, then the results; a line of dashes closes the block.
    struct Zeile {
        std::string_view label;
        const Spalten* zellen;
    };
    // Value-initialized, so entries left unset have a null zellen and end the loop: two rows for
    // the conversions, three for weighed masses.
    std::array<Zeile, 3> zeilen{};
    switch (w.art) {
        case TabellenArt::MolZuMasse: zeilen = {{{stoffmenge, &z.VorgabeMolanteil}, {massenanteil, &z.Massenanteil}}}; break;
        case TabellenArt::MasseZuMol: zeilen = {{{massenanteil, &z.Vorgabe}, {stoffmenge, &z.Molanteil}}}; break;
        case TabellenArt::Einwaage:
            zeilen = {{{"Einwaagen m/g   ", &z.Vorgabe}, {massenanteil, &z.Massenanteil}, {stoffmenge, &z.Molanteil}}};
            break;
        case TabellenArt::Rezeptur: break;
    }
    bool erste = true;
    for (const Zeile& r : zeilen) {
        if (!r.zellen) break;
        if (!erste) p += nz;
        zeile(p, r.label, *r.zellen, n);
        erste = false;
    }
    p += nz + D + nz;
}

}  // namespace tarvik::protocol
