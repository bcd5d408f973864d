// Fuzzes the reader of the solutions window's settings: any bytes give inputs (never a crash),
// those inputs written again read back to the same text, and every section they hold can be
// calculated and its formula line shown.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "loesung/fenster.h"

using namespace tarvik::loesung;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FensterEingaben e = liesEingaben(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string text = eingabenText(e);
    if (eingabenText(liesEingaben(text)) != text) std::abort();
    for (Rechnung r : {Rechnung::Ansetzen, Rechnung::Verduennen, Rechnung::Stamm}) {
        const Ergebnis ergebnis = rechne(r, e.abschnitt(r));
        if (!ergebnis.ok() && meldungText(*ergebnis.ablehnung).empty()) std::abort();
        (void)stoffZeile(e.abschnitt(r).angabe(Feld::Formel).wert);
    }
    return 0;
}
