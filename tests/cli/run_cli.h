// Runs the built tarvik-rechner with arguments and standard input, and collects what it printed.
#pragma once

#include <string>
#include <vector>

struct CliResult {
    std::string out;
    std::string err;
    int status = -1;
};

CliResult runCli(const std::vector<std::string>& args, const std::string& input = {});

// The same with standard output opened on `outPath` (such as "/dev/full"), or closed when
// `outPath` is empty; `out` stays empty.
CliResult runCliWithOutput(const std::vector<std::string>& args, const std::string& input, const std::string& outPath);
