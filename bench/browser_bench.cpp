// Opening the directory browser on a directory of 10,000 files: Ctrl+D, Enter
// at the mask, the listing, sorting and the first page drawn, and Esc. The
// resident growth of the first opening is told beside what the entries need.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench_support.h"
#include "core/editor.h"
#include "support/screen_log.h"

namespace {

constexpr int FileCount = 10'000;
constexpr double EntryBytes = 25;

using morvane::bench::ResidentKiB;

void BM_BrowserFirstPage(benchmark::State& state) {
    morvane::testing::LoggedSession logged;
    morvane::testing::Session& session = logged.session;
    for (int i = 0; i < FileCount; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "F%05d.TXT", (i * 7919) % FileCount);
        session.WriteFile(name, "x");
    }
    logged.Run();
    morvane::Cfg().ExplodingBoxes = false;
    long before = ResidentKiB();
    logged.Run("<C-D> <Enter> <Esc>");
    double growth = (ResidentKiB() - before) * 1024.0;
    if (!logged.pc.Showing(34, 5, "F00000.TXT")) state.SkipWithError("first page not drawn");
    for (auto _ : state) {
        logged.pc.frames.clear();
        logged.Run("<C-D> <Enter> <Esc>");
    }
    state.counters["resident_growth_KiB"] = growth / 1024;
    state.counters["entries_need_KiB"] = FileCount * EntryBytes / 1024;
}
BENCHMARK(BM_BrowserFirstPage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
