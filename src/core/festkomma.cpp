// Exact decimal arithmetic for molar masses and mass percents in 128-bit integers.
#include "core/festkomma.h"

#include <array>
#include <charconv>

#include "core/atome.h"

namespace tarvik::core {

namespace {

constexpr int MasseNachkomma = 10;

// Each table mass as whole 10^-10 kg/kmol, read once from its text ("12.0107" -> 120107000000).
const std::array<std::uint64_t, AtomeAnzahl>& massen() {
    static const auto m = [] {
        std::array<std::uint64_t, AtomeAnzahl> a{};
        for (int i = AtomeUntergrenze; i <= AtomeObergrenze; ++i) {
            std::uint64_t wert = 0;
            int nachkomma = -1;  // digits after the point, -1 before it
            for (const char c : masseText(static_cast<std::int16_t>(i))) {
                if (c == '.') {
                    nachkomma = 0;
                    continue;
                }
                wert = wert * 10 + static_cast<std::uint64_t>(c - '0');
                if (nachkomma >= 0) ++nachkomma;
            }
            // No mass of the table has more decimals than the scale (a test holds every one).
            for (int k = nachkomma < 0 ? 0 : nachkomma; k < MasseNachkomma; ++k) wert *= 10;
            a[static_cast<std::size_t>(i - AtomeUntergrenze)] = wert;
        }
        return a;
    }();
    return m;
}

// The decimal digits of n (at least one). Nearly every molar mass fits 64 bits, where to_chars
// is quick; larger ones go in chunks of 19 digits, so a 128-bit division happens twice at most.
std::string ziffern(Ganz128 n) {
    constexpr std::uint64_t Block = 10'000'000'000'000'000'000ULL;
    char puffer[48];
    if (n <= ~std::uint64_t{0}) {
        const auto r = std::to_chars(puffer, puffer + sizeof puffer, static_cast<std::uint64_t>(n));
        return std::string(puffer, r.ptr);
    }
    std::string tief;
    const auto niedrig = static_cast<std::uint64_t>(n % Block);
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, niedrig);
    tief.assign(19 - static_cast<std::size_t>(r.ptr - puffer), '0');
    tief.append(puffer, r.ptr);
    return ziffern(n / Block) + tief;
}

}  // namespace

Festkomma masseInFestkomma(std::int16_t i, std::uint64_t tausendstel) {
    return {static_cast<Ganz128>(massen()[static_cast<std::size_t>(i - AtomeUntergrenze)]) * tausendstel};
}

double alsDouble(Festkomma f) {
    // Whole and fractional part apart, so the conversion loses nothing that a double can hold.
    constexpr Ganz128 Einheit = static_cast<Ganz128>(10'000'000'000'000ULL);
    return static_cast<double>(f.wert / Einheit) + static_cast<double>(f.wert % Einheit) / 1e13;
}

SignificantDigits rundeFestkomma(Festkomma f, int places) {
    return roundSignificantDecimal(ziffern(f.wert), Festkomma::Nachkomma, places);
}

SignificantDigits rundeProzent(Festkomma teil, Festkomma ganzes, int places) {
    // Long division: the whole part, then one digit at a time until the digit after the last
    // kept one is known. The remainder stays below `ganzes`, so ten times it fits in 128 bits.
    const Ganz128 zaehler = teil.wert * 100;
    std::string z = ziffern(zaehler / ganzes.wert);
    Ganz128 rest = zaehler % ganzes.wert;
    int nachkomma = 0;
    const auto signifikant = [&] {
        std::size_t k = 0;
        while (k < z.size() && z[k] == '0') ++k;
        return static_cast<int>(z.size() - k);
    };
    while (signifikant() <= places && rest > 0) {
        rest *= 10;
        z += static_cast<char>('0' + static_cast<int>(rest / ganzes.wert));
        rest %= ganzes.wert;
        ++nachkomma;
    }
    return roundSignificantDecimal(z, nachkomma, places);
}

void appendFestkommaText(std::string& out, Festkomma f) { appendBlankSignedText(out, rundeFestkomma(f, 7)); }

void appendTausendstel(std::string& out, std::uint64_t tausendstel) {
    out += std::to_string(tausendstel / 1000);
    std::uint64_t rest = tausendstel % 1000;
    if (rest == 0) return;
    out += '.';
    for (std::uint64_t stelle = 100; rest > 0; stelle /= 10) {
        out += static_cast<char>('0' + rest / stelle);
        rest %= stelle;
    }
}

}  // namespace tarvik::core
