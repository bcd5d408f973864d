// Fuzzes the session reader: any bytes are read or refused with a line; whatever is read is
// written again and must read back the same, field for field (a double quote inside a text
// is written as an apostrophe, since it could never be read back; the volume keeps 15 digits,
// masses and densities 7).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/datei.h"
#include "shell/sitzung.h"

using namespace tarvik;

namespace {

// Masses and densities are written with 7 significant digits: they come back within that.
bool nah(float a, float b) {
    if (a == b) return true;
    if (!std::isfinite(a) || !std::isfinite(b)) return false;
    const double d = std::fabs(static_cast<double>(a) - b);
    return d <= std::fabs(static_cast<double>(b)) * 1e-6 || d <= std::fabs(std::nextafter(b, 0.0f) - b) * 2;
}

std::string ohneAnfuehrung(std::string s) {
    for (char& c : s)
        if (c == '"') c = '\'';
    return s;
}

}  // namespace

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
        t->AktGroesse != s->AktGroesse ||
        !(t->Probevolumen == s->Probevolumen || std::fabs(t->Probevolumen - s->Probevolumen) <= std::fabs(s->Probevolumen) * 1e-14) ||
        t->MolFormel != ohneAnfuehrung(s->MolFormel))
        std::abort();
    for (int i = 1; i <= s->Kompzahl; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (t->Formel[k] != ohneAnfuehrung(s->Formel[k]) || !nah(t->Molmasse[k], s->Molmasse[k]) ||
            !nah(t->Dichte[k], s->Dichte[k]))
            std::abort();
    }
    return 0;
}
