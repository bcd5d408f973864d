// Formula lines and result tables of the mixture calculator.
#include "mixture/mischprotokoll.h"

#include <algorithm>

#include "core/zahltext.h"
#include "mixture/berechnung.h"
#include "shell/programstate.h"
#include "shell/protokoll.h"

namespace tarvik::mixture {

namespace {

// Number of UTF-8 characters in `text`: every byte that is not a continuation byte.
std::size_t zeichenZahl(std::string_view text) {
    // Counts a byte only when its top two bits are not 10, so each UTF-8 character adds one
    // whatever its byte length.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string zahl(float v) { return core::blankSignedText(v); }

// The seven cell arrays of one table, each filled for components 1..n.
struct Zellen {
    // Only elements 1..n get filled; element 0 and components above n stay empty strings.
    KompArray<std::string> VorgabeMolanteil, Vorgabe, Massenanteil, Molanteil, Einwaage, Dichte, Volumen;
};

// Every cell goes through Zelle, so each one is padded or cut to ZellenBreite characters before
// the table is built. The given values are doubles in the state and are narrowed with
// core::toSingle first, so they print at the same precision as the float results.
Zellen fuelleZellen(const MixtureState& s, int16_t n) {
    Zellen z;
    for (int i = 1; i <= n; ++i) {
        z.VorgabeMolanteil[i] = Zelle(zahl(core::toSingle(s.VorgabeMolanteil[i])));
        z.Vorgabe[i] = Zelle(zahl(core::toSingle(s.Vorgabe[i])));
        z.Massenanteil[i] = Zelle(zahl(s.Massenanteil[i]));
        z.Molanteil[i] = Zelle(zahl(s.Molanteil[i]));
        z.Einwaage[i] = Zelle(zahl(s.Einwaage[i]));
        // The state holds g/cm^3 and the table header says kg/m^3, so the density is scaled in
        // double and then narrowed; for example 0.789 g/cm^3 shows as 789.
        z.Dichte[i] = Zelle(zahl(core::toSingle(static_cast<double>(s.Dichte[i]) * 1000.0)));
        z.Volumen[i] = Zelle(zahl(s.Teilvolumen[i]));
    }
    return z;
}

// Writes the label, then a '|' before every cell and no line end; the caller adds NeueZeile. With
// n = 2 this gives label|cell1|cell2, and the 16-character labels line up under the header's 16
// blanks.
void zeile(std::string& out, std::string_view label, const KompArray<std::string>& zellen, int16_t n) {
    out += label;
    for (int i = 1; i <= n; ++i) {
        out += '|';
        out += zellen[i];
    }
}

}  // namespace

// Stops at the lead byte of the 14th character, so a cut never splits a multi-byte character. The
// continuation bytes of the 13th character are still copied, because they do not raise the count.
// Example: "12.5" has 4 characters and gets 9 blanks. A 20-character text ends at 13 characters
// with no padding, since the count stopped at 14.
std::string Zelle(std::string_view text) {
    std::string z;
    std::size_t zeichen = 0;
    for (std::size_t p = 0; p < text.size(); ++p) {
        const bool neuesZeichen = (static_cast<unsigned char>(text[p]) & 0xC0) != 0x80;
        if (neuesZeichen && ++zeichen > ZellenBreite) break;
        z += text[p];
    }
    if (zeichen < ZellenBreite) z.append(ZellenBreite - zeichen, ' ');
    return z;
}

// Starts with one NeueZeile, then writes one line per component, each ending in NeueZeile.
void SchreibProtFormeln(const MixtureState& s, shell::ShellState& shell) {
    const int16_t n = kompzahlImBereich(s.Kompzahl);
    std::string& p = shell.ProtText;
    p += shell.NeueZeile;
    std::size_t L = 0;
    // L is the widest formula in characters, not bytes. For "H2O" and "C2H5OH", L is 6, so "H2O"
    // gets 3 blanks.
    for (int i = 1; i <= n; ++i) L = std::max(L, zeichenZahl(s.Formel[i]));
    for (int i = 1; i <= n; ++i) {
        p += "Stoff(";
        p += std::to_string(i);
        p += ") = ";
        p += s.Formel[i];
        // The padding count cannot go below zero, because L is the maximum over these same
        // formulas.
        p.append(L - zeichenZahl(s.Formel[i]), ' ');
        p += " ;M/ (kg/kmol) = ";
        core::appendBlankSignedText(p, s.Molmasse[i]);
        p += shell.NeueZeile;
    }
}

void SchreibProtTabelle(const MixtureState& s, shell::ShellState& shell, bool& KopfNeu) {
    // NeueZeile is reset to the constant first, so every table line uses NeueZeileText whatever an
    // earlier caller left in the shell state.
    shell.NeueZeile = std::string(shell::NeueZeileText);
    const std::string& nz = shell.NeueZeile;
    const int16_t n = kompzahlImBereich(s.Kompzahl);
    const int16_t m = s.KonzModus;
    const Zellen z = fuelleZellen(s, n);
    // One column is a '|' plus a 13-character cell, after a 16-character label column; with n = 3
    // the rule is 58 dashes. D74 is the fixed rule for the modes 4 and 5, whatever n is.
    const std::string D(static_cast<std::size_t>(14 * n + 16), '-');
    const std::string D74(74, '-');
    std::string& p = shell.ProtText;

    // The flag is cleared through the reference, so later calls append only data blocks below the
    // same header until the caller sets it again.
    if (KopfNeu) {
        KopfNeu = false;
        if (m < 4) {
            p += nz + D + nz;
            p.append(16, ' ');
            // "|Stoff(i)     " is 14 characters for a one-digit i, which matches the 14 per column
            // in D.
            for (int i = 1; i <= n; ++i) p += "|Stoff(" + std::to_string(i) + ")     ";
            p += nz + D + nz;
        } else {
            p += "Probe-Volumen V /cm^3 =";
            core::appendBlankSignedText(p, core::toSingle(s.Probevolumen));
            p += nz + D74 + nz;
            p += "         | Massenanteil|  Molanteil  | rho /kg/m^3 |   m /g      |  V /cm^3    ";
            p += nz + D74 + nz;
        }
    }

    // Both labels are 16 characters wide. ProzentModus only changes the label text; the values are
    // printed as they are stored.
    const char* stoffmenge = s.ProzentModus ? "Stoffmenge (%)  " : "Stoffm.-anteil  ";
    const char* massenanteil = s.ProzentModus ? "Massenanteil (%)" : "Massenanteil    ";
    // Mode 1 writes the given mole fractions and the computed mass fractions. Mode 2 writes the
    // given mass fractions and the mole fractions. Mode 3 writes the weighed masses and then both
    // fractions. Any other mode appends no rows.
    switch (m) {
        case 1:
            zeile(p, stoffmenge, z.VorgabeMolanteil, n);
            p += nz;
            zeile(p, massenanteil, z.Massenanteil, n);
            p += nz + D + nz;
            break;
        case 2:
            zeile(p, massenanteil, z.Vorgabe, n);
            p += nz;
            zeile(p, stoffmenge, z.Molanteil, n);
            p += nz + D + nz;
            break;
        case 3:
            zeile(p, "Einwaagen m/g   ", z.Vorgabe, n);
            p += nz;
            zeile(p, massenanteil, z.Massenanteil, n);
            p += nz;
            zeile(p, stoffmenge, z.Molanteil, n);
            p += nz + D + nz;
            break;
        case 4:
        case 5:
            // In the recipe modes the table is transposed: one line per component, with five
            // columns in the order of the header.
            for (int i = 1; i <= n; ++i) {
                p += "Stoff(" + std::to_string(i) + ") ";
                p += '|' + z.Massenanteil[i] + '|' + z.Molanteil[i] + '|' + z.Dichte[i] + '|' + z.Einwaage[i] +
                     '|' + z.Volumen[i];
                p += nz;
            }
            // Every block ends with its rule, so blocks from later calls stack cleanly under each
            // other.
            p += D74 + nz;
            break;
        default: break;
    }
}

}  // namespace tarvik::mixture
