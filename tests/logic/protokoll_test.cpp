// Protocol header, mode titles and the start-up state.
#include <gtest/gtest.h>

#include "core/datei.h"
#include "recording_platform.h"
#include "shell/programstate.h"
#include "shell/protokoll.h"

using namespace tarvik;

using StartPlatform = test::RecordingPlatform;

TEST(Protokoll, HeaderWithTwoDigitDate) {
    shell::ShellState s;
    shell::SchreibProtKopf(s, {1, 1, 2030});
    EXPECT_EQ(s.NeueZeile, "\r\n        ");
    EXPECT_EQ(s.ProtText, "\r\n        Tarvik-Protokoll vom  01.01.30\r\n        ");
}

TEST(Protokoll, ModeTitlesAreAppendedEveryTime) {
    shell::ShellState s;
    shell::SchreibProtKopf(s, {6, 12, 2026});
    shell::SchreibProtModus(s, 1);
    EXPECT_EQ(s.ProtText,
              "\r\n        Tarvik-Protokoll vom  06.12.26\r\n        "
              "\r\n        Umrechnung von Stoffmengenanteilen in Massenanteile\r\n");
    const std::string before = s.ProtText;
    shell::SchreibProtModus(s, 0);
    shell::SchreibProtModus(s, 6);
    EXPECT_EQ(s.ProtText, before);
    shell::SchreibProtModus(s, 5);
    shell::SchreibProtModus(s, 5);
    const std::string title = "Berechnung von Einwaage-Rezepturen, Vorgabe von Stoffmengenant. und Probevolumen";
    EXPECT_EQ(s.ProtText, before + "\r\n        " + title + "\r\n" + "\r\n        " + title + "\r\n");
}

TEST(Protokoll, AfterTheUserDeletedEverythingTheNextAppendStartsWithALineBreak) {
    shell::ShellState s;
    shell::SchreibProtKopf(s, {6, 12, 2026});
    s.ProtText.clear();
    shell::SchreibProtModus(s, 2);
    EXPECT_EQ(s.ProtText, "\r\n        Umrechnung von Massenanteilen in Stoffmengenanteile\r\n");
}

TEST(StartUp, DefaultsPathsAndDecimalComma) {
    StartPlatform platform;
    for (const auto& [text, comma] : {std::pair{"0.75", false}, std::pair{"0,75", true}}) {
        shell::ProgramState state;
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
        EXPECT_EQ(state.shell.LetzteSitzung, std::string("/opt/tarvik") + core::pathSeparator() + "TARVIKLASTSESSION.TVK");
        EXPECT_EQ(state.shell.ProjektDatei, "");
        EXPECT_EQ(state.shell.ProtText, "\r\n        Tarvik-Protokoll vom  06.12.26\r\n        ");
    }
}
