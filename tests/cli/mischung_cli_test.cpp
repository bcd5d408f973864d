// tarvik-rechner mischung, run as a program: every mode, messages, refusals and wrong calls.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "run_cli.h"

namespace {

// One call of "mischung": the arguments, then the exact standard output, standard error and
// status. No standard input is used.
struct CliFall {
    const char* name;
    std::vector<std::string> args;
    std::string out;
    std::string err;
    int status;
};
// Makes gtest print a failing row by its name.
void PrintTo(const CliFall& c, std::ostream* os) { *os << c.name; }

// Rule lines of the printed protocol. The shorter one frames the two-column table of modes 1 to 3;
// the longer one frames the recipe table of modes 4 and 5.
const std::string D44 = "        --------------------------------------------\n";
const std::string D74 =
    "        --------------------------------------------------------------------------\n";
// Column heads of the table used by modes 1 to 3, one column per component.
const std::string Kopf2 = "                        |Stoff(1)     |Stoff(2)     \n";
// Header of the recipe table in modes 4 and 5: per component, mass fraction, mole fraction,
// density, mass and volume.
const std::string RezeptKopf =
    "                 | Massenanteil|  Molanteil  | rho /kg/m^3 |   m /g      |  V /cm^3    \n";
// Printed on standard error in modes 4 and 5 when a density is 0 or empty. The missing density is
// then shown and used as 1000, as in "Dichte\t1000\t800".
const std::string Warnung =
    "Keine (vollständige) Angabe der Dichten!\n\n"
    "Es wird mit rho = 1000 kg/m^3 für alle fehlenden Dichten gerechnet.\n"
    "(Diese Tatsache ist natürlich ohne Einfluss auf die berechneten Massenverhältnisse.)\n";

// Standard output starts with a tab-separated block (Molmasse, Dichte in modes 4 and 5, Vorgabe,
// Ergebnis, Ergebnis2), then two blank lines, then the protocol. Computed numbers carry a leading
// blank (" 50"), while typed ones are echoed without it. The last component's given value is the
// remainder: "50" and "0" become "50\t 50".
std::vector<CliFall> faelle() {
    // Worked numbers. Mode 1: 50 mol × 18 = 900 and 50 × 46 = 2300 of 3200 give 28.125 % and
    // 71.875 %. Mode 4: equal masses m with 50 = m/1 + m/0.8 give m = 22.22222 g and volumes
    // 22.22222 and 27.77778 cm^3. "-" as molar mass computes it from the formula, and the protocol
    // shows the formula without hyphens. Mode 5 without --volumen uses 100. Overflow and
    // "undefiniert" are printed in full but give status 1. In "SummeVerweigert", 0.14 + 0.55 +
    // 0.31 is still refused as above 1, after only the Molmasse and Vorgabe lines.
    return {
        {"Modus1",
         {"mischung", "--modus", "1", "--stoff", "H2O", "18", "0", "50", "--stoff", "C2H5OH", "46", "0", "0"},
         "Molmasse\t18\t46\nVorgabe\t50\t 50\nErgebnis\t 28.125\t 71.875\n\n\n"
         "        Stoff(1) = H2O    ;M/ (kg/kmol) =  18\n"
         "        Stoff(2) = C2H5OH ;M/ (kg/kmol) =  46\n        \n" +
             D44 + Kopf2 + D44 +
             "        Stoffmenge (%)  | 50          | 50          \n"
             "        Massenanteil (%)| 28.125      | 71.875      \n" +
             D44 + "        \n",
         "", 0},
        {"Modus2Anteile",
         {"mischung", "--anteile", "--modus", "2", "--stoff", "H2O", "18", "", "0,5", "--stoff", "E", "46", "", ""},
         "Molmasse\t18\t46\nVorgabe\t0.5\t .5\nErgebnis\t .71875\t .28125\n\n\n"
         "        Stoff(1) = H2O ;M/ (kg/kmol) =  18\n"
         "        Stoff(2) = E   ;M/ (kg/kmol) =  46\n        \n" +
             D44 + Kopf2 + D44 +
             "        Massenanteil    | .5          | .5          \n"
             "        Stoffm.-anteil  | .71875      | .28125      \n" +
             D44 + "        \n",
         "", 0},
        {"Modus3",
         {"mischung", "--modus", "3", "--stoff", "H2O", "18", "", "9", "--stoff", "C2H5OH", "46", "", "23"},
         "Molmasse\t18\t46\nVorgabe\t9\t23\nErgebnis\t 28.125\t 71.875\nErgebnis2\t 50\t 50\n\n\n"
         "        Stoff(1) = H2O    ;M/ (kg/kmol) =  18\n"
         "        Stoff(2) = C2H5OH ;M/ (kg/kmol) =  46\n        \n" +
             D44 + Kopf2 + D44 +
             "        Einwaagen m/g   | 9           | 23          \n"
             "        Massenanteil (%)| 28.125      | 71.875      \n"
             "        Stoffmenge (%)  | 50          | 50          \n" +
             D44 + "        \n",
         "", 0},
        {"Modus4VolumenUndWarnung",
         {"mischung", "--modus", "4", "--volumen", "50", "--stoff", "H2O", "18", "0", "50", "--stoff", "C2H5OH",
          "46", "800", "7"},
         "Molmasse\t18\t46\nDichte\t1000\t800\nVorgabe\t50\t 50\n"
         "Ergebnis\t 22.22222\t 22.22222\nErgebnis2\t 22.22222\t 27.77778\n\n\n"
         "        Stoff(1) = H2O    ;M/ (kg/kmol) =  18\n"
         "        Stoff(2) = C2H5OH ;M/ (kg/kmol) =  46\n"
         "        Probe-Volumen V /cm^3 = 50\n" +
             D74 + RezeptKopf + D74 +
             "        Stoff(1) | 50          | 71.875      | 1000        | 22.22222    | 22.22222    \n"
             "        Stoff(2) | 50          | 28.125      | 800         | 22.22222    | 27.77778    \n" +
             D74 + "        \n",
         "tarvik-rechner: " + Warnung, 0},
        {"Modus5MolmasseAusFormel",
         {"mischung", "--modus", "5", "--stoff", "H2O", "18", "1000", "50", "--stoff", "CH3-CH2-OH", "-", "800", ""},
         "Molmasse\t18\t 46.06844\nDichte\t1000\t800\nVorgabe\t50\t 50\n"
         "Ergebnis\t 23.81408\t 60.94874\nErgebnis2\t 23.81408\t 76.18592\n\n\n"
         "        Stoff(1) = H2O      ;M/ (kg/kmol) =  18\n"
         "        Stoff(2) = CH3CH2OH ;M/ (kg/kmol) =  46.06844\n"
         "        Probe-Volumen V /cm^3 = 100\n" +
             D74 + RezeptKopf + D74 +
             "        Stoff(1) | 28.09496    | 50          | 1000        | 23.81408    | 23.81408    \n"
             "        Stoff(2) | 71.90504    | 50          | 800         | 60.94874    | 76.18592    \n" +
             D74 + "        \n",
         "", 0},
        // Printed as the window shows them, but a result that is no number is no success.
        {"UndefiniertGibtStatusEins",
         {"mischung", "--modus", "3", "--stoff", "H2O", "18", "1000", "1E999", "--stoff", "C", "12", "0", "0"},
         "Molmasse\t18\t12\nVorgabe\t1E999\t0\nErgebnis\t undefiniert\t 0\nErgebnis2\t undefiniert\t 0\n\n\n"
         "        Stoff(1) = H2O ;M/ (kg/kmol) =  18\n"
         "        Stoff(2) = C   ;M/ (kg/kmol) =  12\n        \n" +
             D44 + Kopf2 + D44 +
             "        Einwaagen m/g   | Überlauf    | 0           \n"
             "        Massenanteil (%)| undefiniert | 0           \n"
             "        Stoffmenge (%)  | undefiniert | 0           \n" +
             D44 + "        \n",
         "", 1},
        {"UeberlaufGibtStatusEins",
         {"mischung", "--modus", "4", "--volumen", "1E999", "--stoff", "H2O", "18", "1000", "50", "--stoff", "C2H5OH",
          "46", "789", "0"},
         "Molmasse\t18\t46\nDichte\t1000\t789\nVorgabe\t50\t 50\n"
         "Ergebnis\t Überlauf\t Überlauf\nErgebnis2\t Überlauf\t Überlauf\n\n\n"
         "        Stoff(1) = H2O    ;M/ (kg/kmol) =  18\n"
         "        Stoff(2) = C2H5OH ;M/ (kg/kmol) =  46\n"
         "        Probe-Volumen V /cm^3 = Überlauf\n" +
             D74 + RezeptKopf + D74 +
             "        Stoff(1) | 50          | 71.875      | 1000        | Überlauf    | Überlauf    \n"
             "        Stoff(2) | 50          | 28.125      | 789         | Überlauf    | Überlauf    \n" +
             D74 + "        \n",
         "", 1},
        {"SummeVerweigert",
         {"mischung", "--modus", "1", "--anteile", "--stoff", "A", "18", "", "0.14", "--stoff", "B", "46", "", "0.55",
          "--stoff", "C", "46", "", "0.31", "--stoff", "D", "46", "", ""},
         "Molmasse\t18\t46\t46\t46\nVorgabe\t0.14\t0.55\t0.31\t 0\n", "tarvik-rechner: S U M M E   G R Ö S S E R   A L S   1 !\n", 1},
        {"WarnungVorVerweigerung",
         {"mischung", "--modus", "5", "--stoff", "A", "18", "", "50", "--stoff", "Xy", "-", "", ""},
         "Molmasse\t18\tUnzulässige Eingabe\nDichte\t1000\t1000\nVorgabe\t50\t 50\n",
         "tarvik-rechner: " + Warnung +
             "tarvik-rechner: Noch nicht alle Molmassen verfügbar\n\n(aus Formeln berechnen oder direkte Eingabe)\n",
         1},
    };
}

// Parameterised over the rows of faelle().
class CliMischung : public ::testing::TestWithParam<CliFall> {};

TEST_P(CliMischung, AusgabeMeldungenStatus) {
    const CliFall& c = GetParam();
    const CliResult r = runCli(c.args);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.status, c.status);
}

// The generator names each instance after its row, so the row names must stay made of letters and
// digits, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Modi, CliMischung, ::testing::ValuesIn(faelle()),
                         [](const auto& info) { return std::string(info.param.name); });

// The parameter is the full argument list of one call that the parser must refuse.
class CliMischungFalsch : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(CliMischungFalsch, VerwendungUndStatusZwei) {
    const CliResult r = runCli(GetParam());
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    // rfind with start position 0 only matches at the very beginning, so this checks that standard
    // error starts with the program prefix.
    EXPECT_EQ(r.err.rfind("tarvik-rechner: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("Verwendung: tarvik-rechner"), std::string::npos);
}

// One well-formed component: formula "A", molar mass 18, empty density, given value 50.
const std::vector<std::string> S1 = {"--stoff", "A", "18", "", "50"};
// Builds "mischung", then the leading options, then stoffe copies of S1, then the trailing
// arguments. For example, aufruf({"--modus", "1"}, 1) gives "mischung --modus 1 --stoff A 18  50".
std::vector<std::string> aufruf(std::vector<std::string> vorne, int stoffe, std::vector<std::string> hinten = {}) {
    std::vector<std::string> a = {"mischung"};
    a.insert(a.end(), vorne.begin(), vorne.end());
    for (int k = 0; k < stoffe; ++k) a.insert(a.end(), S1.begin(), S1.end());
    a.insert(a.end(), hinten.begin(), hinten.end());
    return a;
}

// Refused calls: no mode, mode 0 or 6, "1x", "--modus" with no value, one or seven components, a
// --stoff with only three values (at the end or before another --stoff), "--prozent", --volumen
// with no value, and a second --modus.
INSTANTIATE_TEST_SUITE_P(Aufrufe, CliMischungFalsch, ::testing::Values(
    aufruf({}, 2), aufruf({"--modus", "0"}, 2), aufruf({"--modus", "6"}, 2), aufruf({"--modus", "1x"}, 2),
    aufruf({"--modus"}, 0), aufruf({"--modus", "1"}, 1), aufruf({"--modus", "1"}, 7),
    aufruf({"--modus", "1"}, 2, {"--stoff", "A", "18", ""}),
    aufruf({"--modus", "1"}, 1, {"--stoff", "A", "18", "", "--stoff", "B", "46", "", "50"}),
    aufruf({"--modus", "1", "--prozent"}, 2), aufruf({"--modus", "4", "--volumen"}, 0),
    aufruf({"--modus", "1", "--modus", "2"}, 2)));

// Each number is one number or empty (nothing typed); anything else is refused by name, with
// status 1 and no calculation, also the remainder's given value that the window never reads.
TEST(CliMischung, ZahlenSindGanzeZahlen) {
    // Common tail of every refusal of a number; the offending text is placed before it in quotes.
    const std::string keine = "\" ist keine Zahl (eine Zahl wie 1,5 oder -2.5e3, ohne Tausendertrennung).\n";
    // Each row pairs the arguments with the whole expected standard error. The third row shows
    // that every bad number is reported, one line each, before the call gives up.
    const std::vector<std::pair<std::vector<std::string>, std::string>> faelle = {
        {{"--modus", "4", "--volumen", "1.000,5", "--stoff", "H2O", "18", "1000", "50", "--stoff", "E", "46", "789", ""},
         "tarvik-rechner: V (--volumen): \"1.000,5" + keine},
        {{"--modus", "1", "--stoff", "H2O", "18g", "0", "50", "--stoff", "E", "46", "0", ""},
         "tarvik-rechner: MOLMASSE (--stoff 1): \"18g" + keine},
        {{"--modus", "1", "--stoff", "H2O", "18", "1 000", "50", "--stoff", "E", "46", "0", "x"},
         "tarvik-rechner: DICHTE (--stoff 1): \"1 000" + keine + "tarvik-rechner: VORGABE (--stoff 2): \"x" + keine},
        {{"--modus", "2", "--stoff", "H2O", "18", "0", "12 abc 34", "--stoff", "E", "46", "0", ""},
         "tarvik-rechner: VORGABE (--stoff 1): \"12 abc 34" + keine},
    };
    for (const auto& [args, err] : faelle) {
        std::vector<std::string> aufruf{"mischung"};
        aufruf.insert(aufruf.end(), args.begin(), args.end());
        const CliResult r = runCli(aufruf);
        EXPECT_EQ(r.status, 1);
        // Standard output stays empty: the tab-separated Molmasse block seen in other refusals is
        // not printed when a number is refused.
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, err);
    }
}

TEST(CliMischung, HilfeNenntMischung) {
    const CliResult help = runCli({"--help"});
    EXPECT_EQ(help.status, 0);
    // The help text must contain the usage of mischung, with its line break and four-space indent
    // exactly as written here.
    EXPECT_NE(help.out.find("mischung --modus M [--anteile] [--volumen V] --stoff FORMEL MOLMASSE DICHTE\n"
                            "    VORGABE [--stoff ...]"),
              std::string::npos);
}

}  // namespace
