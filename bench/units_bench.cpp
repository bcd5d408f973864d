// One full conversion of a 24-unit quantity: reading the input text, the ratio rule and the
// 24 result texts, as the conversion button runs it.
#include <benchmark/benchmark.h>

#include "units/umrechnung.h"

namespace {

void BM_ConvertLength(benchmark::State& state) {
    for (auto _ : state) {
        tarvik::units::Conversion r = tarvik::units::convert(1, 2, "1.5");
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConvertLength);

// The same into a reused result, whose texts keep their memory between conversions.
void BM_ConvertLengthReused(benchmark::State& state) {
    tarvik::units::Conversion r;
    for (auto _ : state) {
        tarvik::units::convertInto(1, 2, 1.5, r);
        benchmark::DoNotOptimize(r.text[24].data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConvertLengthReused);

// Negative input: every result takes the exponent pattern.
void BM_ConvertLengthNegative(benchmark::State& state) {
    tarvik::units::Conversion r;
    for (auto _ : state) {
        tarvik::units::convertInto(1, 1, -2.0, r);
        benchmark::DoNotOptimize(r.text[24].data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConvertLengthNegative);

}  // namespace

BENCHMARK_MAIN();
