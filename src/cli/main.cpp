// tarvik-rechner: the calculations of the desktop program for scripts and batch work.
#include <string>

#include "cli/ausgabe.h"
#include "cli/befehle.h"
#include "cli/commands.h"
#include "core/datei.h"
#include "core/version.h"
#include "core/zahltext.h"

namespace tarvik::cli {

namespace {

// Two options for the build and the bash completion, not for users: the manual page, and the
// completions of a command line (COMP_WORDBREAKS and the line up to the cursor).
constexpr std::string_view HandbuchOption = "--handbuchseite";
constexpr std::string_view VervollstaendigungOption = "--bash-vervollstaendigung";

}  // namespace

int falscherAufruf(const std::string& message, const Befehl* befehl) {
    meldung("tarvik-rechner: " + message + "\n\n" + (befehl ? befehlsHilfe(*befehl) : verwendung()));
    return 2;
}

void printWithLf(const std::string& text) {
    schreibe(core::mitLf(text));
}

std::optional<double> zahlOderMeldung(std::string_view text, std::string_view wer) {
    if (const std::optional<double> x = core::strictNumberValue(text)) return x;
    meldung("tarvik-rechner: " + std::string(wer) + ": \"" + kurzZitat(text) +
            "\" ist keine Zahl (eine Zahl wie 1,5 oder -2.5e3, ohne Tausendertrennung).\n");
    return std::nullopt;
}

}  // namespace tarvik::cli

int main(int argc, char** argv) {
    using namespace tarvik::cli;
    if (argc < 2) return falscherAufruf("Befehl fehlt.");
    const std::string befehl = argv[1];
    if (befehl == HilfeOption || befehl == "-h" || befehl == "hilfe") {
        schreibe(verwendung());
        return beende(0);
    }
    if (befehl == VersionOption) {
        schreibe(std::string("tarvik-rechner ") + tarvik::core::Version + "\n");
        return beende(0);
    }
    if (befehl == HandbuchOption && argc == 2) {
        schreibe(handbuchseite());
        return beende(0);
    }
    if (befehl == VervollstaendigungOption && argc == 4) {
        schreibe(vervollstaendige(argv[2], argv[3]));
        return beende(0);
    }
    const Args args(argv + 2, argv + argc);
    const Befehl* b = findeBefehl(befehl);
    if (!b) return falscherAufruf("unbekannter Befehl \"" + kurzZitat(befehl) + "\".");
    // "--help" is never a formula, unit or value, so it asks for help wherever it stands.
    for (const std::string& a : args) {
        if (a == HilfeOption) {
            schreibe(befehlsHilfe(*b));
            return beende(0);
        }
    }
    Aufruf aufruf;
    if (auto fehler = liesAufruf(*b, args, aufruf)) return falscherAufruf(*fehler, b);
    return beende(b->formen[aufruf.form].run(aufruf));
}
