// How the program reads and shows numbers: the leading-number value of a text, the
// blank-signed text of a 32-bit value, and the key filter of numeric fields.
// None of these looks at the process locale: "." is the decimal point everywhere.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvik::core {

// Reads the longest leading number of `text` after removing every blank, tab and line feed:
// optional sign, digits, optional "." and digits, optional exponent (E, e, D or d, optional
// sign, digits). A text without a leading number gives 0. A radix prefix (&H, &O) is no number.
// Magnitudes beyond the 64-bit range give +-infinity; magnitudes below it give 0.
double leadingNumberValue(std::string_view text);

// A number as a person writes it, for text from outside (an argument, a line of a file), where
// nothing may be guessed: blanks (space, tab) around it, an optional sign, digits with at most
// one decimal point or comma, an optional exponent (E or e, optional sign, digits). Anything
// else gives nothing: letters, a second number, digit grouping ("1.000,5", "1 000"), an empty
// text. The value is the leading-number value of the same number; magnitudes beyond the 64-bit
// range give +-infinity, magnitudes below it 0.
std::optional<double> strictNumberValue(std::string_view text);

// The shape of a number written out whole, as the strict reader and the session file take it:
// an optional sign, digits with at most one decimal separator ("." and, with `komma`, ","), at
// least one digit, then optionally an exponent. True when all of `text` has that shape.
bool istZahlForm(std::string_view text, bool komma, bool dExponent);
// The bytes of the exponent at text[i]: "E" or "e" (with `dExponent` also "D" or "d"), an
// optional sign and at least one digit; 0 where none stands there.
std::size_t exponentLaenge(std::string_view text, std::size_t i, bool dExponent);

// A whole number as a count or mode is written: an optional "-" and digits, nothing else,
// within the range of int. Nothing for anything else.
std::optional<int> ganzeZahl(std::string_view text);
// The number of a quantity or unit as a person writes it: one to four digits and nothing else
// (no sign, no blanks). -1 for anything else.
int nummerWert(std::string_view text);

// Rounds a 64-bit value to the nearest 32-bit float. Values beyond the 32-bit range become
// +-infinity (spelled out, so the conversion is defined behaviour everywhere).
float toSingle(double value);

// The decimal digits of a finite value's magnitude: digits[0] stands at 10^exponent, the others
// follow it down. Zero is the digit "0" (as many as asked for) at exponent 0.
struct Dezimalziffern {
    char digits[24] = {};
    int count = 0;
    int exponent = 0;
};
// With `stellen` < 0 the shortest digits that read back as the value, the nearest among them;
// otherwise exactly `stellen` (1 to 17) digits, correctly rounded with ties to even. The same
// digits as std::to_chars in scientific form (without and with precision stellen - 1), from
// to_chars where the C++ library has it for floating point (__cpp_lib_to_chars), otherwise
// from dezimalziffernOhneToChars.
Dezimalziffern dezimalziffern(double value, int stellen = -1);
// The same digits from the C library's correctly rounded printf and strtod, for toolchains
// without floating-point to_chars (Debian's emscripten); built everywhere, so it is tested
// against to_chars. Independent of the locale: texts go to strtod without a decimal point.
Dezimalziffern dezimalziffernOhneToChars(double value, int stellen = -1);

// A double's decimal text, as std::to_chars writes it with a precision: `fest` in fixed form with
// `nachkomma` (0 or more) places after the point ("0.125", "-3.00"), `allgemein` in general form
// with `stellen` (1 to 17) significant digits ("12.5", "1.5e-07", "1e+20"); "inf", "-inf", "nan",
// "-nan" for the rest. From to_chars where the library has it for floating point, otherwise from
// the ...OhneToChars forms, which are built everywhere so that a test holds them against to_chars.
std::string festText(double value, int nachkomma);
std::string festTextOhneToChars(double value, int nachkomma);
std::string allgemeinText(double value, int stellen);
std::string allgemeinTextOhneToChars(double value, int stellen);

// Reads a decimal number at `first` as std::from_chars does for a double: "-" or nothing, digits
// with at most one ".", at least one digit, then optionally "e" or "E", a sign and digits;
// correctly rounded. Only decimal digits: "inf", "nan" and "+" are invalid_argument. A magnitude
// that becomes infinity or a non-zero text that becomes 0 is result_out_of_range, leaving `value`
// as it was. The fallback, for libraries without floating-point from_chars, reads through strtod
// a text without a decimal point, so the locale cannot change it.
std::from_chars_result dezimalWert(const char* first, const char* last, double& value);
std::from_chars_result dezimalWertOhneFromChars(const char* first, const char* last, double& value);

// A value rounded to a number of significant decimal digits, half away from zero:
// value = (negative ? -1 : 1) * 0.d1 d2 ... dn * 10^(exponent + 1), i.e. d1 stands at 10^exponent.
// Trailing zero digits are dropped; zero has no digits. Only for finite values.
struct SignificantDigits {
    bool negative = false;
    int exponent = 0;
    int count = 0;
    char digits[12] = {};
};
// `places` is 1 to 11. Nearly every value is rounded with 128-bit integers; where those would
// overflow (very large and very small magnitudes), roundSignificantGanz does it.
SignificantDigits roundSignificant(float value, int places);
// The same from the float's complete decimal expansion (at most 112 digits); slower.
SignificantDigits roundSignificantGanz(float value, int places);
// Keeps the first `keep` decimal digits of `digits`, adding one in the last kept place when
// `aufrunden`; a carry out of the first digit leaves "1" and zeros and raises `exponent`.
void rundeZiffern(char* digits, int keep, bool aufrunden, int& exponent);
// An exact decimal, `ziffern` (digits only, leading zeros allowed) times 10^-nachkomma, rounded
// to `places` (at most 11) significant digits, half away from zero.
SignificantDigits roundSignificantDecimal(std::string_view ziffern, int nachkomma, int places);

// Text shown for a value that is not finite (after the sign position).
inline constexpr std::string_view UeberlaufText = "Überlauf";
inline constexpr std::string_view UndefiniertText = "undefiniert";

// The blank-signed text of a 32-bit value: at most 7 significant digits, "." as decimal point,
// a blank before values >= 0 and "-" before negative ones, no "0" before the point of values
// between -1 and 1 (" .25"), exponent form from 1E+7 up and below 1E-4 (" 1.234568E+07",
// " 9E-05"). Zero gives " 0"; infinity " Überlauf" or "-Überlauf"; NaN " undefiniert".
std::string blankSignedText(float value);
// The same text appended to `out`, for callers that write many numbers.
void appendBlankSignedText(std::string& out, float value);
// The blank-signed text of digits already rounded to at most 7 significant places, laid out
// as for a float ("-" only before a value other than 0).
void appendBlankSignedText(std::string& out, const SignificantDigits& d);

// Key filter of numeric fields. `code` is the character code of the typed key; returns true
// when the key is allowed (digits, E, e, ",", "-", ".", Enter, Backspace, Delete). A comma is
// allowed and turned into a point in `code`.
bool FuIsZahlZeichen(int16_t& code);

// What a numeric field holds after `typed` was typed into it key by key: each character goes
// through FuIsZahlZeichen (a "," becomes "."), rejected characters and the editing keys
// (Enter, Backspace, Delete) insert nothing, bytes outside printable ASCII are rejected keys.
std::string getippterText(std::string_view typed);
// The same into `out` (cleared first), for callers that read many values.
void getippterText(std::string_view typed, std::string& out);

// Whether the leading-number form finds a number at the start of `text` (after removing
// blanks, tabs and line feeds): at least one mantissa digit. A text without one reads as 0.
bool hatLeadingNumber(std::string_view text);

}  // namespace tarvik::core
