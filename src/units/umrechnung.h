// The conversion of one input value, given in one unit of a quantity, into every unit of that
// quantity, with the texts the result fields show.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/zahlstatus.h"
#include "units/groessen.h"

namespace tarvik::units {

// The pattern "###### E+000" of a 64-bit value: its significant digits, at most six, rounded
// half away from zero, written as a whole number without trailing zeros, then " E", the
// exponent's sign and three exponent digits, chosen so that mantissa x 10^exponent is the value
// ("-25 E-004" for -0.0025, "15 E+039" for 1.5E+40). Zero gives "0 E+000". The digits are
// those of the shortest text that reads back as the value, so a typed 0.1234565 rounds up.
// Infinity and NaN give the blank-signed texts " Überlauf", "-Überlauf", " undefiniert".
std::string exponentText(double y);

// Result text of a general quantity: the exponent pattern for y >= 1E+39 and for y <= 1E-37
// (so also for 0 and every negative value, the test is on the signed value), otherwise y
// rounded to 32 bits as blank-signed text. A finite y too large for 32 bits keeps the pattern.
std::string resultText(double y);

// Result text of a temperature: y rounded to 32 bits as blank-signed text, without the pattern
// test; a finite y too large for 32 bits falls back to the pattern.
std::string temperatureText(double y);

// The ratio rule for general quantities: x in unit s of q is x / factor(s) * factor(u) in
// unit u, evaluated in that order in 64 bits.
double convertValue(int q, int s, int u, double x);

// The result of one conversion. text[u] is the text of result field u for u = 1..count;
// an empty text is a field the conversion does not write (the source row of a temperature).
// status[u] is what that text shows, decided from the value it was written from.
struct Conversion {
    int16_t count = 0;
    bool verweigert = false;  // a temperature below absolute zero: every field refuses it
    std::array<std::string, MaxUnits + 1> text{};
    std::array<core::Zahlstatus, MaxUnits + 1> status{};
};

// Whether x in unit s lies below absolute zero: 0 K, 0 mK, -273.15 °C, -459.67 °F, 0 °R,
// -218.52 °Ré. Compared in unit s itself, so the zero point typed exactly passes; false for
// every quantity but temperature.
bool unterNullpunkt(int q, int s, double x);

// The refusal of such a value: `zitat` is the value as typed (shortened and escaped), followed
// by the unit's symbol and "liegt unter dem absoluten Nullpunkt".
std::string nullpunktMeldung(int s, std::string_view zitat);

// Converts `input` (read as its leading-number value, "." as decimal point) given in unit s
// of quantity q. General quantities go through the base unit: x / factor(s) * factor(u), for
// every unit including s. Temperatures use fixed formulas and leave field s unwritten; one
// below absolute zero shows "Unzulässige Eingabe" in every other field.
// q outside 1..34 or s outside 1..n_q gives no results (count 0); quantity 34 converts by its
// factors like any other, although the window never asks for it.
Conversion convert(int q, int s, std::string_view input);

// The same for a value already read; `out` is reused so that repeated conversions need no
// new memory.
void convertInto(int q, int s, double x, Conversion& out);

// The text of result field d alone, for x given in unit s of q: what convertInto writes into
// text[d]. For d = s a temperature shows x itself (rounded to 32 bits) where the window leaves
// the row unwritten; a temperature below absolute zero gives "Unzulässige Eingabe". Appends
// nothing for q, s or d out of range (and says Verweigert). Returns what the text shows.
core::Zahlstatus appendFieldText(std::string& out, int q, int s, int d, double x);
std::string fieldText(int q, int s, int d, double x);

// The 64-bit value behind that text: x in unit s of q converted into unit d, by the ratio rule
// or the temperature formulas (d == s gives x itself). NaN for q, s or d out of range.
double umgerechnet(int q, int s, int d, double x);
// The same for n values, von[i] into nach[i]; `nach` may be `von` (converted in place). Each
// result is bit for bit what umgerechnet gives.
void umrechnenFeld(int q, int s, int d, const double* von, double* nach, std::size_t n);

// A value typed into the window's input field: the key filter first ("," becomes ".", other
// characters are dropped), then the leading-number value. `istWert` is false when the
// filtered text holds no number; the window then converts 0.
struct Tippwert {
    double x = 0.0;
    bool istWert = false;
};
Tippwert leseTippwert(std::string_view typed);
// The same with a reused buffer for the filtered text.
Tippwert leseTippwert(std::string_view typed, std::string& puffer);

}  // namespace tarvik::units
