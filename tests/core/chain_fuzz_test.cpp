// Long random key sequences from the editing, movement and two-file keys over
// two random small files, one key at a time: after every key both line chains,
// both cursors, both windows and the demark line must still agree.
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
    {"<C-Left>", 1},  {"<C-Right>", 1}, {"<C-g>", 1},    {"<F5>", 2},      {"<F6>", 3},
    {"<C-F5>", 3},    {"<C-F6>", 3},    {"<C-F10>", 1},  {"<F4>", 1},      {"<C-F3>", 1},
};

const char* const GotoEntries[] = {"l 0",   "l -3",  "l 99999999999", "p 150", "p 50", "l 5",
                                   "l 1",   "l x",   "l",             "p 2.5", "q",    "p -1"};

const char* const ModeAnswers[] = {"f", "h", "v", "F", "H", "V", "x"};

class ChainFuzz {
public:
    explicit ChainFuzz(unsigned seed) : random_(seed) {}

    void Start() {
        lineLength_ = Between(80, 240);
        session_ = std::make_unique<testing::Session>(
            std::vector<std::string>{"FUZZ.TXT", std::to_string(lineLength_)});
        session_->WriteFile("FUZZ.TXT", RandomFile());
        session_->WriteFile("FUZZ2.TXT", RandomFile());
        session_->Run();
    }

    // The next key's script: a key pressed a few times over, or a whole Ctrl+G entry.
    std::vector<std::string> NextKeys() {
        std::string key = PickKey();
        if (key == "<C-g>") return {key + " " + GotoEntries[Between(0, std::size(GotoEntries) - 1)] + " <Enter>"};
        if (key == "<F6>") return {key + " " + ModeAnswers[Between(0, std::size(ModeAnswers) - 1)]};
        if (key == "<F4>" && !ed.SecBuf.TopLine) key = "<F5>";  // the last file stays
        if (key == "<F4>") return {ed.Buf.Changed ? key + (Between(0, 3) == 0 ? " x" : " n") : key};
        if (key == "<F5>" && !ed.SecBuf.TopLine) return {key + " " + SecondFileAnswer()};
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
        ed.Block.StartFile = ed.Block.EndFile = ed.Buf.Identity;
        ed.Buf.BlockMarked = true;
        ed.SecBuf.BlockMarked = false;
    }

    int LineLength() const { return lineLength_; }

private:
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    int Between(int low, size_t high) { return Between(low, static_cast<int>(high)); }

    static LineRecord* Nth(LineRecord* line, int n) {
        while (line->number < n) line = line->next;
        return line;
    }

    // Mostly the other file; now and then the same one, or Esc.
    std::string SecondFileAnswer() {
        switch (Between(0, 5)) {
            case 0: return "<Esc>";
            case 1: return "FUZZ.TXT <Enter>";
            default: return "FUZZ2.TXT <Enter>";
        }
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

bool SameWindow(const EditWindow& a, const EditWindow& b) {
    return a.Top == b.Top && a.Bottom == b.Bottom && a.Left == b.Left && a.Right == b.Right;
}

std::string ScreenViolation(const FileBuffer& b, const EditWindow& w, const std::string& which) {
    const LineRecord* line = b.TopLine;
    for (int row = w.Top; row <= w.Bottom; ++row, line = line ? line->next.get() : nullptr)
        for (int x = w.Left + 1; x <= w.Right; ++x) {
            int column = x - w.Left + b.HOffset - 1;
            uint8_t expected = line && column <= line->length ? line->characters[column - 1] : 0;
            if (!SameCell(Pc().At(x, row).ch, expected))
                return which + " screen cell " + std::to_string(x) + "," + std::to_string(row) +
                       " does not show its text";
        }
    return {};
}

std::string ChainViolation(const FileBuffer& b, const std::string& which) {
    LineRecord* first = FirstLine(b.TopLine);
    const LineRecord* prev = nullptr;
    int n = 0;
    for (const LineRecord* line = first; line; prev = line, line = line->next) {
        ++n;
        if (n > 1'000'000) return which + " chain does not end";
        if (line->prev != prev) return which + " prev link of line " + std::to_string(n);
        if (line->number != n) return which + " line " + std::to_string(n) + " is numbered " + std::to_string(line->number);
        if (line->length > ed.LineLength) return which + " line " + std::to_string(n) + " is too long";
    }
    if (prev != b.LastLine) return which + " LastLine is not the end of the chain";
    if (!InChain(b.CurLine, first)) return which + " CurLine is not in the chain";
    return {};
}

// A buffer's cursor, window and offset; x and y are its cursor.
std::string PlaceViolation(const FileBuffer& b, const EditWindow& w, int x, int y, const std::string& which) {
    if (y < w.Top || y > w.Bottom - 1) return which + " cursor row " + std::to_string(y) + " outside the window";
    if (x < w.Left + 1 || x > w.Right) return which + " cursor column " + std::to_string(x) + " outside the window";
    const LineRecord* onRow = b.TopLine;
    for (int r = w.Top; r < y && onRow; ++r) onRow = onRow->next;
    if (onRow != b.CurLine) return which + " CurLine is not the line on the cursor's row";
    // Only Ctrl+F6 widens a window, and only side by side, past the last column.
    bool widened = ed.ScreenMode == ScreenModeKind::VerticalSplit;
    int most = widened ? ed.LineLength : ed.LineLength - w.Width() + 1;
    if (b.HOffset < 1 || b.HOffset > most) return which + " HOffset out of range";
    if (b.HOffsetEnd != b.HOffset + w.Width()) return which + " HOffsetEnd does not follow HOffset";
    if (!widened && x - w.Left + b.HOffset - 1 > ed.LineLength) return which + " cursor right of column LineLength";
    return {};
}

std::string WindowsViolation() {
    const EditWindow& a = ed.Win;
    const EditWindow& o = ed.OtherWin;
    int d = 0;
    EditWindow first, second;
    switch (ed.ScreenMode) {
        case ScreenModeKind::FullScreen:
            return SameWindow(a, EditWindow{}) && SameWindow(o, EditWindow{}) ? "" : "full screen, windows not whole";
        case ScreenModeKind::HorizontalSplit:
            d = ed.DemarkRow;
            if (d < 4 || d > 19) return "demark row " + std::to_string(d) + " out of its limits";
            first = {1, d - 1, 0, 80};
            second = {d + 1, 23, 0, 80};
            break;
        case ScreenModeKind::VerticalSplit:
            d = ed.DemarkColumn;
            if (d < 8 || d > 72) return "demark column " + std::to_string(d) + " out of its limits";
            first = {1, 23, 0, d - 1};
            second = {1, 23, d, 80};
            break;
    }
    if (!ed.SecBuf.TopLine) return "a split screen with one file";
    bool fits = (SameWindow(a, first) && SameWindow(o, second)) || (SameWindow(a, second) && SameWindow(o, first));
    return fits ? "" : "the windows do not meet at the demark line";
}

std::string DemarkViolation() {
    if (ed.ScreenMode == ScreenModeKind::VerticalSplit) {
        uint8_t arrow = WhereX() < ed.DemarkColumn ? 0x1B : 0x1A;
        for (int row = 1; row <= 23; ++row) {
            uint8_t expected = row % 4 == 0 && row <= 20 ? arrow : 0xBA;
            if (Pc().At(ed.DemarkColumn, row).ch != expected) return "demark line wrong on row " + std::to_string(row);
        }
    } else if (ed.ScreenMode == ScreenModeKind::HorizontalSplit) {
        char arrow = WhereY() < ed.DemarkRow ? '\x18' : '\x19';
        for (int x = 1; x <= 80; ++x) {
            int n = x + ed.Buf.HOffset - 1;
            char expected = n % 10 == 5 && n <= 235 ? arrow : ed.Ruler[n - 1];
            if (Pc().At(x, ed.DemarkRow).ch != static_cast<uint8_t>(expected))
                return "demark ruler wrong in column " + std::to_string(x);
        }
    }
    return {};
}

// The first broken rule, or nothing.
std::string Violation() {
    const FileBuffer& b = ed.Buf;
    const FileBuffer& other = ed.SecBuf;
    std::string broken = ChainViolation(b, "active");
    if (broken.empty() && other.TopLine) broken = ChainViolation(other, "secondary");
    if (broken.empty()) broken = WindowsViolation();
    if (broken.empty()) broken = PlaceViolation(b, ed.Win, WhereX(), WhereY(), "active");
    if (broken.empty() && other.TopLine)
        broken = PlaceViolation(other, ed.OtherWin, other.CursorX, other.CursorY, "secondary");
    if (!broken.empty()) return broken;
    for (const LineRecord* mark : {ed.Block.StartLine, ed.Block.EndLine})
        if (mark && !InChain(mark, FirstLine(b.TopLine)) && !(other.TopLine && InChain(mark, FirstLine(other.TopLine))))
            return "a block mark is not on a line of either file";
    broken = ScreenViolation(b, ed.Win, "active");
    if (broken.empty() && ed.ScreenMode != ScreenModeKind::FullScreen)
        broken = ScreenViolation(other, ed.OtherWin, "other");
    if (broken.empty()) broken = DemarkViolation();
    return broken;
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

INSTANTIATE_TEST_SUITE_P(Seeds, ChainFuzzTest, ::testing::Range(1u, 17u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
}  // namespace morvane
