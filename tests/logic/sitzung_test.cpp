// Session files: the written format, reading back, and refusing broken files whole.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "core/datei.h"
#include "fakeplatform.h"
#include "shell/sitzung.h"

using namespace tarvik;

namespace {

// Reads a fixture from the folder named by TARVIK_FIXTURES in binary mode, so CR LF line ends and
// single high bytes arrive unchanged. A file that fails to open yields an empty string, which
// makes the comparing test fail instead of throwing.
std::string readFixture(const std::string& name) {
    std::ifstream f(std::string(TARVIK_FIXTURES) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Own names per process: the suite runs under two locales at the same time.
std::string tempFile(const std::string& name) {
    return testing::TempDir() + "tarvik-sitzung-" + std::to_string(::getpid()) + "-" + name;
}

// The temporary stream is opened in binary mode and closed at the end of the statement, so the
// bytes are on disk before the next line reads them. A failure to open is not reported here.
void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Fills every field the session file carries with values that test the writer: a comma that needs
// quotes, a double quote, non-ASCII letters, leading blanks, six components (the top of the
// allowed 2 to 6) and a tiny negative density. Index 0 of the arrays stays untouched, since the
// loop runs from 1 to 6.
shell::ProgramState fullState() {
    shell::ProgramState s;
    s.mixture.Kompzahl = 6;
    s.mixture.Probevolumen = 250.75;
    s.mixture.ProzentModus = false;
    s.mixture.KonzModus = 4;
    const char* formeln[7] = {"", "H2O", "C2H5OH", "NaCl, fest", "Kochsalz \"rein\"", "Ä-Säure", "  C6H6"};
    for (int i = 1; i <= 6; ++i) {
        s.mixture.Formel[i] = formeln[i];
        // Molar masses follow 10.5 * i + 0.125, e.g. 21.125 for i = 2. The round-trip test demands
        // the float read back to equal these exactly.
        s.mixture.Molmasse[i] = 10.5f * i + 0.125f;
        s.mixture.Dichte[i] = 0.9982f * i;
    }
    // Replaces the last density with a value that writeZahl writes in exponent form (the cases
    // below show 0.00001 as 1E-05), so the file also carries an exponent text.
    s.mixture.Dichte[6] = -0.00001f;
    // 34 is the highest quantity number a file may hold; the broken-file cases refuse both 0 and
    // 35.
    s.units.AktGroesse = 34;
    s.molcalc.MolFormel = "CH3-CH2-OH";
    return s;
}

}  // namespace

// MDIForm_LoadState sets the start values from the platform folder. Saving them must give the
// fixture byte for byte, and afterwards the empty molar-mass formula has become a single blank,
// with no message shown.
TEST(Sitzung, FreshStartWritesTheTwentyOneLineFile) {
    test::FakePlatform platform;
    platform.folder = "/opt/tarvik";
    shell::ProgramState state;
    shell::MDIForm_LoadState(state, platform);
    const std::string path = tempFile("fresh.TVK");
    ASSERT_TRUE(shell::SaveProject(state, platform, path));
    std::string error;
    // value_or("") turns a read failure into an empty text, so the comparison fails instead of
    // dereferencing an empty optional.
    EXPECT_EQ(core::readWholeFile(path, error).value_or(""), readFixture("fresh-start.TVK"));
    EXPECT_EQ(state.molcalc.MolFormel, " ");
    EXPECT_TRUE(platform.messages.empty());
    std::remove(path.c_str());
}

// Writing only reads the state; the blank for an empty formula is the save handler's doing.
TEST(Sitzung, WritingTheTextLeavesTheStateAlone) {
    shell::ProgramState state = fullState();
    for (const char* formel : {"", " ", "CH3-CH2-OH"}) {
        state.molcalc.MolFormel = formel;
        const std::string text = shell::sitzungText(state, {1, 2, 2027});
        // The file's last line is the formula followed by CR LF. An empty formula is written as
        // one blank, so both "" and " " end in " \r\n".
        const std::string ende = std::string(*formel ? formel : " ") + "\r\n";
        EXPECT_EQ(text.substr(text.size() - ende.size()), ende) << formel;
        // The state is checked inside the loop, so each of the three formulas proves the writer
        // left it unchanged.
        EXPECT_EQ(state.molcalc.MolFormel, formel);
    }
    // nachSpeichern keeps a non-empty formula and turns only an empty one into a single blank.
    shell::nachSpeichern(state);
    EXPECT_EQ(state.molcalc.MolFormel, "CH3-CH2-OH");
    state.molcalc.MolFormel.clear();
    shell::nachSpeichern(state);
    EXPECT_EQ(state.molcalc.MolFormel, " ");
}

// One number case: the value, the text printZahl must give for it, and the text writeZahl must
// give once the value is cast to float.
struct ZahlCase {
    double value;
    const char* print;
    const char* write;
};

// Lets gtest name a failing case by its printed text.
void PrintTo(const ZahlCase& c, std::ostream* os) { *os << c.print; }

class SitzungZahlen : public ::testing::TestWithParam<ZahlCase> {};

TEST_P(SitzungZahlen, PrintAndWriteRules) {
    EXPECT_EQ(shell::printZahl(GetParam().value), GetParam().print);
    // writeZahl takes a float, so 123456789012.345 is written as 1.234568E+11 with seven
    // significant digits, while printZahl shows it in full. A non-negative printZahl text has a
    // blank on both sides, a negative one only a trailing blank, and the zero before the point is
    // dropped, as in " .5 ".
    EXPECT_EQ(shell::writeZahl(static_cast<float>(GetParam().value)), GetParam().write);
}

INSTANTIATE_TEST_SUITE_P(Values, SitzungZahlen, ::testing::Values(
    ZahlCase{2, " 2 ", "2"}, ZahlCase{100, " 100 ", "100"}, ZahlCase{-1, "-1 ", "-1"},
    ZahlCase{0, " 0 ", "0"}, ZahlCase{12.5, " 12.5 ", "12.5"}, ZahlCase{0.5, " .5 ", ".5"},
    ZahlCase{-0.25, "-.25 ", "-.25"}, ZahlCase{0.00001, " 1E-05 ", "1E-05"},
    ZahlCase{123456789012.345, " 123456789012.345 ", "1.234568E+11"},
    ZahlCase{1e20, " 1E+20 ", "1E+20"}, ZahlCase{46.06844, " 46.06844 ", "46.06844"}));

TEST(Sitzung, FullStateRoundTripsFieldForField) {
    test::FakePlatform platform;
    shell::ProgramState written = fullState();
    const std::string path = tempFile("full.TVK");
    ASSERT_TRUE(shell::SaveProject(written, platform, path));

    shell::ProgramState loaded;
    // LoadProject returns an optional number that, for this file, equals the saved KonzModus 4. On
    // failure it is empty and the first message explains why.
    const auto modus = shell::LoadProject(loaded, platform, path);
    ASSERT_TRUE(modus.has_value()) << (platform.messages.empty() ? "" : platform.messages[0].text);
    EXPECT_EQ(*modus, 4);
    EXPECT_EQ(loaded.mixture.Kompzahl, 6);
    EXPECT_EQ(loaded.mixture.Probevolumen, 250.75);
    EXPECT_FALSE(loaded.mixture.ProzentModus);
    EXPECT_EQ(loaded.mixture.KonzModus, 4);
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        // Floats are compared exactly, so the written text must hold enough digits to read back
        // the same float.
        EXPECT_EQ(loaded.mixture.Molmasse[i], written.mixture.Molmasse[i]);
        EXPECT_EQ(loaded.mixture.Dichte[i], written.mixture.Dichte[i]);
    }
    EXPECT_EQ(loaded.mixture.Formel[1], "H2O");
    EXPECT_EQ(loaded.mixture.Formel[3], "NaCl, fest");            // quoted because of the comma
    EXPECT_EQ(loaded.mixture.Formel[4], "Kochsalz 'rein'");       // a double quote becomes an apostrophe
    EXPECT_EQ(loaded.mixture.Formel[5], "Ä-Säure");               // Windows-1252 in the file
    EXPECT_EQ(loaded.mixture.Formel[6], "  C6H6");                // quoted, so the blanks stay
    EXPECT_EQ(loaded.units.AktGroesse, 34);
    EXPECT_EQ(loaded.molcalc.MolFormel, "CH3-CH2-OH");

    std::string error;
    const std::string bytes = core::readWholeFile(path, error).value_or("");
    // Checks the raw bytes: the umlauts are stored as single Windows-1252 bytes between CR LF line
    // ends, and the comma formula stands in double quotes on its own line.
    EXPECT_NE(bytes.find("\r\n\xC4-S\xE4ure\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n\"NaCl, fest\"\r\n"), std::string::npos);
    std::remove(path.c_str());
}

TEST(Sitzung, ReadsLineFeedFilesPercentOtherThanMinusOneAndTheSingleBlankFormula) {
    shell::LeseFehler fehler;
    // leseSitzung parses the text without touching any file or state. This fixture uses bare LF
    // line ends and a percent line other than -1, which reads as false.
    const auto s = shell::leseSitzung(readFixture("lf-mode5.TVK"), fehler);
    ASSERT_TRUE(s.has_value()) << fehler.beschreibung;
    EXPECT_EQ(s->Kompzahl, 3);
    EXPECT_EQ(s->Probevolumen, 12.5);
    EXPECT_FALSE(s->ProzentModus);
    EXPECT_EQ(s->KonzModus, 5);
    EXPECT_EQ(s->Formel[3], "NaCl, fest");
    EXPECT_EQ(s->Dichte[1], 0.9982f);
    EXPECT_EQ(s->AktGroesse, 22);
    EXPECT_EQ(s->MolFormel, "CH3-CH2-OH");

    const auto fresh = shell::leseSitzung(readFixture("fresh-start.TVK"), fehler);
    ASSERT_TRUE(fresh.has_value());
    // The single blank written for an empty formula reads back as an empty formula, the reverse of
    // what nachSpeichern does.
    EXPECT_EQ(fresh->MolFormel, "");
    EXPECT_TRUE(fresh->ProzentModus);
}

// A broken file: its name for gtest output, its bytes, the line number leseSitzung must report,
// and a piece of text the load message must contain.
struct BrokenCase {
    const char* name;
    std::string text;
    int zeile;
    const char* contains;
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class SitzungKaputt : public ::testing::TestWithParam<BrokenCase> {};

// A broken file changes nothing at all and names its line.
TEST_P(SitzungKaputt, IsRefusedWholeWithTheLine) {
    const BrokenCase& c = GetParam();
    test::FakePlatform platform;
    const std::string path = tempFile("broken.TVK");
    writeBytes(path, c.text);
    shell::ProgramState state = fullState();
    // A copy taken before loading, so each compared field shows that the refused load changed
    // nothing.
    const shell::ProgramState before = state;
    EXPECT_FALSE(shell::LoadProject(state, platform, path).has_value());
    ASSERT_EQ(platform.messages.size(), 1u);
    // Load errors carry no icon, while save errors below show Icon::Critical.
    EXPECT_EQ(platform.messages[0].icon, platform::Icon::None);
    EXPECT_EQ(platform.messages[0].title, "Fehler bei Laden Projektfile");
    EXPECT_NE(platform.messages[0].text.find(c.contains), std::string::npos) << platform.messages[0].text.substr(0, 300);
    shell::LeseFehler fehler;
    // The same text parsed directly must report the expected line in fehler.zeile, whatever the
    // file path.
    EXPECT_FALSE(shell::leseSitzung(c.text, fehler).has_value());
    EXPECT_EQ(fehler.zeile, c.zeile);
    EXPECT_EQ(state.mixture.Kompzahl, before.mixture.Kompzahl);
    EXPECT_EQ(state.mixture.Formel, before.mixture.Formel);
    EXPECT_EQ(state.mixture.Molmasse, before.mixture.Molmasse);
    EXPECT_EQ(state.mixture.KonzModus, before.mixture.KonzModus);
    EXPECT_EQ(state.units.AktGroesse, before.units.AktGroesse);
    EXPECT_EQ(state.molcalc.MolFormel, before.molcalc.MolFormel);
    std::remove(path.c_str());
}

namespace {
std::string component(const char* formel) { return std::string(formel) + "\r\n18\r\n1\r\n0\r\n0\r\n0\r\n0\r\n"; }
// Five header lines: a first line, component count 2, volume 100, percent flag -1 and mode 1.
const std::string head2 = "06.12.26\r\n 2 \r\n 100 \r\n-1 \r\n 1 \r\n";
}  // namespace

INSTANTIATE_TEST_SUITE_P(Files, SitzungKaputt, ::testing::Values(
    BrokenCase{"empty", "", 1, "leer"},
    BrokenCase{"seven components", "06.12.26\r\n 7 \r\n", 2, "von 2 bis 6"},
    BrokenCase{"one component", "06.12.26\r\n 1 \r\n", 2, "von 2 bis 6"},
    BrokenCase{"truncated", head2 + component("H2O") + "C2H6O\r\n46\r\n", 15, "vorzeitig"},
    BrokenCase{"mode 6", "06.12.26\r\n 2 \r\n 100 \r\n-1 \r\n 6 \r\n", 5, "von 0 bis 5"},
    BrokenCase{"quantity 35", head2 + component("H2O") + component("NaCl") + "35\r\n \r\n", 20, "von 1 bis 34"},
    BrokenCase{"quantity 0", head2 + component("H2O") + component("NaCl") + "0\r\n \r\n", 20, "von 1 bis 34"},
    BrokenCase{"text for a number", head2 + "H2O\r\nviel\r\n", 7, "\u201Eviel\u201C ist keine Zahl"},
    BrokenCase{"half a count", "06.12.26\r\n 2.5 \r\n", 2, "ganze Zahl"},
    BrokenCase{"no formula line", head2 + component("H2O") + component("NaCl") + "1\r\n", 21, "vorzeitig"},
    // Outside text in a message: short, and ESC and other controls escaped.
    BrokenCase{"huge escape text for a number", head2 + "H2O\r\n\x1B[2J" + std::string(30000, 'x') + "\r\n", 7,
               "\u201E\\x1B[2J" "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\u201C ist keine Zahl (erwartet: die Molmasse der Komponente 1)."},
    BrokenCase{"line too long", head2 + std::string(40000, 'C') + "\r\n", 6,
               "Zeile 6 ist länger als 32769 Zeichen und damit keine Zeile einer Sitzungsdatei."},
    BrokenCase{"long line after a lone CR", head2 + "H2O\r18\r" + std::string(32770, '1') + "\r\n", 8, "Zeile 8 ist länger"},
    // A text field of the windows holds 32767 characters: a longer formula is refused, not cut.
    BrokenCase{"formula over the text length", head2 + std::string(32768, 'C') + "\r\n18\r\n", 6,
               "Zeile 6: die Summenformel der Komponente 1 ist länger als 32767 Zeichen."},
    BrokenCase{"molar mass formula over the text length",
               head2 + component("H2O") + component("NaCl") + "1\r\n" + std::string(32768, 'C') + "\r\n", 21,
               "Zeile 21: die Formel des Molmasse-Rechners ist länger als 32767 Zeichen."},
    BrokenCase{"file over the size limit", head2 + std::string(300000, '\n'), 1,
               "Die Datei ist größer als 262144 Bytes"},
    // No field of a window holds a control character: such a text is refused with its line.
    BrokenCase{"ESC sequence in a formula", head2 + component("H2O") + component("\x1B]0;X\x07Na\x1B[2JCl"), 13,
               "Zeile 13: \u201E\\x1B]0;X\\x07Na\\x1B[2JCl\u201C enthält Steuerzeichen (erwartet: die Summenformel "
               "der Komponente 2)."},
    BrokenCase{"tab in the molar mass formula", head2 + component("H2O") + component("NaCl") + "1\r\nNa\tCl\r\n", 21,
               "Zeile 21: \u201ENa\\x09Cl\u201C enthält Steuerzeichen (erwartet: die Formel des Molmasse-Rechners)."},
    BrokenCase{"unassigned Windows-1252 code as C1 control", head2 + component("H2\x81O"), 6,
               "\u201EH2\\xC2\\x81O\u201C enthält Steuerzeichen"}));

// The longest texts the windows hold, with the quotes a comma needs, still save and load whole.
TEST(Sitzung, LongestTextsRoundTripWhole) {
    test::FakePlatform platform;
    shell::ProgramState state = fullState();
    // Each formula is exactly MaxTextLaenge characters long and holds a comma, so it is written in
    // quotes and its file line is two characters longer. With the 32767 named in the refusal
    // messages that makes 32769, the longest line a file may have.
    for (int i = 1; i <= 6; ++i) state.mixture.Formel[i] = "C," + std::string(shell::MaxTextLaenge - 2, 'H');
    // The molar-mass formula has no comma and is written unquoted at full length.
    state.molcalc.MolFormel = std::string(shell::MaxTextLaenge, 'O');
    const std::string path = tempFile("long.TVK");
    ASSERT_TRUE(shell::SaveProject(state, platform, path));
    shell::ProgramState loaded;
    ASSERT_TRUE(shell::LoadProject(loaded, platform, path).has_value()) << platform.messages.at(0).text.substr(0, 200);
    EXPECT_EQ(loaded.mixture.Formel, state.mixture.Formel);
    EXPECT_EQ(loaded.molcalc.MolFormel, state.molcalc.MolFormel);
    std::remove(path.c_str());
}

// A FIFO, a device or a folder is refused before anything is read, so nothing waits.
TEST(Sitzung, OnlyRegularFilesAreRead) {
    const std::string fifo = tempFile("fifo.TVK");
    // Removes a FIFO left by an earlier run with the same process number, since mkfifo fails when
    // the path already exists.
    std::remove(fifo.c_str());
    // 0600 gives the owner read and write. The path is a real FIFO, so a read would block until
    // some writer opens it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::pair<std::string, std::string> faelle[] = {
        {fifo, "Keine gewöhnliche Datei, sondern eine Pipe (FIFO): " + fifo},
        {"/dev/zero", "Keine gewöhnliche Datei, sondern ein Gerät: /dev/zero"},
        {"/tmp", "Der Pfad ist ein Ordner: /tmp"},
    };
    for (const auto& [path, text] : faelle) {
        test::FakePlatform platform;
        shell::ProgramState state = fullState();
        EXPECT_FALSE(shell::LoadProject(state, platform, path).has_value());
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, text);
        // Kompzahl still holding the 6 from fullState shows the state was left unchanged.
        EXPECT_EQ(state.mixture.Kompzahl, 6);
    }
    std::remove(fifo.c_str());
}

TEST(Sitzung, MissingFileReportsAndChangesNothing) {
    test::FakePlatform platform;
    shell::ProgramState state = fullState();
    // This path is never created, so LoadProject must report it as not found.
    EXPECT_FALSE(shell::LoadProject(state, platform, tempFile("does-not-exist.TVK")).has_value());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Fehler bei Laden Projektfile");
    EXPECT_NE(platform.messages[0].text.find("nicht gefunden"), std::string::npos);
    EXPECT_EQ(state.mixture.Kompzahl, 6);
}

TEST(Sitzung, FailedSaveKeepsThePreviousFileAndSaysWhy) {
    test::FakePlatform platform;
    shell::ProgramState state = fullState();
    // The folder does not exist, so opening the file fails; the message must name the full path.
    EXPECT_FALSE(shell::SaveProject(state, platform, "/nonexistent-folder/x.TVK"));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].icon, platform::Icon::Critical);
    EXPECT_EQ(platform.messages[0].title, "Fehler beim Abspeichern der Sitzungs-Datei");
    EXPECT_NE(platform.messages[0].text.find("/nonexistent-folder/x.TVK"), std::string::npos);
}

// The protocol's copy at exit: the bytes of the protocol file, replaced whole each time; a
// failure is said with the protocol's own message.
TEST(Sitzung, LastProtocolIsWrittenAsTheProtocolFile) {
    test::FakePlatform platform;
    shell::ProgramState state;
    state.shell.LetztesProtokoll = tempFile("TARVIKLASTPROTOKOLL.TXT");
    state.protocol.ProtText = "\r\n        Tarvik-Protokoll vom  06.12.26\r\n        Größe\r\n";
    // Fills the target with 100000 bytes first, so the check below proves the file is replaced
    // whole rather than overwritten with an old tail left behind.
    writeBytes(state.shell.LetztesProtokoll, std::string(100000, 'x'));
    ASSERT_TRUE(shell::SchreibLetztesProtokoll(state, platform));
    std::string error;
    // The expected bytes hold the text in Windows-1252 plus one more CR LF. The literal is split
    // after \xDF because the hex escape would otherwise swallow the following e.
    EXPECT_EQ(core::readWholeFile(state.shell.LetztesProtokoll, error).value_or(""),
              "\r\n        Tarvik-Protokoll vom  06.12.26\r\n        Gr\xF6\xDF" "e\r\n\r\n");
    EXPECT_TRUE(platform.messages.empty());
    std::remove(state.shell.LetztesProtokoll.c_str());

    state.shell.LetztesProtokoll = "/nonexistent-folder/TARVIKLASTPROTOKOLL.TXT";
    EXPECT_FALSE(shell::SchreibLetztesProtokoll(state, platform));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].icon, platform::Icon::Critical);
    EXPECT_EQ(platform.messages[0].title, "Fehler beim Abspeichern des Protokolls");
    // The message text is exact: the error description, a colon and the path.
    EXPECT_EQ(platform.messages[0].text, "Datei oder Ordner nicht gefunden: /nonexistent-folder/TARVIKLASTPROTOKOLL.TXT");
}

TEST(Sitzung, DialogsUpdateFileAndFolderAndAddTheExtension) {
    test::FakePlatform platform;
    platform.folder = "/opt/tarvik";
    shell::ProgramState state;
    // The start values include the initial folder from platform.folder, which the save dialog uses
    // below.
    shell::MDIForm_LoadState(state, platform);
    // The fake answers the dialogs in order: the save dialog gets a path without extension, and
    // the open dialog is cancelled.
    platform.fileAnswers = {std::string("/data/proben/versuch1"), std::nullopt};
    const auto chosen = shell::SelectForSaveProject(state, platform);
    ASSERT_TRUE(chosen.has_value());
    // The missing .TVK is appended, and the folder part keeps its trailing slash.
    EXPECT_EQ(*chosen, "/data/proben/versuch1.TVK");
    EXPECT_EQ(state.shell.ProjektDatei, "/data/proben/versuch1.TVK");
    EXPECT_EQ(state.shell.ProjektPfad, "/data/proben/");
    ASSERT_EQ(platform.saveDialogs.size(), 1u);
    const platform::FileDialogOptions& o = platform.saveDialogs[0];
    EXPECT_EQ(o.title, "Projekt speichern unter ...");
    EXPECT_EQ(o.filter, "Tarvik-Projektfile (*.TVK)|*.TVK");
    EXPECT_EQ(o.defaultExt, "TVK");
    EXPECT_EQ(o.initialDir, "/opt/tarvik");
    EXPECT_TRUE(o.overwritePrompt);

    EXPECT_FALSE(shell::SelectForLoadProject(state, platform).has_value());  // cancelled
    EXPECT_EQ(state.shell.ProjektDatei, "/data/proben/versuch1.TVK");
    ASSERT_EQ(platform.openDialogs.size(), 1u);
    EXPECT_EQ(platform.openDialogs[0].title, "Projekt laden");
    // The open dialog starts in the folder of the last chosen file and proposes that file.
    EXPECT_EQ(platform.openDialogs[0].initialDir, "/data/proben/");
    EXPECT_EQ(platform.openDialogs[0].fileName, "/data/proben/versuch1.TVK");
}
