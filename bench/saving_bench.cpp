// Saving a file of 1,000,000 lines with F3: on a memory file system, where
// the flush to the device costs next to nothing, and on the disk, where the
// difference is the time the data takes to become durable.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/editor.h"
#include "support/session.h"

namespace {

using morvane::ed;
using morvane::testing::Session;

constexpr int MillionLines = 1'000'000;

std::string FileText() {
    std::string text;
    for (int i = 1; i <= MillionLines; ++i)
        text += "line " + std::to_string(i) + " of the file that is saved, with some words on it\r\n";
    return text;
}

void SaveIn(benchmark::State& state, const char* folder) {
    setenv("TMPDIR", folder, 1);
    static const std::string text = FileText();
    auto session = std::make_unique<Session>(std::vector<std::string>{"BIG.TXT", "120"});
    session->WriteFile("BIG.TXT", text);
    session->Run();
    for (auto _ : state) {
        ed.Buf.Changed = true;
        session->Run("<F3> <Enter>");
        if (ed.Buf.Changed) state.SkipWithError("the save failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    session.reset();
    unsetenv("TMPDIR");
}

void BM_SaveOnMemoryFileSystem(benchmark::State& state) { SaveIn(state, "/dev/shm"); }
BENCHMARK(BM_SaveOnMemoryFileSystem)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

void BM_SaveOnDisk(benchmark::State& state) { SaveIn(state, "/var/tmp"); }
BENCHMARK(BM_SaveOnDisk)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
