// The oracle for core::roundSignificant: the same rounding reached through the correctly rounded
// decimal digits (ties to even) and a check for an exact tie, slow and independent of the
// integer and whole-expansion routes it is held against.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/zahltext.h"

namespace tarvik::testing {

// What strtod reads from the digits as a whole number times a power of ten (no decimal point,
// so any locale reads it alike).
inline double gelesenerWert(const core::Dezimalziffern& z) {
    const std::string text = std::string(z.digits, static_cast<std::size_t>(z.count)) + 'e' +
                             std::to_string(z.exponent - (z.count - 1));
    return std::strtod(text.c_str(), nullptr);
}

// Sure up to 9 places; beyond, a 12-digit decimal may read back as a float it is not.
inline core::SignificantDigits roundSignificantReference(float value, int places) {
    core::SignificantDigits r;
    r.negative = std::signbit(value);
    if (value == 0.0f) return r;
    const double v = std::fabs(static_cast<double>(value));
    // A tie needs the exact value to end in 5 one place further, which the longer digits then
    // show exactly. Exact for floats: a short decimal that is not the value lies further from it
    // than a double's ulp.
    const core::Dezimalziffern kurz = core::dezimalziffern(v, places);
    const core::Dezimalziffern lang = core::dezimalziffern(v, places + 1);
    const bool tie = lang.digits[lang.count - 1] == '5' && gelesenerWert(lang) == v;
    if (tie) {
        // Half away from zero: drop the 5 and round the rest up.
        r.exponent = lang.exponent;
        r.count = lang.count - 1;
        std::memcpy(r.digits, lang.digits, static_cast<std::size_t>(r.count));
        core::rundeZiffern(r.digits, r.count, true, r.exponent);
    } else {
        r.exponent = kurz.exponent;
        r.count = kurz.count;
        std::memcpy(r.digits, kurz.digits, static_cast<std::size_t>(r.count));
    }
    while (r.count > 0 && r.digits[r.count - 1] == '0') --r.count;
    return r;
}

// The same from printf's complete expansion (a float has at most 112 significant digits, the C
// library writes them exactly), rounded half away from zero; sure for every place count.
inline core::SignificantDigits roundSignificantAusPrintf(float value, int places) {
    char text[200];
    const int n = std::snprintf(text, sizeof text, "%.130e", std::fabs(static_cast<double>(value)));
    std::string ziffern;
    int i = 0;
    for (; i < n && text[i] != 'e'; ++i)
        if (text[i] >= '0' && text[i] <= '9') ziffern += text[i];
    const int exponent = std::atoi(text + i + 1);
    core::SignificantDigits r = core::roundSignificantDecimal(ziffern, static_cast<int>(ziffern.size()) - 1 - exponent, places);
    r.negative = std::signbit(value);
    return r;
}

}  // namespace tarvik::testing
