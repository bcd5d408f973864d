// The mixture calculator's protocol output: formula lines and the fixed-width result table,
// appended to ProtText with NeueZeile (CR LF and 8 blanks) before every line.
#pragma once

#include <string>
#include <string_view>

#include "mixture/mixturestate.h"

namespace tarvik::shell {
struct ShellState;
}

namespace tarvik::mixture {

// Width of one table cell in characters.
inline constexpr std::size_t ZellenBreite = 13;

// A cell: `text` padded with blanks on the right to 13 characters, or cut after the 13th.
// Characters, not bytes, are counted (UTF-8), so " Überlauf" lines up as well.
std::string Zelle(std::string_view text);

// Appends "Stoff(i) = Formel ;M/ (kg/kmol) = M" for components 1..n, the formulas padded to
// the longest so the molar masses line up.
void SchreibProtFormeln(const MixtureState& s, shell::ShellState& shell);

// Appends the result table of the current KonzModus; writes its header first (and in modes 4
// and 5 the sample-volume line) when KopfNeu is set, and clears it then.
void SchreibProtTabelle(const MixtureState& s, shell::ShellState& shell, bool& KopfNeu);

}  // namespace tarvik::mixture
