// The rescue of a changed 100 MB text when the editor ends from outside: it
// must be on disk within 2 seconds. Each run writes a fresh rescue file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "bench_support.h"
#include "core/editor.h"
#include "files/rescue.h"

namespace {

using morvane::ed;

void RescueIn(benchmark::State& state, const char* folder) {
    setenv("TMPDIR", folder, 1);
    const std::string& text = morvane::bench::HundredMegabyteText();
    auto session = morvane::bench::BigFileSession(text);
    session->Run();
    ed.Buf.Changed = true;
    for (auto _ : state) {
        if (!morvane::RescueText(ed.Buf, "")) state.SkipWithError("the rescue failed");
        state.PauseTiming();
        std::filesystem::remove(session->Directory() + "/BIG.SAV");
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    session.reset();
    unsetenv("TMPDIR");
}

void BM_Rescue100MBOnMemoryFileSystem(benchmark::State& state) { RescueIn(state, "/dev/shm"); }
BENCHMARK(BM_Rescue100MBOnMemoryFileSystem)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_Rescue100MBOnDisk(benchmark::State& state) { RescueIn(state, "/var/tmp"); }
BENCHMARK(BM_Rescue100MBOnDisk)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
