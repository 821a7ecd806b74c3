// Block copy, move and delete of 100,000 whole lines in a file of 1,000,000
// lines, each from the block key to its result on the screen, the renumbering
// of the lines after it included.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/editor.h"
#include "core/linestore.h"
#include "support/session.h"
#include "ui/screen.h"

namespace {

using morvane::ed;
using morvane::LineRecord;
using morvane::testing::Session;

constexpr int MillionLines = 1'000'000;
constexpr int BlockLines = 100'000;
constexpr int BlockStart = 100'001;
constexpr int Target = 500'000;  // the copy goes to the start of this line

std::unique_ptr<Session> Loaded() {
    static const std::string text = [] {
        std::string t;
        for (int i = 1; i <= MillionLines; ++i) t += "line " + std::to_string(i) + " of the file with a block in it\r\n";
        return t;
    }();
    auto session = std::make_unique<Session>(std::vector<std::string>{"BIG.TXT", "120"});
    session->WriteFile("BIG.TXT", text);
    session->Run();
    return session;
}

LineRecord* Line(int n) {
    LineRecord* line = morvane::FirstLine(ed.Buf.TopLine);
    while (line->number < n) line = line->next;
    return line;
}

// Whole lines first..first+count-1: from column 1 to the line break before the next.
void MarkLines(int first, int count) {
    morvane::BlockMarks& b = ed.Block;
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

void Report(benchmark::State& state) { state.counters["lines"] = ed.Buf.LastLine->number; }

void BM_CopyBlock(benchmark::State& state) {
    auto session = Loaded();
    for (auto _ : state) {
        state.PauseTiming();
        MarkLines(BlockStart, BlockLines);
        CursorTo(Target);
        state.ResumeTiming();
        session->Run("<F9> c");
        state.PauseTiming();
        session->Run("<F9> d");  // the copy is the marked block
        state.ResumeTiming();
    }
    Report(state);
}
BENCHMARK(BM_CopyBlock)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_MoveBlock(benchmark::State& state) {
    auto session = Loaded();
    for (auto _ : state) {
        state.PauseTiming();
        MarkLines(BlockStart, BlockLines);
        CursorTo(Target);
        state.ResumeTiming();
        session->Run("<F9> m");
        state.PauseTiming();
        CursorTo(BlockStart);
        session->Run("<F9> m");  // and back
        state.ResumeTiming();
    }
    Report(state);
}
BENCHMARK(BM_MoveBlock)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_DeleteBlock(benchmark::State& state) {
    auto session = Loaded();
    for (auto _ : state) {
        state.PauseTiming();
        MarkLines(BlockStart, BlockLines);
        CursorTo(Target);
        session->Run("<F9> c");  // 100,000 more lines, marked, to delete
        state.ResumeTiming();
        session->Run("<F9> d");
    }
    Report(state);
}
BENCHMARK(BM_DeleteBlock)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
