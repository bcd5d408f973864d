// tarvik-rechner loesung, run as a program: the three calculations from options, the batch
// forms with a refused line in its place, and the calls the parser refuses.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "run_cli.h"

namespace {

// One table row: the arguments after the program name, the text fed to standard input, and the
// exact standard output, standard error and exit status expected. The name only labels the case.
struct CliFall {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    std::string out;
    std::string err;
    int status;
};
// gtest calls PrintTo when it reports a parameter, so a failing row is shown by its name instead
// of a dump of its strings.
void PrintTo(const CliFall& c, std::ostream* os) { *os << c.name; }

class Loesung : public ::testing::TestWithParam<CliFall> {};

// The test runs the program once per row and compares all three results exactly, so any change in
// number formatting or message wording shows up here.
TEST_P(Loesung, Ausgabe) {
    const CliFall& f = GetParam();
    const CliResult r = runCli(f.args, f.input);
    EXPECT_EQ(r.out, f.out);
    EXPECT_EQ(r.err, f.err);
    EXPECT_EQ(r.status, f.status);
}

// This prefix starts every error line. In the batch rows it is repeated before each refused line,
// and each such line names its input line ("Zeile 3: ").
const std::string P = "tarvik-rechner: ";

// Output numbers drop the leading zero and use a point even where the input used a comma: "0,1
// mol/L" comes back as "c = .1 mol/L". Worked example for "Ansetzen": 0.15 mol/L × 0.25 L ×
// 58.44277 g/mol = 2.191604 g. For "Verduennen": V1 = 0.1 × 500 / 1 = 50 mL, leaving 450 mL of
// solvent. In the batch rows, columns are separated by tabs, and the empty column is the one
// computed. For example, "1 g\t5 g/L\t" gives 1 / 5 L = 200 mL. A purity of 98 adds "Einwaage =
// 24.9685 / 0.98 = 25.47806 g" on the same line.
INSTANTIATE_TEST_SUITE_P(Cli, Loesung, ::testing::Values(
    CliFall{"Ansetzen", {"loesung", "ansetzen", "-c", "0,15 mol/L", "-V", "250 mL", "--formel", "NaCl"}, "", "m = 2.191604 g\n", "", 0},
    CliFall{"AnsetzenAlle", {"loesung", "ansetzen", "-c", "0,1 mol/L", "-V", "1 L", "--formel", "CuSO4·5H2O", "--gehalt", "98", "--alle"}, "",
            "m = 24.9685 g\nc = .1 mol/L\nV = 1 L\nM = 249.685 g/mol\nGehalt = 98 %\nEinwaage = 25.47806 g\nn = .1 mol\n", "", 0},
    CliFall{"AnsetzenEinheit", {"loesung", "ansetzen", "-m", "2,5 mg", "-V", "250 mL", "--formel", "NaCl", "--einheit", "µM"}, "",
            "c = 171.1076 µmol/L\n", "", 0},
    CliFall{"AnsetzenEinheitAllein", {"loesung", "ansetzen", "-m", "mg", "-c", "5 mM", "-V", "100 µL", "-M", "180,16"}, "",
            "m = .09008 mg\n", "", 0},
    CliFall{"Verduennen", {"loesung", "verduennen", "--c1", "1 mol/L", "--c2", "0,1 mol/L", "--V2", "500 mL"}, "",
            "V1 = 50 mL\nLösungsmittel = 450 mL\n", "", 0},
    CliFall{"Stamm", {"loesung", "stamm", "-w", "37 %", "--dichte", "1,19 g/mL", "--formel", "HCl"}, "", "c(Stamm) = 12.07594 mol/L\n", "", 0},
    CliFall{"StammVolumen", {"loesung", "stamm", "-w", "37", "--dichte", "1,19 g/mL", "--formel", "HCl", "-c", "1 M", "-V", "1 L", "--einheit", "mL"}, "",
            "V(Stamm) = 82.80931 mL\nLösungsmittel = .9171907 L\n", "", 0},
    CliFall{"Aufkonzentrieren", {"loesung", "verduennen", "--c1", "0,1 mol/L", "--c2", "1 mol/L", "--V2", "500 mL"}, "", "",
            P + "Konzentration c2: höher als die Ausgangskonzentration; durch Verdünnen wird eine Lösung nicht konzentrierter.\n", 1},
    CliFall{"Formel", {"loesung", "ansetzen", "-c", "0,1 mol/L", "-V", "1 L", "--formel", "Ca(OH"}, "", "",
            P + "Formel: Zeichen 3: Klammer \"(\" nicht geschlossen.\n", 1},
    CliFall{"FalscheEinheit", {"loesung", "ansetzen", "-c", "0,1 mol/L", "-V", "1 L", "--formel", "NaCl", "--einheit", "mL"}, "", "",
            P + "Masse m: das Ergebnis kann nicht in \"mL\" stehen (möglich: kg, g, mg, µg).\n", 1},
    CliFall{"UnbekannteEinheit", {"loesung", "ansetzen", "-c", "0,1 Mol/L", "-V", "1 L", "--formel", "NaCl"}, "", "",
            P + "Konzentration c: unbekannte Einheit \"Mol/L\" (möglich: mol/L, mmol/L, µmol/L, nmol/L, g/L, mg/L, mg/mL, µg/mL, % (w/v)).\n", 1},
    CliFall{"Steuerzeichen", {"loesung", "ansetzen", "-c", "0,1 mol/L\x1b[2J", "-V", "1 L", "--formel", "NaCl"}, "", "",
            P + "Konzentration c: unbekannte Einheit \"mol/L\\x1B[2J\" (möglich: mol/L, mmol/L, µmol/L, nmol/L, g/L, mg/L, mg/mL, µg/mL, % (w/v)).\n", 1},
    // One result line per case; a refused line keeps its place, status 1 at the end.
    CliFall{"Zeilen", {"loesung", "ansetzen", "-"}, "\t0,15 mol/L\t250 mL\tNaCl\n\t0,1 mol/L\t1 L\tCuSO4·5H2O\t\t98\r\nx\n\t1 M\t\tNaCl\n1 g\t5 g/L\t\r\n",
            "m = 2.191604 g\nm = 24.9685 g\tEinwaage = 25.47806 g\nUnzulässige Eingabe\nUnzulässige Eingabe\nV = 200 mL\n",
            P + "Zeile 3: Masse m: unbekannte Einheit \"x\" (möglich: kg, g, mg, µg).\n" + P +
                "Zeile 4: Masse m fehlt, und noch eine weitere Größe: genau eine Größe bleibt leer und wird berechnet.\n",
            1},
    CliFall{"ZeilenAlle", {"loesung", "verduennen", "--alle", "--einheit", "µL", "-"}, "1 mol/L\t\t0,1 mol/L\t500 mL\n1\t2\t3\t4\t5\t6\t7\n",
            "c1 = 1 mol/L\tV1 = 50000 µL\tc2 = .1 mol/L\tV2 = 500 mL\tLösungsmittel = 450 mL\nUnzulässige Eingabe\n",
            P + "Zeile 2: mehr als 6 Spalten.\n", 1},
    CliFall{"ZeilenStamm", {"loesung", "stamm", "-"}, "37 %\t1,19 g/mL\t\t\t\tHCl\n", "c(Stamm) = 12.07594 mol/L\n", "", 0},
    CliFall{"ZeilenLeer", {"loesung", "stamm", "-"}, "", "", "", 0}));

// Call errors give status 2 with the usage text, which keeps them apart from refused values, which
// give status 1 with a single message.
TEST(LoesungAufruf, FalscheAufrufe) {
    // A word that is no calculation, and an option of another calculation, are wrong calls.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"loesung", "mischen"}, {"loesung", "stamm", "--c1", "1 M"}, {"loesung"},
          {"loesung", "ansetzen", "-c"}}) {
        // No input is given, so standard input is empty. The last case, "-c" with no value, must
        // fail in the parser without reading anything.
        const CliResult r = runCli(args);
        // The last argument is streamed into the failure message so the report shows which of the
        // four calls broke.
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("Verwendung: tarvik-rechner loesung"), std::string::npos) << r.err;
    }
}

}  // namespace
