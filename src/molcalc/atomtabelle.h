// The text of the atom table window: every element table entry, four to a line.
#pragma once

#include <string>

namespace tarvik::molcalc {

// Starts with CR LF; 27-character cells "      (i)   Sym Masse      " from index -1 to 118;
// CR LF after each index i >= 0 with i mod 4 = 0; no line break at the end.
std::string atomTabellenText();

}  // namespace tarvik::molcalc
