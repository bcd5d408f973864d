// tarvik-rechner molmasse and atomtabelle, run as a program.
#include <gtest/gtest.h>

#include "molcalc/atomtabelle.h"
#include "run_cli.h"

// Each argument yields one output line, in order. Hyphens are ignored (CH3-CH2-OH equals C2H6O),
// an empty formula gives 0, and D is accepted.
TEST(CliMolmasse, ArgumentsInOrder) {
    const CliResult r = runCli({"molmasse", "C2H6O", "CH3-CH2-OH", "", "D2O"});
    EXPECT_EQ(r.out, " 46.06844\n 46.06844\n 0\n 20.0276\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
}

// Element symbols are case-sensitive: "BR" is refused while "Br" is read. The other lines are
// still printed, and one refusal is enough for status 1.
TEST(CliMolmasse, RejectedFormulaGivesStatusOne) {
    const CliResult r = runCli({"molmasse", "BR", "Br"});
    EXPECT_EQ(r.out, "Unzulässige Eingabe\n 79.904\n");
    EXPECT_EQ(r.status, 1);
}

// A count of 45 nines is too large and prints " Überlauf". This holds both for arguments and for a
// 400-digit count read from standard input.
TEST(CliMolmasse, OverflowIsPrintedButGivesStatusOne) {
    const CliResult r = runCli({"molmasse", "H" + std::string(45, '9'), "H2O"});
    EXPECT_EQ(r.out, " Überlauf\n 18.01528\n");
    EXPECT_EQ(r.status, 1);
    const CliResult in = runCli({"molmasse"}, "C" + std::string(400, '9') + "\n");
    EXPECT_EQ(in.out, " Überlauf\n");
    EXPECT_EQ(in.status, 1);
}

// A lone CR ends a line, as in session files; CR LF is one line end, also split over blocks.
TEST(CliMolmasse, LoneCarriageReturnEndsALine) {
    // Five line ends here. The empty line between the two lone CRs gives " 0", and CR LF before
    // D2O counts once.
    const CliResult r = runCli({"molmasse"}, "H2O\rNaCl\r\rC2H6O\r\nD2O\r");
    EXPECT_EQ(r.out, " 18.01528\n 58.44277\n 0\n 46.06844\n 20.0276\n");
    EXPECT_EQ(r.status, 0);
    // (1 << 20) - 4 dashes plus the four bytes "H2O\r" fill exactly 1048576 bytes. The LF
    // therefore opens the next block and must be joined to that CR rather than giving an extra
    // empty line.
    std::string lang = std::string((1 << 20) - 4, '-') + "H2O\r" + "\nNaCl";  // the CR ends the first block
    const CliResult b = runCli({"molmasse"}, lang);
    EXPECT_EQ(b.out, " 18.01528\n 58.44277\n");
}

TEST(CliMolmasse, StandardInputLineByLine) {
    // Without arguments each input line is a formula. "C2h" is refused, the empty line gives 0,
    // and the last line is read without a final newline.
    const CliResult r = runCli({"molmasse"}, "C2H6O\r\nNaCl\n\nC2h\nH2O");
    EXPECT_EQ(r.out, " 46.06844\n 58.44277\n 0\nUnzulässige Eingabe\n 18.01528\n");
    EXPECT_EQ(r.status, 1);
}

TEST(CliMolmasse, LongStandardInputStreams) {
    std::string in;
    // 300000 lines with alternating LF and CR LF endings; every line must be answered in order.
    for (int i = 0; i < 300000; ++i) in += (i % 2 ? "H2O\n" : "C2H5OH\r\n");
    const CliResult r = runCli({"molmasse"}, in);
    ASSERT_EQ(r.status, 0);
    std::string expected;
    for (int i = 0; i < 300000; ++i) expected += (i % 2 ? " 18.01528\n" : " 46.06844\n");
    EXPECT_EQ(r.out, expected);
}

TEST(CliAtomtabelle, PrintsTheTableWithLineFeeds) {
    const CliResult r = runCli({"atomtabelle"});
    std::string expected = tarvik::molcalc::atomTabellenText();
    // atomTabellenText ends its lines with CR LF, while the program prints plain LF. Erasing the
    // first byte of each CR LF gives the expected text.
    for (std::size_t p; (p = expected.find("\r\n")) != std::string::npos;) expected.erase(p, 1);
    // The program adds one newline after the table.
    EXPECT_EQ(r.out, expected + "\n");
    EXPECT_EQ(r.status, 0);
}

TEST(CliUsage, WrongCallsGiveStatusTwo) {
    // No arguments, an unknown command, and an argument after atomtabelle are call errors: status
    // 2, the usage text on standard error, nothing on standard output.
    for (const auto& args : std::vector<std::vector<std::string>>{{}, {"gibtsnicht"}, {"atomtabelle", "x"}}) {
        const CliResult r = runCli(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("Verwendung: tarvik-rechner"), std::string::npos);
        EXPECT_EQ(r.out, "");
    }
    // --help succeeds with status 0 and writes to standard output.
    const CliResult help = runCli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("molmasse"), std::string::npos);
}
