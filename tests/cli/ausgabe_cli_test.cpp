// tarvik-rechner under hostile output and input: a full disk, a closed standard output, a reader
// that leaves early, a line without end. A failed write is never a success (status 3), and
// standard input is read in bounded memory.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "run_cli.h"

extern char** environ;

namespace {

const std::string Session = std::string(TARVIK_FIXTURES) + "/lf-mode5.TVK";

const std::vector<std::vector<std::string>> EveryCommand = {
    {"--help"},
    {"molmasse", "C2H6O"},
    {"molmasse", "BR"},  // refused (1) and unwritten: the write failure wins
    {"molmasse"},        // standard input
    {"atomtabelle"},
    {"groessen"},
    {"einheiten", "5"},
    {"umrechnen", "5", "3", "100"},
    {"umrechnen", "34", "1", "1"},
    {"mischung", "--modus", "1", "--stoff", "H2O", "18", "0", "50", "--stoff", "C2H5OH", "46", "0", "0"},
    {"mischung", "--sitzung", Session, ".5", ".2"},
};

std::string joined(const std::vector<std::string>& args) {
    std::string s;
    for (const auto& a : args) s += a + " ";
    return s;
}

TEST(CliAusgabe, FullDiskEndsEveryCommandWithStatusThree) {
    for (const auto& args : EveryCommand) {
        const CliResult r = runCliWithOutput(args, "NaCl\nH2O\n", "/dev/full");
        EXPECT_EQ(r.status, 3) << joined(args);
        EXPECT_EQ(r.err, "tarvik-rechner: Ausgabe fehlgeschlagen: kein Platz mehr auf dem Datenträger.\n")
            << joined(args);
    }
    // A wrong call writes only to standard error and keeps its status.
    EXPECT_EQ(runCliWithOutput({"gibtsnicht"}, "", "/dev/full").status, 2);
}

TEST(CliAusgabe, ClosedStandardOutputEndsWithStatusThree) {
    for (const auto& args : EveryCommand) {
        const CliResult r = runCliWithOutput(args, "NaCl\n", "");
        EXPECT_EQ(r.status, 3) << joined(args);
        EXPECT_NE(r.err.find("tarvik-rechner: Ausgabe fehlgeschlagen: "), std::string::npos) << joined(args);
    }
}

// A child with both ends on pipes of this process and standard error in a file.
struct Kind {
    pid_t pid = -1;
    int ein = -1;   // the child's standard input, written here
    int aus = -1;   // the child's standard output, read here
    std::string errPath;

    explicit Kind(const std::vector<std::string>& args) {
        errPath = testing::TempDir() + "tarvik-cli-err-XXXXXX";
        const int fd = ::mkstemp(errPath.data());
        if (fd >= 0) ::close(fd);
        int in[2], out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_TRUNC, 0);
        std::vector<std::string> all{TARVIK_RECHNER};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid, TARVIK_RECHNER, &actions, nullptr, argv.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        ein = in[1];
        aus = out[0];
    }
    ~Kind() {
        if (ein >= 0) ::close(ein);
        if (aus >= 0) ::close(aus);
        std::remove(errPath.c_str());
    }
    std::string err() const {
        std::ifstream f(errPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    // Waits for the end; the exit status (128 + signal when killed) and the peak memory in KiB.
    std::pair<int, long> warte() {
        int ws = 0;
        struct rusage use {};
        ::wait4(pid, &ws, 0, &use);
        return {WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws), use.ru_maxrss};
    }
};

// Feeds `total` bytes of `muster` repeated (then `schluss`) until done or the reader is gone;
// returns how many bytes went in.
std::size_t fuettere(int fd, const std::string& muster, std::size_t total, const std::string& schluss = {}) {
    std::string block;
    while (block.size() < (1u << 16)) block += muster;
    std::size_t sent = 0;
    while (sent < total) {
        const ssize_t n = ::write(fd, block.data(), std::min(block.size(), total - sent));
        if (n <= 0) return sent;
        sent += static_cast<std::size_t>(n);
    }
    if (!schluss.empty() && ::write(fd, schluss.data(), schluss.size()) > 0) sent += schluss.size();
    return sent;
}

// As in `yes NaCl | (trap '' PIPE; exec tarvik-rechner molmasse) | head -1`: with SIGPIPE ignored
// the program must notice the closed pipe itself, stop reading and fail with status 3.
TEST(CliAusgabe, ReaderLeavingEarlyStopsTheInputWithStatusThree) {
    const auto before = std::signal(SIGPIPE, SIG_IGN);  // inherited by the child as ignored
    Kind kind({"molmasse"});
    ASSERT_GT(kind.pid, 0);
    constexpr std::size_t Angebot = std::size_t{100} << 20;
    std::size_t gelesen = 0;
    std::thread schreiber([&] {
        gelesen = fuettere(kind.ein, "NaCl\n", Angebot);
        ::close(kind.ein);
        kind.ein = -1;
    });
    std::string erste;
    char c = 0;
    while (::read(kind.aus, &c, 1) == 1 && c != '\n') erste += c;
    ::close(kind.aus);
    kind.aus = -1;
    const auto [status, kib] = kind.warte();
    schreiber.join();
    std::signal(SIGPIPE, before);
    EXPECT_EQ(erste, " 58.44277");
    EXPECT_EQ(status, 3);
    EXPECT_EQ(kind.err(), "tarvik-rechner: Ausgabe fehlgeschlagen: der Empfänger hat die Verbindung geschlossen.\n");
    EXPECT_LT(gelesen, std::size_t{16} << 20) << "read on after its output was gone";
}

// 300 MB in one line without an end, then a formula: the line is refused without being kept,
// and the next line is still read.
TEST(CliAusgabe, EndlessLineIsRefusedInBoundedMemory) {
    const auto before = std::signal(SIGPIPE, SIG_IGN);
    Kind kind({"molmasse"});
    ASSERT_GT(kind.pid, 0);
    std::thread schreiber([&] {
        fuettere(kind.ein, "C", std::size_t{300} << 20, "\nH2O\n");
        ::close(kind.ein);
        kind.ein = -1;
    });
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = ::read(kind.aus, buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
    const auto [status, kib] = kind.warte();
    schreiber.join();
    std::signal(SIGPIPE, before);
    EXPECT_EQ(out, "Unzulässige Eingabe\n 18.01528\n");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(kind.err(), "tarvik-rechner: Zeile 1: länger als 1048576 Zeichen, nicht gelesen.\n");
    EXPECT_LT(kib, 100 * 1024) << "peak memory in KiB";
}

}  // namespace

namespace {

// Arguments a message repeats come short and escaped: no ESC sequence reaches the terminal.
TEST(CliAusgabe, ArgumentsInMessagesAreShortAndEscaped) {
    const std::string boese = "\x1B]0;weg\x07\x1B[2J" + std::string(5000, 'x');
    const std::vector<std::vector<std::string>> aufrufe = {
        {boese},
        {"einheiten", boese},
        {"umrechnen", "5", boese, "1"},
        {"mischung", "--modus", boese, "--stoff", "A", "1", "1", "1", "--stoff", "B", "1", "1", "1"},
        {"mischung", boese},
        {"molmasse", "--e" + boese},
        {"mischung", "--sitzung", Session, "--a" + boese},
    };
    for (const auto& args : aufrufe) {
        const CliResult r = runCli(args);
        EXPECT_EQ(r.status, 2);
        const std::string ersteZeile = r.err.substr(0, r.err.find('\n'));
        EXPECT_EQ(r.err.find('\x1B'), std::string::npos) << ersteZeile;
        EXPECT_EQ(r.err.find('\x07'), std::string::npos) << ersteZeile;
        EXPECT_NE(ersteZeile.find("\\x1B]0;weg\\x07\\x1B[2Jxxxx"), std::string::npos) << ersteZeile;
        EXPECT_LT(ersteZeile.size(), 140u) << ersteZeile;
    }
}

}  // namespace
