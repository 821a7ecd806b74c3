// Long random sequences of block keys among the editing and movement keys,
// over two files in a small work space, one key at a time: after every key
// both chains, the cursor and the window must still agree, the marks must stay
// in the buffer they were set in, and each block operation must change the
// characters of the two files only as it says.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "block/block_fixture.h"
#include "block/blockplace.h"
#include "core/editor.h"
#include "text/linestore.h"
#include "core/bufferswap.h"
#include "core/window.h"
#include "support/buffer_checks.h"
#include "support/environment.h"
#include "support/key_fuzz.h"
#include "support/session.h"
#include "ui/screen.h"
#include "ui/toolkit.h"

namespace morvane {
namespace {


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

class BlockFuzz : public testing::KeyFuzz {
public:
    using KeyFuzz::KeyFuzz;

    void Start() {
        std::vector<std::string> arguments = ChooseArguments();
        session_ = std::make_unique<testing::Session>(arguments);
        pc_ = std::make_unique<PopUpClosingPlatform>(arguments);
        ResetAllState(*pc_);
        session_->WriteFile("FUZZ.TXT", RandomFile());
        session_->Run();
        ed.Win = Windows[Between(0, std::size(Windows) - 1)];
        SetHOffset(1);
        PlaceCursor(ed.Win.Left + 1, ed.Win.Top);
        ed.Buf.CurLine = ed.Buf.TopLine;
        DrawActiveWindow();
    }

    // A second file opened with F5; the screen is split one way or the other, or not.
    void StartTwoFiles() {
        Start();
        session_->WriteFile("FUZ2.TXT", RandomFile());
        Press("<F5> FUZ2.TXT <Enter>");
        static const ScreenModeKind Modes[] = {ScreenModeKind::FullScreen, ScreenModeKind::HorizontalSplit,
                                               ScreenModeKind::VerticalSplit};
        UseScreenMode(Modes[Between(0, 2)]);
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
    std::vector<std::string> NextKeys() { return Scripts(PickKey()); }

    void Press(const std::string& script) {
        pc_->AddKeys(script);
        session_->Run();
    }

private:
    std::unique_ptr<testing::Session> session_;
    std::unique_ptr<PopUpClosingPlatform> pc_;  // the editor's platform; the session's own is not used
};

// The active buffer's chain, cursor, window and screen: the first broken rule, or nothing.
std::string ActiveViolation() {
    std::string broken = testing::ChainViolation(ed.Buf, "active");
    if (broken.empty())
        broken = testing::PlaceViolation(ed.Buf, ed.Win, WhereX(), WhereY(), "active", testing::Widening::Never);
    if (broken.empty()) broken = testing::ScreenViolation(ed.Buf, ed.Win, "active");
    return broken;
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
    const BlockMarks& m = ed.Text.Block;
    for (auto [line, file] : {std::pair{m.StartLine, m.StartFile}, std::pair{m.EndLine, m.EndFile}}) {
        if (!line) continue;
        const FileBuffer* holder = BufferOf(file);
        if (!holder) return "a mark names no open buffer";
        if (!testing::InChain(line, FirstLine(holder->TopLine))) return "a mark is not on a line of its buffer";
    }
    for (const FileBuffer* b : {&ed.Buf, &ed.SecBuf})
        if (b->BlockMarked && (WhereBlockIs() == BlockPlace::None || BufferOf(m.StartFile) != b))
            return "a buffer shows a block it does not hold";
    return {};
}

std::string TwoFileViolation() {
    if (std::string broken = ActiveViolation(); !broken.empty()) return broken;
    if (std::string broken = testing::ChainViolation(ed.SecBuf, "other"); !broken.empty()) return broken;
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
    const BlockMarks& b = ed.Text.Block;
    if (b.StartLine == b.EndLine) return Chars(b.StartLine, b.StartColumn, b.EndColumn);
    std::string text = Chars(b.StartLine, b.StartColumn, b.StartLine->length);
    for (const LineRecord* l = b.StartLine->next; l != b.EndLine; l = l->next) text += testing::LineText(l);
    return text + Chars(b.EndLine, 1, b.EndColumn);
}

Prediction Predict(BlockAction action) {
    Prediction p;
    p.action = action;
    if (!BlockMarkedAnywhere()) return p;
    const BlockMarks& b = ed.Text.Block;
    p.block = BlockText();
    Add(p.copyAdds, p.block, 1);
    bool oneLine = b.StartLine == b.EndLine;
    if (!ed.Buf.InsertMode && oneLine) {
        // Overwriting takes as many characters at the cursor as the copy brings.
        const LineRecord* d = ed.Buf.CurLine;
        int col = std::min(CursorColumn(), ed.Text.LineLength + 1);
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

class BlockFuzzTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(BlockFuzzTest, BlockKeysOverTwoFilesKeepChainsMarksAndCharacters) {
    constexpr int KeysPerSeed = 3000;
    // Loads, Enter and copies run out of memory now and then.
    testing::EnvironmentSetting small("MORVANE_WORKSPACE", "24");
    BlockFuzz fuzz(GetParam());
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
            if (key == "switch") {
                SwitchBuffer();
                DrawFrame();  // as the main loop does after every command
            } else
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
