// Fuzzes the solution calculator: the first byte picks the calculation, the rest is split at
// tabs into its fields ("WERT EINHEIT" texts and the formula); any input gives either values
// and a protocol block or a refusal with a message, and never ends the program.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "loesung/protokoll.h"
#include "loesung/rechnung.h"

using namespace tarvik::loesung;

namespace {

Angabe angabe(const std::vector<std::string_view>& f, std::size_t i, Feld feld) {
    if (i >= f.size()) return {};
    const Lesung l = liesAngabe(f[i], artVon(feld));
    return l.fehler == Lesefehler::Keiner ? l.angabe : Angabe{std::string(f[i]), 0};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<std::string_view> f;
    for (std::size_t a = 0;;) {
        const std::size_t t = text.find('\t', a);
        f.push_back(text.substr(a, t == std::string_view::npos ? std::string_view::npos : t - a));
        if (t == std::string_view::npos) break;
        a = t + 1;
    }
    const std::string formel = f.size() > 7 ? std::string(f[7]) : std::string();
    Ergebnis r;
    switch (data[0] % 3) {
        case 0: {
            AnsetzenEingabe e{angabe(f, 0, Feld::m), angabe(f, 1, Feld::c), angabe(f, 2, Feld::V), {formel, angabe(f, 3, Feld::M)},
                              angabe(f, 4, Feld::Gehalt)};
            r = ansetzen(e);
            break;
        }
        case 1: {
            VerduennenEingabe e{angabe(f, 0, Feld::c1), angabe(f, 1, Feld::V1), angabe(f, 2, Feld::c2), angabe(f, 3, Feld::V2),
                                {formel, angabe(f, 4, Feld::M)}};
            r = verduennen(e);
            break;
        }
        default: {
            StammEingabe e{angabe(f, 0, Feld::w), angabe(f, 1, Feld::Dichte), angabe(f, 2, Feld::c), angabe(f, 3, Feld::V),
                           angabe(f, 4, Feld::VStamm), {formel, angabe(f, 5, Feld::M)}, data[0] % 9};
            r = stamm(e);
            break;
        }
    }
    if (!r.ok() && meldungText(*r.ablehnung).empty()) std::abort();
    if (r.ok() && (r.posten.empty() || antwortText(r, false, "\t").empty())) std::abort();
    tarvik::protocol::ProtocolState prot;
    protokolliere(r, prot);
    if (r.ok() == prot.ProtText.empty()) std::abort();
    return 0;
}
