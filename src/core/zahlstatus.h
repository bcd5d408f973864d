// What a number result is, known from its value before its text is written: front ends read
// this (the command line's exit status), never the words the text shows.
#pragma once

#include <cmath>
#include <cstdint>

namespace tarvik::core {

enum class Zahlstatus : std::uint8_t {
    Endlich,      // a finite number
    Ueberlauf,    // infinite: the text shows "Überlauf"
    Undefiniert,  // NaN: the text shows "undefiniert"
    Verweigert,   // the input was refused: the text shows "Unzulässige Eingabe"
};

// The status of a 32-bit value as its blank-signed text shows it.
inline Zahlstatus zahlstatus(float v) {
    if (std::isnan(v)) return Zahlstatus::Undefiniert;
    return std::isinf(v) ? Zahlstatus::Ueberlauf : Zahlstatus::Endlich;
}

// Infinite or NaN: a result that is no finite number.
inline bool keineZahl(Zahlstatus s) { return s == Zahlstatus::Ueberlauf || s == Zahlstatus::Undefiniert; }

}  // namespace tarvik::core
