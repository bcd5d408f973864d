// Floating-point to_chars and from_chars on the C library's correctly rounded printf and strtod.
#include "web/gleitkomma.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The significant digits of a finite non-zero magnitude: d1 d2 ... stand at 10^exp, 10^(exp-1), ...
struct Ziffern {
    char d[24] = {};
    int n = 0;
    int exp = 0;
};

// Reads "d.ddde+XX" as printf's %e writes it.
Ziffern ausExponentText(const char* text) {
    Ziffern z;
    const char* p = text;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') z.d[z.n++] = *p;
    if (*p == 'e') z.exp = std::atoi(p + 1);
    return z;
}

std::string exponentText(const Ziffern& z) {
    std::string s(1, z.d[0]);
    if (z.n > 1) {
        s += '.';
        s.append(z.d + 1, static_cast<std::size_t>(z.n - 1));
    }
    char e[16];
    std::snprintf(e, sizeof e, "e%c%02d", z.exp < 0 ? '-' : '+', z.exp < 0 ? -z.exp : z.exp);
    return s + e;
}

std::string festText(const Ziffern& z) {
    std::string s;
    if (z.exp < 0) {
        s = "0.";
        s.append(static_cast<std::size_t>(-z.exp - 1), '0');
        s.append(z.d, static_cast<std::size_t>(z.n));
        return s;
    }
    for (int i = 0; i <= z.exp || i < z.n; ++i) {
        if (i == z.exp + 1) s += '.';
        s += i < z.n ? z.d[i] : '0';
    }
    return s;
}

template <class T>
bool liestZurueck(const std::string& text, T value) {
    // Float texts are read with strtof, because reading them as double and then narrowing can
    // round twice and give a different float.
    if constexpr (std::is_same_v<T, float>) return std::strtof(text.c_str(), nullptr) == value;
    else return std::strtod(text.c_str(), nullptr) == value;
}

// Adds `schritt` (+1 or -1) in the last digit; a carry or borrow moves the exponent.
Ziffern nachbar(Ziffern z, int schritt) {
    // Works on the digit characters in place, from the last digit leftwards, like pencil addition.
    int i = z.n - 1;
    if (schritt > 0) {
        while (i >= 0 && z.d[i] == '9') z.d[i--] = '0';
        if (i >= 0) ++z.d[i];
        else {
            z.d[0] = '1';
            ++z.exp;
        }
    } else {
        while (i >= 0 && z.d[i] == '0') z.d[i--] = '9';
        if (i >= 0) --z.d[i];
        if (z.d[0] == '0') {
            // 1000 - 1 = 999: one digit fewer in front, the last place keeps its weight.
            std::memmove(z.d, z.d + 1, static_cast<std::size_t>(z.n - 1));
            z.d[z.n - 1] = '9';
            --z.exp;
        }
    }
    return z;
}

// The fewest digits that read back as `v` (positive, finite); among those the nearest to it.
// The correctly rounded text of each length is the nearest; where it falls just outside the
// values that read back (only beside a power of two), its neighbour on the far side may not.
template <class T>
Ziffern kuerzeste(T v) {
    // These are the digit counts at which every float or double reads back exactly, so the loop
    // below tries only the shorter lengths.
    const int maxStellen = std::is_same_v<T, float> ? 9 : 17;
    char buf[64];
    for (int p = 1; p < maxStellen; ++p) {
        // %e with p-1 decimals gives exactly p significant digits, correctly rounded; for example,
        // p = 3 gives "1.23e+02".
        std::snprintf(buf, sizeof buf, "%.*e", p - 1, static_cast<double>(v));
        const Ziffern z = ausExponentText(buf);
        if (liestZurueck(buf, v)) return z;
        // The neighbour is tried on the side of `v`: if the rounded text reads back below `v`, the
        // next text up is tried, otherwise the next one down.
        const int schritt = std::strtod(buf, nullptr) < static_cast<double>(v) ? 1 : -1;
        const Ziffern n = nachbar(z, schritt);
        if (liestZurueck(exponentText(n), v)) return n;
    }
    // No shorter length worked, so the full-length rounding is used; at that length it always
    // reads back.
    std::snprintf(buf, sizeof buf, "%.*e", maxStellen - 1, static_cast<double>(v));
    return ausExponentText(buf);
}

std::to_chars_result ablegen(char* first, char* last, const std::string& text) {
    // If the buffer is too small, nothing is written and `last` is returned with value_too_large.
    if (static_cast<std::size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

// Infinity, NaN and zero, which need no digits; false for every other value.
template <class T>
bool sonderText(T value, std::chars_format fmt, std::string& out) {
    // NaN keeps its sign bit in the text, so a negative NaN comes out as "-nan".
    if (std::isnan(value)) out = std::signbit(value) ? "-nan" : "nan";
    else if (std::isinf(value)) out = value < 0 ? "-inf" : "inf";
    else if (value == 0) {
        out = std::signbit(value) ? "-" : "";
        // A zero takes the form of the requested style: "0e+00" for scientific, "0p+0" for hex,
        // and plain "0" for general or fixed.
        out += fmt == std::chars_format::scientific ? "0e+00" : fmt == std::chars_format::hex ? "0p+0" : "0";
    } else return false;
    return true;
}

template <class T>
std::string praezisionText(T value, std::chars_format fmt, int precision) {
    std::string s;
    // Only infinity and NaN are answered here; zero goes through printf so that the precision
    // still applies, for example "0.000" for fixed with precision 3.
    if (!std::isfinite(value) && sonderText(value, fmt, s)) return s;
    // A negative precision falls back to printf's default of 6.
    if (precision < 0) precision = 6;
    const char* format = fmt == std::chars_format::scientific ? "%.*e"
                         : fmt == std::chars_format::fixed    ? "%.*f"
                         : fmt == std::chars_format::hex      ? "%.*a"
                                                              : "%.*g";
    // The first call only measures the text. The buffer then gets one more byte for printf's
    // terminating NUL, which is cut off again afterwards.
    const int n = std::snprintf(nullptr, 0, format, precision, static_cast<double>(value));
    s.resize(static_cast<std::size_t>(n) + 1);
    std::snprintf(s.data(), s.size(), format, precision, static_cast<double>(value));
    s.resize(static_cast<std::size_t>(n));
    // to_chars writes hex without a "0x" prefix; printf puts it after any sign, so it is erased
    // wherever it is found.
    if (fmt == std::chars_format::hex) {
        const std::size_t x = s.find("0x");
        if (x != std::string::npos) s.erase(x, 2);
    }
    return s;
}

template <class T>
std::string kuerzesterText(T value, std::chars_format fmt, bool beliebig) {
    std::string s;
    if (sonderText(value, fmt, s)) return s;
    if (fmt == std::chars_format::hex) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%a", static_cast<double>(value));
        s = buf;
        const std::size_t x = s.find("0x");
        return s.erase(x, 2);
    }
    // The digits come from the magnitude; the sign is added back at the very end.
    const Ziffern z = kuerzeste(std::fabs(value));
    const std::string wissenschaftlich = exponentText(z);
    // Whole numbers beyond the mantissa's exact range are written with all their digits, as
    // the value is exactly, not with the shortest digits padded with zeros.
    const T exakt = std::is_same_v<T, float> ? T(16777216.0) : T(9007199254740992.0);
    std::string fest = festText(z);
    // For example, the double 1e23 has the shortest digits "1", but its exact value is
    // 99999999999999991611392, and that is what fixed style prints.
    if (std::fabs(value) >= exakt) fest = praezisionText(std::fabs(value), std::chars_format::fixed, 0);
    std::string text;
    // With no format given, the shorter text wins and a tie goes to fixed: 100 gives "100" rather
    // than "1e+02", and 1e-7 gives "1e-07".
    if (beliebig) text = fest.size() <= wissenschaftlich.size() ? fest : wissenschaftlich;
    else if (fmt == std::chars_format::scientific) text = wissenschaftlich;
    else if (fmt == std::chars_format::fixed) text = fest;
    else text = (z.exp < -4 || z.exp >= 6) ? wissenschaftlich : fest;  // %g's choice of style (precision 6), shortest digits
    return (value < 0 ? "-" : "") + text;
}

bool gleich(const char* p, const char* last, const char* wort) {
    for (; *wort; ++p, ++wort)
        if (p >= last || (*p | 0x20) != *wort) return false;
    return true;
}

bool ziffer(char c, bool hex) {
    // Hex digits a to f are accepted in either case, and only when `hex` is set.
    return (c >= '0' && c <= '9') || (hex && ((c | 0x20) >= 'a' && (c | 0x20) <= 'f'));
}

template <class T>
std::from_chars_result lies(const char* first, const char* last, T& value, std::chars_format fmt) {
    const char* p = first;
    const bool minus = p < last && *p == '-';
    if (minus) ++p;
    // "infinity" and "nan" are recognised before any digit parsing; their sign is handled by
    // `minus`, which was already skipped.
    if (gleich(p, last, "inf") || gleich(p, last, "nan")) {
        const bool inf = (*p | 0x20) == 'i';
        p += 3;
        if (inf && gleich(p, last, "inity")) p += 5;
        if (!inf && p < last && *p == '(') {
            const char* q = p + 1;
            while (q < last && (ziffer(*q, true) || ((*q | 0x20) >= 'a' && (*q | 0x20) <= 'z') || *q == '_')) ++q;
            if (q < last && *q == ')') p = q + 1;
        }
        const T v = inf ? std::numeric_limits<T>::infinity() : std::numeric_limits<T>::quiet_NaN();
        value = minus ? -v : v;
        return {p, std::errc()};
    }
    const bool hex = fmt == std::chars_format::hex;
    bool nichtNull = false;
    int stellen = 0;
    while (p < last && ziffer(*p, hex)) nichtNull |= *p++ != '0', ++stellen;
    if (p < last && *p == '.') {
        const char* q = p + 1;
        while (q < last && ziffer(*q, hex)) nichtNull |= *q++ != '0', ++stellen;
        // A lone "." with no digits on either side leaves `stellen` at 0 and is rejected. "5."
        // takes the dot, and ".5" is accepted.
        if (stellen > 0) p = q;
    }
    if (stellen == 0) return {first, std::errc::invalid_argument};
    const char marke = hex ? 'p' : 'e';
    bool mitExponent = false;
    // The exponent is taken only when at least one digit follows the marker; "1e" or "1e+" stops
    // before the 'e', and the parse succeeds as just "1".
    if (fmt != std::chars_format::fixed && p < last && (*p | 0x20) == marke) {
        const char* q = p + 1;
        if (q < last && (*q == '+' || *q == '-')) ++q;
        if (q < last && *q >= '0' && *q <= '9') {
            while (q < last && *q >= '0' && *q <= '9') ++q;
            p = q;
            mitExponent = true;
        }
    }
    // Scientific format requires an exponent, whereas general format makes it optional.
    if (fmt == std::chars_format::scientific && !mitExponent) return {first, std::errc::invalid_argument};

    std::string text(first, p);
    // strtod reads hex only with a "0x" prefix, so one is inserted after any minus sign.
    if (hex) text.insert(minus ? 1 : 0, "0x");
    errno = 0;
    T v;
    if constexpr (std::is_same_v<T, float>) v = std::strtof(text.c_str(), nullptr);
    else v = std::strtod(text.c_str(), nullptr);
    // Overflow gives infinity, and a non-zero mantissa that rounds to zero counts as underflow; in
    // both cases `value` is left unchanged.
    if (std::isinf(v) || (v == 0 && nichtNull)) return {p, std::errc::result_out_of_range};
    value = v;
    return {p, std::errc()};
}

}  // namespace

namespace std {

to_chars_result to_chars(char* first, char* last, double value) {
    // This overload has no format argument: it uses the shortest digits and picks the shorter of
    // fixed and scientific.
    return ablegen(first, last, kuerzesterText(value, chars_format::general, true));
}
to_chars_result to_chars(char* first, char* last, float value) {
    return ablegen(first, last, kuerzesterText(value, chars_format::general, true));
}
to_chars_result to_chars(char* first, char* last, double value, chars_format fmt) {
    // Shortest digits in the requested style; general format switches to scientific when the
    // exponent is below -4 or at least 6.
    return ablegen(first, last, kuerzesterText(value, fmt, false));
}
to_chars_result to_chars(char* first, char* last, float value, chars_format fmt) {
    return ablegen(first, last, kuerzesterText(value, fmt, false));
}
to_chars_result to_chars(char* first, char* last, double value, chars_format fmt, int precision) {
    // Correctly rounded at the given precision, as printf does it, rather than the shortest text.
    return ablegen(first, last, praezisionText(value, fmt, precision));
}
to_chars_result to_chars(char* first, char* last, float value, chars_format fmt, int precision) {
    return ablegen(first, last, praezisionText(value, fmt, precision));
}

from_chars_result from_chars(const char* first, const char* last, double& value, chars_format fmt) {
    // Parsing stops at the first character that does not fit the number, and `ptr` points there;
    // no leading whitespace or '+' is accepted.
    return lies(first, last, value, fmt);
}
from_chars_result from_chars(const char* first, const char* last, float& value, chars_format fmt) {
    return lies(first, last, value, fmt);
}

}  // namespace std
