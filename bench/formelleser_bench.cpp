// The extended formula reading and the elemental composition, per formula, in process.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/festkomma.h"
#include "core/formelleser.h"
#include "core/zahltext.h"
#include "molcalc/zusammensetzung.h"

namespace {

// The molmasse benchmark's formulas, and some the extended reading adds.
const std::vector<std::string> Typical = {"C2H6O", "CH3-CH2-OH", "H2O", "NaCl", "C6H12O6",
                                          "H2SO4", "CaCO3", "C8H10N4O2", "KMnO4", "Fe2O3"};
// Formulas beyond the plain kind: round and square brackets, hydrates joined by "·", "*" or ".",
// and a bracketed group followed by a hyphen.
const std::vector<std::string> Erweitert = {"Ca(OH)2", "[Cu(NH3)4]SO4", "CuSO4·5H2O", "Na2CO3*10H2O",
                                            "K4[Fe(CN)6]", "CaCl2.2H2O", "(CH3)3C-OH", "KAl(SO4)2·12H2O"};

// One reader serves every round, and the index runs through the list modulo its size, so
// successive rounds read successive formulas.
void BM_FormelLeser(benchmark::State& state, const std::vector<std::string>& formeln) {
    tarvik::core::FormelLeser leser;
    std::string out;
    std::size_t i = 0;
    for (auto _ : state) {
        out.clear();
        leser.lies(formeln[i++ % formeln.size()]);
        // The molar mass goes as text into the cleared string, so each round also pays for number
        // formatting.
        tarvik::core::appendFestkommaText(out, leser.molmasse());
        benchmark::DoNotOptimize(out.data());
    }
    // One formula per round, so the report reads as formulas per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_FormelLeser, typical, Typical);
BENCHMARK_CAPTURE(BM_FormelLeser, brackets_and_hydrates, Erweitert);

// Reading, Hill formula, composition and its text block.
void BM_Zusammensetzung(benchmark::State& state, const std::vector<std::string>& formeln) {
    tarvik::core::FormelLeser leser;
    std::string out;
    std::size_t i = 0;
    for (auto _ : state) {
        out.clear();
        const std::string& f = formeln[i++ % formeln.size()];
        leser.lies(f);
        // The composition text is built from the typed formula f and the composition of what the
        // reader just read.
        tarvik::molcalc::appendZusammensetzungText(out, f, *tarvik::molcalc::zusammensetzung(leser));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations());
}
// Each capture registers the same function under a second name, once per formula list.
BENCHMARK_CAPTURE(BM_Zusammensetzung, typical, Typical);
BENCHMARK_CAPTURE(BM_Zusammensetzung, brackets_and_hydrates, Erweitert);

}  // namespace

BENCHMARK_MAIN();
