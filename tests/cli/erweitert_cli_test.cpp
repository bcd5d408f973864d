// tarvik-rechner molmasse --erweitert, zusammensetzung, and the hint of plain molmasse.
#include <gtest/gtest.h>

#include "run_cli.h"

TEST(CliErweitert, ArgumentsWithReasonsOnStandardError) {
    // Each argument gets one stdout line, refused ones as "Unzulässige Eingabe"; stderr carries
    // one reason per refused argument, in order, with the 1-based character where reading failed.
    // An empty argument is refused as an empty formula, and status 1 follows from any refusal.
    const CliResult r = runCli({"molmasse", "--erweitert", "Ca(OH)2", "CuSO4·5H2O", "Xy2", "Uuo", "Ca(OH", ""});
    EXPECT_EQ(r.out, " 74.09268\n 249.685\nUnzulässige Eingabe\n 294\nUnzulässige Eingabe\nUnzulässige Eingabe\n");
    EXPECT_EQ(r.err,
              "tarvik-rechner: Zeichen 1: unbekanntes Element \"Xy\"\n"
              "tarvik-rechner: Zeichen 3: Klammer \"(\" nicht geschlossen\n"
              "tarvik-rechner: leere Formel\n");
    EXPECT_EQ(r.status, 1);
}

TEST(CliErweitert, AllAcceptedGivesStatusZero) {
    // A dash inside a chain, and "*", "." or "·" before a hydrate are all read, and a hydrate
    // count may be fractional.
    const CliResult r = runCli({"molmasse", "--erweitert", "CH3-CH2-OH", "Na2CO3*10H2O", "CaCl2.2H2O", "CaSO4·0.5H2O", "Og"});
    EXPECT_EQ(r.out, " 46.06844\n 286.1412\n 147.0146\n 145.1482\n 294\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

TEST(CliErweitert, StandardInputNamesTheLine) {
    // "\r\n" and a lone "\r" end lines; the reason names the line and the first character that
    // could not be read.
    const CliResult r = runCli({"molmasse", "--erweitert"}, "H2O\r\n[Cu(NH3)4]SO4\n(C2H4)n\rH2O+\xFF\n");
    EXPECT_EQ(r.out, " 18.01528\n 227.7307\nUnzulässige Eingabe\nUnzulässige Eingabe\n");
    EXPECT_EQ(r.err,
              "tarvik-rechner: Zeile 3, Zeichen 7: Zahl erwartet, nicht \"n\"\n"
              "tarvik-rechner: Zeile 4, Zeichen 4: unerwartetes Zeichen \"+\"\n");
    EXPECT_EQ(r.status, 1);
}

TEST(CliErweitert, QuotesShortAndEscaped) {
    // A control byte is quoted as an escape, and a long unknown element name is cut short and ends
    // in "...".
    const CliResult r = runCli({"molmasse", "--erweitert"}, "H\x01O\nXyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy\n");
    EXPECT_EQ(r.err,
              "tarvik-rechner: Zeile 1, Zeichen 2: unerwartetes Zeichen \"\\x01\"\n"
              "tarvik-rechner: Zeile 2, Zeichen 1: unbekanntes Element \"Xyyyyyyyyyyyyyyy...\"\n");
}

TEST(CliErweitert, OverlongLineIsRefusedAndReadingGoesOn) {
    const std::string lang(3 << 20, 'H');
    const CliResult r = runCli({"molmasse", "--erweitert"}, "H2O\n" + lang + "\nNaCl\n");
    EXPECT_EQ(r.out, " 18.01528\nUnzulässige Eingabe\n 58.44277\n");
    EXPECT_EQ(r.err, "tarvik-rechner: Zeile 2: länger als 1048576 Zeichen, nicht gelesen.\n");
    EXPECT_EQ(r.status, 1);
}

TEST(CliMolmasseHinweis, WindowResultStaysAndStandardErrorExplains) {
    // Plain molmasse drops the dots, reading "CuSO45H2O", and keeps that result; the hint on
    // stderr makes the status 1 even so, and parentheses refuse "Ca(OH)2" outright.
    const CliResult r = runCli({"molmasse", "CuSO4.5H2O", "Ca(OH)2", "H2O"});
    EXPECT_EQ(r.out, " 833.5992\nUnzulässige Eingabe\n 18.01528\n");
    EXPECT_EQ(r.err,
              "tarvik-rechner: Hinweis: \"CuSO4.5H2O\" wird wie im Fenster gelesen: Punkte lässt es weg (gelesen "
              "als \"CuSO45H2O\"). Klammern und Hydrate liest \"molmasse --erweitert\".\n"
              "tarvik-rechner: Hinweis: \"Ca(OH)2\" wird wie im Fenster gelesen: Klammern kennt es nicht. Klammern "
              "und Hydrate liest \"molmasse --erweitert\".\n");
    EXPECT_EQ(r.status, 1);
}

TEST(CliMolmasseHinweis, StandardInputNamesTheLine) {
    // From standard input the hint is prefixed with its line number.
    const CliResult r = runCli({"molmasse"}, "H2O\nNa2CO3*10H2O\n");
    EXPECT_EQ(r.out, " 18.01528\nUnzulässige Eingabe\n");
    EXPECT_EQ(r.err,
              "tarvik-rechner: Zeile 2: Hinweis: \"Na2CO3*10H2O\" wird wie im Fenster gelesen: \"*\" kennt es nicht "
              "als Hydratzeichen. Klammern und Hydrate liest \"molmasse --erweitert\".\n");
    EXPECT_EQ(r.status, 1);
}

TEST(CliMolmasseHinweis, OptionAnywhere) {
    // An option is an option wherever it stands; no formula begins with two dashes.
    const CliResult r = runCli({"molmasse", "Ca(OH)2", "--erweitert"});
    EXPECT_EQ(r.out, " 74.09268\n");  // the exact sum of the extended reading
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    // A misspelled option is a wrong call, status 2, rather than a formula.
    EXPECT_EQ(runCli({"molmasse", "H2O", "--erweiter"}).status, 2);
}

TEST(CliZusammensetzung, BlocksSeparatedByABlankLine) {
    // Each block starts with a "Formel" row (input, formula in element order, total mass), then
    // one row per element with count, mass and percent; blocks are separated by one empty line,
    // and a refused formula fills its block with one line.
    const CliResult r = runCli({"zusammensetzung", "CuSO4·5H2O", "Ca(OH", "NaCl"});
    EXPECT_EQ(r.out,
              "Formel\tCuSO4·5H2O\tCuH10O9S\t 249.685\n"
              "Cu\t1\t 63.546\t 25.45047\n"
              "H\t10\t 10.0794\t 4.036846\n"
              "O\t9\t 143.9946\t 57.6705\n"
              "S\t1\t 32.065\t 12.84218\n"
              "\n"
              "Unzulässige Eingabe\n"
              "\n"
              "Formel\tNaCl\tClNa\t 58.44277\n"
              "Cl\t1\t 35.453\t 60.66277\n"
              "Na\t1\t 22.98977\t 39.33723\n");
    EXPECT_EQ(r.err, "tarvik-rechner: Zeichen 3: Klammer \"(\" nicht geschlossen\n");
    EXPECT_EQ(r.status, 1);
}

TEST(CliZusammensetzung, StandardInput) {
    const CliResult r = runCli({"zusammensetzung"}, "H2O\n\nCH3-CH2-OH");
    EXPECT_EQ(r.out,
              "Formel\tH2O\tH2O\t 18.01528\n"
              "H\t2\t 2.01588\t 11.18983\n"
              "O\t1\t 15.9994\t 88.81017\n"
              "\n"
              "Unzulässige Eingabe\n"
              "\n"
              "Formel\tCH3-CH2-OH\tC2H6O\t 46.06844\n"
              "C\t2\t 24.0214\t 52.14286\n"
              "H\t6\t 6.04764\t 13.12751\n"
              "O\t1\t 15.9994\t 34.72963\n");
    EXPECT_EQ(r.err, "tarvik-rechner: Zeile 2: leere Formel\n");
    EXPECT_EQ(r.status, 1);
}

TEST(CliZusammensetzung, FormulaWithoutAtoms) {
    // "H0" has no atoms and is refused; the fractional oxygen count 4.5 is kept as written.
    const CliResult r = runCli({"zusammensetzung", "H0", "CaSO4·0.5H2O"});
    EXPECT_EQ(r.out,
              "Unzulässige Eingabe\n"
              "\n"
              "Formel\tCaSO4·0.5H2O\tCaHO4.5S\t 145.1482\n"
              "Ca\t1\t 40.078\t 27.61177\n"
              "H\t1\t 1.00794\t .6944211\n"
              "O\t4.5\t 71.9973\t 49.6026\n"
              "S\t1\t 32.065\t 22.09121\n");
    EXPECT_EQ(r.err, "tarvik-rechner: Formel ohne Atome\n");
    EXPECT_EQ(r.status, 1);
}

TEST(CliZusammensetzung, InTheUsage) {
    // The overall usage must list zusammensetzung and the extended reading of molmasse.
    const CliResult r = runCli({"--help"});
    EXPECT_NE(r.out.find("zusammensetzung [FORMEL...]"), std::string::npos);
    EXPECT_NE(r.out.find("molmasse --erweitert"), std::string::npos);
}
