// Protocol header, mode titles and the start-up state.
#include <gtest/gtest.h>

#include <dirent.h>
#include <stdlib.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <ostream>

#include "core/datei.h"
#include "fakeplatform.h"
#include "shell/programstate.h"
#include "mixture/modi.h"
#include "protocol/protokoll.h"
#include "shell/sitzung.h"

using namespace tarvik;

using StartPlatform = test::FakePlatform;

TEST(Protokoll, HeaderWithTwoDigitDate) {
    protocol::ProtocolState s;
    // Day and month are padded to two digits, and the year 2030 is written as "30".
    protocol::SchreibProtKopf(s, {1, 1, 2030});
    // NeueZeile is CRLF plus the eight-blank indent that protocol lines start with; the header
    // also ends with it.
    EXPECT_EQ(s.NeueZeile, "\r\n        ");
    EXPECT_EQ(s.ProtText, "\r\n        Tarvik-Protokoll vom  01.01.30\r\n        ");
}

TEST(Protokoll, ModeTitlesAreAppendedEveryTime) {
    protocol::ProtocolState s;
    protocol::SchreibProtKopf(s, {6, 12, 2026});
    // A title goes on its own indented line and ends with a CRLF.
    protocol::SchreibProtModus(s, mixture::modus(1).protokollTitel);
    EXPECT_EQ(s.ProtText,
              "\r\n        Tarvik-Protokoll vom  06.12.26\r\n        "
              "\r\n        Umrechnung von Stoffmengenanteilen in Massenanteile\r\n");
    const std::string before = s.ProtText;
    // Appending the titles of modes 0 and 6 must leave the protocol exactly as it was.
    protocol::SchreibProtModus(s, mixture::modus(0).protokollTitel);
    protocol::SchreibProtModus(s, mixture::modus(6).protokollTitel);
    EXPECT_EQ(s.ProtText, before);
    // The same title added twice appears twice; repeats are not suppressed.
    protocol::SchreibProtModus(s, mixture::modus(5).protokollTitel);
    protocol::SchreibProtModus(s, mixture::modus(5).protokollTitel);
    const std::string title = "Berechnung von Einwaage-Rezepturen, Vorgabe von Stoffmengenant. und Probevolumen";
    EXPECT_EQ(s.ProtText, before + "\r\n        " + title + "\r\n" + "\r\n        " + title + "\r\n");
}

TEST(Protokoll, AfterTheUserDeletedEverythingTheNextAppendStartsWithALineBreak) {
    protocol::ProtocolState s;
    protocol::SchreibProtKopf(s, {6, 12, 2026});
    s.ProtText.clear();
    protocol::SchreibProtModus(s, mixture::modus(2).protokollTitel);
    // Even with nothing before it, the appended title starts with CRLF and indent.
    EXPECT_EQ(s.ProtText, "\r\n        Umrechnung von Massenanteilen in Stoffmengenanteile\r\n");
}

TEST(StartUp, DefaultsPathsAndDecimalComma) {
    StartPlatform platform;
    platform.folder = "/opt/tarvik";
    // Each round uses a fresh ProgramState but the same platform; only the locale's sample text
    // changes, "0.75" for a point and "0,75" for a comma.
    for (const auto& [text, comma] : {std::pair{"0.75", false}, std::pair{"0,75", true}}) {
        shell::ProgramState state;
        // Non-default values are preset so that the reset done by start-up becomes visible.
        state.mixture.Kompzahl = 5;
        state.mixture.ProzentModus = false;
        platform.numberText = text;
        shell::MDIForm_LoadState(state, platform);
        EXPECT_EQ(state.shell.DezimalKomma, comma);
        EXPECT_EQ(state.mixture.Kompzahl, 2);
        EXPECT_TRUE(state.mixture.ProzentModus);
        EXPECT_EQ(state.mixture.KonzModus, 0);
        EXPECT_TRUE(state.mixture.MolmassenNeu);
        EXPECT_EQ(state.mixture.Probevolumen, 100.0);
        EXPECT_EQ(state.units.AktGroesse, 1);
        EXPECT_EQ(state.shell.ProjektPfad, "/opt/tarvik");
        EXPECT_EQ(state.shell.ProtDatei, "Prot1.TXT");
        // Built with core::pathSeparator, so the expectation holds on either separator.
        EXPECT_EQ(state.shell.LetzteSitzung, std::string("/opt/tarvik") + core::pathSeparator() + "TARVIKLASTSESSION.TVK");
        EXPECT_EQ(state.shell.ProjektDatei, "");
        // The header takes its date, 6.12.2026, from the platform.
        EXPECT_EQ(state.protocol.ProtText, "\r\n        Tarvik-Protokoll vom  06.12.26\r\n        ");
    }
}

namespace {

// Where the program file sits in each case; each kind stays unwritable even for root, which
// passes every permission check.
enum class Ordner { Beschreibbar, UnterDatei, Fehlt };

struct SitzungsOrtFall {
    const char* name;
    Ordner programm;
    bool hatDatenordner;  // the platform offers a user's data folder
    bool imDatenordner;   // the last session is expected there
    // Defaults to false, so the first four cases leave it out.
    bool installiert = false;  // a packaged copy: never writes beside the program
};

void PrintTo(const SitzungsOrtFall& c, std::ostream* os) { *os << c.name; }

// Each test gets fresh temporary folders; the program folder holds one empty regular file, which
// serves as a parent no folder can be created under.
class LastSessionPlace : public testing::TestWithParam<SitzungsOrtFall> {
protected:
    void SetUp() override {
        programDir_ = makeDir();
        dataDir_ = makeDir();
        plainFile_ = programDir_ + "/tarvik";
        // Creates the empty file that UnterDatei places the program folder beneath.
        std::fclose(std::fopen(plainFile_.c_str(), "w"));
    }
    // The file is removed first because rmdir only removes empty folders.
    void TearDown() override {
        ::unlink(plainFile_.c_str());
        ::rmdir(programDir_.c_str());
        ::rmdir(dataDir_.c_str());
    }
    static std::string makeDir() {
        // mkdtemp replaces the XXXXXX in place, which is why t.data() is passed; a failure is
        // recorded but the test goes on.
        std::string t = testing::TempDir() + "tarvik-start-XXXXXX";
        if (!::mkdtemp(t.data())) ADD_FAILURE() << "mkdtemp failed";
        return t;
    }
    // Counts every entry except "." and ".."; a folder that cannot be opened counts as 0.
    static int entries(const std::string& dir) {
        int n = 0;
        if (DIR* d = ::opendir(dir.c_str())) {
            while (const dirent* e = ::readdir(d))
                if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") ++n;
            ::closedir(d);
        }
        return n;
    }
    std::string programDir_, dataDir_, plainFile_;
};

TEST_P(LastSessionPlace, BesideTheProgramOrInTheUsersDataFolder) {
    const SitzungsOrtFall& c = GetParam();
    StartPlatform platform;
    switch (c.programm) {
        case Ordner::Beschreibbar: platform.folder = programDir_; break;
        // A path below a regular file, which cannot exist or be written.
        case Ordner::UnterDatei: platform.folder = plainFile_ + "/bin"; break;
        case Ordner::Fehlt: platform.folder = programDir_ + "/fehlt"; break;
    }
    if (c.hatDatenordner) platform.dataFolder = dataDir_;
    shell::ProgramState state;
    state.shell.SitzungImNutzerordner = c.installiert;
    shell::MDIForm_LoadState(state, platform);
    const std::string folder = c.imDatenordner ? dataDir_ : platform.folder;
    EXPECT_EQ(state.shell.LetzteSitzung, folder + core::pathSeparator() + "TARVIKLASTSESSION.TVK");
    EXPECT_EQ(state.shell.LetztesProtokoll, folder + core::pathSeparator() + "TARVIKLASTPROTOKOLL.TXT");
    // The dialogs start where the sessions are kept, and the probe leaves nothing behind.
    EXPECT_EQ(state.shell.ProjektPfad, folder);
    EXPECT_EQ(state.shell.ProgrammOrdner, platform.folder);
    // The program folder still holds only the plain file and the data folder stays empty, so the
    // writability probe left no file behind.
    EXPECT_EQ(entries(programDir_), 1);
    EXPECT_EQ(entries(dataDir_), 0);
    EXPECT_TRUE(platform.messages.empty());

    // The exit's save lands where start-up decided, or fails with the usual message.
    const bool saved = c.imDatenordner || c.programm == Ordner::Beschreibbar;
    // Only the writable program folder or a chosen data folder saves; the unwritable case with no
    // data folder expects false.
    EXPECT_EQ(shell::SaveProject(state, platform, state.shell.LetzteSitzung), saved);
    ::unlink(state.shell.LetzteSitzung.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, LastSessionPlace,
    testing::Values(SitzungsOrtFall{"writable program folder", Ordner::Beschreibbar, true, false},
                    SitzungsOrtFall{"program folder below a regular file", Ordner::UnterDatei, true, true},
                    SitzungsOrtFall{"program folder missing", Ordner::Fehlt, true, true},
                    SitzungsOrtFall{"unwritable and no data folder", Ordner::UnterDatei, false, false},
                    SitzungsOrtFall{"installed copy, even where it could write", Ordner::Beschreibbar, true, true, true}),
    [](const testing::TestParamInfo<SitzungsOrtFall>& info) {
        // gtest accepts only letters, digits and underscores in parameter names, so every other
        // character becomes '_'; the unsigned char cast keeps isalnum defined for bytes above 127.
        std::string n;
        for (const char* p = info.param.name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return n;
    });

}  // namespace
