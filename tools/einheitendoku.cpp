// Writes docs/einheiten.md from the unit table: for every unit its definition, the expression its
// factor is written as, the convention its text names and the reference. With --pruefe DATEI it
// compares instead and fails when the page is stale (a test runs it so).
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/datei.h"
#include "units/groessen.h"

namespace {

using namespace tarvik::units;

// A value as written where that is short ("149597870700", "0.0254"), otherwise with 10
// significant digits ("4.448221615").
std::string zahl(double wert) {
    // to_chars without a format writes the shortest text that reads back as the same double; 64
    // bytes hold any such text.
    char puffer[64];
    auto r = std::to_chars(puffer, puffer + sizeof puffer, wert);
    // Texts longer than 14 characters fall back to 10 significant digits, for example 1.0/3 gives
    // "0.3333333333" instead of 18 characters.
    if (r.ptr - puffer > 14) r = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::general, 10);
    return std::string(puffer, r.ptr);
}

// An expression as it reads in a table: "1.0 / In" as "1 / In".
std::string ausdruck(std::string_view text) {
    // A ".0" is dropped only after a digit and when no digit follows, so "1.0 / In" becomes "1 /
    // In" while "1.05" and "10.00" stay as written.
    std::string s;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool nullNachPunkt = text[i] == '.' && i + 1 < text.size() && text[i + 1] == '0' &&
                                   i > 0 && text[i - 1] >= '0' && text[i - 1] <= '9' &&
                                   (i + 2 == text.size() || !(text[i + 2] >= '0' && text[i + 2] <= '9'));
        if (nullNachPunkt) {
            // Skips the '0' as well, the loop's own increment then moving past it.
            ++i;
            continue;
        }
        s += text[i];
    }
    return s;
}

// A table cell: its text in a code span, or nothing.
std::string code(std::string_view text) {
    // An empty text gives an empty cell rather than an empty code span.
    if (text.empty()) return {};
    return "`" + std::string(text) + "`";
}

// A display text without its padding: no blanks at the ends, runs of blanks as one.
std::string ohneRand(std::string_view t) {
    // A blank is kept only after a non-blank, so leading blanks and repeats vanish; "  m  s "
    // becomes "m s" once the one trailing blank is removed below.
    std::string s;
    for (const char c : t)
        if (c != ' ' || (!s.empty() && s.back() != ' ')) s += c;
    if (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// The whole page is built as one string so that writing and checking use the very same text.
std::string seite() {
    std::string s =
        "# Unit definitions and their references\n"
        "\n"
        "Generated from `src/units/einheitentabelle.h` by `tools/einheitendoku` (`scripts/einheiten-doku` rewrites\n"
        "this page; a test fails when it is stale). Every factor of the unit conversion is written as the\n"
        "definition of its unit, with the named constants below; the column \"written as\" is that expression,\n"
        "the factor being the number of units that make one base unit. Where a unit's text names a\n"
        "convention (international, thermochemical, mean, US, UK, metric, mean international electrical units,\n"
        "X unit, geographic mile, light year, old French quintal, Hefner candle), the table keeps it and says so.\n"
        "The windows round results to 32 bits when they show them, never a constant.\n"
        "\n"
        "References: SI Brochure, 9th edition (2019); NIST Special Publication 811 (2008), Appendix B;\n"
        "CODATA 2018; IAU resolutions 2012 B2 and 2015 B2; IUPAC Green Book (2007); NBS Circular 475\n"
        "(1949). The element masses are the IUPAC 2007 standard atomic weights, deuterium and tritium their\n"
        "atomic masses (AME 2016 as NIST lists them); the symbols Nh, Fl, Mc, Lv, Ts and Og, named by IUPAC in\n"
        "2016, are read as the elements 113 to 118 that the table lists by placeholders (tennessine, 117, with\n"
        "the mass number 294 of its longest-lived isotope, as for every element without a stable isotope).\n"
        "\n"
        "## Named constants\n"
        "\n"
        "| Name | Value | Written as | Meaning | Source |\n"
        "|---|---|---|---|---|\n";
    for (std::size_t i = 0; i < konstantenAnzahl(); ++i) {
        const Konstante& k = konstante(i);
        s += "| `" + std::string(k.name) + "` | " + zahl(k.wert) + " | " + code(ausdruck(k.ausdruck)) + " | " +
             std::string(k.bedeutung) + " | " + std::string(quellenText(k.quelle)) + " |\n";
    }
    for (int q = 1; q <= QuantityCount; ++q) {
        const int n = unitCount(q);
        const int basis = basisEinheit(q);
        // A quantity whose base unit number is 0 gets an empty base name, which code() turns into
        // an empty cell.
        const std::string basisName = basis ? ohneRand(EinheitName(q, basis)) : std::string();
        // The name at unit index 0 serves as the section heading.
        s += "\n## " + std::to_string(q) + " " + ohneRand(EinheitName(q, 0)) + "\n\n";
        // The header chosen here must have as many columns as the row branches below write: five
        // for temperature, six otherwise.
        if (q == TemperatureQuantity) {
            s += "Converted by formulas, not factors: the value in each unit for the temperature T in kelvin.\n\n"
                 "| No. | Unit | Value for T kelvin | Convention | Source |\n|---|---|---|---|---|\n";
        } else if (q == GasConstantQuantity) {
            s += "No base unit: each factor is the molar gas constant R in that unit, so that the rows convert into "
                 "each other and agree with the units of the other quantities.\n\n"
                 "| No. | Unit | R in this unit | Written as | Convention | Source |\n|---|---|---|---|---|---|\n";
        } else {
            s += "Base unit: " + code(basisName) + " (unit " + std::to_string(basis) + ").\n\n"
                 "| No. | Unit | 1 unit in " + code(basisName) + " | Factor written as | Convention | Source |\n"
                 "|---|---|---|---|---|---|\n";
        }
        for (int u = 1; u <= n; ++u) {
            const Herleitung h = einheitHerleitung(q, u);
            s += "| " + std::to_string(u) + " | " + code(ohneRand(EinheitName(q, u))) + " | ";
            if (q == TemperatureQuantity) {
                // Temperature formulas are printed as written, without the ".0" trimming.
                s += code(h.ausdruck) + " | ";
            } else if (q == GasConstantQuantity) {
                // Gas-constant rows print the factor itself, R in that unit.
                s += zahl(EinheitFaktor(q, u)) + " | " + code(ausdruck(h.ausdruck)) + " | ";
            } else {
                // The factor counts units per base unit, so one unit in the base unit is its
                // reciprocal: a factor of 1000 prints "0.001".
                s += zahl(1.0 / EinheitFaktor(q, u)) + " | " + code(ausdruck(h.ausdruck)) + " | ";
            }
            s += std::string(h.konvention) + " | " + std::string(quellenText(h.quelle)) + " |\n";
        }
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    // Built before the arguments are looked at; both modes use it.
    const std::string text = seite();
    if (argc == 3 && std::string_view(argv[1]) == "--pruefe") {
        std::string fehler;
        // On failure nothing is returned and fehler holds the reason.
        const auto datei = tarvik::core::readWholeFile(argv[2], fehler);
        if (!datei) {
            std::fprintf(stderr, "einheitendoku: %s\n", fehler.c_str());
            return 1;
        }
        // A byte-for-byte comparison: any difference, even in line ends or a trailing newline,
        // marks the page as stale.
        if (*datei != text) {
            std::fprintf(stderr, "einheitendoku: %s ist veraltet; scripts/einheiten-doku schreibt sie neu.\n", argv[2]);
            return 1;
        }
        return 0;
    }
    if (argc == 3 && std::string_view(argv[1]) == "--schreibe") {
        // An empty error text means the file was written.
        const std::string fehler = tarvik::core::writeFileAtomically(argv[2], text);
        if (!fehler.empty()) {
            std::fprintf(stderr, "einheitendoku: %s\n", fehler.c_str());
            return 1;
        }
        return 0;
    }
    // Any other argument list is a usage error, reported with exit code 2 to tell it apart from a
    // failed check or write (1).
    std::fputs("Verwendung: einheitendoku --schreibe DATEI | --pruefe DATEI\n", stderr);
    return 2;
}
