// tarvik-rechner zusammensetzung: Hill formula, molar mass and elemental composition of formulas
// read the extended way.
#include <string>

#include "cli/ausgabe.h"
#include "cli/commands.h"
#include "cli/formelzeilen.h"
#include "core/formelleser.h"
#include "core/molmasse.h"
#include "molcalc/zusammensetzung.h"

namespace tarvik::cli {

namespace {

// Appends the block of one formula, or "Unzulässige Eingabe" with the reason on standard error.
bool appendBlock(std::string& out, core::FormelLeser& leser, std::string_view formel, std::int64_t zeile) {
    if (!leser.lies(formel)) {
        out += core::UnzulaessigeEingabe;
        out += '\n';
        meldeLesefehler(leser.fehler(), formel, zeile);
        return false;
    }
    const auto z = molcalc::zusammensetzung(leser);
    if (!z) {
        out += core::UnzulaessigeEingabe;
        out += '\n';
        melde(zeilenVorsatz(zeile) + std::string(molcalc::OhneAtome));
        return false;
    }
    molcalc::appendZusammensetzungText(out, formel, *z);
    return true;
}

}  // namespace

int zusammensetzung(const Aufruf& aufruf) {
    core::FormelLeser leser;
    const Args& args = aufruf.positionen;
    if (args.empty())
        return jedeFormelzeile([&](std::string& out, std::string_view zeile, std::int64_t nummer) {
            return appendBlock(out, leser, zeile, nummer);
        }, "\n");
    std::string out;
    bool allAccepted = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) out += '\n';
        allAccepted &= appendBlock(out, leser, args[i], 0);
    }
    schreibe(out);
    return allAccepted ? 0 : 1;
}

}  // namespace tarvik::cli
