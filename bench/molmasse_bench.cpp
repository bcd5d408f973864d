// FuMolmasse and the blank-signed text on typical formulas, in process.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/molmasse.h"
#include "core/zahltext.h"

namespace {

const std::vector<std::string> Typical = {"C2H6O", "CH3-CH2-OH", "H2O", "NaCl", "C6H12O6",
                                          "H2SO4", "CaCO3", "C8H10N4O2", "KMnO4", "Fe2O3"};

// FuMolmasse gets a modifiable string and normalises it in place, for example by dropping hyphens,
// so the formula is copied afresh from the list each round, and that copy is part of the time.
void BM_FuMolmasse(benchmark::State& state) {
    std::string formel;
    std::size_t i = 0;
    for (auto _ : state) {
        formel = Typical[i++ % Typical.size()];
        // The error code is reset each round and never looked at; only the returned mass is kept
        // alive.
        int16_t fehler = 0;
        benchmark::DoNotOptimize(tarvik::core::FuMolmasse(formel, fehler));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FuMolmasse);

void BM_MolmasseText(benchmark::State& state) {
    std::string formel;
    std::string out;
    std::size_t i = 0;
    for (auto _ : state) {
        formel = Typical[i++ % Typical.size()];
        out.clear();
        int16_t fehler = 0;
        tarvik::core::appendBlankSignedText(out, tarvik::core::FuMolmasse(formel, fehler));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MolmasseText);

// The value grows by 0.001 each round, giving 46.06844, 46.06944 and so on, so the formatter never
// sees the same float twice in a row.
void BM_BlankSignedText(benchmark::State& state) {
    std::string out;
    float v = 46.06844f;
    for (auto _ : state) {
        out.clear();
        tarvik::core::appendBlankSignedText(out, v);
        benchmark::DoNotOptimize(out.data());
        v += 0.001f;
    }
}
BENCHMARK(BM_BlankSignedText);

// "C", n hyphens, "H4": the normalisation must stay linear in the length of the formula.
void BM_FuMolmasseHyphens(benchmark::State& state) {
    // The text is n plus 3 bytes long: Arg(250000) gives 250003.
    const std::string text = "C" + std::string(static_cast<std::size_t>(state.range(0)), '-') + "H4";
    std::string formel;
    for (auto _ : state) {
        formel = text;
        int16_t fehler = 0;
        benchmark::DoNotOptimize(tarvik::core::FuMolmasse(formel, fehler));
    }
    // Counting bytes rather than formulas makes throughput comparable across lengths; linear work
    // shows as roughly the same bytes per second for all three arguments.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
// Each length is four times the one before, and the times are given in milliseconds.
BENCHMARK(BM_FuMolmasseHyphens)->Arg(250000)->Arg(1000000)->Arg(4000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
