// Windows-1252 conversion and safe file writing.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "core/datei.h"

using namespace tarvik::core;

TEST(Windows1252, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(toWindows1252(fromWindows1252(all)), all);
}

TEST(Windows1252, KnownCharactersAndUnencodable) {
    EXPECT_EQ(toWindows1252("Größe €"), "Gr\xF6\xDF" "e \x80");
    EXPECT_EQ(fromWindows1252("\x84Zitat\x93"), "\u201EZitat\u201C");
    EXPECT_EQ(toWindows1252("\u03B1-Pinen"), "?-Pinen");
    EXPECT_EQ(toWindows1252(std::string("a\xFF" "b")), "a\xFF" "b");  // a stray byte stands for itself
}

TEST(WriteFileAtomically, ReplacesWholeOrLeavesTheOldFile) {
    const std::string path = testing::TempDir() + "tarvik-datei-" + std::to_string(::getpid()) + ".txt";
    ASSERT_EQ(writeFileAtomically(path, "alt"), "");
    ASSERT_EQ(writeFileAtomically(path, "neu\r\n"), "");
    std::string error;
    EXPECT_EQ(readWholeFile(path, error).value_or(""), "neu\r\n");
    // A temporary file that cannot be created: the target stays as it was.
    const std::string blocked = path + ".tmp~";
    ASSERT_EQ(::mkdir(blocked.c_str(), 0700), 0);
    EXPECT_NE(writeFileAtomically(path, "kaputt"), "");
    EXPECT_EQ(readWholeFile(path, error).value_or(""), "neu\r\n");
    ::rmdir(blocked.c_str());
    std::remove(path.c_str());
    EXPECT_FALSE(readWholeFile(path, error).has_value());
    EXPECT_NE(error.find("nicht gefunden"), std::string::npos);
}

// Files named from outside (a double click, a drop) may be anything: only ordinary files of
// bounded size are read, and a pipe must not block the program.
TEST(ReadOrdinaryFile, RefusesWhatIsNoOrdinaryFileOrTooLarge) {
    const std::string base = testing::TempDir() + "tarvik-lesen-" + std::to_string(::getpid());
    std::string error;

    ASSERT_EQ(writeFileAtomically(base + ".TVK", std::string(100, 'x')), "");
    EXPECT_EQ(readOrdinaryFile(base + ".TVK", error, 100).value_or("").size(), 100u);
    EXPECT_FALSE(readOrdinaryFile(base + ".TVK", error, 99).has_value());
    EXPECT_EQ(error, "Die Datei ist zu groß (mehr als 99 Bytes): " + base + ".TVK");
    std::remove((base + ".TVK").c_str());

    ASSERT_EQ(::mkdir((base + ".ordner").c_str(), 0700), 0);
    EXPECT_FALSE(readOrdinaryFile(base + ".ordner", error, 100).has_value());
    EXPECT_EQ(error, "Der Pfad ist ein Ordner: " + base + ".ordner");
    ::rmdir((base + ".ordner").c_str());

    ASSERT_EQ(::mkfifo((base + ".fifo").c_str(), 0600), 0);
    EXPECT_FALSE(readOrdinaryFile(base + ".fifo", error, 100).has_value());
    EXPECT_EQ(error, "Keine gewöhnliche Datei: " + base + ".fifo");
    std::remove((base + ".fifo").c_str());
}
