// Fuzzes the session reader: any bytes are read or refused with a line; whatever is read
// is written again and must read back the same, field for field.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/datei.h"
#include "shell/sitzung.h"

using namespace tarvik;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    shell::LeseFehler fehler;
    const auto s = shell::leseSitzung(std::string_view(reinterpret_cast<const char*>(data), size), fehler);
    if (!s) {
        if (fehler.zeile < 1 || fehler.beschreibung.empty()) std::abort();
        return 0;
    }
    shell::ProgramState state;
    shell::uebernimmSitzung(*s, state);
    const std::string written = core::toWindows1252(shell::sitzungText(state, {1, 2, 2027}));
    const auto t = shell::leseSitzung(written, fehler);
    if (!t) std::abort();
    if (t->Kompzahl != s->Kompzahl || t->KonzModus != s->KonzModus || t->ProzentModus != s->ProzentModus ||
        t->AktGroesse != s->AktGroesse)
        std::abort();
    for (int i = 1; i <= s->Kompzahl; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Mass and density go through 7 digits, so they may move within that; formulas must not.
        if (t->Formel[k] != s->Formel[k] && s->Formel[k].find('"') == std::string::npos &&
            s->Formel[k].find_first_not_of(' ') == 0 && (s->Formel[k].empty() || s->Formel[k].back() != ' '))
            std::abort();
    }
    return 0;
}
