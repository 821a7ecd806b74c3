// Find and replace on generated CR-LF files, in-process on a loaded buffer:
// a forward search from the top of a 100 MB file for a text on its last line
// and a backward search from its end for a text on its first line (case
// folded, with and without a wildcard), and replace-all of a frequent word in
// files of two sizes.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "bench_support.h"
#include "core/editor.h"
#include "text/linestore.h"
#include "core/window.h"
#include "search/find.h"
#include "search/searchmemory.h"
#include "support/session.h"
#include "ui/screen.h"

namespace {

using morvane::ed;
using morvane::search;
using morvane::testing::Session;

constexpr int SearchLines = 1'250'000;  // of 40 to 120 characters, ~100 MB
constexpr int LongestLine = 120;
constexpr size_t WorkSpaceBytes = size_t{1} << 30;

std::unique_ptr<Session> LoadedSession(const std::string& text, int lineLength = 120) {
    auto session = morvane::bench::BigFileSession(text, lineLength);
    morvane::tk.Heap = std::make_unique<morvane::WorkSpace>(WorkSpaceBytes);
    session->Run();
    return session;
}

// The 100 MB file with "QuokkaZebra" only on its first and "ZebraQuokka" only
// on its last line, loaded at a line length; one session at a time.
Session& SearchSession(int lineLength) {
    static std::unique_ptr<Session> session;
    static int loadedLength = 0;
    if (loadedLength != lineLength) {
        session.reset();
        session = LoadedSession("the QuokkaZebra line\r\n" + morvane::bench::GeneratedText(SearchLines, LongestLine) +
                                    "the ZebraQuokka line\r\n",
                                lineLength);
        loadedLength = lineLength;
    }
    return *session;
}

void PutCursor(morvane::LineRecord* line) {
    ed.Buf.TopLine = ed.Buf.CurLine = line;
    morvane::SetHOffset(1);
    morvane::GotoXY(1, 1);
}

void Search(benchmark::State& state, const std::string& pattern, bool forward) {
    Session& session = SearchSession(static_cast<int>(state.range(0)));
    search.SearchPattern = pattern;
    search.FindOptions.clear();
    search.SearchForward = forward;
    morvane::LineRecord* start = forward ? morvane::FirstLine(ed.Buf.LastLine) : ed.Buf.LastLine;
    morvane::LineRecord* target = forward ? ed.Buf.LastLine : morvane::FirstLine(ed.Buf.LastLine);
    for (auto _ : state) {
        PutCursor(start);
        if (morvane::FindOccurrence(morvane::SearchMode::Again) != morvane::SearchOutcome::Found ||
            ed.Buf.CurLine != target || morvane::CursorColumn() != 15)
            state.SkipWithError("not found where it stands");
    }
    state.counters["lines"] = ed.Buf.Numbers.LineCount;
    state.SetBytesProcessed(
        static_cast<int64_t>(state.iterations() * session.ReadFile("BIG.TXT").size()));
}

void BM_FindForward(benchmark::State& state) { Search(state, "ZEBRAQUOKKA", true); }
void BM_FindBackward(benchmark::State& state) { Search(state, "QUOKKAZEBRA", false); }
void BM_FindForwardWildcard(benchmark::State& state) { Search(state, "ZEBRA?UOKKA", true); }
void BM_FindBackwardWildcard(benchmark::State& state) { Search(state, "QUOKKA?EBRA", false); }
// At the default line length and at the largest, whose records are twice as large.
BENCHMARK(BM_FindForward)->ArgName("LineLength")->Arg(120)->Arg(240)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindBackward)->ArgName("LineLength")->Arg(120)->Arg(240)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindForwardWildcard)->ArgName("LineLength")->Arg(120)->Arg(240)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindBackwardWildcard)->ArgName("LineLength")->Arg(120)->Arg(240)->Unit(benchmark::kMillisecond);

// Sentences of short words, "the" among them about one word in six, in lines
// of up to 118 characters, so that some lines split when "the" grows to "those".
std::string Prose(size_t bytes, long& occurrences) {
    static const char* const Words[] = {"the", "cat", "sat", "on",  "mat",   "and", "a",   "dog",
                                        "ran", "to",  "big", "red", "house", "by",  "sea", "old"};
    std::mt19937 random(3);
    std::uniform_int_distribution<int> word(0, 15), length(60, 118);
    std::string text, line;
    occurrences = 0;
    int limit = length(random);
    while (text.size() < bytes) {
        int w = word(random);
        std::string next = Words[w];
        if (static_cast<int>(line.size() + 1 + next.size()) > limit) {
            text += line + "\r\n";
            line.clear();
            limit = length(random);
        }
        if (!line.empty()) line += ' ';
        line += next;
        occurrences += w == 0;
    }
    return text + line + "\r\n";
}

long Count(const std::string& text, const std::string& word) {
    long count = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++count;
    return count;
}

void BM_ReplaceAll(benchmark::State& state) {
    long occurrences = 0;
    std::string text = Prose(size_t(state.range(0)) << 20, occurrences);
    for (auto _ : state) {
        state.PauseTiming();
        auto session = LoadedSession(text);
        state.ResumeTiming();
        session->Run("<F8> R the <Enter> AG <Enter> those <Enter>");
        state.PauseTiming();
        std::string joined;
        for (const std::string& line : session->Lines()) joined += line;
        state.counters["replaced"] = static_cast<double>(Count(joined, "those"));
        state.counters["left"] = static_cast<double>(Count(joined, "the"));
        state.counters["lines_after"] = ed.Buf.Numbers.LineCount;
        session.reset();
        state.ResumeTiming();
    }
    state.counters["time_per_replacement"] = benchmark::Counter(
        static_cast<double>(occurrences) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReplaceAll)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
