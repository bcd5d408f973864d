// Runs tarvik-rechner as a child process with posix_spawn, feeding standard input from a file.
#include "run_cli.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fcntl.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

// Passed to posix_spawn so the child gets the test's environment.
extern char** environ;

namespace {

// Reads a file as raw bytes. A file that cannot be opened yields an empty string.
std::string readAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// mkstemp replaces the X's with a unique name and creates that file. It is closed but kept until
// run removes it, so the name stays taken while files with that name plus a suffix are created.
std::string tempPath(const char* what) {
    std::string name = testing::TempDir() + "tarvik-cli-XXXXXX";
    const int fd = mkstemp(name.data());
    if (fd >= 0) close(fd);
    return name + what;
}

// `outPath`: nullptr for a file of its own that is read back, "" for a closed standard output.
CliResult run(const std::vector<std::string>& args, const std::string& input, const std::string* outPath) {
    // One base name per call keeps the input, output and error files of concurrent test runs
    // apart.
    const std::string base = tempPath("");
    const std::string inPath = base + ".in", ownOut = base + ".out", errPath = base + ".err";
    // The temporary stream is flushed and closed at the end of this statement, before the child
    // opens the file.
    std::ofstream(inPath, std::ios::binary) << input;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard input comes from a file, so the child sees end of input once the text is read.
    // Empty input gives immediate end of input.
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
    // Three ways to set up standard output: a fresh file that is read back, a closed descriptor,
    // or an existing path opened for writing only.
    if (!outPath) posix_spawn_file_actions_addopen(&actions, 1, ownOut.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    else if (outPath->empty()) posix_spawn_file_actions_addclose(&actions, 1);
    else posix_spawn_file_actions_addopen(&actions, 1, outPath->c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    // argv[0] is the program path given by TARVIK_RECHNER.
    std::vector<std::string> all{TARVIK_RECHNER};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers point into the strings of all, which must stay alive until posix_spawn has
    // copied them.
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    CliResult r;
    pid_t pid = 0;
    // If the spawn fails, status keeps its initial -1 and the results are read from whatever files
    // exist.
    if (posix_spawn(&pid, TARVIK_RECHNER, &actions, nullptr, argv.data(), environ) == 0) {
        int ws = 0;
        waitpid(pid, &ws, 0);
        // A child killed by a signal is reported as 128 plus the signal number, so it cannot be
        // mistaken for the statuses 0, 1 and 2 the tests expect.
        r.status = WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws);
    }
    posix_spawn_file_actions_destroy(&actions);
    // Output is read back only when it went to this call's own file. Otherwise out stays empty.
    if (!outPath) r.out = readAll(ownOut);
    r.err = readAll(errPath);
    std::remove(inPath.c_str());
    std::remove(ownOut.c_str());
    std::remove(errPath.c_str());
    // The mkstemp file is removed last, once the files derived from its name are gone.
    std::remove(base.c_str());
    return r;
}

}  // namespace

// Standard output goes to a file of its own, which becomes out.
CliResult runCli(const std::vector<std::string>& args, const std::string& input) { return run(args, input, nullptr); }

CliResult runCliWithOutput(const std::vector<std::string>& args, const std::string& input, const std::string& outPath) {
    return run(args, input, &outPath);
}
