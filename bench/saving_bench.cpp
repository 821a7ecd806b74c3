// Saving a file of 1,000,000 lines with F3: on a memory file system, where
// the flush to the device costs next to nothing, and on the disk, where the
// difference is the time the data takes to become durable.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/editor.h"
#include "bench_support.h"
#include "support/session.h"

namespace {

using morvane::ed;
using morvane::testing::Session;

constexpr int MillionLines = 1'000'000;

std::string FileText(const std::string& words = "", const std::string& lineEnd = "\r\n") {
    std::string text;
    for (int i = 1; i <= MillionLines; ++i)
        text += "line " + std::to_string(i) + " of the file that is saved, with some words on it" + words + lineEnd;
    return text;
}

// Saves text with MORVANE_FILES set to filesMode.
void SaveIn(benchmark::State& state, const char* folder, const std::string& text = FileText(),
            const char* filesMode = "dos") {
    setenv("TMPDIR", folder, 1);
    auto session = std::make_unique<Session>(std::vector<std::string>{"BIG.TXT", "120"});
    session->pc.SetEnvironment("MORVANE_FILES", filesMode);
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

// In unix mode, on the memory file system: CR-LF, LF, and LF lines with
// characters written as UTF-8.
void BM_SaveUnixCrLf(benchmark::State& state) { SaveIn(state, "/dev/shm", FileText(), "unix"); }
BENCHMARK(BM_SaveUnixCrLf)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

void BM_SaveUnixLf(benchmark::State& state) { SaveIn(state, "/dev/shm", FileText("", "\n"), "unix"); }
BENCHMARK(BM_SaveUnixLf)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

void BM_SaveUnixUtf8(benchmark::State& state) {
    SaveIn(state, "/dev/shm", FileText(" caf\xc3\xa9 \xe2\x94\x80\xe2\x94\x80", "\n"), "unix");
}
BENCHMARK(BM_SaveUnixUtf8)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// The same characters in lines of 10,000, each written from a run of records behind soft ends.
constexpr size_t LongLineLength = 10'000;

void BM_SaveUnixLongLines(benchmark::State& state) {
    SaveIn(state, "/dev/shm", morvane::bench::InLinesOf(FileText(), LongLineLength), "unix");
}
BENCHMARK(BM_SaveUnixLongLines)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
