// Conversion rules: the ratio rule for general quantities, fixed formulas for temperatures,
// and the two result texts. Number texts come from core/zahltext, never from the locale.
#include "units/umrechnung.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/molmasse.h"
#include "core/zahltext.h"

namespace tarvik::units {

namespace {

constexpr int MantissaDigits = 6;

core::Zahlstatus appendExponentText(std::string& out, double y) {
    if (!std::isfinite(y)) {
        const float f = core::toSingle(y);
        core::appendBlankSignedText(out, f);
        return core::zahlstatus(f);
    }
    if (y == 0.0) {
        out += "0 E+000";
        return core::Zahlstatus::Endlich;
    }
    // The shortest text that reads back as y holds the digits a user typed or would expect;
    // rounding those half away from zero keeps a typed tie such as 1.2345675 a tie.
    core::Dezimalziffern z = core::dezimalziffern(y);
    char* digits = z.digits;
    int count = z.count;
    int exponent = z.exponent;  // the first digit stands at 10^exponent
    if (count > MantissaDigits) {
        count = MantissaDigits;
        core::rundeZiffern(digits, count, digits[MantissaDigits] >= '5', exponent);
    }
    while (count > 1 && digits[count - 1] == '0') --count;

    if (y < 0) out += '-';
    out.append(digits, static_cast<std::size_t>(count));
    int e = exponent - (count - 1);  // the mantissa is a whole number
    out += " E";
    out += e < 0 ? '-' : '+';
    if (e < 0) e = -e;
    if (e < 100) out += '0';
    if (e < 10) out += '0';
    char ebuf[8];
    const auto er = std::to_chars(ebuf, ebuf + sizeof ebuf, e);
    out.append(ebuf, er.ptr);
    return core::Zahlstatus::Endlich;
}

// A finite value beyond the 32-bit range cannot be rounded to 32 bits; it keeps the
// exponent pattern instead of turning into an overflow text.
core::Zahlstatus appendSingleText(std::string& out, double y) {
    const float f = core::toSingle(y);
    if (std::isinf(f) && std::isfinite(y)) return appendExponentText(out, y);
    core::appendBlankSignedText(out, f);
    return core::zahlstatus(f);
}

core::Zahlstatus appendResultText(std::string& out, double y) {
    if (y >= 1E+39 || y <= 1E-37) return appendExponentText(out, y);
    return appendSingleText(out, y);
}

// The six formula rows, each cell evaluated left to right exactly as written, with the exact
// relations of the scales: 1 K = 9/5 °F = 9/5 °R = 4/5 °Ré in steps, 0 °C = 273.15 K = 32 °F,
// 0 K = 0 °R = -459.67 °F. A °F or °R value is multiplied by 5 before it is divided by 9, so
// that 212 °F gives 100 °C and 32 °F gives 273.15 K as printed. t[s] stays 0: the source row
// is not written.
std::array<double, 7> temperatureValues(int s, double x) {
    std::array<double, 7> t{};
    switch (s) {
        case 1:  // K
            t[2] = x * 1000;
            t[3] = x - 273.15;
            t[4] = 1.8 * x - 459.67;
            t[5] = 1.8 * x;
            t[6] = (x - 273.15) * 4 / 5;
            break;
        case 2:  // mK
            t[1] = x / 1000;
            t[3] = x / 1000 - 273.15;
            t[4] = 1.8 * x / 1000 - 459.67;
            t[5] = 1.8 * x / 1000;
            t[6] = (x / 1000 - 273.15) * 4 / 5;
            break;
        case 3:  // °C
            t[1] = x + 273.15;
            t[2] = (x + 273.15) * 1000;
            t[4] = x * 1.8 + 32;
            t[5] = x * 1.8 + 491.67;
            t[6] = x * 4 / 5;
            break;
        case 4:  // °F
            t[1] = (x + 459.67) * 5 / 9;
            t[2] = (x + 459.67) * 5 / 9 * 1000;
            t[3] = (x - 32) * 5 / 9;
            t[5] = x + 459.67;
            t[6] = (x - 32) * 4 / 9;
            break;
        case 5:  // °R
            t[1] = x * 5 / 9;
            t[2] = x * 5 / 9 * 1000;
            t[3] = (x - 491.67) * 5 / 9;
            t[4] = x - 459.67;
            t[6] = (x - 491.67) * 4 / 9;
            break;
        case 6:  // °Ré
            t[1] = x * 5 / 4 + 273.15;
            t[2] = (x * 5 / 4 + 273.15) * 1000;
            t[3] = x * 5 / 4;
            t[4] = x * 5 / 4 * 1.8 + 32;
            t[5] = x * 5 / 4 * 1.8 + 491.67;
            break;
        default:
            break;
    }
    // An input at its zero point can miss 0 by a rounding step (-218.52 °Ré gives -5.7E-14 K);
    // an absolute scale never shows less than its zero.
    for (const std::size_t u : {1, 2, 5})
        if (t[u] < 0.0) t[u] = 0.0;
    return t;
}

// Absolute zero in each temperature unit, written as the formulas above give it, and the
// units' symbols for messages.
constexpr std::array<double, 7> Nullpunkt{0.0, 0.0, 0.0, -273.15, -459.67, 0.0, -218.52};
constexpr std::array<std::string_view, 7> TemperaturSymbol{"", "K", "mK", "°C", "°F", "°R", "°Ré"};

void convertTemperature(int s, double x, Conversion& out) {
    if (s < 1 || s > 6) return;
    out.verweigert = unterNullpunkt(TemperatureQuantity, s, x);
    const std::array<double, 7> t = temperatureValues(s, x);
    for (int u = 1; u <= out.count; ++u) {
        if (u == s) continue;
        const auto k = static_cast<std::size_t>(u);
        if (out.verweigert) {
            out.text[k] += core::UnzulaessigeEingabe;
            out.status[k] = core::Zahlstatus::Verweigert;
        } else {
            out.status[k] = appendSingleText(out.text[k], t[k]);
        }
    }
}

}  // namespace

std::string exponentText(double y) {
    std::string s;
    appendExponentText(s, y);
    return s;
}

std::string resultText(double y) {
    std::string s;
    appendResultText(s, y);
    return s;
}

std::string temperatureText(double y) {
    std::string s;
    appendSingleText(s, y);
    return s;
}

double convertValue(int q, int s, int u, double x) { return x / EinheitFaktor(q, s) * EinheitFaktor(q, u); }

bool unterNullpunkt(int q, int s, double x) {
    if (q != TemperatureQuantity || s < 1 || s > 6) return false;
    // Also true for NaN: no temperature at all.
    return !(x >= Nullpunkt[static_cast<std::size_t>(s)]);
}

std::string nullpunktMeldung(int s, std::string_view zitat) {
    std::string m = "\"" + std::string(zitat) + "\"";
    if (s >= 1 && s <= 6) m += " " + std::string(TemperaturSymbol[static_cast<std::size_t>(s)]);
    return m + " liegt unter dem absoluten Nullpunkt (0 K = -273.15 °C = -459.67 °F).";
}

void convertInto(int q, int s, double x, Conversion& out) {
    for (std::string& t : out.text) t.clear();
    out.status.fill(core::Zahlstatus::Endlich);
    out.count = 0;
    out.verweigert = false;
    if (q < 1 || q > QuantityCount) return;
    const int16_t n = unitCount(q);
    if (s < 1 || s > n) return;
    out.count = n;
    if (q == TemperatureQuantity) {
        convertTemperature(s, x, out);
        return;
    }
    const double base = x / EinheitFaktor(q, s);
    for (int u = 1; u <= n; ++u) {
        const auto k = static_cast<std::size_t>(u);
        out.status[k] = appendResultText(out.text[k], base * EinheitFaktor(q, u));
    }
}

core::Zahlstatus appendFieldText(std::string& out, int q, int s, int d, double x) {
    if (q < 1 || q > QuantityCount) return core::Zahlstatus::Verweigert;
    const int16_t n = unitCount(q);
    if (s < 1 || s > n || d < 1 || d > n) return core::Zahlstatus::Verweigert;
    if (q == TemperatureQuantity) {
        if (unterNullpunkt(q, s, x)) {
            out += core::UnzulaessigeEingabe;
            return core::Zahlstatus::Verweigert;
        }
        // The window leaves the source row unwritten; the value itself, as a temperature shows it.
        return appendSingleText(out, d == s ? x : temperatureValues(s, x)[static_cast<std::size_t>(d)]);
    }
    return appendResultText(out, convertValue(q, s, d, x));
}

namespace {

bool imBereich(int q, int s, int d) {
    if (q < 1 || q > QuantityCount) return false;
    const int16_t n = unitCount(q);
    return s >= 1 && s <= n && d >= 1 && d <= n;
}

}  // namespace

double umgerechnet(int q, int s, int d, double x) {
    if (!imBereich(q, s, d)) return std::numeric_limits<double>::quiet_NaN();
    if (q != TemperatureQuantity) return convertValue(q, s, d, x);
    return d == s ? x : temperatureValues(s, x)[static_cast<std::size_t>(d)];
}

void umrechnenFeld(int q, int s, int d, const double* von, double* nach, std::size_t n) {
    if (!imBereich(q, s, d) || q == TemperatureQuantity) {
        for (std::size_t i = 0; i < n; ++i) nach[i] = umgerechnet(q, s, d, von[i]);
        return;
    }
    // The factors once, the order of the operations as in convertValue, so that every result
    // equals the single conversion to the bit.
    const double fs = EinheitFaktor(q, s);
    const double fd = EinheitFaktor(q, d);
    for (std::size_t i = 0; i < n; ++i) nach[i] = von[i] / fs * fd;
}

std::string fieldText(int q, int s, int d, double x) {
    std::string out;
    appendFieldText(out, q, s, d, x);
    return out;
}

Tippwert leseTippwert(std::string_view typed) {
    std::string text;
    return leseTippwert(typed, text);
}

Tippwert leseTippwert(std::string_view typed, std::string& puffer) {
    core::getippterText(typed, puffer);
    return {core::leadingNumberValue(puffer), core::hatLeadingNumber(puffer)};
}

Conversion convert(int q, int s, std::string_view input) {
    Conversion out;
    convertInto(q, s, core::leadingNumberValue(input), out);
    return out;
}

}  // namespace tarvik::units
