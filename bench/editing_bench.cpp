// Editing at the top of a file of 1,000,000 lines (no split or join may cost
// more for the lines below it), and what typing one character changes on a
// full window.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/dispatch.h"
#include "core/editor.h"
#include "text/linestore.h"
#include "platform/platform.h"
#include "support/session.h"

namespace {

using morvane::ed;
using morvane::testing::Session;

constexpr int MillionLines = 1'000'000;

std::unique_ptr<Session> Loaded(int lines, const std::string& (*line)(int)) {
    auto session = std::make_unique<Session>(std::vector<std::string>{"BIG.TXT", "120"});
    std::string text;
    for (int i = 1; i <= lines; ++i) text += line(i) + "\r\n";
    session->WriteFile("BIG.TXT", text);
    session->Run();
    return session;
}

const std::string& NumberedLine(int n) {
    static std::string line;
    line = "line " + std::to_string(n) + " of the big file";
    return line;
}

// Letters that differ from row to row and column to column, as in real text.
const std::string& TextLine(int n) {
    static std::string line;
    line.clear();
    for (int k = 0; k < 100; ++k) line.push_back(static_cast<char>('a' + (n * 7 + k * 3) % 26));
    return line;
}

int CellsChanged(const morvane::ScreenCells& before, const morvane::ScreenCells& after) {
    int changed = 0;
    for (size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i];
    return changed;
}

// One command from its CommandCode until its result is on the screen; no
// numbering follows it while no key waits.
void TimeCommand(benchmark::State& state, Session& session, int commandCode, const std::string& undo) {
    for (auto _ : state) {
        morvane::Dispatch(commandCode);
        state.PauseTiming();
        session.Run(undo);
        state.ResumeTiming();
    }
    state.counters["lines"] = ed.Buf.Numbers.LineCount;
}

void BM_EnterAtLine1(benchmark::State& state) {
    auto session = Loaded(MillionLines, NumberedLine);
    session->Run("<Right> <Right> <Right>");
    TimeCommand(state, *session, 13, "<Up> <End> <Del> <Home> <Right> <Right> <Right>");
}
BENCHMARK(BM_EnterAtLine1)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_DelJoinAtLine1(benchmark::State& state) {
    auto session = Loaded(MillionLines, NumberedLine);
    session->Run("<End>");
    int joinColumn = ed.Buf.CurLine->length + 1;
    std::string undo = "<Home>";
    for (int i = 1; i < joinColumn; ++i) undo += " <Right>";
    TimeCommand(state, *session, 339, undo + " <Enter> <Up> <End>");
}
BENCHMARK(BM_DelJoinAtLine1)->Unit(benchmark::kMillisecond)->Iterations(50);

// One file of 10,000,000 lines for all the held-key cases, loaded once.
Session& TenMillionLines() {
    static std::unique_ptr<Session> session = [] {
        setenv("MORVANE_WORKSPACE", "2097152", 1);  // KiB: the whole file fits
        auto loaded = Loaded(10'000'000, NumberedLine);
        loaded->pc.SetNeverIdle(true);
        return loaded;
    }();
    return *session;
}

// A key held down in the file of 10,000,000 lines: no time between keys for
// the numbering to catch up, so each key meets the numbers the last left
// stale. The cost of one key, whatever its place in the file.
void HeldKey(benchmark::State& state, const std::string& place, const std::string& key, const std::string& undo) {
    Session& session = TenMillionLines();
    session.Run("<C-PgUp> <C-Home> " + place);
    for (auto _ : state) {
        session.Run(key);
        state.PauseTiming();
        session.Run(undo);
        state.ResumeTiming();
    }
    state.counters["lines"] = ed.Buf.Numbers.LineCount;
}

void BM_HeldEnterAtLine1(benchmark::State& state) { HeldKey(state, "", "<Enter>", "<C-F2> <Up>"); }
BENCHMARK(BM_HeldEnterAtLine1)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_HeldCtrlF2AtLine1(benchmark::State& state) { HeldKey(state, "", "<C-F2>", "<Enter> <Up>"); }
BENCHMARK(BM_HeldCtrlF2AtLine1)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_HeldDelJoinAtLine2(benchmark::State& state) {
    HeldKey(state, "<Down>", "<End> <Del>", "<Enter> <Up>");
}
BENCHMARK(BM_HeldDelJoinAtLine2)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_HeldTypingAtLine1(benchmark::State& state) { HeldKey(state, "", "x", "<Left> <Del>"); }
BENCHMARK(BM_HeldTypingAtLine1)->Unit(benchmark::kMicrosecond)->Iterations(200);

// Near the end, after an edit at the top left every number there stale.
void BM_HeldEnterNearTheEnd(benchmark::State& state) {
    HeldKey(state, "<Enter> <C-PgDn> <C-End>", "<Enter>", "<C-F2> <Up>");
}
BENCHMARK(BM_HeldEnterNearTheEnd)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_HeldEnterInTheMiddle(benchmark::State& state) {
    HeldKey(state, "<Enter> <C-g> p 50 <Enter>", "<Enter>", "<C-F2> <Up>");
}
BENCHMARK(BM_HeldEnterInTheMiddle)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_HeldCtrlYInTheMiddle(benchmark::State& state) {
    HeldKey(state, "<Enter> <C-g> p 50 <Enter>", "<C-y>", "<Enter> <Up>");
}
BENCHMARK(BM_HeldCtrlYInTheMiddle)->Unit(benchmark::kMicrosecond)->Iterations(200);

// With a second file beside the big one, the two-file keys: F5 switching,
// a move with the window lock on in a split screen, a move of the demark line.
Session& WithSecondFile() {
    Session& session = TenMillionLines();
    static bool opened = [&] {
        std::string text;
        for (int i = 1; i <= 1000; ++i) text += "other line " + std::to_string(i) + "\r\n";
        session.WriteFile("OTHER.TXT", text);
        session.Run("<F5> OTHER.TXT <Enter> <F5>");
        return true;
    }();
    (void)opened;
    return session;
}

void BM_HeldF5Switch(benchmark::State& state) {
    WithSecondFile();
    HeldKey(state, "<Enter>", "<F5>", "<F5>");
}
BENCHMARK(BM_HeldF5Switch)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_HeldDownWithWindowLock(benchmark::State& state) {
    WithSecondFile();
    HeldKey(state, "<Enter> <F6> h <C-F10>", "<Down>", "<Up>");
    TenMillionLines().Run("<C-F10> <F6> f");
}
BENCHMARK(BM_HeldDownWithWindowLock)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_HeldDemarkMove(benchmark::State& state) {
    WithSecondFile();
    HeldKey(state, "<Enter> <F6> h", "<C-F5>", "<C-F6>");
    TenMillionLines().Run("<F6> f");
}
BENCHMARK(BM_HeldDemarkMove)->Unit(benchmark::kMicrosecond)->Iterations(200);

// Cells of the screen that one typed character changes, text and status fields.
void TypeInFullWindow(benchmark::State& state, Session& session, const std::string& undo) {
    int changed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        morvane::ScreenCells before = session.pc.Cells();
        state.ResumeTiming();
        session.Run("x");
        state.PauseTiming();
        changed = CellsChanged(before, session.pc.Cells());
        session.Run(undo);
        state.ResumeTiming();
    }
    state.counters["cells_changed"] = changed;
}

std::string RightTimes(int n) {
    std::string keys;
    for (int i = 0; i < n; ++i) keys += "<Right> ";
    return keys;
}

// Insert mode moves the rest of the visible row one cell on.
void BM_TypeInsertMidRow(benchmark::State& state) {
    auto session = Loaded(40, TextLine);
    session->Run("<Down> <Down> " + RightTimes(30));
    TypeInFullWindow(state, *session, "<BS>");
}
BENCHMARK(BM_TypeInsertMidRow)->Unit(benchmark::kMicrosecond);

// Overwrite mode changes one text cell.
void BM_TypeOverwrite(benchmark::State& state) {
    auto session = Loaded(40, TextLine);
    session->Run("<Ins> <Down> <Down> " + RightTimes(30));
    char original = static_cast<char>(ed.Buf.CurLine->characters[30]);
    TypeInFullWindow(state, *session, std::string("<Left> ") + original + " <Left>");
}
BENCHMARK(BM_TypeOverwrite)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
