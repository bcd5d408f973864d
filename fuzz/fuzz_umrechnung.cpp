// Fuzzes the unit conversion: any input text, quantity and source unit gives a text for
// every unit and never ends the program; the exponent pattern takes any 64-bit value.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "units/groessen.h"
#include "units/umrechnung.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int q = 1 + data[0] % 33;
    const int n = tarvik::units::unitCount(q);
    const int s = 1 + data[1] % n;
    const std::string_view input(reinterpret_cast<const char*>(data + 2), size - 2);
    tarvik::units::convert(q, s, input);
    if (size >= 10) {
        double y;
        std::memcpy(&y, data + 2, sizeof y);
        if (tarvik::units::exponentText(y).empty() || tarvik::units::resultText(y).empty()) std::abort();
    }
    return 0;
}
