// Undo of a replace-all over the 100 MB file against the replace-all itself,
// the history it leaves, and a typed character while a history is kept.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_support.h"
#include "core/editor.h"
#include "text/undo.h"

namespace {

using morvane::ed;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// The iteration's time is the undo's; the replace-all's stands beside it.
void BM_UndoReplaceAll(benchmark::State& state) {
    const std::string& text = morvane::bench::HundredMegabyteText();
    double replaced = 0, history = 0;
    for (auto _ : state) {
        auto session = morvane::bench::BigFileSession(text);
        session->Run();
        Clock::time_point start = Clock::now();
        session->Run("<F8> R ab <Enter> AG <Enter> xyz <Enter>");
        replaced += Seconds(start);
        history = static_cast<double>(morvane::HistoryBytes(ed.Buf));
        start = Clock::now();
        session->Run("<A-BS>");
        state.SetIterationTime(Seconds(start));
        if (morvane::NextUndo(ed.Buf) != 0 || ed.Buf.Changed) state.SkipWithError("the undo did not go back");
    }
    state.counters["replace_all_s"] = replaced / static_cast<double>(state.iterations());
    state.counters["history_MiB"] = history / (1 << 20);
}
BENCHMARK(BM_UndoReplaceAll)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
