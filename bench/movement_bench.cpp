// Paging through a generated 100 MB file (1.25 million CR-LF lines of 80
// characters), loaded once into a 512 MiB work space.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/dispatch.h"
#include "core/config.h"
#include "core/editor.h"
#include "core/paging.h"
#include "text/numbering.h"
#include "core/window.h"
#include "support/session.h"
#include "ui/keyboard.h"

namespace {

using morvane::ed;
using morvane::testing::Session;

constexpr int LineCount = 1'250'000;
constexpr int HeldKeys = 200;
constexpr int BottomRow = 23;

std::string GeneratedText() {
    std::string text;
    text.reserve(size_t{LineCount} * 82);
    for (int i = 1; i <= LineCount; ++i) {
        std::string number = std::to_string(i);
        text += number + std::string(80 - number.size(), static_cast<char>('a' + i % 26)) + "\r\n";
    }
    return text;
}

Session& Loaded() {
    static std::unique_ptr<Session> session = [] {
        auto s = std::make_unique<Session>(std::vector<std::string>{"BIG.TXT"});
        morvane::tk.Heap = std::make_unique<morvane::WorkSpace>(size_t{512} << 20);
        s->WriteFile("BIG.TXT", GeneratedText());
        s->Run();
        return s;
    }();
    return *session;
}

std::string HeldPageDown() {
    std::string script;
    for (int i = 0; i < HeldKeys; ++i) script += "<PgDn> ";
    return script;
}

// The same keys one at a time, with a mark on the window's bottom row before
// each: a key that writes over the mark drew the window down to its bottom.
int WholeWindowDraws(Session& s) {
    morvane::FileStart(morvane::ActiveView());
    s.pc.AddKeys(HeldPageDown());
    int draws = 0;
    for (int key = 0; key < HeldKeys; ++key) {
        s.pc.At(1, BottomRow).ch = 0xFE;
        morvane::Dispatch(morvane::KeyTableEntry(morvane::ReadKeyCode()));
        morvane::DrawFrame();
        draws += s.pc.At(1, BottomRow).ch != 0xFE;
    }
    return draws;
}

void BM_HeldDownPageDown(benchmark::State& state) {
    Session& s = Loaded();
    for (auto _ : state) {
        state.PauseTiming();
        morvane::FileStart(morvane::ActiveView());
        s.pc.AddKeys(HeldPageDown());
        state.ResumeTiming();
        s.Run();
    }
    if (morvane::LineNumber(ed.Buf, ed.Buf.TopLine) != 1 + HeldKeys * 22) state.SkipWithError("ended on the wrong page");
    state.counters["lines"] = ed.Buf.Numbers.LineCount;
    state.counters["whole_draws"] = WholeWindowDraws(s);
}
BENCHMARK(BM_HeldDownPageDown)->Unit(benchmark::kMicrosecond);

// The far ends of the file: the last page from LastLine, the first line by
// walking back over every line.
void BM_FileLastPageThenStart(benchmark::State& state) {
    Loaded();
    for (auto _ : state) {
        morvane::FileLastPage(morvane::ActiveView());
        morvane::FileStart(morvane::ActiveView());
    }
    if (morvane::LineNumber(ed.Buf, ed.Buf.TopLine) != 1) state.SkipWithError("not on line 1");
}
BENCHMARK(BM_FileLastPageThenStart)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
