// tarvik-rechner groessen, einheiten and umrechnen, run as a program. The names are compared
// with golden files written from the catalogue, character for character.
#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "run_cli.h"

namespace {

// Opens the fixture under the TARVIK_FIXTURES directory in binary mode, so line endings reach the
// comparison unchanged. A missing file fails the test but still returns an empty string, so the
// caller goes on and fails on content.
std::string readFixture(const std::string& name) {
    std::ifstream in(std::string(TARVIK_FIXTURES) + "/units/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The golden unit lists, one block "== Q" per quantity.
std::map<int, std::string> unitLists() {
    std::map<int, std::string> lists;
    std::istringstream in(readFixture("einheiten.txt"));
    std::string line;
    // Lines before the first "== " header collect under key 0. A header whose number does not
    // parse leaves q at the previous quantity, because from_chars does not touch q on failure.
    // Either case changes the block count checked later.
    int q = 0;
    while (std::getline(in, line)) {
        // rfind from position 0 can only match at the start, so this is a prefix test. The number
        // is read from just after the three header characters: "== 12" sets q to 12.
        if (line.rfind("== ", 0) == 0) std::from_chars(line.data() + 3, line.data() + line.size(), q);
        else lists[q] += line + "\n";
    }
    return lists;
}

TEST(CliGroessen, ListsThe34QuantitiesAsStored) {
    const CliResult r = runCli({"groessen"});
    // The whole listing must match the golden file byte for byte, tabs and padding included.
    EXPECT_EQ(r.out, readFixture("groessen.txt"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
}

// The first two columns (number, name) as stored; the third lists the names of the unit.
std::string withoutNames(const std::string& out) {
    // Each line is cut before its last tab, so "1\t 1500\tm" becomes "1\t 1500". A line without a
    // tab stays whole, because rfind returns npos and substr then takes everything.
    std::istringstream in(out);
    std::string line;
    std::string firstTwo;
    while (std::getline(in, line)) firstTwo += line.substr(0, line.rfind('\t')) + "\n";
    return firstTwo;
}

TEST(CliEinheiten, ListsEveryUnitOfEveryQuantity) {
    const auto lists = unitLists();
    // The fixture must yield exactly 34 blocks, one per quantity. A stray key 0 or a header that
    // failed to parse changes this count.
    ASSERT_EQ(lists.size(), 34u);
    for (const auto& [q, expected] : lists) {
        const CliResult r = runCli({"einheiten", std::to_string(q)});
        EXPECT_EQ(withoutNames(r.out), expected) << "quantity " << q;
        EXPECT_EQ(r.status, 0);
    }
}

TEST(CliUmrechnen, LengthFromKilometres) {
    // This converts 1.5 in unit 2 of quantity 1. The source unit itself is left out, so 24 units
    // give 23 lines. Index 0 is unit 1, and from index 1 on, index i is unit i+2.
    const CliResult r = runCli({"umrechnen", "1", "2", "1.5"});
    EXPECT_EQ(r.status, 0);
    std::istringstream out(r.out);
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(out, line)) lines.push_back(line);
    // ASSERT stops the test when the count differs, so the indexing below never reads past the
    // vector.
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_EQ(lines[0], "1\t 1500\tm");
    EXPECT_EQ(lines[1], "3\t 150000\tcm");
    // Large results switch to exponent form: 1.5 km is 1.5E+12 nm. Non-negative numbers carry a
    // leading space where a minus would stand.
    EXPECT_EQ(lines[5], "7\t 1.5E+12\tnm (Nanometer)");
    // The unit name is compared with its trailing spaces, as stored.
    EXPECT_EQ(lines[6], "8\t 1.5E+18\tf = fm (Femtometer)  ");
    EXPECT_EQ(lines[9], "11\t 59055.12\tin (inch, Zoll)");
    EXPECT_EQ(lines[22].substr(0, 3), "24\t");
}

TEST(CliUmrechnen, TemperatureFromCelsius) {
    // Source unit 3 is skipped. 100 becomes 373.15 K, 212 °F, 671.67 °R and 80 °Reaumur, which
    // fixes the offsets as well as the factors.
    const CliResult r = runCli({"umrechnen", "5", "3", "100"});
    EXPECT_EQ(r.out,
              "1\t 373.15\tK (Kelvin)\n"
              "2\t 373150\tmK\n"
              "4\t 212\t°F(ahrenheit)\n"
              "5\t 671.67\t°R(ankine) = °F(abs)\n"
              "6\t 80\t°Reaumur\n");
    EXPECT_EQ(r.status, 0);
}

TEST(CliUmrechnen, ReadsOneWholeNumber) {
    // Zero in unit 1 of quantity 5 gives 0 mK and 0 °R, -273.15 °C and -459.67 °F, so the offset
    // conversions are checked at their lower end. Negative results put the minus where the leading
    // space would be.
    EXPECT_EQ(runCli({"umrechnen", "5", "1", "0"}).out,
              "2\t 0\tmK\n3\t-273.15\t°C\n4\t-459.67\t°F(ahrenheit)\n5\t 0\t°R(ankine) = °F(abs)\n"
              "6\t-218.52\t°Reaumur\n");
    // The decimal comma is a decimal point: "1,5" is 1.5.
    EXPECT_EQ(runCli({"umrechnen", "3", "1", "1,5"}).out.substr(0, 10), "2\t 1500\tms");
    // Surrounding spaces are accepted: 1.5 in unit 1 gives 1500 in unit 2, the same as the comma
    // form above.
    EXPECT_EQ(runCli({"umrechnen", "3", "1", " 1.5 "}).out.substr(0, 10), "2\t 1500\tms");
    // Small magnitudes print as an integer mantissa with a three-digit exponent: "-25 E-007" is
    // -2.5E-6.
    EXPECT_EQ(runCli({"umrechnen", "6", "1", "-0.0025"}).out,
              "2\t-25 E-007\tkmol\n3\t-25 E-001\tmmol\n4\t-551156 E-011\tlbmol, lb-mole\n");
}

TEST(CliUmrechnen, GasConstantsPrintTheComparisonTable) {
    // Quantity 34 prints a fixed table of the gas constant in several unit systems instead of
    // per-unit lines. The first row has one leading space fewer than the others, and the exact
    // comparison holds that too.
    const CliResult r = runCli({"umrechnen", "34", "2", "8.314462618"});
    EXPECT_EQ(r.out,
              "  8.3144626     Pa m^3/(mol K)\n"
              "   8.3144626     J/(mol K)\n"
              "   8.3144626     kPa m^3/(kmol K)\n"
              "   8.3144626     kJ/(kmol K)\n"
              "   8.3144626     kPa L/(mol K)\n"
              "   8.3144626 E-5 bar m^3/(mol K)\n"
              "   1.98588       cal/(mol K)\n"
              "   8.20574 E-5   atm m^3/(mol K)\n"
              "   8.47839 E-5   (kp/cm^2) m^3/(mol K)\n"
              "   0.847839      (kp/m^2) m^3/(mol K)\n"
              "   0.0820574     L atm/(mol K)\n"
              "   83144.6       (dyn/cm^2) L/(mol K)\n"
              "   62.3636       Torr L/(mol K)\n"
              "   1.9859        BTU/(lbmol GrdF)\n");
    EXPECT_EQ(r.status, 0);
}

// What is not one number is refused with the argument named, status 1 and nothing printed:
// never the key filter's reading ("12abc" as 12, "1.000,5" as 1, "abc" as 0).
TEST(CliUmrechnen, ValuesThatAreNoNumberAreRefused) {
    // The values cover trailing text, inner spaces, thousands separators, doubled commas, the
    // empty string, a bare sign, a dangling exponent, a "d" exponent and hex. Each must be refused
    // whole rather than read by its leading part.
    for (const char* wert : {"abc", " 12abc", "12 abc 34", "1.000,5", "1 000", "1,5,0", "", "-", "1e", "2d2", "0x10"}) {
        const CliResult r = runCli({"umrechnen", "1", "2", wert});
        EXPECT_EQ(r.status, 1) << wert;
        EXPECT_EQ(r.out, "") << wert;
        // The message quotes the argument exactly as given, so the empty string yields a pair of
        // empty quotes.
        EXPECT_EQ(r.err, "tarvik-rechner: WERT: \"" + std::string(wert) +
                             "\" ist keine Zahl (eine Zahl wie 1,5 oder -2.5e3, ohne Tausendertrennung).\n");
    }
    // Quantity 34 shows its table whatever the value, but the value is still read.
    EXPECT_EQ(runCli({"umrechnen", "34", "1", "x"}).status, 1);
}

// A result that is no finite number is printed as the window shows it, with status 1.
TEST(CliUmrechnen, NonFiniteResultsGiveStatusOne) {
    // 1e999 already overflows when read. Every target line prints the overflow word, the status
    // becomes 1, and standard error stays empty.
    const CliResult r = runCli({"umrechnen", "6", "1", "1e999"});
    EXPECT_EQ(r.out, "2\t Überlauf\tkmol\n3\t Überlauf\tmmol\n4\t Überlauf\tlbmol, lb-mole\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "");
    // Finite in, infinite out: in every form, the status follows what is printed.
    const struct {
        std::vector<std::string> args;
        std::string input;
        std::string out;
        int status;
    } faelle[] = {
        {{"umrechnen", "1e300 km", "m"}, "", "1 E+303\n", 0},
        {{"umrechnen", "1e300 km", "nm"}, "", " Überlauf\n", 1},
        {{"umrechnen", "1e400 km", "m"}, "", " Überlauf\n", 1},
        {{"umrechnen", "-", "km", "nm"}, "1\n1e400\n2\n", " 1E+12\n Überlauf\n 2E+12\n", 1},
        {{"umrechnen", "-", "km", "nm"}, "1e300\n", " Überlauf\n", 1},
        {{"umrechnen", "-", "km", "m"}, "1e300\n", "1 E+303\n", 0},
    };
    // 1e300 km is 1e303 m, still finite, but 1e312 nm exceeds the largest double, so only the
    // nanometre targets overflow. In the stream form, one overflowing line sets status 1 while the
    // lines around it still print.
    for (const auto& f : faelle) {
        const CliResult r = runCli(f.args, f.input);
        EXPECT_EQ(r.out, f.out) << f.args[1] << " " << f.input;
        EXPECT_EQ(r.status, f.status) << f.args[1] << " " << f.input;
        EXPECT_EQ(r.err, "");
    }
}

TEST(CliUmrechnen, WrongCallsGiveStatusTwo) {
    // The calls include surplus and missing arguments, quantities 0 and 35, and non-digit, signed
    // or decimal quantity numbers. They also cover unit numbers out of range or empty, and a
    // quantity number too large for a 32-bit int.
    const std::vector<std::vector<std::string>> calls = {
        {"groessen", "1"}, {"einheiten"}, {"einheiten", "0"}, {"einheiten", "35"}, {"einheiten", "1", "2"},
        {"einheiten", "x"}, {"einheiten", "-1"}, {"einheiten", "+3"}, {"einheiten", "3.0"},
        {"umrechnen", "1", "2"}, {"umrechnen", "1", "2", "3", "4"}, {"umrechnen", "0", "1", "5"},
        {"umrechnen", "35", "1", "5"}, {"umrechnen", "3", "9", "5"}, {"umrechnen", "3", "0", "5"},
        {"umrechnen", "34", "11", "5"}, {"umrechnen", "1", "", "5"}, {"umrechnen", "99999999999", "1", "5"}};
    for (const auto& args : calls) {
        const CliResult r = runCli(args);
        // Status 2 marks a malformed call, apart from the refused value, which gives 1.
        EXPECT_EQ(r.status, 2) << args[0] << " " << args.size();
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("Verwendung: tarvik-rechner"), std::string::npos);
    }
    // The unit range in the message follows the chosen quantity: quantity 3 has units 1 to 8.
    EXPECT_NE(runCli({"umrechnen", "3", "9", "5"}).err.find("Einheiten sind 1 bis 8"), std::string::npos);
    EXPECT_NE(runCli({"einheiten", "35"}).err.find("Größen sind 1 bis 34"), std::string::npos);
}

}  // namespace
