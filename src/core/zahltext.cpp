// Number texts without locale: from_chars/to_chars only, never printf or streams (except the
// number writer's fallback for libraries without floating-point to_chars, which keeps the
// locale's decimal point away from what it reads).
#include "core/zahltext.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace tarvik::core {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Parses the leading number from a text that holds no skipped characters.
double parseLeadingNumber(const char* p, const char* end) {
    std::string buf;  // normalised for from_chars: [-]digits[.digits][e[-]digits]
    const char* q = p;
    bool negative = false;
    if (q < end && (*q == '+' || *q == '-')) {
        negative = *q == '-';
        ++q;
    }
    if (negative) buf += '-';
    int mantissaDigits = 0;
    long long magnitude = 0;  // decimal position of the first non-zero digit, to tell overflow from underflow
    bool seenNonZero = false;
    int intDigits = 0;
    while (q < end && isDigit(*q)) {
        if (*q != '0') seenNonZero = true;
        if (seenNonZero) ++intDigits;
        buf += *q++;
        ++mantissaDigits;
    }
    long long leadingFractionZeros = 0;
    if (q < end && *q == '.') {
        const char* afterPoint = q + 1;
        const char* r = afterPoint;
        while (r < end && isDigit(*r)) ++r;
        if (r > afterPoint || mantissaDigits > 0) {
            buf += '.';
            for (const char* s = afterPoint; s < r; ++s) {
                if (!seenNonZero) {
                    if (*s == '0') ++leadingFractionZeros;
                    else seenNonZero = true;
                }
                buf += *s;
            }
            mantissaDigits += static_cast<int>(r - afterPoint);
            q = r;
        }
    }
    if (mantissaDigits == 0) return 0.0;
    long long exponent = 0;
    if (q < end && (*q == 'E' || *q == 'e' || *q == 'D' || *q == 'd')) {
        const char* r = q + 1;
        bool expNegative = false;
        if (r < end && (*r == '+' || *r == '-')) {
            expNegative = *r == '-';
            ++r;
        }
        if (r < end && isDigit(*r)) {
            buf += 'e';
            if (expNegative) buf += '-';
            while (r < end && isDigit(*r)) {
                if (exponent < 1000000) exponent = exponent * 10 + (*r - '0');
                buf += *r++;
            }
            if (expNegative) exponent = -exponent;
        }
    }
    if (!seenNonZero) return negative ? -0.0 : 0.0;

    double value = 0.0;
    const auto [ptr, ec] = dezimalWert(buf.data(), buf.data() + buf.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        magnitude = (intDigits > 0 ? intDigits : -leadingFractionZeros) + exponent;
        const double limit = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -limit : limit;
    }
    return value;
}

}  // namespace

double leadingNumberValue(std::string_view text) {
    // Fast path: no skipped characters anywhere, which is nearly every text.
    bool clean = true;
    for (char c : text) {
        if (isSkipped(c)) {
            clean = false;
            break;
        }
    }
    if (clean) return parseLeadingNumber(text.data(), text.data() + text.size());
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (!isSkipped(c)) compact += c;
    return parseLeadingNumber(compact.data(), compact.data() + compact.size());
}

std::size_t exponentLaenge(std::string_view text, std::size_t i, bool dExponent) {
    if (i >= text.size()) return 0;
    const char e = text[i];
    if (!(e == 'E' || e == 'e' || (dExponent && (e == 'D' || e == 'd')))) return 0;
    std::size_t k = i + 1;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
    const std::size_t ziffern = k;
    while (k < text.size() && isDigit(text[k])) ++k;
    return k == ziffern ? 0 : k - i;
}

bool istZahlForm(std::string_view t, bool komma, bool dExponent) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t ziffern = 0;
    for (bool trenner = false; i < t.size(); ++i) {
        if (isDigit(t[i])) ++ziffern;
        else if (!trenner && (t[i] == '.' || (komma && t[i] == ','))) trenner = true;
        else break;
    }
    if (ziffern == 0) return false;
    if (i < t.size()) {
        const std::size_t e = exponentLaenge(t, i, dExponent);
        if (e == 0) return false;
        i += e;
    }
    return i == t.size();
}

std::optional<int> ganzeZahl(std::string_view text) {
    int wert = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return wert;
}

int nummerWert(std::string_view text) {
    if (text.empty() || text.size() > 4 || !isDigit(text[0])) return -1;
    return ganzeZahl(text).value_or(-1);
}

std::optional<double> strictNumberValue(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t a = 0;
    std::size_t e = text.size();
    while (a < e && blank(text[a])) ++a;
    while (e > a && blank(text[e - 1])) --e;
    const std::string_view t = text.substr(a, e - a);
    if (!istZahlForm(t, true, false)) return std::nullopt;
    // The shape is that of the leading-number form, so that reader gives the value.
    const std::size_t komma = t.find(',');
    if (komma == std::string_view::npos) return parseLeadingNumber(t.data(), t.data() + t.size());
    std::string mitPunkt(t);
    mitPunkt[komma] = '.';
    return parseLeadingNumber(mitPunkt.data(), mitPunkt.data() + mitPunkt.size());
}

float toSingle(double value) {
    // Half an ulp above the largest float: from here on, round-to-nearest gives infinity.
    constexpr double overflow = 0x1.ffffffp127;
    if (value >= overflow) return std::numeric_limits<float>::infinity();
    if (value <= -overflow) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

void rundeZiffern(char* digits, int keep, bool aufrunden, int& exponent) {
    if (!aufrunden) return;
    int i = keep - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) {
        ++digits[i];
        return;
    }
    digits[0] = '1';
    ++exponent;
}

SignificantDigits roundSignificantDecimal(std::string_view ziffern, int nachkomma, int places) {
    SignificantDigits r;
    std::size_t erste = 0;
    while (erste < ziffern.size() && ziffern[erste] == '0') ++erste;
    if (erste == ziffern.size()) return r;
    const std::string_view z = ziffern.substr(erste);
    r.exponent = static_cast<int>(z.size()) - 1 - nachkomma;
    r.count = static_cast<int>(z.size()) < places ? static_cast<int>(z.size()) : places;
    std::memcpy(r.digits, z.data(), static_cast<std::size_t>(r.count));
    rundeZiffern(r.digits, r.count, static_cast<int>(z.size()) > places && z[static_cast<std::size_t>(places)] >= '5', r.exponent);
    while (r.count > 0 && r.digits[r.count - 1] == '0') --r.count;
    return r;
}

namespace {

// Digits and exponent of a scientific text "d.ddde+XX" (to_chars's, or printf's %e with any
// decimal point): the digits before the "e", then the exponent.
Dezimalziffern ausExponentText(const char* text, const char* ende) {
    Dezimalziffern z;
    const char* p = text;
    for (; p < ende && *p != 'e'; ++p)
        if (isDigit(*p)) z.digits[z.count++] = *p;
    if (p < ende) {
        ++p;
        if (p < ende && *p == '+') ++p;
        std::from_chars(p, ende, z.exponent);
    }
    return z;
}

// What strtod reads from the digits as a whole number times a power of ten: no decimal point,
// so the locale cannot change it.
double gelesen(const Dezimalziffern& z) {
    char text[48];
    std::memcpy(text, z.digits, static_cast<std::size_t>(z.count));
    char* p = text + z.count;
    *p++ = 'e';
    p = std::to_chars(p, text + sizeof text - 1, z.exponent - (z.count - 1)).ptr;
    *p = '\0';
    return std::strtod(text, nullptr);
}

// printf's correctly rounded digits of v (positive) to `stellen` places.
Dezimalziffern gerundet(double v, int stellen) {
    char text[48];
    const int n = std::snprintf(text, sizeof text, "%.*e", stellen - 1, v);
    return ausExponentText(text, text + n);
}

// One unit more (`schritt` 1) or less (-1) in the last digit; a carry or borrow moves the exponent.
Dezimalziffern nachbar(Dezimalziffern z, int schritt) {
    int i = z.count - 1;
    if (schritt > 0) {
        while (i >= 0 && z.digits[i] == '9') z.digits[i--] = '0';
        if (i >= 0) ++z.digits[i];
        else {
            z.digits[0] = '1';
            ++z.exponent;
        }
    } else {
        while (i >= 0 && z.digits[i] == '0') z.digits[i--] = '9';
        if (i >= 0) --z.digits[i];
        if (z.digits[0] == '0') {
            // 1000 - 1 = 999: one digit fewer in front, the last place keeps its weight.
            std::memmove(z.digits, z.digits + 1, static_cast<std::size_t>(z.count - 1));
            z.digits[z.count - 1] = '9';
            --z.exponent;
        }
    }
    return z;
}

}  // namespace

Dezimalziffern dezimalziffernOhneToChars(double value, int stellen) {
    const double v = std::fabs(value);
    if (stellen > 0 || v == 0.0) return gerundet(v, stellen > 0 ? stellen : 1);
    // The correctly rounded digits of each length are the nearest; where they fall just outside
    // the values that read back (only beside a power of two), the neighbour on the far side may not.
    for (int p = 1; p < 17; ++p) {
        const Dezimalziffern z = gerundet(v, p);
        const double zurueck = gelesen(z);
        if (zurueck == v) return z;
        const Dezimalziffern n = nachbar(z, zurueck < v ? 1 : -1);
        if (gelesen(n) == v) return n;
    }
    return gerundet(v, 17);
}

Dezimalziffern dezimalziffern(double value, int stellen) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    char text[48];
    const double v = std::fabs(value);
    const auto r = stellen > 0
                       ? std::to_chars(text, text + sizeof text, v, std::chars_format::scientific, stellen - 1)
                       : std::to_chars(text, text + sizeof text, v, std::chars_format::scientific);
    return ausExponentText(text, r.ptr);
#else
    return dezimalziffernOhneToChars(value, stellen);
#endif
}

namespace {

// printf's text with the locale's decimal point (which may be several bytes) turned into ".":
// digits before it, `nachkomma` digits after it, and what follows those (an exponent).
std::string mitPunkt(const std::string& text, std::size_t nachkomma) {
    std::size_t i = text[0] == '-' ? 1 : 0;
    while (i < text.size() && isDigit(text[i])) ++i;
    if (nachkomma == 0 || i == text.size()) return text;
    std::size_t j = i;
    while (j < text.size() && !isDigit(text[j])) ++j;
    return text.substr(0, i) + '.' + text.substr(j);
}

// The texts of values without digits, as to_chars writes them; false for every finite value.
bool sonderText(double value, std::string& out) {
    if (std::isnan(value)) out = std::signbit(value) ? "-nan" : "nan";
    else if (std::isinf(value)) out = value < 0 ? "-inf" : "inf";
    else return false;
    return true;
}

}  // namespace

std::string festTextOhneToChars(double value, int nachkomma) {
    std::string s;
    if (sonderText(value, s)) return s;
    if (nachkomma < 0) nachkomma = 0;
    const int n = std::snprintf(nullptr, 0, "%.*f", nachkomma, value);
    s.resize(static_cast<std::size_t>(n) + 1);
    std::snprintf(s.data(), s.size(), "%.*f", nachkomma, value);
    s.resize(static_cast<std::size_t>(n));
    return mitPunkt(s, static_cast<std::size_t>(nachkomma));
}

std::string festText(double value, int nachkomma) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    if (nachkomma < 0) nachkomma = 0;
    std::string s(static_cast<std::size_t>(nachkomma) + 330, '\0');  // 309 digits before the point at most
    const auto r = std::to_chars(s.data(), s.data() + s.size(), value, std::chars_format::fixed, nachkomma);
    s.resize(static_cast<std::size_t>(r.ptr - s.data()));
    return s;
#else
    return festTextOhneToChars(value, nachkomma);
#endif
}

std::string allgemeinTextOhneToChars(double value, int stellen) {
    std::string s;
    if (sonderText(value, s)) return s;
    if (stellen < 1) stellen = 1;
    if (stellen > 17) stellen = 17;
    Dezimalziffern z = dezimalziffernOhneToChars(value, stellen);
    while (z.count > 1 && z.digits[z.count - 1] == '0') --z.count;
    if (std::signbit(value)) s += '-';
    const int x = z.exponent;
    if (x < -4 || x >= stellen) {
        s += z.digits[0];
        if (z.count > 1) s.append(1, '.').append(z.digits + 1, static_cast<std::size_t>(z.count - 1));
        s += x < 0 ? "e-" : "e+";
        const int e = x < 0 ? -x : x;
        if (e < 10) s += '0';
        return s + std::to_string(e);
    }
    if (x < 0) return s.append("0.").append(static_cast<std::size_t>(-x - 1), '0').append(z.digits, static_cast<std::size_t>(z.count));
    for (int i = 0; i <= x; ++i) s += i < z.count ? z.digits[i] : '0';
    if (z.count > x + 1) s.append(1, '.').append(z.digits + x + 1, static_cast<std::size_t>(z.count - x - 1));
    return s;
}

std::string allgemeinText(double value, int stellen) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    if (stellen < 1) stellen = 1;
    if (stellen > 17) stellen = 17;
    char text[48];
    const auto r = std::to_chars(text, text + sizeof text, value, std::chars_format::general, stellen);
    return std::string(text, r.ptr);
#else
    return allgemeinTextOhneToChars(value, stellen);
#endif
}

std::from_chars_result dezimalWertOhneFromChars(const char* first, const char* last, double& value) {
    const char* p = first;
    std::string text;  // all digits as one whole number, then "e" and the power of ten
    if (p < last && *p == '-') {
        text += '-';
        ++p;
    }
    const std::size_t anfang = text.size();
    long long nachkomma = 0;
    bool ziffern = false;
    bool nichtNull = false;
    for (bool punkt = false; p < last; ++p) {
        if (isDigit(*p)) {
            ziffern = true;
            if (punkt) ++nachkomma;
            if (*p != '0') nichtNull = true;
            if (nichtNull) text += *p;
        } else if (*p == '.' && !punkt) {
            // "1." and ".5" are numbers, "." alone is none
            if (!ziffern && !(p + 1 < last && isDigit(p[1]))) break;
            punkt = true;
        } else break;
    }
    if (!ziffern) return {first, std::errc::invalid_argument};
    long long exponent = 0;
    if (p < last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        const bool minus = q < last && *q == '-';
        if (q < last && (*q == '+' || *q == '-')) ++q;
        if (q < last && isDigit(*q)) {
            // Beyond a billion the value is 0 or infinity whatever the digits before.
            for (; q < last && isDigit(*q); ++q)
                if (exponent < 1000000000) exponent = exponent * 10 + (*q - '0');
            if (minus) exponent = -exponent;
            p = q;
        }
    }
    if (text.size() == anfang) text += '0';
    text += 'e';
    text += std::to_string(exponent - nachkomma);
    const double v = std::strtod(text.c_str(), nullptr);
    if (std::isinf(v) || (v == 0.0 && nichtNull)) return {p, std::errc::result_out_of_range};
    value = v;
    return {p, std::errc()};
}

std::from_chars_result dezimalWert(const char* first, const char* last, double& value) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    // from_chars also reads "inf" and "nan"; this reader takes digits only.
    const char* p = first < last && *first == '-' ? first + 1 : first;
    if (p == last || !(isDigit(*p) || *p == '.')) return {first, std::errc::invalid_argument};
    return std::from_chars(first, last, value);
#else
    return dezimalWertOhneFromChars(first, last, value);
#endif
}

SignificantDigits roundSignificantGanz(float value, int places) {
    SignificantDigits r;
    r.negative = std::signbit(value);
    if (value == 0.0f || !std::isfinite(value)) return r;
    // value = M * 2^E with a 24-bit M: M * 2^E is whole for E >= 0, else M * 5^-E / 10^-E.
    int e2 = 0;
    const double f = std::frexp(std::fabs(static_cast<double>(value)), &e2);
    const int e = e2 - 24;
    // The whole number in base 10^9, lowest group first; M * 5^149 has 112 digits.
    std::uint64_t gruppen[16] = {static_cast<std::uint64_t>(std::ldexp(f, 24)) % 1000000000,
                                 static_cast<std::uint64_t>(std::ldexp(f, 24)) / 1000000000};
    int anzahl = 2;
    for (int rest = e < 0 ? -e : e; rest > 0;) {
        // Up to 5^12 or 2^20 per pass, so that a group times the factor stays within 64 bits.
        const int schritt = rest < (e < 0 ? 12 : 20) ? rest : (e < 0 ? 12 : 20);
        std::uint64_t faktor = 1;
        for (int i = 0; i < schritt; ++i) faktor *= e < 0 ? 5 : 2;
        std::uint64_t uebertrag = 0;
        for (int i = 0; i < anzahl; ++i) {
            const std::uint64_t x = gruppen[i] * faktor + uebertrag;
            gruppen[i] = x % 1000000000;
            uebertrag = x / 1000000000;
        }
        if (uebertrag > 0) gruppen[anzahl++] = uebertrag;
        rest -= schritt;
    }
    char ziffern[16 * 9];
    for (int i = 0; i < anzahl; ++i) {
        std::uint64_t g = gruppen[i];
        for (int k = 8; k >= 0; --k, g /= 10) ziffern[(anzahl - 1 - i) * 9 + k] = static_cast<char>('0' + g % 10);
    }
    r = roundSignificantDecimal(std::string_view(ziffern, static_cast<std::size_t>(anzahl) * 9), e < 0 ? -e : 0, places);
    r.negative = std::signbit(value);
    return r;
}

namespace {

__extension__ typedef unsigned __int128 u128;

// Exact decimal rounding with integers: a float is M * 2^E with a 24-bit M, so
// value * 10^s = M * 5^s * 2^(E+s) needs only products and shifts (a division for s < 0).
// Returns false where the numbers would leave 128 bits; the caller then takes the whole expansion.
bool roundSignificantExact(double v, int places, int exp10, unsigned long long& n) {
    int e2 = 0;
    const double f = std::frexp(v, &e2);
    const auto m = static_cast<u128>(std::ldexp(f, 24));
    const int E = e2 - 24;
    const int s = places - 1 - exp10;
    if (s > 30 || s < -32) return false;
    u128 pow5 = 1;
    for (int i = 0; i < (s < 0 ? -s : s); ++i) pow5 *= 5;
    u128 result = 0;
    if (s >= 0) {
        const u128 p = m * pow5;
        const int k = E + s;
        if (k >= 0) {
            if (k > 30) return false;
            result = p << k;
        } else {
            if (-k >= 120) return false;
            result = (p + (static_cast<u128>(1) << (-k - 1))) >> -k;  // ties away from zero
        }
    } else {
        const int k = E + s;  // value / 10^|s| = M * 2^(E-|s|) / 5^|s|
        const u128 p = k >= 0 ? m << k : m;
        const u128 q = k >= 0 ? pow5 : pow5 << -k;
        if (k > 100 || -k > 30) return false;
        result = (2 * p + q) / (2 * q);
    }
    if (result > 10000000000ULL) return false;
    n = static_cast<unsigned long long>(result);
    return true;
}

}  // namespace

SignificantDigits roundSignificant(float value, int places) {
    SignificantDigits r;
    r.negative = std::signbit(value);
    if (value == 0.0f) return r;
    const double v = std::fabs(static_cast<double>(value));
    unsigned long long low = 1;
    for (int i = 1; i < places; ++i) low *= 10;
    const unsigned long long high = low * 10;
    int exp10 = static_cast<int>(std::floor(std::log10(v)));
    unsigned long long n = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!roundSignificantExact(v, places, exp10, n)) return roundSignificantGanz(value, places);
        if (n >= high) ++exp10;
        else if (n < low) --exp10;
        else break;
    }
    if (n < low || n >= high) return roundSignificantGanz(value, places);
    r.exponent = exp10;
    r.count = places;
    for (int i = places - 1; i >= 0; --i) {
        r.digits[i] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    while (r.count > 0 && r.digits[r.count - 1] == '0') --r.count;
    return r;
}

void appendBlankSignedText(std::string& out, float value) {
    if (std::isnan(value)) {
        out += ' ';
        out += UndefiniertText;
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? '-' : ' ';
        out += UeberlaufText;
        return;
    }
    appendBlankSignedText(out, roundSignificant(value, 7));
}

void appendBlankSignedText(std::string& out, const SignificantDigits& d) {
    out += d.negative && d.count > 0 ? '-' : ' ';
    if (d.count == 0) {
        out += '0';
        return;
    }
    if (d.exponent >= 7 || d.exponent < -4) {
        out += d.digits[0];
        if (d.count > 1) {
            out += '.';
            out.append(d.digits + 1, static_cast<std::size_t>(d.count - 1));
        }
        out += 'E';
        out += d.exponent < 0 ? '-' : '+';
        const int e = d.exponent < 0 ? -d.exponent : d.exponent;
        if (e < 10) out += '0';
        char buf[8];
        auto res = std::to_chars(buf, buf + sizeof buf, e);
        out.append(buf, res.ptr);
        return;
    }
    if (d.exponent < 0) {
        out += '.';
        out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        out.append(d.digits, static_cast<std::size_t>(d.count));
        return;
    }
    const int intDigits = d.exponent + 1;
    for (int i = 0; i < intDigits; ++i) out += i < d.count ? d.digits[i] : '0';
    if (d.count > intDigits) {
        out += '.';
        out.append(d.digits + intDigits, static_cast<std::size_t>(d.count - intDigits));
    }
}

std::string blankSignedText(float value) {
    std::string s;
    appendBlankSignedText(s, value);
    return s;
}

bool FuIsZahlZeichen(int16_t& code) {
    bool allowed = false;
    switch (code) {
        case 69: case 101: case 44: case 45: case 46: case 13: case 8: case 127:
            allowed = true;
            break;
        default:
            allowed = code >= 48 && code <= 57;
    }
    if (code == 44) code = 46;
    return allowed;
}

void getippterText(std::string_view typed, std::string& out) {
    out.clear();
    for (char c : typed) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 128 || u < 32 || u == 127) continue;
        int16_t code = static_cast<int16_t>(u);
        if (FuIsZahlZeichen(code)) out += static_cast<char>(code);
    }
}

std::string getippterText(std::string_view typed) {
    std::string out;
    getippterText(typed, out);
    return out;
}

bool hatLeadingNumber(std::string_view text) {
    std::size_t i = 0;
    auto skip = [&] {
        while (i < text.size() && isSkipped(text[i])) ++i;
    };
    skip();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    skip();
    if (i < text.size() && isDigit(text[i])) return true;
    if (i >= text.size() || text[i] != '.') return false;
    ++i;
    skip();
    return i < text.size() && isDigit(text[i]);
}

}  // namespace tarvik::core
