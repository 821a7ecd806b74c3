// Long random key sequences from the editing and movement keys over random
// small files, one key at a time: after every key the line chain, the cursor
// and the window must still agree.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/editor.h"
#include "core/linestore.h"
#include "core/window.h"
#include "support/session.h"
#include "ui/screen.h"

namespace morvane {
namespace {

struct WeightedKey {
    const char* script;
    int weight;
};

const WeightedKey EditKeys[] = {
    {"a", 8},         {"<Space>", 3},   {"<Enter>", 5},  {"<BS>", 4},      {"<Del>", 5},
    {"<Tab>", 2},     {"<S-Tab>", 1},   {"<Ins>", 1},    {"<C-x>", 1},     {"<C-y>", 1},
    {"<C-F2>", 1},    {"<C-F4>", 1},    {"<Esc>", 1},    {"<Home>", 2},    {"<End>", 3},
    {"<Up>", 4},      {"<Down>", 4},    {"<Left>", 4},   {"<Right>", 6},   {"<PgUp>", 1},
    {"<PgDn>", 1},    {"<C-Home>", 1},  {"<C-End>", 1},  {"<C-PgUp>", 1},  {"<C-PgDn>", 1},
    {"<C-Left>", 1},  {"<C-Right>", 1}, {"<C-g>", 1},
};

const char* const GotoEntries[] = {"l 0",   "l -3",  "l 99999999999", "p 150", "p 50", "l 5",
                                   "l 1",   "l x",   "l",             "p 2.5", "q",    "p -1"};

// Full screen, the halves of a horizontal split and of a vertical one.
const EditWindow Windows[] = {{1, 23, 0, 80}, {1, 11, 0, 80}, {13, 23, 0, 80}, {1, 23, 0, 39},
                              {1, 23, 40, 80}};

class ChainFuzz {
public:
    explicit ChainFuzz(unsigned seed) : random_(seed) {}

    void Start() {
        lineLength_ = Between(80, 240);
        session_ = std::make_unique<testing::Session>(
            std::vector<std::string>{"FUZZ.TXT", std::to_string(lineLength_)});
        session_->WriteFile("FUZZ.TXT", RandomFile());
        session_->Run();
        ed.Win = Windows[Between(0, std::size(Windows) - 1)];
        SetHOffset(1);
        GotoXY(ed.Win.Left + 1, ed.Win.Top);
        ed.Buf.CurLine = ed.Buf.TopLine;
        DrawActiveWindow();
    }

    // The next key's script: a key pressed a few times over, or a whole Ctrl+G entry.
    std::vector<std::string> NextKeys() {
        std::string key = PickKey();
        if (key == "<C-g>") return {key + " " + GotoEntries[Between(0, std::size(GotoEntries) - 1)] + " <Enter>"};
        if (key == "a") {
            char typed = static_cast<char>(Between('!', '~'));
            key = typed == '<' ? "<Lt>" : std::string(1, typed);
        }
        int times = Between(0, 9) == 0 ? Between(2, 60) : 1;
        return std::vector<std::string>(static_cast<size_t>(times), key);
    }

    void Press(const std::string& script) { session_->Run(script); }

    void MarkRandomBlock() {
        LineRecord* first = FirstLine(ed.Buf.TopLine);
        int last = ed.Buf.LastLine->number;
        int a = Between(1, last), b = Between(1, last);
        if (a > b) std::swap(a, b);
        ed.Block.StartLine = Nth(first, a);
        ed.Block.EndLine = Nth(first, b);
        ed.Block.StartColumn = Between(1, 20);
        ed.Block.EndColumn = Between(a == b ? ed.Block.StartColumn : 0, 40);
        ed.Buf.BlockMarked = true;
    }

    int LineLength() const { return lineLength_; }

private:
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    int Between(int low, size_t high) { return Between(low, static_cast<int>(high)); }

    static LineRecord* Nth(LineRecord* line, int n) {
        while (line->number < n) line = line->next;
        return line;
    }

    std::string PickKey() {
        int total = 0;
        for (const WeightedKey& k : EditKeys) total += k.weight;
        int pick = Between(1, total);
        for (const WeightedKey& k : EditKeys)
            if ((pick -= k.weight) <= 0) return k.script;
        return "a";
    }

    std::string RandomLine() {
        static const std::string Pool = "abcxyz019 \t.";
        int length = Between(0, 3) == 0 ? Between(lineLength_ - 10, lineLength_) : Between(0, 30);
        int indent = Between(0, 2) == 0 ? Between(0, length) : 0;
        std::string line(static_cast<size_t>(indent), ' ');
        while (static_cast<int>(line.size()) < length) line += Pool[Between(0, Pool.size() - 1)];
        return line;
    }

    std::string RandomFile() {
        std::string text;
        for (int n = Between(1, 40); n > 0; --n) text += RandomLine() + "\r\n";
        return text;
    }

    std::mt19937 random_;
    int lineLength_ = 120;
    std::unique_ptr<testing::Session> session_;
};

bool InChain(const LineRecord* line, const LineRecord* first) {
    for (const LineRecord* l = first; l; l = l->next)
        if (l == line) return true;
    return false;
}

// A cell past the text holds code 0, a cleared one a blank: both show nothing.
bool SameCell(uint8_t shown, uint8_t expected) {
    return shown == expected || ((shown == 0 || shown == ' ') && (expected == 0 || expected == ' '));
}

std::string ScreenViolation() {
    const EditWindow& w = ed.Win;
    const LineRecord* line = ed.Buf.TopLine;
    for (int row = w.Top; row <= w.Bottom; ++row, line = line ? line->next.get() : nullptr)
        for (int x = w.Left + 1; x <= w.Right; ++x) {
            int column = x - w.Left + ed.Buf.HOffset - 1;
            uint8_t expected = line && column <= line->length ? line->characters[column - 1] : 0;
            if (!SameCell(Pc().At(x, row).ch, expected))
                return "screen cell " + std::to_string(x) + "," + std::to_string(row) +
                       " does not show its text";
        }
    return {};
}

// The first broken rule, or nothing.
std::string Violation() {
    const FileBuffer& b = ed.Buf;
    const EditWindow& w = ed.Win;
    LineRecord* first = FirstLine(b.TopLine);
    const LineRecord* prev = nullptr;
    int n = 0;
    for (const LineRecord* line = first; line; prev = line, line = line->next) {
        ++n;
        if (n > 1'000'000) return "the chain does not end";
        if (line->prev != prev) return "prev link of line " + std::to_string(n);
        if (line->number != n) return "line " + std::to_string(n) + " is numbered " + std::to_string(line->number);
        if (line->length > ed.LineLength) return "line " + std::to_string(n) + " is too long";
    }
    if (prev != b.LastLine) return "LastLine is not the end of the chain";
    if (!InChain(b.CurLine, first)) return "CurLine is not in the chain";
    int row = WhereY(), x = WhereX();
    if (row < w.Top || row > w.Bottom - 1) return "cursor row " + std::to_string(row) + " outside the window";
    if (x < w.Left + 1 || x > w.Right) return "cursor column " + std::to_string(x) + " outside the window";
    const LineRecord* onRow = b.TopLine;
    for (int r = w.Top; r < row && onRow; ++r) onRow = onRow->next;
    if (onRow != b.CurLine) return "CurLine is not the line on the cursor's row";
    if (b.HOffset < 1 || b.HOffset > ed.LineLength - w.Width() + 1) return "HOffset out of range";
    if (b.HOffsetEnd != b.HOffset + w.Width()) return "HOffsetEnd does not follow HOffset";
    if (CursorColumn() > ed.LineLength) return "cursor right of column LineLength";
    for (const LineRecord* mark : {ed.Block.StartLine, ed.Block.EndLine})
        if (mark && !InChain(mark, first)) return "a block mark is not on a line of the file";
    return ScreenViolation();
}

class ChainFuzzTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(ChainFuzzTest, EveryKeyKeepsTheChainAndTheCursorConsistent) {
    constexpr int KeysPerSeed = 4000;
    ChainFuzz fuzz(GetParam());
    fuzz.Start();
    ASSERT_EQ(Violation(), "") << "after loading";
    std::string recent;
    for (int pressed = 0; pressed < KeysPerSeed;) {
        if (pressed % 500 == 0) fuzz.MarkRandomBlock();
        for (const std::string& key : fuzz.NextKeys()) {
            fuzz.Press(key);
            ++pressed;
            recent = (recent + " " + key).substr(recent.size() > 400 ? 200 : 0);
            std::string broken = Violation();
            ASSERT_EQ(broken, "") << "seed " << GetParam() << ", line length " << fuzz.LineLength()
                                  << ", key " << pressed << " (" << key << "), keys before:" << recent;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ChainFuzzTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
}  // namespace morvane
