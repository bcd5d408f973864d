// The protocol sheet's text work on a long session protocol: the spreadsheet copy of all of
// it, its pagination for three copies, and the line-break normalisation each edit runs.
#include <benchmark/benchmark.h>

#include <string>

#include "core/zeilen.h"
#include "protocol/druckblatt.h"

namespace {

// About 300 result tables of a 6-component mixture: some 6,000 lines.
std::string longProtocol() {
    const std::string neueZeile = "\r\n        ";
    std::string text = neueZeile + "Tarvik-Protokoll vom  06.12.26" + neueZeile;
    for (int t = 0; t < 300; ++t) {
        text += neueZeile + "Umrechnung von Massenanteilen in Stoffmengenanteile\r\n";
        text += neueZeile + "Stoff     | M/(kg/kmol) | Massenant. | Stoffm.-anteil";
        text += neueZeile + std::string(60, '-');
        for (int k = 1; k <= 6; ++k)
            text += neueZeile + "C2H5OH    |  46.06844   |  0.1666667 | -1.234E-02";
        text += neueZeile + std::string(60, '-');
        text += neueZeile;
    }
    return text;
}

const std::string& protocol() {
    static const std::string text = longProtocol();
    return text;
}

void BM_ExcelClipboardText(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(tarvik::protocol::excelClipboardText(protocol(), true));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(protocol().size()));
}
BENCHMARK(BM_ExcelClipboardText);

void BM_Paginate3Copies(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(tarvik::protocol::paginate(protocol(), 3, 72));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(protocol().size()));
}
BENCHMARK(BM_Paginate3Copies);

void BM_WithCrLf(benchmark::State& state) {
    std::string lf;
    for (char c : protocol())
        if (c != '\r') lf += c;
    for (auto _ : state) benchmark::DoNotOptimize(tarvik::core::mitCrLf(lf));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(lf.size()));
}
BENCHMARK(BM_WithCrLf);

}  // namespace

BENCHMARK_MAIN();
