// Fuzzes the formula parser with any bytes and checks what it promises.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/molmasse.h"
#include "molcalc/molmassenergebnis.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string formel(reinterpret_cast<const char*>(data), size);
    int16_t fehler = 1;
    tarvik::core::FuMolmasse(formel, fehler);
    if (fehler != 0 && fehler != -1) std::abort();
    // Normalised: no hyphens or points, no outer blanks.
    if (formel.find_first_of("-.") != std::string::npos) std::abort();
    if (!formel.empty() && (formel.front() == ' ' || formel.back() == ' ')) std::abort();
    std::string again = formel;
    const auto e = tarvik::molcalc::molmasseBerechnen(again);
    if (tarvik::molcalc::ergebnisText(e).empty() || again != formel || (e.fehler && e.wert != 0.0f)) std::abort();
    return 0;
}
