// Printing a generated 100 MB file (1.3 million lines of 40 to 110
// characters) with Ctrl+P to a file on a memory file system.
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "bench_support.h"
#include "core/editor.h"

namespace {

// The path lies on /dev/shm, which is held in memory, so no disk speed enters the times.
const char* const Printed = "/dev/shm/morvane-print-bench.prn";

void BM_PrintToMemoryFileSystem(benchmark::State& state) {
    const std::string& text = morvane::bench::HundredMegabyteText();
    auto session = morvane::bench::BigFileSession(text);
    session->pc.SetEnvironment("MORVANE_PRINTER", Printed);
    session->pc.UseDevicePrinter();
    // This first run loads the file outside the timed loop.
    session->Run();
    for (auto _ : state) {
        state.PauseTiming();
        // Without this, the size test below could pass on the file of the round before.
        unlink(Printed);
        state.ResumeTiming();
        session->Run("<C-p> <Enter>");
        state.PauseTiming();
        struct stat printed {};
        // A print counts only if it left at least as many bytes as the text has.
        if (stat(Printed, &printed) != 0 || static_cast<size_t>(printed.st_size) < text.size())
            state.SkipWithError("the pages did not arrive");
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    unlink(Printed);
}
// Five fixed rounds, measured by wall clock so that time spent waiting counts as well.
BENCHMARK(BM_PrintToMemoryFileSystem)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
