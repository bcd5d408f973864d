// Fuzzes the unit names and the typed values of the command line: any two names and any
// quantity give either two units of one quantity or a message, never an end of the program.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cli/meldungen.h"
#include "units/einheitennamen.h"
#include "units/groessen.h"
#include "units/umrechnung.h"

using namespace tarvik::units;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int groesse = data[0] % (QuantityCount + 2);  // 0 (any) .. 35 (none such)
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t trenner = text.find('\n');
    const std::string von = text.substr(0, trenner);
    const std::string nach = trenner == std::string::npos ? std::string() : text.substr(trenner + 1);
    const EinheitenWahl w = waehleEinheiten(von, trenner == std::string::npos ? nullptr : &nach,
                                            groesse <= QuantityCount ? groesse : 0);
    if (w.fehler == NamensFehler::Keiner) {
        if (w.von.q < 1 || w.von.q > QuantityCount || w.von.u < 1 || w.von.u > unitCount(w.von.q)) std::abort();
        if (trenner != std::string::npos && (w.nach.q != w.von.q || w.nach.u < 1 || w.nach.u > unitCount(w.von.q)))
            std::abort();
        const Tippwert x = leseTippwert(text);
        if (fieldText(w.von.q, w.von.u, trenner == std::string::npos ? w.von.u : w.nach.u, x.x).empty()) std::abort();
    } else if (tarvik::cli::wahlFehlerText(w, von, nach, groesse).empty()) {
        std::abort();
    }
    sucheEinheiten(von);
    return 0;
}
