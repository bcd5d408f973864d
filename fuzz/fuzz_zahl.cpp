// Fuzzes the number texts: the leading-number value and the strict number of any text, and the
// blank-signed text of any 32-bit pattern, which must read back to within its seventh digit.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "core/zahltext.h"
#include "rundungsorakel.h"

using namespace tarvik::core;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double v = leadingNumberValue(text);
    // A strict number is the leading number of its own text, with its comma as a point.
    if (const std::optional<double> s = strictNumberValue(text)) {
        std::string t = text;
        for (char& c : t)
            if (c == ',') c = '.';
        const double l = leadingNumberValue(t);
        if (!(l == *s) && !(std::isnan(l) && std::isnan(*s))) std::abort();
    }
    const float f = toSingle(v);
    blankSignedText(f);
    if (size >= 4) {
        float g;
        std::memcpy(&g, data, sizeof g);
        const std::string shown = blankSignedText(g);
        if (shown.empty() || (shown[0] != ' ' && shown[0] != '-')) std::abort();
        if (std::isfinite(g) && g != 0.0f) {
            const double back = leadingNumberValue(shown);
            const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(static_cast<double>(g)))) - 6);
            if (std::fabs(back - g) > unit * 0.5000001 + std::fabs(g) * 1e-15) std::abort();
            for (int places = 1; places <= 9; ++places) {
                const SignificantDigits a = roundSignificant(g, places);
                const SignificantDigits b = tarvik::testing::roundSignificantReference(g, places);
                if (a.exponent != b.exponent || a.count != b.count || std::memcmp(a.digits, b.digits, a.count) != 0)
                    std::abort();
            }
        }
    }
    return 0;
}
