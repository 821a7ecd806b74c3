// Two generated 100 MB files (1.3 million lines) in a work space that holds
// both: the compare of two copies that differ only on their last line, and F5
// of the second file against the load of the first. Then the bytes sent to the
// terminal in a vertical split for a typed character and for a PgDn.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench_support.h"
#include "core/editor.h"
#include "text/linestore.h"
#include "platform/terminal/capabilities.h"
#include "platform/terminal/palette.h"
#include "platform/terminal/renderer.h"
#include "support/session.h"
#include "tools/compare.h"

namespace {

using morvane::ed;
using morvane::bench::HundredMegabyteText;
using morvane::bench::ResidentKiB;
using morvane::testing::Session;

const char* const WorkSpaceKiB = "524288";

// The same text with another first letter on its last line.
const std::string& AlteredText() {
    static const std::string text = [] {
        std::string t = HundredMegabyteText();
        size_t lastLine = t.rfind("\r\n", t.size() - 3) + 2;
        t[lastLine] = t[lastLine] == 'a' ? 'b' : 'a';
        return t;
    }();
    return text;
}

std::unique_ptr<Session> TwoFileSession() {
    auto session = morvane::bench::BigFileSession(HundredMegabyteText());
    session->WriteFile("BIG2.TXT", AlteredText());
    return session;
}

void BM_Compare100MBDifferingOnTheLastLine(benchmark::State& state) {
    auto session = TwoFileSession();
    session->Run("<F5> BIG2.TXT <Enter>");
    for (auto _ : state) {
        state.PauseTiming();
        ed.Buf.CurLine = ed.Buf.TopLine = morvane::FirstLine(ed.Buf.LastLine);
        ed.SecBuf.CurLine = ed.SecBuf.TopLine = morvane::FirstLine(ed.SecBuf.LastLine);
        state.ResumeTiming();
        morvane::CompareFiles();
    }
    if (ed.Buf.CurLine != ed.Buf.LastLine) state.SkipWithError("the compare did not stop at the last line");
    double lines = ed.Buf.Numbers.LineCount;
    state.counters["lines"] = lines;
    state.counters["per_line"] = benchmark::Counter(lines, benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
    state.counters["limit_ms"] = 60;
}
BENCHMARK(BM_Compare100MBDifferingOnTheLastLine)->Unit(benchmark::kMillisecond)->Iterations(10);

// The first load, and F5 of the second file with the first one loaded; the
// resident growth each cost per line.
void TimeLoad(benchmark::State& state, bool second) {
    double growth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto session = TwoFileSession();
        if (second) session->Run();
        long before = ResidentKiB();
        state.ResumeTiming();
        session->Run(second ? "<F5> BIG2.TXT <Enter>" : "");
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // pages faulted in ahead count too
        growth = (ResidentKiB() - before) * 1024.0 / ed.Buf.Numbers.LineCount;
        if (second && ed.SecBuf.Numbers.LineCount != morvane::bench::HundredMegabyteLines)
            state.SkipWithError("the first file is not kept");
        session.reset();
        state.ResumeTiming();
    }
    state.counters["rss_bytes_per_line"] = growth;
    state.counters["record_bytes"] = static_cast<double>(morvane::LineBlockSize(ed.Text));
}

void BM_FirstLoad100MB(benchmark::State& state) { TimeLoad(state, false); }
BENCHMARK(BM_FirstLoad100MB)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SecondFileF5Load100MB(benchmark::State& state) { TimeLoad(state, true); }
BENCHMARK(BM_SecondFileF5Load100MB)->Unit(benchmark::kMillisecond)->Iterations(5);

// Output bytes: two files of prose side by side, as the terminal platform
// renders them for xterm-256color in a UTF-8 locale.
constexpr int SmallLines = 80;

std::string Prose(const std::string& word) {
    std::string text;
    for (int line = 0; line < SmallLines; ++line) {
        std::string row;
        while (row.size() < 100) row += word + std::to_string(line * 7 + row.size()) + " ";
        text += row.substr(0, 100) + "\r\n";
    }
    return text;
}

class SplitScreen {
public:
    SplitScreen() : session_(std::vector<std::string>{"LEFT.TXT"}), renderer_(Settings()) {
        session_.WriteFile("LEFT.TXT", Prose("left"));
        session_.WriteFile("RIGHT.TXT", Prose("right"));
        session_.Run("<F5> RIGHT.TXT <Enter> <F6> v");
    }
    std::string Flush() {
        const morvane::HeadlessPlatform& pc = session_.pc;
        return renderer_.Frame(pc.Cells(), pc.CursorX(), pc.CursorY(),
                               morvane::StyleOfScanLines(pc.GetCursorScanLines()));
    }
    void Keys(const std::string& keys) { session_.Run(keys); }
    const morvane::ScreenCells& Cells() const { return session_.pc.Cells(); }

private:
    static morvane::RenderSettings Settings() {
        morvane::ColourSettings colours;
        colours.colours = 256;
        return {morvane::ChooseColourMode(colours), true,
                morvane::ChooseCursorControl("xterm-256color", false, true)};
    }
    Session session_;
    morvane::Renderer renderer_;
};

void BM_VerticalSplitTypedCharacter(benchmark::State& state) {
    SplitScreen screen;
    screen.Keys("<Down> <Down> <Right> <Right> <Right> <Right> <Right> <Right> <Right> <Right> <Right> <Right>");
    screen.Flush();
    size_t bytes = 0;
    for (auto _ : state) {
        screen.Keys("x");
        bytes = screen.Flush().size();
        state.PauseTiming();
        screen.Keys("<BS>");
        screen.Flush();
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["limit"] = 64;
}
BENCHMARK(BM_VerticalSplitTypedCharacter)->Unit(benchmark::kMicrosecond);

// The other window's cells, to see that a PgDn in the active one leaves them.
std::vector<morvane::Cell> OtherWindow(const morvane::ScreenCells& cells) {
    std::vector<morvane::Cell> window;
    for (int row = 0; row < 23; ++row)
        for (int column = ed.OtherWin.Left; column < ed.OtherWin.Right; ++column)
            window.push_back(cells[static_cast<size_t>(row * morvane::ScreenColumns + column)]);
    return window;
}

void BM_VerticalSplitPgDnInOneWindow(benchmark::State& state) {
    SplitScreen screen;
    screen.Flush();
    size_t bytes = 0;
    bool otherKept = true;
    for (auto _ : state) {
        std::vector<morvane::Cell> before = OtherWindow(screen.Cells());
        screen.Keys("<PgDn>");
        bytes = screen.Flush().size();
        state.PauseTiming();
        otherKept &= OtherWindow(screen.Cells()) == before;
        screen.Keys("<PgUp>");
        screen.Flush();
        state.ResumeTiming();
    }
    if (!otherKept) state.SkipWithError("the other window changed");
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["window_cells"] = 39 * 23;
}
BENCHMARK(BM_VerticalSplitPgDnInOneWindow)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("MORVANE_WORKSPACE", WorkSpaceKiB, 1);  // both files fit
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
