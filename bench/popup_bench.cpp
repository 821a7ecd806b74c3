// Bytes the terminal receives when the ASCII table opens, turns one page and
// closes, counted where the terminal platform sends them: at every key read
// and every pause, through the renderer set up for xterm-256color in UTF-8.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/editor.h"
#include "platform/terminal/capabilities.h"
#include "platform/terminal/headless.h"
#include "platform/terminal/palette.h"
#include "platform/terminal/renderer.h"
#include "support/session.h"
#include "tools/toolmemory.h"

namespace {

using morvane::Cfg;

// The table covers 22 x 14 cells; a page turn rewrites the heading and 8 rows of 20.
constexpr int TableCells = 22 * 14, TableRows = 14;
constexpr int PageCells = 9 * 20, PageRows = 9;
// Per cell at most a 3-byte UTF-8 glyph; per row one cursor move and a few colour changes.
constexpr int GlyphBytes = 3, RowBytes = 40;

morvane::RenderSettings Xterm256Utf8() {
    morvane::ColourSettings colours;
    colours.colours = 256;
    return {morvane::ChooseColourMode(colours), true,
            morvane::ChooseCursorControl("xterm-256color", false, true)};
}

// A headless platform that flushes to a renderer where the terminal platform
// does, and keeps the bytes sent since each key was read.
class CountingPlatform : public morvane::HeadlessPlatform {
public:
    using HeadlessPlatform::HeadlessPlatform;

    morvane::KeyStroke ReadKey() override {
        Flush();
        sentAfterKey.push_back(0);
        return HeadlessPlatform::ReadKey();
    }
    void Delay(int milliseconds) override {
        Flush();
        HeadlessPlatform::Delay(milliseconds);
    }

    std::vector<size_t> sentAfterKey;  // bytes sent while each key was handled

private:
    void Flush() {
        size_t bytes = renderer_.Frame(Cells(), CursorX(), CursorY(),
                                       morvane::StyleOfScanLines(GetCursorScanLines())).size();
        if (!sentAfterKey.empty()) sentAfterKey.back() += bytes;
    }
    morvane::Renderer renderer_{Xterm256Utf8()};
};

std::string FileText() {
    std::string text;
    for (int line = 1; line <= 40; ++line)
        text += "Line " + std::to_string(line) + " of a file with text behind the pop-up, wide enough to fill "
                "the window's rows to the right edge.\r\n";
    return text;
}

// The editor at rest on the file, every frame sent through the counting platform.
class Editor {
public:
    explicit Editor(bool explodingBoxes) : session_(std::vector<std::string>{"TEXT.TXT"}), pc_({"TEXT.TXT"}) {
        session_.WriteFile("TEXT.TXT", FileText());
        morvane::ResetAllState(pc_);
        session_.Run();
        Cfg().ExplodingBoxes = explodingBoxes;
    }
    // The bytes sent for each key of the script.
    std::vector<size_t> Keys(const std::string& keys) {
        pc_.sentAfterKey.clear();
        pc_.AddKeys(keys);
        session_.Run();
        pc_.sentAfterKey.pop_back();  // the read that found the script's end
        return pc_.sentAfterKey;
    }

private:
    morvane::testing::Session session_;
    CountingPlatform pc_;
};

void AsciiTableBytes(benchmark::State& state, bool explodingBoxes) {
    Editor editor(explodingBoxes);
    std::vector<size_t> sent;
    for (auto _ : state) {
        morvane::tools.AsciiChar = 1;  // every round turns from page 1 to page 2
        sent = editor.Keys("<C-F1> <Down> <Esc>");
    }
    state.counters["open"] = static_cast<double>(sent.at(0));
    state.counters["step"] = static_cast<double>(sent.at(1));
    state.counters["close"] = static_cast<double>(sent.at(2));
    state.counters["open_limit"] = TableCells * GlyphBytes + TableRows * RowBytes;
    state.counters["step_limit"] = PageCells * GlyphBytes + PageRows * RowBytes;
}

void BM_AsciiTableOpenStepClose(benchmark::State& state) { AsciiTableBytes(state, false); }
BENCHMARK(BM_AsciiTableOpenStepClose)->Unit(benchmark::kMicrosecond);

// The growing frame sends each step of its animation as well.
void BM_AsciiTableOpenStepCloseAnimated(benchmark::State& state) { AsciiTableBytes(state, true); }
BENCHMARK(BM_AsciiTableOpenStepCloseAnimated)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
