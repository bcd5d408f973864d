// Impossible inputs refused by tarvik-rechner: each case gives its input, the exact message,
// status 1 and standard output without any result (a mixture prints only its fields).
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "run_cli.h"

namespace {

// This tail is shared by every below-absolute-zero message; each case prefixes the quoted value
// and its unit.
constexpr const char* Nullpunkt = " liegt unter dem absoluten Nullpunkt (0 K = -273.15 °C = -459.67 °F).\n";
// This is the first line of every negative-field refusal; each case appends a line naming the
// field and the component.
constexpr const char* Negativ = "tarvik-rechner: Negative Werte sind nicht möglich:\n";

// A session of two components in mode 4 with the given volume line.
std::string sitzungMitVolumen(const std::string& volumen) {
    // Four zero fields close each component block, with CRLF line ends throughout.
    const std::string komp = "\r\n0\r\n0\r\n0\r\n0\r\n";
    return "06.12.26\r\n 2 \r\n" + volumen + "\r\n-1 \r\n 4 \r\nH2O\r\n18\r\n1" + komp + "C2H5OH\r\n46\r\n.8" + komp +
           "1\r\n \r\n";
}

// In each case the name labels the case and its file, eingabe is fed to standard input, and out,
// err and status are compared exactly.
struct VerweigerungCase {
    const char* name;
    std::vector<std::string> args;  // "@" stands for the path of `sitzung`
    std::string eingabe;
    std::string sitzung;  // written to a file when not empty
    std::string out;
    std::string err;
    int status;
};
// Only the name is printed, so a failing parameter is reported by its case name.
void PrintTo(const VerweigerungCase& c, std::ostream* os) { *os << c.name; }

class Verweigerung : public ::testing::TestWithParam<VerweigerungCase> {};

TEST_P(Verweigerung, SaysWhyAndPrintsNoResult) {
    const VerweigerungCase& c = GetParam();
    std::vector<std::string> args = c.args;
    if (!c.sitzung.empty()) {
        // The process id and the case name keep the file paths apart across concurrent runs and
        // across cases.
        const std::string path =
            testing::TempDir() + "tarvik-verweigerung-" + std::to_string(::getpid()) + "-" + c.name + ".TVK";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the program reads it.
        std::ofstream(path, std::ios::binary) << c.sitzung;
        // Every "@" argument is replaced, not only the first.
        for (std::string& a : args)
            if (a == "@") a = path;
    }
    // Standard output is compared even on refusal. A mixture prints its field table before the
    // message; the other commands print nothing or a placeholder line.
    const CliResult r = runCli(args, c.eingabe);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.status, c.status);
}

// This is the second component for the mixture cases, in the order formula, molar mass, density
// and preset value, as the printed field tables show: density 800, preset 0.
const std::vector<std::string> Ethanol = {"--stoff", "C2H5OH", "46", "800", "0"};

// The first list is taken by value, so Ethanol and the caller's list stay unchanged and each case
// builds its own copy.
std::vector<std::string> mit(std::vector<std::string> a, const std::vector<std::string>& dazu) {
    a.insert(a.end(), dazu.begin(), dazu.end());
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Verweigerung,
    ::testing::Values(
        // Control characters and stray bytes in a formula, in the session reader's words.
        VerweigerungCase{"SteuerzeichenInDerFormel",
                         mit({"mischung", "--modus", "1", "--stoff", "H2\x1b[31mO\x07", "18", "0", "50"}, Ethanol), "",
                         "", "",
                         "tarvik-rechner: \u201EH2\\x1B[31mO\\x07\u201C enthält Steuerzeichen (erwartet: die "
                         "Summenformel der Komponente 1).\n",
                         1},
        VerweigerungCase{"KeinUtf8InDerFormel",
                         mit({"mischung", "--modus", "1", "--stoff", "H2O\xff", "18", "0", "50"}, Ethanol), "", "", "",
                         "tarvik-rechner: \u201EH2O\\xFF\u201C enthält Steuerzeichen (erwartet: die Summenformel der "
                         "Komponente 1).\n",
                         1},
        // A sample volume beyond what its field shows.
        VerweigerungCase{"VolumenUeberlauf", {"mischung", "--sitzung", "@", "50"}, "", sitzungMitVolumen(" 1E+39 "), "",
                         "tarvik-rechner: Fehler bei Laden Projektfile: Zeile 3: das Probevolumen liegt außerhalb des "
                         "Bereichs von -3.402823E+38 bis 3.402823E+38.\n",
                         1},
        VerweigerungCase{"VolumenNegativUeberlauf", {"mischung", "--sitzung", "@", "50"}, "",
                         sitzungMitVolumen("-1E+308 "), "",
                         "tarvik-rechner: Fehler bei Laden Projektfile: Zeile 3: das Probevolumen liegt außerhalb des "
                         "Bereichs von -3.402823E+38 bis 3.402823E+38.\n",
                         1},
        // Temperatures below absolute zero, in every form of umrechnen.
        VerweigerungCase{"MinusVierzigKelvin", {"umrechnen", "5", "1", "-40"}, "", "", "",
                         std::string("tarvik-rechner: \"-40\" K") + Nullpunkt, 1},
        VerweigerungCase{"MinusFuenfhundertFahrenheit", {"umrechnen", "-500 °F", "K"}, "", "", "",
                         std::string("tarvik-rechner: \"-500\" °F") + Nullpunkt, 1},
        VerweigerungCase{"UnterNullCelsiusOhneZiel", {"umrechnen", "-300 °C"}, "", "", "",
                         std::string("tarvik-rechner: \"-300\" °C") + Nullpunkt, 1},
        VerweigerungCase{"StapelZeile", {"umrechnen", "-", "°F", "K"}, "1\n-500\n2\n", "",
                         " 255.9278\nUnzulässige Eingabe\n 256.4833\n",
                         std::string("tarvik-rechner: Zeile 2: \"-500\" °F") + Nullpunkt, 1},
        // Negative values of a mixture, naming component and field.
        VerweigerungCase{"NegativerAnteil", mit({"mischung", "--modus", "1", "--stoff", "H2O", "18", "0", "-50"}, Ethanol),
                         "", "", "Molmasse\t18\t46\nVorgabe\t-50\t 0\n",
                         std::string(Negativ) + "die Vorgabe von Stoff (1) ist -50.\n", 1},
        VerweigerungCase{"NegativeEinwaage",
                         {"mischung", "--modus", "3", "--stoff", "H2O", "18", "0", "5", "--stoff", "C2H5OH", "46", "0",
                          "-1"},
                         "", "", "Molmasse\t18\t46\nVorgabe\t5\t-1\n",
                         std::string(Negativ) + "die Vorgabe von Stoff (2) ist -1.\n", 1},
        VerweigerungCase{"NegativeMolmasse", mit({"mischung", "--modus", "2", "--stoff", "H2O", "-18", "0", "50"}, Ethanol),
                         "", "", "Molmasse\t-18\t46\nVorgabe\t50\t 0\n",
                         std::string(Negativ) + "die Molmasse von Stoff (1) ist -18.\n", 1},
        VerweigerungCase{"NegativeDichten",
                         {"mischung", "--modus", "4", "--stoff", "H2O", "18", "-1000", "50", "--stoff", "C2H5OH", "46",
                          "-800", "0"},
                         "", "", "Molmasse\t18\t46\nDichte\t-1000\t-800\nVorgabe\t50\t 0\n",
                         std::string(Negativ) + "die Dichte von Stoff (1) ist -1000.\n", 1},
        VerweigerungCase{"NegativesVolumen",
                         mit({"mischung", "--modus", "4", "--volumen", "-100", "--stoff", "H2O", "18", "1000", "50"},
                             Ethanol),
                         "", "", "Molmasse\t18\t46\nDichte\t1000\t800\nVorgabe\t50\t 0\n",
                         std::string(Negativ) + "das Probevolumen ist -100.\n", 1},
        VerweigerungCase{"NegativerHydratFaktor", {"molmasse", "--erweitert", "CaSO4·-1H2O"}, "", "",
                         "Unzulässige Eingabe\n", "tarvik-rechner: Zeichen 7: negativer Faktor \"-1\"\n", 1}));

// Placeholder-like symbols keep the window's result, with a hint that names the extended reading.
TEST(Platzhalter, KeepTheWindowsResultWithAHint) {
    // This closing part is shared by every hint; the part before it quotes the formula and the
    // symbol it was read by.
    const char* const hinweis = "\" liest es nur nach seinen ersten zwei Buchstaben. Ganze Elementsymbole liest "
                                "\"molmasse --erweitert\".\n";
    struct Fall {
        const char* formel;
        const char* out;
        const char* symbol;  // nullptr: read as the element it names, no hint
    };
    // Uu is read with mass 284, and NaUu adds that 284 to the sodium mass, giving 306.9898. Uut
    // and Uuo are whole symbols of elements 113 and 118 and get no hint.
    for (const Fall& f : {Fall{"Uus", " 0\n", "Uus"}, Fall{"Uuu", " 0\n", "Uuu"}, Fall{"Uu", " 284\n", "Uu"},
                          Fall{"NaUu", " 306.9898\n", "Uu"}, Fall{"Uut", " 284\n", nullptr},
                          Fall{"Uuo", " 294\n", nullptr}}) {
        const CliResult r = runCli({"molmasse", f.formel});
        EXPECT_EQ(r.out, f.out) << f.formel;
        EXPECT_EQ(r.status, 0) << f.formel;
        // An empty expected string asserts that no hint is written at all.
        const std::string err = f.symbol ? "tarvik-rechner: Hinweis: \"" + std::string(f.formel) +
                                               "\" wird wie im Fenster gelesen: ein Symbol wie \"" + f.symbol + hinweis
                                         : std::string();
        EXPECT_EQ(r.err, err) << f.formel;
    }
    // Read from standard input, the hint names its line.
    const CliResult r = runCli({"molmasse"}, "H2O\nUus\n");
    EXPECT_EQ(r.out, " 18.01528\n 0\n");
    // rfind at position 0 is a prefix test: only the start of the hint, with its line number, is
    // checked.
    EXPECT_EQ(r.err.rfind("tarvik-rechner: Zeile 2: Hinweis: \"Uus\"", 0), 0u) << r.err;
}

}  // namespace
