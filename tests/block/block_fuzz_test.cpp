// Long random sequences of block keys among the editing and movement keys,
// over two files in a small work space, one key at a time: after every key
// both chains, the cursor and the window must still agree, the marks must stay
// in the buffer they were set in, and each block operation must change the
// characters of the two files only as it says.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "block/blockplace.h"
#include "core/editor.h"
#include "core/linestore.h"
#include "core/split.h"
#include "core/window.h"
#include "files/loading.h"
#include "support/session.h"
#include "ui/screen.h"
#include "ui/toolkit.h"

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

// What a block key does, for the check of the characters it may change.
enum class BlockAction { Mark, Copy, Move, Delete, Shift, Help, Switch };

struct BlockKey {
    const char* script;  // "switch": SwitchBuffer, as F5 with two files
    BlockAction action;
    int weight;
};

const BlockKey BlockKeys[] = {
    {"<F9> s", BlockAction::Mark, 3},           {"<F9> e", BlockAction::Mark, 3},
    {"<F9> s <Down> <Down> <Right> <F9> e", BlockAction::Mark, 3},
    {"<F9> s <Right> <Right> <Right> <F9> e", BlockAction::Mark, 3},
    {"<F9> c", BlockAction::Copy, 3},           {"<F9> m", BlockAction::Move, 3},
    // The key after a shift ends it unread; without a block it moves the cursor.
    {"<F9> d", BlockAction::Delete, 1},         {"<F9> <Right> <Right> <Up>", BlockAction::Shift, 1},
    {"<F9> <Left> <Up>", BlockAction::Shift, 1}, {"<F9> <F1> x <Up>", BlockAction::Help, 1},
    {"switch", BlockAction::Switch, 3},
};

// A pop-up the script leaves waiting (the error box of a copy short of memory,
// a help page) gets Esc, so that every key comes back to the main loop.
class PopUpClosingPlatform : public HeadlessPlatform {
public:
    using HeadlessPlatform::HeadlessPlatform;
    KeyStroke ReadKey() override {
        if (PendingKeys() == 0 && tk.SaveStack.depth > 0) {
            ++closed;
            return KeyStroke{27, 1};
        }
        return HeadlessPlatform::ReadKey();
    }
    int closed = 0;  // pop-ups closed so
};

// Full screen, the halves of a horizontal split and of a vertical one.
const EditWindow Windows[] = {{1, 23, 0, 80}, {1, 11, 0, 80}, {13, 23, 0, 80}, {1, 23, 0, 39},
                              {1, 23, 40, 80}};

class ChainFuzz {
public:
    explicit ChainFuzz(unsigned seed) : random_(seed) {}

    void Start() {
        lineLength_ = Between(80, 240);
        std::vector<std::string> arguments{"FUZZ.TXT", std::to_string(lineLength_)};
        session_ = std::make_unique<testing::Session>(arguments);
        pc_ = std::make_unique<PopUpClosingPlatform>(arguments);
        ResetEditor(*pc_);
        session_->WriteFile("FUZZ.TXT", RandomFile());
        session_->Run();
        ed.Win = Windows[Between(0, std::size(Windows) - 1)];
        SetHOffset(1);
        GotoXY(ed.Win.Left + 1, ed.Win.Top);
        ed.Buf.CurLine = ed.Buf.TopLine;
        DrawActiveWindow();
    }

    // The first file goes aside, as F5 does, and a second one is loaded; the
    // screen is split one way or the other, or not.
    void StartTwoFiles() {
        Start();
        session_->WriteFile("FUZ2.TXT", RandomFile());
        ed.SecBuf = std::move(ed.Buf);
        ed.Buf = FileBuffer{};
        pc_->AddKeys("FUZ2.TXT <Enter>");
        LoadFile();
        static const ScreenModeKind Modes[] = {ScreenModeKind::FullScreen, ScreenModeKind::HorizontalSplit,
                                               ScreenModeKind::VerticalSplit};
        ed.ScreenMode = Modes[Between(0, 2)];
        ed.Win = ed.OtherWin = EditWindow{};
        if (ed.ScreenMode == ScreenModeKind::HorizontalSplit) {
            ed.Win.Bottom = ed.DemarkRow - 1;
            ed.OtherWin.Top = ed.DemarkRow + 1;
        } else if (ed.ScreenMode == ScreenModeKind::VerticalSplit) {
            ed.Win.Right = ed.DemarkColumn - 1;
            ed.OtherWin.Left = ed.DemarkColumn;
        }
        for (FileBuffer* b : {&ed.Buf, &ed.SecBuf}) {
            const EditWindow& w = b == &ed.Buf ? ed.Win : ed.OtherWin;
            b->TopLine = b->CurLine = FirstLine(b->TopLine);
            b->HOffset = 1;
            b->HOffsetEnd = 1 + w.Width();
            b->CursorX = w.Left + 1;
            b->CursorY = w.Top;
        }
        GotoXY(ed.Win.Left + 1, ed.Win.Top);
        RefreshScreen(ScreenPart::Both);
    }

    // A block key one time in four, else an editing key.
    const BlockKey* MaybeBlockKey() {
        if (Between(0, 3) != 0) return nullptr;
        int total = 0;
        for (const BlockKey& k : BlockKeys) total += k.weight;
        int pick = Between(1, total);
        for (const BlockKey& k : BlockKeys)
            if ((pick -= k.weight) <= 0) return &k;
        return &BlockKeys[0];
    }

    int PopUpsClosed() const { return pc_->closed; }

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

    void Press(const std::string& script) {
        pc_->AddKeys(script);
        session_->Run();
    }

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
    std::unique_ptr<PopUpClosingPlatform> pc_;  // the editor's platform; the session's own is not used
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

// The first broken rule of a buffer's chain, or nothing.
std::string ChainViolation(const FileBuffer& b) {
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
    return {};
}

// The active buffer's chain, cursor, window and screen: the first broken rule, or nothing.
std::string ActiveViolation() {
    const FileBuffer& b = ed.Buf;
    const EditWindow& w = ed.Win;
    if (std::string broken = ChainViolation(b); !broken.empty()) return broken;
    int row = WhereY(), x = WhereX();
    if (row < w.Top || row > w.Bottom - 1) return "cursor row " + std::to_string(row) + " outside the window";
    if (x < w.Left + 1 || x > w.Right) return "cursor column " + std::to_string(x) + " outside the window";
    const LineRecord* onRow = b.TopLine;
    for (int r = w.Top; r < row && onRow; ++r) onRow = onRow->next;
    if (onRow != b.CurLine) return "CurLine is not the line on the cursor's row";
    if (b.HOffset < 1 || b.HOffset > ed.LineLength - w.Width() + 1) return "HOffset out of range";
    if (b.HOffsetEnd != b.HOffset + w.Width()) return "HOffsetEnd does not follow HOffset";
    if (CursorColumn() > ed.LineLength) return "cursor right of column LineLength";
    return ScreenViolation();
}

// The buffer of an identity, or null.
const FileBuffer* BufferOf(BufferIdentity identity) {
    for (const FileBuffer* b : {&ed.Buf, &ed.SecBuf})
        if (b->TopLine && b->Identity == identity) return b;
    return nullptr;
}

// Each mark on a line of the buffer it was set in, and the block shown only
// in the buffer that holds it.
std::string MarksViolation() {
    const BlockMarks& m = ed.Block;
    for (auto [line, file] : {std::pair{m.StartLine, m.StartFile}, std::pair{m.EndLine, m.EndFile}}) {
        if (!line) continue;
        const FileBuffer* holder = BufferOf(file);
        if (!holder) return "a mark names no open buffer";
        if (!InChain(line, FirstLine(holder->TopLine))) return "a mark is not on a line of its buffer";
    }
    for (const FileBuffer* b : {&ed.Buf, &ed.SecBuf})
        if (b->BlockMarked && (WhereBlockIs() == BlockPlace::None || BufferOf(m.StartFile) != b))
            return "a buffer shows a block it does not hold";
    return {};
}

std::string TwoFileViolation() {
    if (std::string broken = ActiveViolation(); !broken.empty()) return broken;
    if (std::string broken = ChainViolation(ed.SecBuf); !broken.empty()) return "other file: " + broken;
    return MarksViolation();
}

// How often each character stands in the two files.
using Census = std::array<long, 256>;

void Add(Census& census, const std::string& text, int sign) {
    for (unsigned char ch : text) census[ch] += sign;
}

Census CountBothFiles() {
    Census census{};
    for (const FileBuffer* b : {&ed.Buf, &ed.SecBuf})
        if (b->TopLine)
            for (const LineRecord* l = FirstLine(b->TopLine); l; l = l->next)
                Add(census, testing::LineText(l), 1);
    return census;
}

// The two files' text, line by line.
std::string BothFiles() {
    std::string text;
    for (const FileBuffer* b : {&ed.Buf, &ed.SecBuf})
        for (const LineRecord* l = FirstLine(b->TopLine); l; l = l->next) text += testing::LineText(l) + "\n";
    return text;
}

constexpr unsigned char Blank = ' ', Nul = 0;

// What a block key may do to the characters of the two files, read before it.
struct Prediction {
    BlockAction action = BlockAction::Mark;
    std::string block;        // the block's text, when one is marked
    Census copyAdds{};        // a copy: the block, less what it overwrites
    Census moveAdds{};        // a move: what survives of the overwritten text is lost
    bool mustChange = false;  // a copy that is not refused changes the text
};

std::string BlockText() {
    const BlockMarks& b = ed.Block;
    if (b.StartLine == b.EndLine) return Chars(b.StartLine, b.StartColumn, b.EndColumn);
    std::string text = Chars(b.StartLine, b.StartColumn, b.StartLine->length);
    for (const LineRecord* l = b.StartLine->next; l != b.EndLine; l = l->next) text += testing::LineText(l);
    return text + Chars(b.EndLine, 1, b.EndColumn);
}

Prediction Predict(BlockAction action) {
    Prediction p;
    p.action = action;
    if (!BlockMarkedAnywhere()) return p;
    const BlockMarks& b = ed.Block;
    p.block = BlockText();
    Add(p.copyAdds, p.block, 1);
    bool oneLine = b.StartLine == b.EndLine;
    if (!ed.Buf.InsertMode && oneLine) {
        // Overwriting takes as many characters at the cursor as the copy brings.
        const LineRecord* d = ed.Buf.CurLine;
        int col = std::min(CursorColumn(), ed.LineLength + 1);
        int removed = std::clamp(d->length - col + 1, 0, static_cast<int>(p.block.size()));
        bool sameLine = WhereBlockIs() == BlockPlace::Active && d == b.StartLine;
        for (int c = col; c < col + removed; ++c) {
            unsigned char ch = d->characters[c - 1];
            --p.copyAdds[ch];
            if (!(sameLine && c >= b.StartColumn && c <= b.EndColumn)) --p.moveAdds[ch];
        }
    }
    p.mustChange = ed.Buf.InsertMode && p.block.find_first_not_of(" ") != std::string::npos;
    return p;
}

bool Unchanged(const Census& before, const Census& after) { return before == after; }

// The change equals expected in every character but the blank, of which
// padding may add more.
bool ChangedBy(const Census& before, const Census& after, const Census& expected) {
    for (int ch = 0; ch < 256; ++ch) {
        long change = after[ch] - before[ch];
        if (ch == Blank ? change < expected[ch] : change != expected[ch]) return false;
    }
    return true;
}

std::string CensusViolation(const Prediction& p, const Census& before, const Census& after, bool popUpClosed) {
    Census none{}, removal{};
    Add(removal, p.block, -1);
    switch (p.action) {
        case BlockAction::Mark:
        case BlockAction::Help:
        case BlockAction::Switch:
            return Unchanged(before, after) ? "" : "marking or switching changed the text";
        case BlockAction::Shift:
            for (int ch = 0; ch < 256; ++ch)
                if (ch != Blank && ch != Nul && after[ch] != before[ch]) return "a shift changed more than blanks";
            return {};
        case BlockAction::Delete:
            return Unchanged(before, after) || ChangedBy(before, after, removal) ? "" : "a delete took other text";
        case BlockAction::Copy:
        case BlockAction::Move: {
            const Census& adds = p.action == BlockAction::Copy ? p.copyAdds : p.moveAdds;
            if (!Unchanged(before, after))
                return ChangedBy(before, after, adds) ? "" : "a copy or move changed other text";
            // Nothing changed: refused for memory, or for the cursor in the block.
            bool refused = popUpClosed || !BlockMarkedAnywhere();
            return !p.mustChange || refused || p.action == BlockAction::Move ? "" : "a copy did nothing";
        }
    }
    return ChangedBy(before, after, none) ? "" : "unknown key";
}

class WorkSpaceSetting {
public:
    explicit WorkSpaceSetting(const char* kib) {
        if (const char* value = std::getenv(Name)) saved_ = value;
        setenv(Name, kib, 1);
    }
    ~WorkSpaceSetting() {
        if (saved_)
            setenv(Name, saved_->c_str(), 1);
        else
            unsetenv(Name);
    }

private:
    static constexpr const char* Name = "MORVANE_WORKSPACE";
    std::optional<std::string> saved_;
};

class BlockFuzzTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(BlockFuzzTest, BlockKeysOverTwoFilesKeepChainsMarksAndCharacters) {
    constexpr int KeysPerSeed = 3000;
    WorkSpaceSetting small("24");  // loads, Enter and copies run out of memory now and then
    ChainFuzz fuzz(GetParam());
    fuzz.StartTwoFiles();
    ASSERT_EQ(TwoFileViolation(), "") << "after loading";
    std::string recent;
    std::map<BlockAction, int> changes;  // block keys that changed the text, by what they do
    for (int pressed = 0; pressed < KeysPerSeed;) {
        std::vector<std::string> keys;
        const BlockKey* block = fuzz.MaybeBlockKey();
        if (block)
            keys = {block->script};
        else
            keys = fuzz.NextKeys();
        for (const std::string& key : keys) {
            std::optional<Prediction> prediction;
            if (block) prediction = Predict(block->action);
            Census before = CountBothFiles();
            std::string textBefore = BothFiles();
            int popUps = fuzz.PopUpsClosed();
            if (key == "switch")
                SwitchBuffer();
            else
                fuzz.Press(key);
            ++pressed;
            recent = (recent + " " + key).substr(recent.size() > 400 ? 200 : 0);
            std::string broken = TwoFileViolation();
            Census after = CountBothFiles();
            if (broken.empty() && prediction) {
                broken = CensusViolation(*prediction, before, after, fuzz.PopUpsClosed() > popUps);
                changes[prediction->action] += textBefore != BothFiles();
            }
            ASSERT_EQ(broken, "") << "seed " << GetParam() << ", line length " << fuzz.LineLength()
                                  << ", key " << pressed << " (" << key << "), keys before:" << recent;
        }
    }
    for (BlockAction action : {BlockAction::Copy, BlockAction::Move, BlockAction::Delete, BlockAction::Shift})
        EXPECT_GT(changes[action], 0) << "the keys reached every block operation";
}

INSTANTIATE_TEST_SUITE_P(Seeds, BlockFuzzTest, ::testing::Range(1u, 9u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
}  // namespace morvane
