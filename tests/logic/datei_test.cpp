// Windows-1252 conversion and safe file writing.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "core/datei.h"

using namespace tarvik::core;

// Builds a string with each byte value from 0 to 255 exactly once, decodes it from Windows-1252 to
// UTF-8 and encodes it back. Equality means no byte is lost or merged with another on the way, so
// even a byte the code page gives no printable character must come back unchanged.
TEST(Windows1252, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(toWindows1252(fromWindows1252(all)), all);
}

TEST(Windows1252, KnownCharactersAndUnencodable) {
    // The UTF-8 sequences of ö, ß and € each shrink to one byte. The euro sign lands at 0x80, so
    // the encoder cannot just strip the high Unicode bits as it could for a Latin-1 byte.
    EXPECT_EQ(toWindows1252("Größe €"), "Gr\xF6\xDF" "e \x80");
    // 0x84 and 0x93 fall in the 0x80–0x9F range, where Windows-1252 holds typographic quotes.
    // Decoding them must yield U+201E and U+201C, not the control characters of the same number.
    EXPECT_EQ(fromWindows1252("\x84Zitat\x93"), "\u201EZitat\u201C");
    // Greek alpha takes two bytes in UTF-8 but has no Windows-1252 byte. The whole character
    // becomes one '?', not one '?' per byte.
    EXPECT_EQ(toWindows1252("\u03B1-Pinen"), "?-Pinen");
    // 0xFF can never start a UTF-8 sequence, so it is copied through as the byte 0xFF.
    EXPECT_EQ(toWindows1252(std::string("a\xFF" "b")), "a\xFF" "b");  // a stray byte stands for itself
    // Malformed sequences of three or four bytes are one unencodable character; any other
    // malformed byte stands for itself.
    EXPECT_EQ(toWindows1252("\xE0\x80\x80|\xED\xA0\x80|\xF7\xBF\xBF\xBF|\xF0\x9F\x98\x80"), "?|?|?|?");
    // Traced per piece: the lead bytes C0 and E2 start sequences that stay incomplete, and each is
    // kept as itself. The continuation bytes after them (0x80 and 0x82) and the lone 0x85 each
    // come out as '?'.
    EXPECT_EQ(toWindows1252("\xC0\x80|\xE2\x82|\x85"), "\xC0?|\xE2?|?");
}

namespace {

// A fresh folder for one test, removed with everything in it at the end.
struct TempFolder {
    // Stays empty when mkdtemp fails.
    std::string path;
    TempFolder() {
        // mkdtemp replaces the six trailing X's in place with a unique suffix, so it needs the
        // writable buffer of a non-const string.
        std::string t = testing::TempDir() + "tarvik-datei-XXXXXX";
        // mkdtemp returns null on failure; otherwise the rewritten template is the folder that now
        // exists.
        path = ::mkdtemp(t.data()) ? t : std::string();
    }
    // remove_all deletes the folder together with whatever a test left in it, FIFOs and links
    // included.
    ~TempFolder() { std::filesystem::remove_all(path); }
    // Lets a test write dir / "name" to get the full path of a file inside the folder.
    std::string operator/(const std::string& name) const { return path + "/" + name; }
    std::vector<std::string> names() const {
        std::vector<std::string> n;
        // Only the entry's last path component is kept, so tests can compare against plain file
        // names.
        for (const auto& e : std::filesystem::directory_iterator(path)) n.push_back(e.path().filename().string());
        // Sorted so that a comparison with a literal list does not depend on the order the
        // directory returns.
        std::sort(n.begin(), n.end());
        return n;
    }
};

// Reads the raw bytes without the code under test, so a test checks what was written independently
// of readWholeFile. A missing file yields an empty string.
std::string readPlain(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

}  // namespace

TEST(WriteFileAtomically, ReplacesWholeOrLeavesTheOldFile) {
    TempFolder dir;
    const std::string path = dir / "sitzung.TVK";
    ASSERT_EQ(writeFileAtomically(path, "alt"), "");
    // The second write replaces the first. The "\r\n" in the content shows that bytes are written
    // without newline translation.
    ASSERT_EQ(writeFileAtomically(path, "neu\r\n"), "");
    std::string error;
    EXPECT_EQ(readWholeFile(path, error).value_or(""), "neu\r\n");
    // A write that fails half-way (here at a file size limit, which holds for root too):
    // the target stays as it was and no temporary file is left behind.
    struct rlimit before {};
    // The current limit is saved so it can be restored right after the failing write.
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // A process that writes past RLIMIT_FSIZE is sent SIGXFSZ, whose default action ends it.
    // Ignoring the signal makes the write fail with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    // Four bytes is less than the twelve of "viel zu lang", so the temporary file fills up partway
    // and the write fails.
    small.rlim_cur = 4;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string failed = writeFileAtomically(path, "viel zu lang");
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(failed, "Die Datei ist zu groß: " + path);
    EXPECT_EQ(readWholeFile(path, error).value_or(""), "neu\r\n");
    // Only the target remains, so the half-written temporary file was removed.
    EXPECT_EQ(dir.names(), std::vector<std::string>{"sitzung.TVK"});
    std::remove(path.c_str());
    // Once the file is gone, readWholeFile returns no value and fills the error text instead.
    EXPECT_FALSE(readWholeFile(path, error).has_value());
    EXPECT_NE(error.find("nicht gefunden"), std::string::npos);
}

TEST(WriteFileAtomically, KeepsThePermissionBitsOfTheOldFile) {
    TempFolder dir;
    const std::string path = dir / "privat.TVK";
    // Each mode is set on the old file before the rewrite. The new content must then carry the
    // same bits.
    for (mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0664}}) {
        ASSERT_EQ(writeFileAtomically(path, "alt"), "");
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        ASSERT_EQ(writeFileAtomically(path, "neu"), "");
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        // The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the
        // file-type bits of st_mode.
        EXPECT_EQ(st.st_mode & 07777, mode);
        EXPECT_EQ(readPlain(path), "neu");
    }
}

// Names an earlier version used for its temporary file, planted as traps: a link to another
// file and a FIFO. Neither may be followed, opened or waited on.
TEST(WriteFileAtomically, IgnoresPlantedLinksAndFifosOfTheOldTemporaryName) {
    TempFolder dir;
    const std::string path = dir / "TARVIKLASTSESSION.TVK";
    const std::string victim = dir / "fremd.txt";
    {
        std::ofstream(victim) << "fremde Daten";
    }
    // A symbolic link at the old temporary name points at a foreign file. A writer that opened
    // this name would overwrite that file.
    ASSERT_EQ(::symlink(victim.c_str(), (path + ".tmp~").c_str()), 0);
    ASSERT_EQ(writeFileAtomically(path, "sitzung"), "");
    // The foreign file is unchanged, so the link was not written through.
    EXPECT_EQ(readPlain(victim), "fremde Daten");
    struct stat st {};
    // lstat, unlike stat, reports a link itself rather than its target. This shows the target path
    // was replaced by a regular file and not by the planted link.
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));  // a file, not a link
    EXPECT_EQ(readPlain(path), "sitzung");

    // The link is removed and a FIFO is planted at the same name. Opening a FIFO for writing
    // blocks until a reader appears.
    std::remove((path + ".tmp~").c_str());
    ASSERT_EQ(::mkfifo((path + ".tmp~").c_str(), 0600), 0);
    // Run in a child, so a writer that opened the FIFO would hang only the child.
    const pid_t child = ::fork();
    // The child exits 0 on success. _exit ends it at once, without running exit handlers or
    // flushing stdio buffers inherited from the test process.
    if (child == 0) _exit(writeFileAtomically(path, "zweite") == "" ? 0 : 1);
    int status = -1;
    // Polls without blocking, up to 500 times every 10 ms, which gives the child about five
    // seconds.
    for (int i = 0; i < 500 && ::waitpid(child, &status, WNOHANG) == 0; ++i) ::usleep(10000);
    // A child that has not exited is killed and then reaped, so it neither lingers nor becomes a
    // zombie, and the test fails.
    if (!WIFEXITED(status)) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        FAIL() << "the writer blocked on the FIFO";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readPlain(path), "zweite");
    // The FIFO is still there next to the target, so the writer used a name of its own instead.
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"TARVIKLASTSESSION.TVK", "TARVIKLASTSESSION.TVK.tmp~", "fremd.txt"}));
}

TEST(WriteFileAtomically, TwoWritersAtOnceEachLeaveAWholeFile) {
    TempFolder dir;
    const std::string path = dir / "TARVIKLASTSESSION.TVK";
    // Different sizes and letters mean that any mix or truncation of the two contents matches
    // neither a nor b.
    const std::string a(200000, 'a'), b(300000, 'b');
    std::atomic<int> failures{0}, torn{0};
    std::atomic<bool> done{false};
    auto writer = [&](const std::string& bytes) {
        for (int i = 0; i < 60; ++i)
            if (!writeFileAtomically(path, bytes).empty()) ++failures;
    };
    // The reader runs for the whole writing phase. An empty read is allowed, since the file may
    // not exist before the first write completes.
    std::thread reader([&] {
        while (!done) {
            const std::string seen = readPlain(path);
            // Any non-empty content other than one of the two whole strings counts as torn.
            if (!seen.empty() && seen != a && seen != b) ++torn;
        }
    });
    std::thread first(writer, a), second(writer, b);
    first.join();
    second.join();
    // Set only after both writers have joined, so the reader watched every one of the 120 writes.
    done = true;
    reader.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(torn, 0);
    const std::string last = readPlain(path);
    EXPECT_TRUE(last == a || last == b);
    // Neither writer left a temporary file behind.
    EXPECT_EQ(dir.names(), std::vector<std::string>{"TARVIKLASTSESSION.TVK"});
}

TEST(WriteFileAtomically, NeverReplacesAFolderFifoOrDevice) {
    TempFolder dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    ASSERT_EQ(::mkdir((dir / "ordner").c_str(), 0700), 0);
    // Each kind of non-regular file gets its own message, and the existing FIFO and folder are
    // refused rather than replaced.
    EXPECT_EQ(writeFileAtomically(dir / "fifo", "x"), "Keine gewöhnliche Datei, sondern eine Pipe (FIFO): " + (dir / "fifo"));
    EXPECT_EQ(writeFileAtomically(dir / "ordner", "x"), "Der Pfad ist ein Ordner: " + (dir / "ordner"));
    EXPECT_EQ(writeFileAtomically("/dev/null", "x"), "Keine gewöhnliche Datei, sondern ein Gerät: /dev/null");
    // Nothing else was created, not even a temporary file.
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"fifo", "ordner"}));
}

TEST(ReadWholeFile, RefusesWhatIsNoRegularFileOrTooLargeBeforeReading) {
    TempFolder dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    ASSERT_EQ(::mkdir((dir / "ordner").c_str(), 0700), 0);
    // A link that points to itself can never be resolved, so opening it fails with too many levels
    // of links.
    ASSERT_EQ(::symlink((dir / "schleife").c_str(), (dir / "schleife").c_str()), 0);
    {
        // 1001 bytes is one more than the limit of 1000 used for this row below.
        std::ofstream(dir / "gross") << std::string(1001, 'x');
    }
    struct Fall {
        std::string path;
        std::size_t max;
        std::string error;
    };
    const Fall faelle[] = {
        {dir / "fifo", 1000, "Keine gewöhnliche Datei, sondern eine Pipe (FIFO): " + (dir / "fifo")},
        {dir / "ordner", 1000, "Der Pfad ist ein Ordner: " + (dir / "ordner")},
        {"/dev/zero", 1000, "Keine gewöhnliche Datei, sondern ein Gerät: /dev/zero"},
        {dir / "schleife", 1000, "Zu viele symbolische Verknüpfungen (eine Schleife?): " + (dir / "schleife")},
        {dir / "gross", 1000, "Die Datei ist größer als 1000 Bytes: " + (dir / "gross")},
    };
    for (const Fall& f : faelle) {
        std::string error;
        // The third argument is the largest size in bytes that the call accepts.
        EXPECT_FALSE(readWholeFile(f.path, error, f.max).has_value()) << f.path;
        EXPECT_EQ(error, f.error);
    }
    std::string error;
    // The same file read with a limit of exactly 1001 comes back whole, so a file as large as the
    // limit is accepted.
    EXPECT_EQ(readWholeFile(dir / "gross", error, 1001).value_or("").size(), 1001u);
}

// The probe of a folder makes its file as the safe writer does and leaves nothing behind.
TEST(OrdnerBeschreibbar, TriesAndCleansUp) {
    TempFolder dir;
    // A fresh folder is writable, and the probe's file is gone again afterwards.
    EXPECT_TRUE(ordnerBeschreibbar(dir.path));
    EXPECT_TRUE(dir.names().empty());
    // A folder that does not exist cannot be written.
    EXPECT_FALSE(ordnerBeschreibbar(dir / "fehlt"));
    ASSERT_EQ(writeFileAtomically(dir / "datei", "x"), "");
    EXPECT_FALSE(ordnerBeschreibbar(dir / "datei"));  // a file is no folder
    // The probe left the existing file alone and added nothing.
    EXPECT_EQ(dir.names(), std::vector<std::string>{"datei"});
}
