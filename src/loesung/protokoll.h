// The solution calculator's block in the result protocol: a fixed-width table like the mixture
// tables, so it prints, saves and copies to spreadsheets ("|" becomes a tab) the same way.
//
//         Lösung ansetzen: m = c · V · M
//         Stoff = CuSO4·5H2O ;M/ (g/mol) =  249.685
//         --------------------------------------------
//                         |Wert         |Einheit
//         --------------------------------------------
//         Konzentration c | .1          |mol/L
//         Volumen V       | 1           |L
//         --------------------------------------------
//         Masse m         | 24.9685     |g
//         Stoffmenge n    | .1          |mol
//         --------------------------------------------
//
// The label column is 16 characters, each cell 13 (protocol::Zelle), "|" before each cell.
// Given rows first, then the calculated ones (the one solved for first); dashes close the block.
#pragma once

#include "loesung/rechnung.h"
#include "protocol/protocolstate.h"

namespace tarvik::loesung {

inline constexpr std::size_t LabelBreite = 16;

// The formula line of a calculation: "m = c · V · M" ...
std::string_view formelText(Rechnung r);

// Appends the block of a successful result to ProtText (each line after NeueZeile); a refused
// result appends nothing.
void protokolliere(const Ergebnis& r, protocol::ProtocolState& prot);

}  // namespace tarvik::loesung
