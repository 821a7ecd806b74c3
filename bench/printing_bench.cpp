// Printing a generated 100 MB file (1.3 million lines of 40 to 110
// characters) with Ctrl+P to a file on a memory file system.
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <random>
#include <string>

#include "core/editor.h"
#include "support/session.h"

namespace {

using morvane::testing::Session;

constexpr int LineCount = 1'300'000;
const char* const Printed = "/dev/shm/morvane-print-bench.prn";

std::string GeneratedText() {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> length(40, 110), letter('a', 'z');
    std::string text;
    text.reserve(size_t{LineCount} * 77);
    for (int i = 0; i < LineCount; ++i) {
        int n = length(random);
        for (int k = 0; k < n; ++k) text.push_back(k % 7 == 6 ? ' ' : static_cast<char>(letter(random)));
        text += "\r\n";
    }
    return text;
}

void BM_PrintToMemoryFileSystem(benchmark::State& state) {
    static const std::string text = GeneratedText();
    auto session = std::make_unique<Session>(std::vector<std::string>{"BIG.TXT", "120"});
    session->WriteFile("BIG.TXT", text);
    session->pc.SetEnvironment("MORVANE_PRINTER", Printed);
    session->pc.UseDevicePrinter();
    session->Run();
    for (auto _ : state) {
        state.PauseTiming();
        unlink(Printed);
        state.ResumeTiming();
        session->Run("<C-p> <Enter>");
        state.PauseTiming();
        struct stat printed {};
        if (stat(Printed, &printed) != 0 || static_cast<size_t>(printed.st_size) < text.size())
            state.SkipWithError("the pages did not arrive");
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    unlink(Printed);
}
BENCHMARK(BM_PrintToMemoryFileSystem)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
