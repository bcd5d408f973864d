// Sub-commands of tarvik-rechner, as the declaration table (cli/befehle.h) names them. Each
// form's function takes the call the parser read and returns the exit status: 0 done, 1 a result was refused
// or is no finite number, 2 wrong call (after printing the usage). A failed write ends the
// program from inside with 3 (cli::schreibe).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cli/befehle.h"

namespace tarvik::cli {

// One function per form of a command, in the order of the table.
int molmasse(const Aufruf& aufruf);
int molmasseErweitert(const Aufruf& aufruf);
int zusammensetzung(const Aufruf& aufruf);
int atomtabelle(const Aufruf& aufruf);
int groessen(const Aufruf& aufruf);
int einheiten(const Aufruf& aufruf);
int einheitenSuche(const Aufruf& aufruf);
int einheitenNamen(const Aufruf& aufruf);
int umrechnen(const Aufruf& aufruf);
int umrechnenMitNamen(const Aufruf& aufruf);
int umrechnenZeilen(const Aufruf& aufruf);
int mischung(const Aufruf& aufruf);
int mischungAusSitzung(const Aufruf& aufruf);
int loesungAnsetzen(const Aufruf& aufruf);
int loesungAnsetzenZeilen(const Aufruf& aufruf);
int loesungVerduennen(const Aufruf& aufruf);
int loesungVerduennenZeilen(const Aufruf& aufruf);
int loesungStamm(const Aufruf& aufruf);
int loesungStammZeilen(const Aufruf& aufruf);

// Prints "tarvik-rechner: <message>" and the help of `befehl` (of all commands for nullptr)
// to standard error; returns 2.
int falscherAufruf(const std::string& message, const Befehl* befehl = nullptr);

// The value of a number argument or line, or nothing after "tarvik-rechner: <wer>: "..." ist
// keine Zahl ..." on standard error (`wer` names the argument or the line).
std::optional<double> zahlOderMeldung(std::string_view text, std::string_view wer);
// That message alone, for a text already found to be no number.
void keineZahl(std::string_view text, std::string_view wer);

}  // namespace tarvik::cli
