// The molar mass calculator's program-wide state: its formula.
#pragma once

#include <string>

namespace tarvik::molcalc {

struct MolcalcState {
    std::string MolFormel;  // normalised in place by each calculation
};

}  // namespace tarvik::molcalc
