// Loading a generated 100 MB CR-LF file (1.3 million lines of 40 to 110
// characters) at line length 120 in the default work space. The resident
// growth is told per line as measured, and as the slope between a load of half
// the lines and one of all, with what is left over (a constant) apart.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>

#include "bench_support.h"
#include "core/editor.h"

namespace {

using morvane::ed;
using morvane::bench::GeneratedText;
using morvane::bench::HundredMegabyteLines;
using morvane::bench::HundredMegabyteText;
using morvane::bench::ResidentKiB;

struct Growth {
    double bytes;
    double lines;
};

// Loads text as the editor's first file, MORVANE_FILES set to filesMode; the
// resident growth it cost.
Growth Load(const std::string& text, benchmark::State* timed = nullptr, const char* filesMode = "dos") {
    auto session = morvane::bench::BigFileSession(text);
    session->pc.SetEnvironment("MORVANE_FILES", filesMode);
    long before = ResidentKiB();
    if (timed) timed->ResumeTiming();
    session->Run();
    if (timed) timed->PauseTiming();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // pages faulted in ahead count too
    Growth growth{(ResidentKiB() - before) * 1024.0, static_cast<double>(ed.Buf.Numbers.LineCount)};
    session.reset();
    return growth;
}

// The growth per line apart from what the load costs whatever its length:
// the slope between a load of half the lines and one of all.
void CountGrowth(benchmark::State& state, const Growth& full) {
    static const Growth half = Load(GeneratedText(HundredMegabyteLines / 2));
    double slope = (full.bytes - half.bytes) / (full.lines - half.lines);
    state.counters["lines"] = full.lines;
    state.counters["rss_bytes_per_line"] = full.bytes / full.lines;
    state.counters["rss_slope_per_line"] = slope;
    state.counters["rss_constant_kib"] = (full.bytes - slope * full.lines) / 1024;
}

void BM_Load100MB(benchmark::State& state) {
    Growth growth{};
    for (auto _ : state) {
        state.PauseTiming();
        growth = Load(HundredMegabyteText(), &state);
        state.ResumeTiming();
    }
    CountGrowth(state, growth);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * HundredMegabyteText().size()));
}
BENCHMARK(BM_Load100MB)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The same lines in unix mode: ended CR-LF, LF, and LF with an accented
// letter or a box line in each (the UTF-8 file is read twice: judged, then
// decoded); and the same letters in long lines.
std::string WithLineEnd(const std::string& crLf, const std::string& lineEnd) {
    std::string text;
    text.reserve(crLf.size());
    for (size_t at = 0; at < crLf.size();) {
        size_t end = crLf.find("\r\n", at);
        text.append(crLf, at, end - at).append(lineEnd);
        at = end + 2;
    }
    return text;
}

const std::string& LfText() {
    static const std::string text = WithLineEnd(HundredMegabyteText(), "\n");
    return text;
}

const std::string& Utf8Text() {
    static const std::string text = WithLineEnd(HundredMegabyteText(), " caf\xc3\xa9 \xe2\x94\x80\xe2\x94\x80\n");
    return text;
}

void LoadInUnixMode(benchmark::State& state, const std::string& text) {
    Growth growth{};
    for (auto _ : state) {
        state.PauseTiming();
        growth = Load(text, &state, "unix");
        state.ResumeTiming();
    }
    state.counters["lines"] = growth.lines;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The same letters in lines of 10,000 characters, each held as a run of records behind soft ends.
constexpr size_t LongLineLength = 10'000;

const std::string& LongLinesText() {
    static const std::string text = morvane::bench::InLinesOf(HundredMegabyteText(), LongLineLength);
    return text;
}

void BM_Load100MBUnixCrLf(benchmark::State& state) { LoadInUnixMode(state, HundredMegabyteText()); }
BENCHMARK(BM_Load100MBUnixCrLf)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_Load100MBUnixLf(benchmark::State& state) { LoadInUnixMode(state, LfText()); }
BENCHMARK(BM_Load100MBUnixLf)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_Load100MBUnixUtf8(benchmark::State& state) { LoadInUnixMode(state, Utf8Text()); }
BENCHMARK(BM_Load100MBUnixUtf8)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_Load100MBUnixLongLines(benchmark::State& state) { LoadInUnixMode(state, LongLinesText()); }
BENCHMARK(BM_Load100MBUnixLongLines)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// F2 on the loaded file loads it again: the old chain is freed, the new one built.
void Reload(benchmark::State& state, const std::string& text, const char* filesMode) {
    auto session = morvane::bench::BigFileSession(text);
    session->pc.SetEnvironment("MORVANE_FILES", filesMode);
    session->Run();
    for (auto _ : state) session->Run("<F2> BIG.TXT <Enter>");
    if (ed.Buf.Numbers.LineCount != HundredMegabyteLines) state.SkipWithError("the reload lost lines");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_Reload100MB(benchmark::State& state) { Reload(state, HundredMegabyteText(), "dos"); }
BENCHMARK(BM_Reload100MB)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_Reload100MBUnixLf(benchmark::State& state) { Reload(state, LfText(), "unix"); }
BENCHMARK(BM_Reload100MBUnixLf)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_Reload100MBUnixUtf8(benchmark::State& state) { Reload(state, Utf8Text(), "unix"); }
BENCHMARK(BM_Reload100MBUnixUtf8)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
