// Loading a generated 100 MB CR-LF file (1.3 million lines of 40 to 110
// characters) at line length 120 in the default work space.
#include <benchmark/benchmark.h>

#include <fstream>
#include <random>
#include <string>

#include "core/editor.h"
#include "support/session.h"

namespace {

using morvane::ed;

constexpr int LineCount = 1'300'000;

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

const std::string& Text() {
    static const std::string text = GeneratedText();
    return text;
}

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string field;
    long value = 0;
    while (status >> field)
        if (field == "VmRSS:" && status >> value) return value;
    return 0;
}

void BM_Load100MB(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<morvane::testing::Session>(
            std::vector<std::string>{"BIG.TXT", "120"});
        session->WriteFile("BIG.TXT", Text());
        long before = ResidentKiB();
        state.ResumeTiming();
        session->Run();
        state.PauseTiming();
        long grown = ResidentKiB() - before;
        state.counters["lines"] = static_cast<double>(ed.Buf.LastLine->number);
        state.counters["rss_bytes_per_line"] = grown * 1024.0 / ed.Buf.LastLine->number;
        session.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(BM_Load100MB)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
