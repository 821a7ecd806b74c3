// Block copy, move and delete of 100,000 whole lines in files of 1,000,000 and
// 10,000,000 lines, each from the block key to its result on the screen: the
// cost must not grow with the lines after the block.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "bench_support.h"
#include "core/editor.h"
#include "text/linestore.h"
#include "ui/screen.h"

namespace {

using morvane::ed;
using morvane::LineRecord;
using morvane::testing::Session;

constexpr int MillionLines = 1'000'000;
constexpr int TenMillionLines = 10'000'000;
constexpr int BlockLines = 100'000;
constexpr int BlockStart = 100'001;
constexpr int Target = 500'000;  // the copy goes to the start of this line

// A file of lines lines, loaded whole. The keys come without a pause, as when
// they are held: no idle time numbers what they leave stale.
std::unique_ptr<Session> Loaded(int lines) {
    std::string text;
    for (int i = 1; i <= lines; ++i) text += "line " + std::to_string(i) + " of the file with a block in it\r\n";
    setenv("MORVANE_WORKSPACE", "4194304", 1);  // KiB: ten million lines fit
    auto session = morvane::bench::BigFileSession(text);
    session->Run();
    session->pc.SetNeverIdle(true);
    return session;
}

LineRecord* Line(int n) {
    LineRecord* line = morvane::FirstLine(ed.Buf.TopLine);
    for (int k = 1; k < n; ++k) line = line->next;
    return line;
}

// Whole lines first..first+count-1: from column 1 to the line break before the next.
void MarkLines(int first, int count) {
    morvane::BlockMarks& b = ed.Text.Block;
    b.StartLine = Line(first);
    b.StartColumn = 1;
    b.EndLine = Line(first + count);
    b.EndColumn = 0;
    b.StartFile = b.EndFile = ed.Buf.Identity;
    ed.Buf.BlockMarked = true;
}

// The cursor on the window's top row at column 1 of line n.
void CursorTo(int n) {
    ed.Buf.TopLine = ed.Buf.CurLine = Line(n);
    morvane::GotoXY(ed.Win.Left + 1, ed.Win.Top);
}

// A round: the block marked and the cursor on Target, the keys before, then the
// timed key, then after to put the file back; only the key is timed.
void TimeBlockKey(benchmark::State& state, const std::string& before, const std::string& key,
                  const std::function<void(Session&)>& after) {
    auto session = Loaded(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        MarkLines(BlockStart, BlockLines);
        CursorTo(Target);
        session->Run(before);
        state.ResumeTiming();
        session->Run(key);
        state.PauseTiming();
        after(*session);
        state.ResumeTiming();
    }
    state.counters["lines"] = ed.Buf.Numbers.LineCount;
}

void BM_CopyBlock(benchmark::State& state) {
    TimeBlockKey(state, "", "<F9> c", [](Session& session) {
        session.Run("<F9> d");  // the copy is the marked block
    });
}
BENCHMARK(BM_CopyBlock)->Unit(benchmark::kMillisecond)->Iterations(10)->Arg(MillionLines)->Arg(TenMillionLines);

void BM_MoveBlock(benchmark::State& state) {
    TimeBlockKey(state, "", "<F9> m", [](Session& session) {
        CursorTo(BlockStart);
        session.Run("<F9> m");  // and back
    });
}
BENCHMARK(BM_MoveBlock)->Unit(benchmark::kMillisecond)->Iterations(10)->Arg(MillionLines)->Arg(TenMillionLines);

void BM_DeleteBlock(benchmark::State& state) {
    // The copy makes 100,000 more lines, marked, to delete.
    TimeBlockKey(state, "<F9> c", "<F9> d", [](Session&) {});
}
BENCHMARK(BM_DeleteBlock)->Unit(benchmark::kMillisecond)->Iterations(10)->Arg(MillionLines)->Arg(TenMillionLines);

}  // namespace

BENCHMARK_MAIN();
