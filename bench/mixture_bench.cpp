// One "Berechnen" of the mixture window for six components, with its protocol output, in
// process; and the whole scripted run (open, type, calculate) that the command line does.
#include <benchmark/benchmark.h>

#include <string>

#include "mixture/mischungslauf.h"
#include "mixture/textmaske.h"
#include "shell/programstate.h"
#include "protocol/protokoll.h"

namespace {

using namespace tarvik;
using namespace tarvik::mixture;

const StoffEingabe Sechs[6] = {{"H2O", "18.01528", "998.2", "10"},  {"C2H5OH", "46.06844", "789.3", "20"},
                               {"C3H8O3", "92.09", "1261", "15"},    {"CH3COOH", "60.05", "1049", "25"},
                               {"C3H6O", "58.08", "784.5", "20"},    {"CH3OH", "32.04", "791.8", ""}};

void BM_Berechnen6Komponenten(benchmark::State& st) {
    const auto modus = static_cast<int16_t>(st.range(0));
    MixtureState s;
    s.KonzModus = modus;
    TextMaske maske(s);
    maske.Form_Load();
    maske.kompzahl(6);
    for (int16_t i = 1; i <= 6; ++i) {
        const StoffEingabe& e = Sechs[i - 1];
        maske.tippen(Feld::Formel, i, e.Formel);
        maske.tippen(Feld::Molmasse, i, e.Molmasse);
        maske.tippen(Feld::Dichte, i, e.Dichte);
        maske.tippen(Feld::Vorgabe, i, modus == 3 && e.Vorgabe.empty() ? "5" : e.Vorgabe);
    }
    protocol::ProtocolState prot;
    prot.NeueZeile = std::string(protocol::NeueZeileText);
    std::size_t bytes = 0;
    for (auto _ : st) {
        // Every round writes the formula lines, the header and the rows.
        prot.ProtText.clear();
        s.MolmassenNeu = true;
        maske.KopfNeu = true;
        if (!maske.cmdCalc_Click(prot)) st.SkipWithError("calculation refused");
        bytes += prot.ProtText.size();
    }
    st.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_Berechnen6Komponenten)->DenseRange(1, 5)->ArgName("Modus");

void BM_MischungRechnenSkript(benchmark::State& st) {
    MischungsEingabe e;
    e.KonzModus = 5;
    e.Stoffe.assign(std::begin(Sechs), std::end(Sechs));
    for (auto _ : st) {
        MixtureState s;
        const MischungsErgebnis r = mischungRechnen(s, e);
        benchmark::DoNotOptimize(r.Ausgabe.data());
    }
}
BENCHMARK(BM_MischungRechnenSkript);

}  // namespace

BENCHMARK_MAIN();
