// Bytes the editor sends to the terminal for typical frames, counted where the
// terminal platform writes them: the editor's cells after each keystroke go
// through the renderer set up for xterm-256color in a UTF-8 locale.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/editor.h"
#include "platform/terminal/capabilities.h"
#include "platform/terminal/palette.h"
#include "platform/terminal/renderer.h"
#include "support/session.h"

namespace {

using morvane::ed;
using morvane::testing::Session;

constexpr int FileLines = 40;
constexpr int LineChars = 100;  // wider than the window: every text row is full

morvane::RenderSettings Xterm256Utf8() {
    morvane::ColourSettings colours;
    colours.colours = 256;
    return {morvane::ChooseColourMode(colours), true,
            morvane::ChooseCursorControl("xterm-256color", false, true), morvane::ScrollControl::Region};
}

// Numbered lines of prose in short words: the words alone repeat every seven lines.
std::string OrdinaryText() {
    static const std::vector<std::string> words = {
        "the", "letter", "was", "sent", "on", "Monday,", "and", "nobody", "has", "read",
        "it", "since.", "We", "keep", "copies", "of", "each", "report", "in", "a",
        "drawer", "by", "the", "door;", "ask", "for", "them", "at", "the", "desk."};
    std::string text;
    size_t word = 0;
    for (int line = 0; line < FileLines; ++line) {
        std::string row = std::to_string(line + 1) + ". ";
        while (row.size() < LineChars) {
            row += words[word % words.size()] + " ";
            word += 7;
        }
        text += row.substr(0, LineChars) + "\r\n";
    }
    return text;
}

// The editor on a file of ordinary text, and the terminal it draws on.
class Screen {
public:
    Screen() : session_(std::vector<std::string>{"TEXT.TXT"}), renderer_(Xterm256Utf8()) {
        session_.WriteFile("TEXT.TXT", OrdinaryText());
        session_.Run();
    }

    // What the terminal platform writes at its next flush.
    std::string Flush() { return Frame(session_.pc.Cells()); }
    std::string Frame(const morvane::ScreenCells& cells) {
        const morvane::HeadlessPlatform& pc = session_.pc;
        return renderer_.Frame(cells, pc.CursorX(), pc.CursorY(),
                               morvane::StyleOfScanLines(pc.GetCursorScanLines()));
    }
    void Invalidate() { renderer_.Invalidate(); }
    void Keys(const std::string& keys) { session_.Run(keys); }
    const morvane::ScreenCells& Cells() const { return session_.pc.Cells(); }

private:
    Session session_;
    morvane::Renderer renderer_;
};

std::string RightTimes(int n) {
    std::string keys;
    for (int i = 0; i < n; ++i) keys += "<Right> ";
    return keys;
}

void Report(benchmark::State& state, size_t bytes, double limit) {
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["limit"] = limit;
}

// Keys, then the flush that follows them; the undo keys and their flush are not timed.
void TimeKeystroke(benchmark::State& state, Screen& screen, const std::string& keys,
                   const std::string& undo, double limit) {
    screen.Flush();
    size_t bytes = 0;
    for (auto _ : state) {
        screen.Keys(keys);
        bytes = screen.Flush().size();
        state.PauseTiming();
        screen.Keys(undo);
        screen.Flush();
        state.ResumeTiming();
    }
    Report(state, bytes, limit);
}

void BM_UnchangedFrame(benchmark::State& state) {
    Screen screen;
    screen.Flush();
    size_t bytes = 0;
    for (auto _ : state) bytes = screen.Flush().size();
    Report(state, bytes, 0);
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

// One text cell in the middle of a row, nothing else: the cursor stays. The
// frame before ends in the status rows, as after any keystroke.
void BM_OneCellChanged(benchmark::State& state) {
    Screen screen;
    screen.Keys("<Down> <Down> " + RightTimes(30));
    morvane::ScreenCells changed = screen.Cells();
    changed[2 * morvane::ScreenColumns + 40].ch = '#';
    size_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        screen.Invalidate();
        screen.Flush();
        state.ResumeTiming();
        bytes = screen.Frame(changed).size();
    }
    Report(state, bytes, 32);
}
BENCHMARK(BM_OneCellChanged)->Unit(benchmark::kMicrosecond);

// Overwrite mode: one text cell, the cursor one on and the Col= figure; a
// typed character, so under the limit for typing.
void BM_OverwriteMidRow(benchmark::State& state) {
    Screen screen;
    screen.Keys("<Ins> <Down> <Down> " + RightTimes(30));
    std::string original(1, static_cast<char>(ed.Buf.CurLine->characters[30]));
    TimeKeystroke(state, screen, "x", "<Left> " + original + " <Left>", 64);
}
BENCHMARK(BM_OverwriteMidRow)->Unit(benchmark::kMicrosecond);

// The first frame on a terminal whose contents are unknown.
void BM_FirstFullScreen(benchmark::State& state) {
    Screen screen;
    size_t bytes = 0;
    for (auto _ : state) {
        screen.Invalidate();
        bytes = screen.Flush().size();
    }
    Report(state, bytes, 12 * 1024);
}
BENCHMARK(BM_FirstFullScreen)->Unit(benchmark::kMicrosecond);

// Insert mode: the rest of the row moves one cell right, Col= changes.
void BM_InsertMidRow(benchmark::State& state) {
    Screen screen;
    screen.Keys("<Down> <Down> " + RightTimes(30));
    TimeKeystroke(state, screen, "x", "<BS>", 64);
}
BENCHMARK(BM_InsertMidRow)->Unit(benchmark::kMicrosecond);

std::string DownTimes(int n) {
    std::string keys;
    for (int i = 0; i < n; ++i) keys += "<Down> ";
    return keys;
}

// The cursor on the window's last row: Down moves every text row up by one.
void BM_DownAtBottom(benchmark::State& state) {
    Screen screen;
    const std::string toLastRow = DownTimes(ed.Win.Bottom - ed.Win.Top);
    screen.Keys(toLastRow);
    TimeKeystroke(state, screen, "<Down>", "<C-PgUp> " + toLastRow, 200);
}
BENCHMARK(BM_DownAtBottom)->Unit(benchmark::kMicrosecond);

// A page on: every text row is new.
void BM_PageDown(benchmark::State& state) {
    Screen screen;
    TimeKeystroke(state, screen, "<PgDn>", "<PgUp>", 0);
}
BENCHMARK(BM_PageDown)->Unit(benchmark::kMicrosecond);

// The frame computation alone when every text row changes: two pages of the
// file, shown in turn.
void BM_FullScreenChange(benchmark::State& state) {
    Screen screen;
    morvane::ScreenCells first = screen.Cells();
    screen.Keys("<PgDn>");
    morvane::ScreenCells second = screen.Cells();
    screen.Frame(first);
    size_t bytes = 0;
    bool showSecond = true;
    for (auto _ : state) {
        bytes = screen.Frame(showSecond ? second : first).size();
        showSecond = !showSecond;
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FullScreenChange)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
