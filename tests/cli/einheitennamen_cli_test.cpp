// tarvik-rechner umrechnen and einheiten by unit names, batches from standard input,
// --version and the help of each command, run as a program.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "run_cli.h"
#include "units/einheitennamen.h"
#include "units/groessen.h"

using namespace tarvik::units;

namespace {

// A name of unit u that reaches it within q: its leading symbol where that does, else its
// full text; empty when only the number reaches it.
std::string nameFuer(int q, int u) {
    // Only quantity q is set in the mask, so the lookup ignores units of other quantities.
    GroessenMaske m;
    m.set(static_cast<std::size_t>(q));
    std::string volltext;
    for (const Einheitenname& n : namenDerEinheit(q, u)) {
        const auto r = findeEinheit(n.text, m);
        // A name counts only when, within q, it yields exactly this unit; names shared with other
        // units of q are skipped.
        if (r.size() != 1 || r.front().u != u) continue;
        // The first symbol or appended name that reaches the unit is taken at once, before any
        // full text.
        if (n.art == NamensArt::Symbol || n.art == NamensArt::Angehaengt) return n.text;
        // The full-text case keeps EinheitName(q, u) rather than n.text, and is used only when no
        // symbol matched.
        if (n.art == NamensArt::Volltext) volltext = std::string(EinheitName(q, u));
    }
    return volltext;
}

// Every unit of every quantity, named as a user would, gives what the number form gives:
// all other units without a target, and each single field with one.
TEST(CliUmrechnenNamen, EveryUnitGivesTheNumberFormsResult) {
    // Every quantity from 1 up to GasConstantQuantity, and each of its units from 1 to unitCount.
    for (int q = 1; q < GasConstantQuantity; ++q) {
        const int n = unitCount(q);
        for (int u = 1; u <= n; ++u) {
            const std::string name = nameFuer(q, u);
            std::vector<std::string> args{"umrechnen"};
            if (name.empty()) {
                // Without a usable name the unit is given by its number inside the value, "3,7 u",
                // and --groesse fixes the quantity.
                args.insert(args.end(), {"--groesse", std::to_string(q), "3,7 " + std::to_string(u)});
            } else {
                // Only where the name alone leaves the quantity open does the call name it.
                const EinheitenWahl w = waehleEinheiten(name, nullptr, 0);
                if (w.fehler != NamensFehler::Keiner || w.von.q != q) args.insert(args.end(), {"--groesse", std::to_string(q)});
                args.push_back("3,7 " + name);
            }
            // The reference writes 3.7 with a dot while the name call writes 3,7 with a comma, so
            // both decimal marks must give the same output.
            const CliResult zahl = runCli({"umrechnen", std::to_string(q), std::to_string(u), "3.7"});
            const CliResult r = runCli(args);
            EXPECT_EQ(r.status, 0) << q << "/" << u << " " << args.back() << r.err;
            EXPECT_EQ(r.out, zahl.out) << q << "/" << u << " " << args.back();
            // One target, here by its number: the result field of that row, alone.
            const int d = u == 1 ? n : 1;
            const CliResult eins = runCli({"umrechnen", "--groesse", std::to_string(q),
                                           "3,7 " + (name.empty() ? std::to_string(u) : name), std::to_string(d)});
            // The listing is prefixed with "\n" so the first row matches "\nd\t" as well; the
            // field after that tab, up to the next tab, plus a newline is the expected output: a
            // row "2\tX\t…" gives "X\n".
            const std::string zeile = "\n" + std::to_string(d) + "\t";
            const std::string alle = "\n" + zahl.out;
            const std::size_t a = alle.find(zeile);
            ASSERT_NE(a, std::string::npos);
            const std::size_t b = a + zeile.size();
            EXPECT_EQ(eins.out, alle.substr(b, alle.find('\t', b) - b) + "\n") << q << "/" << u << "->" << d;
        }
    }
}

struct EinsCase {
    std::vector<std::string> args;
    const char* out;
};
void PrintTo(const EinsCase& c, std::ostream* os) {
    for (const auto& a : c.args) *os << a << " ";
}

class CliUmrechnenEins : public ::testing::TestWithParam<EinsCase> {};

// Each case's arguments follow "umrechnen"; stdout must match exactly, with status 0 and nothing
// on stderr.
TEST_P(CliUmrechnenEins, PrintsTheResultFieldsText) {
    std::vector<std::string> args{"umrechnen"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const CliResult r = runCli(args);
    EXPECT_EQ(r.out, GetParam().out);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
}

// Results print with a leading blank when positive and with '-' when negative; the value may use a
// comma or a dot, have no blank before the unit, have blanks around it, or carry an exponent. "1
// A" alone is ambiguous, yet with the target "m" or "mA" it resolves, so the target's quantity
// settles the name. --groesse may stand after the arguments, and "1 1" gives the unit by its
// number.
INSTANTIATE_TEST_SUITE_P(Table, CliUmrechnenEins, ::testing::Values(
    EinsCase{{"1,5 km", "m"}, " 1500\n"},
    EinsCase{{"1.5 km", "m"}, " 1500\n"},
    EinsCase{{"1,5km", "m"}, " 1500\n"},
    EinsCase{{"  1,5   km  ", "cm"}, " 150000\n"},
    EinsCase{{"1e3 m", "km"}, " 1\n"},
    EinsCase{{"100 °C", "°F"}, " 212\n"},
    EinsCase{{"0 K", "°C"}, "-273.15\n"},
    EinsCase{{"32 °F", "Kelvin"}, " 273.15\n"},
    EinsCase{{"100 °C", "°C"}, " 100\n"},
    EinsCase{{"2 Zoll", "mm"}, " 50.8\n"},
    EinsCase{{"1 A", "mA"}, " 1000\n"},
    EinsCase{{"1 A", "m"}, " 1E-10\n"},
    EinsCase{{"1 cm", "F"}, " 1.11265E-12\n"},
    EinsCase{{"1 bar", "mmHg"}, " 750.0617\n"},
    EinsCase{{"-2 m", "km"}, "-2 E-003\n"},
    EinsCase{{"--groesse", "4", "1 A", "mA"}, " 1000\n"},
    EinsCase{{"1 1", "11", "--groesse", "22"}, " .04814911\n"},
    EinsCase{{"--groesse", "22", "1 W/(m K)", "8"}, " 1.040717\n"},
    EinsCase{{"--groesse", "22", "1 W/(m K)", "10"}, " .578176\n"},
    // The units of a kelvin degree among those that share a text, by their own names.
    EinsCase{{"1 W/(m K)", "BTU/(ft h K)"}, " 1.040021\n"},
    EinsCase{{"1 BTU(tc)/(ft h K)", "W/(m K)"}, " .9608762\n"}));

// A symbol in another case is no name: each of these once gave a unit a prefix apart (mN as MN,
// Mm as mm, pS as PS, MPa s as mPa s), now it is refused in both name forms with status 2.
TEST(CliUmrechnenNamen, SymbolsInAnotherCaseAreRefused) {
    // Each source is also tried as the target, and in the standard-input form, so all three places
    // refuse it.
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"mN", "N"}, {"mW", "W"}, {"Mm", "m"}, {"MV", "V"}, {"Ms", "s"}, {"ML", "l"}, {"MA", "A"}, {"Mmol", "mol"},
        {"MPa s", "Pa s"}, {"PF", "F"}, {"pS", "W"}, {"M", "m"}, {"KM", "m"}, {"MG", "kg"}, {"MPA", "bar"},
        {"Mbar", "bar"}, {"KPA", "bar"}, {"MIN", "s"}, {"MmHg", "bar"}, {"KCAL", "J"}, {"Kmol", "mol"}};
    for (const auto& [von, nach] : faelle) {
        const CliResult r = runCli({"umrechnen", "1 " + von, nach});
        EXPECT_EQ(r.status, 2) << von;
        EXPECT_EQ(r.out, "") << von;
        // rfind at position 0 checks that the message begins with this text.
        EXPECT_EQ(r.err.rfind("tarvik-rechner: Einheit \"" + von + "\" gibt es nicht", 0), 0u) << r.err;
        // With "-" the value comes from standard input, here one line "1", and the unit names
        // follow as arguments.
        const CliResult zeilen = runCli({"umrechnen", "-", von, nach}, "1\n");
        EXPECT_EQ(zeilen.status, 2) << von;
        EXPECT_EQ(zeilen.out, "") << von;
        const CliResult ziel = runCli({"umrechnen", "1 " + nach, von});
        EXPECT_EQ(ziel.status, 2) << von;
    }
}

// Exact symbols and written-out words in any case, and the typographic spellings.
TEST(CliUmrechnenNamen, ExactSymbolsWordsAndTypography) {
    const std::vector<std::tuple<std::string, std::string, std::string>> faelle = {
        {"1 MN", "kN", " 1000\n"},   {"1 mbar", "Pa", " 100\n"},  {"1 MPa", "bar", " 10\n"},
        {"1 mL", "L", " .001\n"},    {"1 k", "g", " .2\n"},       // "ct, k (Karat, metrisch)"
        {"1 ZOLL", "mm", " 25.4\n"}, {"2 zoll", "cm", " 5.08\n"}, {"1 KELVIN", "mK", " 1000\n"},
        {"1 liter", "mL", " 1000\n"}, {"1 NEWTON", "kN", " .001\n"},
        {"250 \u00B5m", "mm", " .25\n"}, {"250 \u03BCm", "mm", " .25\n"}, {"1 \u00B5", "nm", " 1000\n"},
        {"10 \u00C5", "nm", " 1\n"}, {"10 \u212B", "nm", " 1\n"}, {"1 k\u03A9", "\u2126", " 1000\n"},
        {"1 M\u2126", "k\u03A9", " 1000\n"}, {"1 m\u00B2", "cm\u00B2", " 10000\n"},
        {"1 cm\u00B3", "mL", " 1\n"}, {"1 L", "cm\u00B3", " 1000\n"}, {"100 \u2103", "\u2109", " 212\n"},
        {"1 kW\u00B7h", "kJ", " 3600\n"}, {"1 N\u22C5m", "J", " 1\n"}, {"1 \u00B5bar", "Pa", " .1\n"}};
    for (const auto& [von, nach, aus] : faelle) {
        const CliResult r = runCli({"umrechnen", von, nach});
        // stderr is added to the failure message so a refusal shows its reason.
        EXPECT_EQ(r.out, aus) << von << " -> " << nach << " " << r.err;
        EXPECT_EQ(r.status, 0) << von;
    }
}

TEST(CliUmrechnenNamen, WithoutTargetListsLikeTheNumberForm) {
    // The name form without a target must list exactly what the number form of quantity 5, unit 3,
    // value 100 lists.
    const CliResult r = runCli({"umrechnen", "100 °C"});
    EXPECT_EQ(r.out, runCli({"umrechnen", "5", "3", "100"}).out);
    EXPECT_EQ(r.status, 0);
}

TEST(CliUmrechnenNamen, AmbiguousUnknownAndCrossQuantityNames) {
    // A name matching units of several quantities lists each as "quantity unit: name" and points
    // to --groesse.
    CliResult r = runCli({"umrechnen", "1 A"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "tarvik-rechner: Einheit \"A\" ist mehrdeutig; sie passt zu (Größe Nummer: Einheit):\n"
              "  1 9: A (Angstrom)\n"
              "  4 1: A (Ampere)\n"
              "Wählen Sie die Größe mit --groesse Q, z. B. --groesse 1, oder geben Sie den vollen Namen der Einheit an.\n");

    // When all matches lie in one quantity, --groesse cannot help, so the message asks for a name
    // that fits a single unit or the unit's number.
    r = runCli({"umrechnen", "1 W/(m K)", "BTU/(ft h deg)"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err,
              "tarvik-rechner: Einheit \"BTU/(ft h deg)\" ist mehrdeutig; sie passt zu (Größe Nummer: Einheit):\n"
              "  22 7: BTU/(ft h deg)\n"
              "  22 9: BTU/(ft h deg)\n"
              "  22 13: BTU/(ft h deg)\n"
              "Wählen Sie einen Namen, der nur zu einer Einheit passt (die Namen zeigt \"tarvik-rechner einheiten 22\"), "
              "oder geben Sie mit --groesse 22 die Nummer der Einheit statt ihres Namens an.\n");

    // An unknown name lists the units whose names contain it.
    r = runCli({"umrechnen", "1 Meile", "m"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "tarvik-rechner: Einheit \"Meile\" gibt es nicht.\n"
              "Diese Einheiten haben Namen, die es enthalten (Größe Nummer: Einheit):\n"
              "  1 20: geografische Meile\n"
              "Die Namen der Einheiten zeigen \"tarvik-rechner einheiten Q\" und \"tarvik-rechner einheiten --suche WORT\".\n");

    // Source and target from different quantities are refused, each shown with its quantity and
    // number.
    r = runCli({"umrechnen", "1 km", "kg"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "tarvik-rechner: \"km\" und \"kg\" gehören zu verschiedenen Größen; umgerechnet wird nur innerhalb "
              "einer Größe (Größe Nummer: Einheit):\n  1 2: km\n  2 1: kg\n");

    // This quantity takes no unit names at all, and the message points to its number form.
    r = runCli({"umrechnen", "--groesse", "34", "1 J/(mol K)", "cal/(mol K)"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "tarvik-rechner: Größe 34 nimmt keine Einheitennamen; ihre Vergleichstabelle zeigt "
                     "\"tarvik-rechner umrechnen 34 1 0\".\n");

    // Outside text is quoted short and escaped.
    r = runCli({"umrechnen", "1 \x1b[2Jxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", "m"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos);
    EXPECT_NE(r.err.find("\\x1B[2J"), std::string::npos);
}

TEST(CliUmrechnenNamen, NoNumberIsRefused) {
    // A value that is not a number gives status 1, while call faults and bad unit names give 2.
    const CliResult r = runCli({"umrechnen", "abc km", "m"});
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "tarvik-rechner: WERT: \"abc\" ist keine Zahl (eine Zahl wie 1,5 oder -2.5e3, ohne "
                     "Tausendertrennung).\n");
    EXPECT_EQ(r.status, 1);
}

TEST(CliUmrechnenNamen, WrongCallsGiveStatusTwo) {
    // Each call is wrong in its shape or its option values: too few or too many arguments, an
    // option without a value, an option twice, a standard-input call without both units, or
    // --suche without a word.
    const std::vector<std::vector<std::string>> calls = {
        {"umrechnen"},
        {"umrechnen", "km"},
        {"umrechnen", "1,5", "m"},
        {"umrechnen", "1 km", "m", "cm", "mm"},
        {"umrechnen", "--groesse"},
        {"umrechnen", "--groesse", "35", "1 km"},
        {"umrechnen", "--groesse", "1", "--groesse", "1", "1 km"},
        {"umrechnen", "-", "km"},
        {"umrechnen", "-", "km", "m", "cm"},
        {"umrechnen", "--groesse", "1", "1 25", "m"},
        {"einheiten", "--suche"}};
    for (const auto& args : calls) {
        const CliResult r = runCli(args);
        // The argument count and the last argument identify the failing call.
        EXPECT_EQ(r.status, 2) << args.size() << " " << args.back();
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("tarvik-rechner: "), std::string::npos);
    }
}

TEST(CliUmrechnenZeilen, OneResultPerLineBadLinesInTheMiddle) {
    // "\r\n" and a lone "\r" both end a line, so "-0.25\r7e-3" gives two results; an empty line is
    // refused, blanks around a number are allowed, and every input line gets one output line,
    // refused ones as "Unzulässige Eingabe".
    const CliResult r = runCli({"umrechnen", "-", "km", "m"}, "1,5\n2\r\nabc\n\n-0.25\r7e-3\nx1\n 4 \n");
    EXPECT_EQ(r.out, " 1500\n 2000\nUnzulässige Eingabe\nUnzulässige Eingabe\n-25 E+001\n 7\nUnzulässige Eingabe\n 4000\n");
    const std::string keine = "\" ist keine Zahl (eine Zahl wie 1,5 oder -2.5e3, ohne Tausendertrennung).\n";
    EXPECT_EQ(r.err, "tarvik-rechner: Zeile 3: \"abc" + keine + "tarvik-rechner: Zeile 4: \"" + keine +
                         "tarvik-rechner: Zeile 7: \"x1" + keine);
    EXPECT_EQ(r.status, 1);
}

TEST(CliUmrechnenZeilen, AllGoodLinesGiveStatusZero) {
    // A last line without a newline is still read, and empty input gives no output.
    const CliResult r = runCli({"umrechnen", "-", "°C", "°F"}, "100\n-40\n0");
    EXPECT_EQ(r.out, " 212\n-40\n 32\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(runCli({"umrechnen", "-", "°C", "°F"}, "").out, "");
}

TEST(CliUmrechnenZeilen, LongInputStreamsAndOverlongLinesAreRefused) {
    std::string in;
    std::string expected;
    for (int i = 0; i < 200000; ++i) {
        in += "2,5\n";
        expected += " 2500\n";
    }
    in += std::string(5000, '9') + "\n1\n";
    const CliResult r = runCli({"umrechnen", "-", "kg", "g"}, in);
    EXPECT_EQ(r.status, 1);
    // The 200000 good results must come first and unchanged, then the refusal and the last result.
    ASSERT_GT(r.out.size(), expected.size());
    EXPECT_EQ(r.out.substr(0, expected.size()), expected);
    EXPECT_EQ(r.out.substr(expected.size()), "Unzulässige Eingabe\n 1000\n");
    EXPECT_EQ(r.err, "tarvik-rechner: Zeile 200001: länger als 4096 Zeichen, nicht gelesen.\n");
}

TEST(CliUmrechnenZeilen, ManyRefusedLinesAreCountedNotAllNamed) {
    std::string in;
    // Only the first 100 refused lines are named; the rest are counted in one summary line.
    for (int i = 0; i < 150; ++i) in += "x\n";
    const CliResult r = runCli({"umrechnen", "-", "km", "m"}, in);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Zeile 100: "), std::string::npos);
    EXPECT_EQ(r.err.find("Zeile 101: "), std::string::npos);
    EXPECT_NE(r.err.find("150 Zeilen waren keine Zahl, 50 davon oben nicht genannt."), std::string::npos);
}

TEST(CliEinheitenNamen, ThirdColumnSearchAndNames) {
    // Three tab-separated columns: number, the displayed unit, then every name it takes, separated
    // by "; ".
    const CliResult r = runCli({"einheiten", "5"});
    EXPECT_EQ(r.out,
              "1\tK (Kelvin)\tK; Kelvin\n"
              "2\tmK\tmK\n"
              "3\t°C\t°C\n"
              "4\t°F(ahrenheit)\t°F\n"
              "5\t°R(ankine) = °F(abs)\t°R(ankine); °F(abs); °R\n"
              "6\t°Reaumur\t°Reaumur\n");
    // The search ignores case, "ZOLL" finding "Zoll", and each row starts with the quantity's
    // number; no match gives status 1.
    const CliResult s = runCli({"einheiten", "--suche", "ZOLL"});
    EXPECT_EQ(s.out, "1\t11\tin (inch, Zoll)\tin; inch; Zoll\n");
    EXPECT_EQ(s.status, 0);
    const CliResult keine = runCli({"einheiten", "--suche", "qqq"});
    EXPECT_EQ(keine.out, "");
    EXPECT_EQ(keine.status, 1);
    EXPECT_EQ(keine.err, "tarvik-rechner: keine Einheit hat einen Namen, der \"qqq\" enthält.\n");
    // --namen prints one name per line.
    const CliResult namen = runCli({"einheiten", "--namen"});
    EXPECT_NE(namen.out.find("\nkm\n"), std::string::npos);
    EXPECT_NE(namen.out.find("\nZoll\n"), std::string::npos);
}

TEST(CliVersionUndHilfe, VersionAndEachCommandsHelp) {
    const CliResult v = runCli({"--version"});
    EXPECT_EQ(v.out, "tarvik-rechner 1.1.24\n");
    EXPECT_EQ(v.status, 0);
    for (const char* befehl : {"molmasse", "zusammensetzung", "atomtabelle", "groessen", "einheiten", "umrechnen", "mischung"}) {
        // Each command's help must begin with its usage line, name the command indented and
        // describe the exit status.
        const CliResult h = runCli({befehl, "--help"});
        EXPECT_EQ(h.status, 0) << befehl;
        EXPECT_EQ(h.out.rfind(std::string("Verwendung: tarvik-rechner ") + befehl, 0), 0u) << befehl;
        EXPECT_NE(h.out.find(std::string("  ") + befehl), std::string::npos) << befehl;
        EXPECT_NE(h.out.find("Exit-Status"), std::string::npos) << befehl;
    }
    const CliResult alle = runCli({"--help"});
    EXPECT_NE(alle.out.find("umrechnen [--groesse Q] - EINHEIT ZIELEINHEIT"), std::string::npos);
    EXPECT_NE(alle.out.find("Tausendertrennung wie 1.000,5"), std::string::npos);
}

}  // namespace
