// tarvik-rechner mischung --sitzung: a saved session drives the calculation.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include <fstream>
#include <iterator>

#include "run_cli.h"

namespace {

// A session file as the program writes it, for two components.
std::string sitzung(int modus, bool prozent, const char* volumen, const char* f1, const char* m1, const char* d1,
                    const char* f2, const char* m2, const char* d2) {
    // One component as seven CR LF lines: formula, molar mass, density, then four lines of 0.
    auto komp = [](const char* f, const char* m, const char* d) {
        return std::string(f) + "\r\n" + m + "\r\n" + d + "\r\n0\r\n0\r\n0\r\n0\r\n";
    };
    // Header lines: a fixed first line, the component count 2, the volume, the fraction flag ("-1
    // " when prozent is set, " 0 " otherwise) and the mode. Numbers are padded with blanks. The
    // two components follow, then "1" and a blank line.
    return "06.12.26\r\n 2 \r\n " + std::string(volumen) + " \r\n" + (prozent ? "-1 " : " 0 ") + "\r\n " +
           std::to_string(modus) + " \r\n" + komp(f1, m1, d1) + komp(f2, m2, d2) + "1\r\n \r\n";
}

std::string schreibe(const std::string& name, const std::string& bytes) {
    // The process id and the case name in the path keep files of separate runs and cases apart.
    const std::string path = testing::TempDir() + "tarvik-cli-" + std::to_string(::getpid()) + "-" + name + ".TVK";
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string lies(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Returns the output line that starts with name and a tab, without its newline, or an empty
// string. The tab keeps "Ergebnis" from matching "Ergebnis2".
std::string zeile(const std::string& out, const std::string& name) {
    const std::size_t p = out.find(name + "\t");
    return p == std::string::npos ? std::string() : out.substr(p, out.find('\n', p) - p);
}

// One session case: the file's bytes, the given values typed after the path, the equivalent
// --stoff call, and the expected Ergebnis and Ergebnis2 lines (empty when the mode prints none).
struct ModusCase {
    const char* name;
    std::string datei;
    std::vector<std::string> vorgaben;
    std::vector<std::string> gleicherAufruf;  // the --stoff form typing the same texts
    const char* ergebnis;
    const char* ergebnis2;
};

void PrintTo(const ModusCase& c, std::ostream* os) { *os << c.name; }

class MischungSitzung : public ::testing::TestWithParam<ModusCase> {};

TEST_P(MischungSitzung, GivesWhatTheWindowGivesForTheSameFields) {
    const ModusCase& c = GetParam();
    const std::string path = schreibe(c.name, c.datei);
    std::vector<std::string> args{"mischung", "--sitzung", path};
    args.insert(args.end(), c.vorgaben.begin(), c.vorgaben.end());
    const CliResult r = runCli(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(zeile(r.out, "Ergebnis"), c.ergebnis);
    // Modes 1 and 2 print no Ergebnis2 line, so an empty expectation skips this check.
    if (*c.ergebnis2) {
        EXPECT_EQ(zeile(r.out, "Ergebnis2"), c.ergebnis2);
    }
    // The fields refilled from the session show blank-signed numbers (" 18" where "18" was
    // typed); the given values, results and the protocol are the same.
    const CliResult same = runCli(c.gleicherAufruf);
    for (const char* name : {"Vorgabe", "Ergebnis", "Ergebnis2"}) EXPECT_EQ(zeile(r.out, name), zeile(same.out, name));
    // From the first blank line on, the protocol must match byte for byte.
    EXPECT_EQ(r.out.substr(r.out.find("\n\n")), same.out.substr(same.out.find("\n\n")));
    EXPECT_EQ(r.err, same.err);
    EXPECT_EQ(lies(path), c.datei);  // never written
}

// The session stores densities in g/cm^3 ("1", ".8") where --stoff takes kg/m^3 ("1000", "800").
// The fraction flag set in the session matches a call without --anteile. In mode 4, 100 = m/1 +
// m/0.8 gives m = 44.4444 g; the output prints 44.44445. Mode 3 needs two given values, the others
// one.
INSTANTIATE_TEST_SUITE_P(Modes, MischungSitzung, ::testing::Values(
    ModusCase{"mode1", sitzung(1, true, "100", "H2O", "18", "0", "C2H5OH", "46", "0"), {"50"},
              {"mischung", "--modus", "1", "--stoff", "H2O", "18", "0", "50", "--stoff", "C2H5OH", "46", "0", ""},
              "Ergebnis\t 28.125\t 71.875", ""},
    ModusCase{"mode2", sitzung(2, true, "100", "H2O", "18", "0", "C2H5OH", "46", "0"), {"50"},
              {"mischung", "--modus", "2", "--stoff", "H2O", "18", "0", "50", "--stoff", "C2H5OH", "46", "0", ""},
              "Ergebnis\t 71.875\t 28.125", ""},
    ModusCase{"mode3", sitzung(3, false, "100", "H2O", "18", "0", "C2H5OH", "46", "0"), {"9", "23"},
              {"mischung", "--modus", "3", "--anteile", "--stoff", "H2O", "18", "0", "9", "--stoff", "C2H5OH", "46",
               "0", "23"},
              "Ergebnis\t .28125\t .71875", "Ergebnis2\t .5\t .5"},
    ModusCase{"mode4", sitzung(4, true, "100", "H2O", "18", "1", "C2H5OH", "46", ".8"), {"50"},
              {"mischung", "--modus", "4", "--stoff", "H2O", "18", "1000", "50", "--stoff", "C2H5OH", "46", "800", ""},
              "Ergebnis\t 44.44445\t 44.44445", "Ergebnis2\t 44.44445\t 55.55555"},
    ModusCase{"mode5", sitzung(5, false, "250", "H2O", "18.01528", ".9982", "C2H5OH", "46.06844", ".789"), {".3"},
              {"mischung", "--modus", "5", "--anteile", "--volumen", "250", "--stoff", "H2O", "18.01528", "998.2",
               ".3", "--stoff", "C2H5OH", "46.06844", "789", ""},
              "Ergebnis\t 29.19112\t 174.1767", "Ergebnis2\t 29.24376\t 220.7562"}));

// The session holds molar masses of 0. Without --molmassen no result is computed and the status is
// 1; with it both are computed from the formulas.
TEST(MischungSitzung, MolmassenFromTheFormulas) {
    const std::string path = schreibe("molmassen", sitzung(1, true, "100", "H2O", "0", "0", "C2H5OH", "0", "0"));
    const CliResult ohne = runCli({"mischung", "--sitzung", path, "50"});
    EXPECT_EQ(ohne.status, 1);  // no molar masses in the session
    EXPECT_EQ(ohne.out.find("Ergebnis"), std::string::npos);
    const CliResult mit = runCli({"mischung", "--sitzung", path, "--molmassen", "50"});
    EXPECT_EQ(mit.status, 0) << mit.err;
    EXPECT_EQ(zeile(mit.out, "Molmasse"), "Molmasse\t 18.01528\t 46.06844");
}

TEST(MischungSitzung, FailuresAndWrongCalls) {
    const CliResult missing = runCli({"mischung", "--sitzung", testing::TempDir() + "no-such-session.TVK", "50"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("Fehler bei Laden Projektfile"), std::string::npos);
    EXPECT_EQ(missing.out, "");

    const std::string broken = schreibe("broken", "06.12.26\r\n 7 \r\n");
    const CliResult seven = runCli({"mischung", "--sitzung", broken, "50"});
    EXPECT_EQ(seven.status, 1);
    EXPECT_NE(seven.err.find("Zeile 2"), std::string::npos);

    // A session without a mode holds no calculation: one line and status 1, no usage text.
    const std::string noMode = schreibe("nomode", sitzung(0, true, "100", "H2O", "18", "0", "C2H5OH", "46", "0"));
    // Mode 0 in the session gives status 1 and one message, not the usage text of status 2.
    const CliResult ohneModus = runCli({"mischung", "--sitzung", noMode, "50"});
    EXPECT_EQ(ohneModus.status, 1);
    EXPECT_EQ(ohneModus.err, "tarvik-rechner: die Sitzung hat keinen Mischungsmodus (1 bis 5) gewählt.\n");

    const std::string mode1 = schreibe("count", sitzung(1, true, "100", "H2O", "18", "0", "C2H5OH", "46", "0"));
    // A mode-1 session with two components takes exactly one given value; none or two is a call
    // error. So are an unknown option and --sitzung without a path.
    EXPECT_EQ(runCli({"mischung", "--sitzung", mode1}).status, 2);
    EXPECT_EQ(runCli({"mischung", "--sitzung", mode1, "50", "50"}).status, 2);
    EXPECT_EQ(runCli({"mischung", "--sitzung", mode1, "--gibtsnicht", "50"}).status, 2);
    EXPECT_EQ(runCli({"mischung", "--sitzung"}).status, 2);
    // A bad given value is refused like a typed one, numbered by its position among the given
    // values.
    const CliResult keineZahl = runCli({"mischung", "--sitzung", mode1, "1.000,5"});
    EXPECT_EQ(keineZahl.status, 1);
    EXPECT_EQ(keineZahl.out, "");
    EXPECT_EQ(keineZahl.err, "tarvik-rechner: VORGABE 1: \"1.000,5\" ist keine Zahl (eine Zahl wie 1,5 oder -2.5e3, ohne "
                             "Tausendertrennung).\n");
}

// What is no session file is refused before it is read, in one line: a FIFO (which would block),
// an endless device, a folder, a symbolic-link loop, and a bad field with control characters.
TEST(MischungSitzung, SpecialFilesAndHostileFieldsAreRefusedInOneLine) {
    const std::string dir = testing::TempDir() + "tarvik-cli-special-" + std::to_string(::getpid());
    // Fails if the folder is already there, for example one left by an earlier run with the same
    // process id.
    ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
    const std::string fifo = dir + "/fifo.TVK", loop = dir + "/loop.TVK";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A symbolic link pointing to itself makes opening it fail with a loop.
    ASSERT_EQ(::symlink(loop.c_str(), loop.c_str()), 0);
    // About 3 MB of digits, far above the limit of 262144 bytes, so the file is refused by size
    // before any line is read.
    const std::string bad = schreibe("escape", "06.12.26\r\n 2 \r\n\x1B]0;pwned\x07" + std::string(3000000, '9') + "\r\n");
    const std::string head = "tarvik-rechner: Fehler bei Laden Projektfile: ";
    const std::pair<std::string, std::string> faelle[] = {
        {fifo, head + "Keine gewöhnliche Datei, sondern eine Pipe (FIFO): " + fifo + "\n"},
        {"/dev/zero", head + "Keine gewöhnliche Datei, sondern ein Gerät: /dev/zero\n"},
        {dir, head + "Der Pfad ist ein Ordner: " + dir + "\n"},
        {loop, head + "Zu viele symbolische Verknüpfungen (eine Schleife?): " + loop + "\n"},
        {bad, head + "Die Datei ist größer als 262144 Bytes: " + bad + "\n"},
    };
    for (const auto& [path, err] : faelle) {
        const CliResult r = runCli({"mischung", "--sitzung", path, "50"});
        EXPECT_EQ(r.status, 1) << path;
        EXPECT_EQ(r.err, err);
        EXPECT_EQ(r.out, "");
    }
    const std::string kurz = schreibe("escape2", "06.12.26\r\n 2 \r\n\x1B]0;pwned\x07" + std::string(30000, '9') + "\r\n");
    const CliResult r = runCli({"mischung", "--sitzung", kurz, "50"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, head + "Zeile 3: \u201E\\x1B]0;pwned\\x07" + std::string(30, '9') +
                         "...\u201C ist keine Zahl (erwartet: das Probevolumen).\n");
    // The folder must be empty for rmdir, so its FIFO and link are removed first.
    for (const auto& p : {fifo, loop, bad, kurz}) std::remove(p.c_str());
    ::rmdir(dir.c_str());
}

// Nothing raw from a path or a session reaches the terminal: an ESC sequence in the path of a
// session file, and in the texts of one, which is refused with its line.
TEST(MischungSitzung, EscapeSequencesInPathsAndFieldsStayEscaped) {
    const std::string dir = testing::TempDir() + "tarvik-cli-esc-" + std::to_string(::getpid());
    ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
    // A file name with control and non-printing bytes that is never created, so loading fails with
    // "not found". The path comes back with those bytes shown as \x escapes.
    const std::string boeserName = dir + "/\x1B]0;X\x07\xC0\xAF.TVK";
    const std::string head = "tarvik-rechner: Fehler bei Laden Projektfile: ";
    const std::string formel = sitzung(1, true, "100", "H2O", "18", "0", "C\x1B[2J\x1B]0;X\x07", "46", "0");
    const struct {
        std::string datei;
        // An empty inhalt means the file is not written, so the call must report it as not found.
        std::string inhalt;  // nothing: no such file
        std::string err;
    } faelle[] = {
        {boeserName, "", head + "Datei oder Ordner nicht gefunden: " + dir + "/\\x1B]0;X\\x07\\xC0\\xAF.TVK\n"},
        {dir + "/formel.TVK", formel,
         head + "Zeile 13: \u201EC\\x1B[2J\\x1B]0;X\\x07\u201C enthält Steuerzeichen (erwartet: die Summenformel der "
                "Komponente 2).\n"},
    };
    for (const auto& f : faelle) {
        // The file is written only when inhalt is non-empty, and is removed after each call.
        if (!f.inhalt.empty()) std::ofstream(f.datei, std::ios::binary) << f.inhalt;
        const CliResult r = runCli({"mischung", "--sitzung", f.datei, "50"});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, f.err);
        std::remove(f.datei.c_str());
    }
    ::rmdir(dir.c_str());
}

}  // namespace
