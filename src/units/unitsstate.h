// The unit conversion's program-wide state: the selected quantity.
#pragma once

#include <cstdint>

namespace tarvik::units {

struct UnitsState {
    int16_t AktGroesse = 1;  // 1..34
};

}  // namespace tarvik::units
