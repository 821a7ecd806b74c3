// Long random key sequences from the editing, movement and two-file keys over
// two random small files, one key at a time: after every key both line chains,
// every line's number, both cursors, both windows and the demark line must
// still agree.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/bufferswap.h"
#include "core/editor.h"
#include "support/editor_state.h"
#include "text/linestore.h"
#include "text/undo.h"
#include "core/window.h"
#include "support/buffer_checks.h"
#include "support/key_fuzz.h"
#include "support/session.h"
#include "ui/screen.h"
#include "text/numbering.h"

namespace morvane {
namespace {

using testing::ChainViolation;
using testing::InChain;
using testing::PlaceViolation;
using testing::ScreenViolation;
using testing::WeightedKey;
using testing::Widening;

// Beside the editing keys: the two files and the screen modes.
const WeightedKey TwoFileKeys[] = {
    {"<F5>", 2}, {"<F6>", 3}, {"<C-F5>", 3}, {"<C-F6>", 3}, {"<C-F10>", 1}, {"<F4>", 1}, {"<C-F3>", 1},
};

// Both cases of the three mode letters, and one letter that is none of them.
const char* const ModeAnswers[] = {"f", "h", "v", "F", "H", "V", "x"};

// Produces key scripts and runs them in one session. Start must come first, since it creates the
// session that Press uses. The seed goes to the base class, whose draws choose everything here; an
// added or reordered draw changes the keys that follow for the same seed.
class ChainFuzz : public testing::KeyFuzz {
public:
    using KeyFuzz::KeyFuzz;

    void Start() {
        session_ = std::make_unique<testing::Session>(ChooseArguments());
        // Mostly a user who never pauses, so that the keys meet stale numbers.
        session_->pc.SetNeverIdle(Between(0, 3) != 0);
        // Both files must exist before the editor runs: the first is there for loading, the second
        // for a later F5 that answers with its name.
        session_->WriteFile("FUZZ.TXT", RandomFile());
        session_->WriteFile("FUZZ2.TXT", RandomFile());
        session_->Run();
    }

    // The next key's script: a key pressed a few times over, a whole Ctrl+G
    // entry, or a two-file key with its answer.
    std::vector<std::string> NextKeys() {
        std::string key = PickKey(TwoFileKeys);
        // F6 is sent together with its answer, so that the next key drawn is not taken for it.
        if (key == "<F6>") return {key + " " + ModeAnswers[Between(0, std::size(ModeAnswers) - 1)]};
        // The swap to F5 comes before the F5 test below, so that the replaced key still gets a
        // file name as its answer.
        if (key == "<F4>" && !ed.SecBuf.TopLine) key = "<F5>";  // the last file stays
        // A changed buffer gets an answer along with F4, "n" three times in four and "x"
        // otherwise; an unchanged one gets F4 alone.
        if (key == "<F4>") return {ed.Buf.Changed ? key + (Between(0, 3) == 0 ? " x" : " n") : key};
        // Only without a second file does F5 need a name. With one loaded it falls through and is
        // pressed by itself.
        if (key == "<F5>" && !ed.SecBuf.TopLine) return {key + " " + SecondFileAnswer()};
        return Scripts(key);
    }

    void Press(const std::string& script) { session_->Run(script); }

    // Beside the editing keys: the block, replace and byte-editor commands
    // and the switch between the two files, each a whole script; no key that
    // loads or closes a file, or changes the windows.
    std::vector<std::string> NextChangingKeys() {
        // "shift", "replace" and "bytes" are not keys but names for whole scripts, and must be
        // caught below before the key reaches Scripts. F5 carries no file name, so the caller has
        // to load the second file beforehand.
        static const WeightedKey Changing[] = {
            {"<F5>", 2},     {"<F9> s", 2},   {"<F9> e", 2},  {"<F9> c", 2},  {"<F9> m", 2},
            {"<F9> d", 1},   {"shift", 1},    {"replace", 2}, {"bytes", 1},   {"<C-F10>", 1},
        };
        std::string key = PickKey(Changing);
        if (key == "shift") return {Between(0, 1) ? "<F9> <Right> <Right> <Up>" : "<F9> <Left> <Up>"};
        if (key == "replace") {
            // Three of these enter a text longer than the single letter searched for, such as "xy"
            // for "a", so replacing makes lines grow.
            static const char* const Replaces[] = {"<F8> R a <Enter> G <Enter> xy <Enter>",
                                                   "<F8> R b <Enter> AG <Enter> <Esc> <Enter>",
                                                   "<F8> R 9 <Enter> GP <Enter> zz <Enter> y y n y <Esc>",
                                                   "<F8> R c <Enter> <Enter> 0123456789 <Enter> <Esc>"};
            return {Replaces[Between(0, std::size(Replaces) - 1)]};
        }
        if (key == "bytes") return {Between(0, 1) ? "<C-F7> 65 <Enter> 200 <Enter> <Esc>"
                                                  : "<C-F7> <F3> <F3> <Right> <Right> <Down> <Esc>"};
        return Scripts(key);
    }

    // Sets a block in the active file without pressing a key. The columns are drawn without regard
    // to the line's length, so a mark may lie beyond its text.
    void MarkRandomBlock() {
        LineRecord* first = FirstLine(ed.Buf.TopLine);
        // The last line's number serves as the count of lines. Nth follows links without looking
        // for the end, so neither draw may exceed it.
        int last = LineNumber(ed.Buf, ed.Buf.LastLine);
        int a = Between(1, last), b = Between(1, last);
        if (a > b) std::swap(a, b);
        ed.Text.Block.StartLine = Nth(first, a);
        ed.Text.Block.EndLine = Nth(first, b);
        ed.Text.Block.StartColumn = Between(1, 20);
        // On a single line the end column must not come before the start column. On a later line
        // it may be 0, which takes nothing from that line.
        ed.Text.Block.EndColumn = Between(a == b ? ed.Text.Block.StartColumn : 0, 40);
        ed.Text.Block.StartFile = ed.Text.Block.EndFile = ed.Buf.Identity;
        ed.Buf.BlockMarked = true;
        // There is one block for both files, so the flag of the other buffer is cleared when this
        // one's is set.
        ed.SecBuf.BlockMarked = false;
    }

private:
    // Counts from 1: n = 1 gives the line passed in.
    static LineRecord* Nth(LineRecord* line, int n) {
        for (int k = 1; k < n; ++k) line = line->next;
        return line;
    }

    // Mostly the other file; now and then the same one, or Esc.
    std::string SecondFileAnswer() {
        // Of six equally likely draws, one cancels, one names the first file again and four name
        // the other file.
        switch (Between(0, 5)) {
            case 0: return "<Esc>";
            case 1: return "FUZZ.TXT <Enter>";
            default: return "FUZZ2.TXT <Enter>";
        }
    }

    std::unique_ptr<testing::Session> session_;
};

bool SameWindow(const EditWindow& a, const EditWindow& b) {
    return a.Top == b.Top && a.Bottom == b.Bottom && a.Left == b.Left && a.Right == b.Right;
}

// Returns an empty string when both windows fit the screen mode. The expected pair is worked out
// from the demark position and then compared with the actual one.
std::string WindowsViolation() {
    const EditWindow& a = ed.Win;
    const EditWindow& o = ed.OtherWin;
    int d = 0;
    EditWindow first, second;
    switch (ed.ScreenMode) {
        case ScreenModeKind::FullScreen:
            // A default window is the whole text area, and in full screen both windows must equal
            // it, the hidden one too.
            return SameWindow(a, EditWindow{}) && SameWindow(o, EditWindow{}) ? "" : "full screen, windows not whole";
        case ScreenModeKind::HorizontalSplit:
            d = ed.DemarkRow;
            if (d < 4 || d > 19) return "demark row " + std::to_string(d) + " out of its limits";
            // The demark line takes a row of its own: row 12 leaves rows 1 to 11 above and 13 to
            // 23 below.
            first = {1, d - 1, 0, 80};
            second = {d + 1, 23, 0, 80};
            break;
        case ScreenModeKind::VerticalSplit:
            d = ed.DemarkColumn;
            if (d < 8 || d > 72) return "demark column " + std::to_string(d) + " out of its limits";
            first = {1, 23, 0, d - 1};
            // Left counts the columns before the window, so demark column 40 gives columns 1 to 39
            // and 41 to 80, and column 40 belongs to neither.
            second = {1, 23, d, 80};
            break;
    }
    if (!ed.SecBuf.TopLine) return "a split screen with one file";
    // The active window may be on either side, so both pairings are accepted.
    bool fits = (SameWindow(a, first) && SameWindow(o, second)) || (SameWindow(a, second) && SameWindow(o, first));
    return fits ? "" : "the windows do not meet at the demark line";
}

std::string DemarkViolation() {
    if (ed.ScreenMode == ScreenModeKind::VerticalSplit) {
        // The arrow depends on which side of the line the cursor is on, so it must be redrawn when
        // the active window changes.
        uint8_t arrow = WhereX() < ed.DemarkColumn ? 0x1B : 0x1A;
        for (int row = 1; row <= 23; ++row) {
            // Rows 4, 8, 12, 16 and 20 carry the arrow, the rest the line character.
            uint8_t expected = row % 4 == 0 && row <= 20 ? arrow : 0xBA;
            if (Pc().At(ed.DemarkColumn, row).ch != expected) return "demark line wrong on row " + std::to_string(row);
        }
    } else if (ed.ScreenMode == ScreenModeKind::HorizontalSplit) {
        char arrow = WhereY() < ed.DemarkRow ? '\x18' : '\x19';
        for (int x = 1; x <= 80; ++x) {
            // The ruler scrolls with the active buffer: at an offset of 41 screen column 1 shows
            // ruler column 41, and the arrows stand at 45, 55 and so on.
            int n = x + ed.Buf.HOffset - 1;
            char expected = n % 10 == 5 && n <= 235 ? arrow : ed.Ruler[n - 1];
            // Plain char may be signed, so the cast keeps a ruler character above 127 from
            // comparing as a negative number.
            if (Pc().At(x, ed.DemarkRow).ch != static_cast<uint8_t>(expected))
                return "demark ruler wrong in column " + std::to_string(x);
        }
    }
    return {};
}

// The first broken rule, or nothing.
std::string Violation() {
    FileBuffer& b = ed.Buf;
    FileBuffer& other = ed.SecBuf;
    // The chains are checked first, because the later checks start from their lines. Each further
    // check runs only while nothing is broken, so the message names the earliest rule that fails.
    std::string broken = ChainViolation(b, "active");
    if (broken.empty() && other.TopLine) broken = ChainViolation(other, "secondary");
    if (broken.empty()) broken = WindowsViolation();
    if (broken.empty()) broken = PlaceViolation(b, ed.Win, WhereX(), WhereY(), "active", Widening::InVerticalSplit);
    // The inactive buffer's cursor is the one saved in it, while the active one's is read from the
    // screen.
    if (broken.empty() && other.TopLine)
        broken = PlaceViolation(other, ed.OtherWin, other.CursorX, other.CursorY, "secondary",
                                Widening::InVerticalSplit);
    if (!broken.empty()) return broken;
    // Either mark may be unset, and a set one may be in either file, since switching files leaves
    // the block where it is.
    for (const LineRecord* mark : {ed.Text.Block.StartLine, ed.Text.Block.EndLine})
        if (mark && !InChain(mark, FirstLine(b.TopLine)) && !(other.TopLine && InChain(mark, FirstLine(other.TopLine))))
            return "a block mark is not on a line of either file";
    broken = ScreenViolation(b, ed.Win, "active");
    // In full screen the other file is not displayed, so there is nothing of it to compare.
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
    // The loop header does not count, because one draw can give several scripts and each of them
    // adds to the total.
    for (int pressed = 0; pressed < KeysPerSeed;) {
        if (pressed % 500 == 0) fuzz.MarkRandomBlock();
        for (const std::string& key : fuzz.NextKeys()) {
            fuzz.Press(key);
            ++pressed;
            // Keeps only recent keys for the failure message: once more than 400 characters have
            // gathered, the oldest 200 are dropped.
            recent = (recent + " " + key).substr(recent.size() > 400 ? 200 : 0);
            std::string broken = Violation();
            ASSERT_EQ(broken, "") << "seed " << GetParam() << ", line length " << fuzz.LineLength()
                                  << ", key " << pressed << " (" << key << "), keys before:" << recent;
        }
    }
}

// Undoing every step, the newest of either buffer first, gives back each
// buffer's text and view as they stood before its first step and the block as
// it stood before the first step of all; redoing them all gives the last text
// and block.
TEST_P(ChainFuzzTest, UndoingEveryStepGivesBackTheFirstTextAndRedoingThemTheLast) {
    constexpr int KeysPerSeed = 1500;
    ChainFuzz fuzz(GetParam());
    fuzz.Start();
    // Loads the second file and switches back, so both histories exist from the start and the
    // first file is active.
    fuzz.Press("<F5> FUZZ2.TXT <Enter> <F5>");
    // Views are kept by the buffer's identity, because switching exchanges what ed.Buf and
    // ed.SecBuf hold.
    std::map<int, testing::ViewState> first = testing::CaptureViews();
    testing::MarksState firstMarks = testing::CaptureMarks(), lastMarks = firstMarks;
    std::string recent;
    for (int pressed = 0; pressed < KeysPerSeed;) {
        if (pressed % 300 == 0) fuzz.MarkRandomBlock();
        // The sum stays the same when F5 exchanges the buffers, so a difference means that one of
        // them was changed.
        uint64_t revisions = ed.Buf.Revision + ed.SecBuf.Revision;
        for (const std::string& key : fuzz.NextChangingKeys()) {
            // Until its first step a buffer's history starts from where it stands.
            for (FileBuffer* b : {&ed.Buf, &ed.SecBuf})
                if (NextUndo(*b) == 0) first[b->Identity] = testing::CaptureView(*b);
            // The block is shared, so its first state is fixed as soon as either buffer has a step
            // to undo.
            if (NextUndo(ed.Buf) == 0 && NextUndo(ed.SecBuf) == 0) firstMarks = testing::CaptureMarks();
            fuzz.Press(key);
            ++pressed;
            recent = (recent + " " + key).substr(recent.size() > 400 ? 200 : 0);
        }
        // Redoing can only bring back the block as the last real step left it. Marks set at random
        // afterwards, or by keys that change no text, are no part of that.
        if (ed.Buf.Revision + ed.SecBuf.Revision != revisions) lastMarks = testing::CaptureMarks();
    }
    std::map<int, testing::ViewState> last = testing::CaptureViews();
    std::string context = "seed " + std::to_string(GetParam()) + ", keys before:" + recent;
    int steps = 0;
    while (NextUndo(ed.Buf) || NextUndo(ed.SecBuf)) {
        // The undo key works on the active buffer, so the one with the higher step number is
        // brought forward first. A number of 0 means that nothing is left: 7 against 0 switches.
        if (NextUndo(ed.SecBuf) > NextUndo(ed.Buf)) SwitchBuffer();
        fuzz.Press("<A-BS>");
        ASSERT_EQ(Violation(), "") << context << ", undo " << steps;
        ++steps;
    }
    // Without at least one step the comparisons below would prove nothing.
    ASSERT_GT(steps, 0) << context;
    EXPECT_EQ(testing::CaptureMarks(), firstMarks) << context;
    for (const auto& [identity, view] : testing::CaptureViews()) EXPECT_EQ(view, first[identity]) << context;
    for (int redone = 0; NextRedo(ed.Buf) || NextRedo(ed.SecBuf); ++redone) {
        uint64_t active = NextRedo(ed.Buf), other = NextRedo(ed.SecBuf);
        // Redo goes from the lowest number up. As 0 means none, an active buffer with nothing left
        // needs its own test: 5 is not below 0.
        if (other && (!active || other < active)) SwitchBuffer();
        fuzz.Press("<A-r>");
        ASSERT_EQ(Violation(), "") << context << ", redo " << redone;
    }
    EXPECT_EQ(testing::CaptureMarks(), lastMarks) << context;
    // Only the text is compared here, since movement keys after the last step may have changed the
    // view without leaving a step to redo.
    for (const auto& [identity, view] : testing::CaptureViews())
        EXPECT_EQ(view.lines, last[identity].lines) << context;
}

// The range leaves out its end, so the seeds are 1 to 16, each used by both tests.
INSTANTIATE_TEST_SUITE_P(Seeds, ChainFuzzTest, ::testing::Range(1u, 17u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
}  // namespace morvane
