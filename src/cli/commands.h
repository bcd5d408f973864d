// Sub-commands of tarvik-rechner. Each takes the arguments after its name and returns the
// exit status: 0 done, 1 a result was refused or is no number, 2 wrong call (after printing a
// usage text). A failed write ends the program from inside with 3 (cli::schreibe).
#pragma once

#include <string>
#include <vector>

namespace tarvik::cli {

using Args = std::vector<std::string>;

int molmasse(const Args& args);
int atomtabelle(const Args& args);
int groessen(const Args& args);
int einheiten(const Args& args);
int umrechnen(const Args& args);
int mischung(const Args& args);
int zusammensetzung(const Args& args);

// Prints "tarvik-rechner: <message>" and the short usage to standard error; returns 2.
int falscherAufruf(const std::string& message);

// Writes text to standard output with each CR LF as "\n".
void printWithLf(const std::string& text);

}  // namespace tarvik::cli
