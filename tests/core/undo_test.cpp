// Undo and redo of each kind of step: the text, the block and the cursor
// before the command, after it, after its undo and after its redo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/editor.h"
#include "core/window.h"
#include "support/session.h"
#include "text/linestore.h"
#include "text/numbering.h"
#include "text/undo.h"
#include "ui/screen.h"

namespace morvane {
namespace {

using testing::Session;

// The active buffer as lines: | at the cursor, [ and ] around a shown block,
// ~ for columns past a line's end that a mark needs; the window's first line
// leads.
std::vector<std::string> Shown() {
    const BlockMarks& m = ed.Text.Block;
    std::vector<std::string> shown{"top " + std::to_string(LineNumber(ed.Buf, ed.Buf.TopLine))};
    for (const LineRecord* l = FirstLine(ed.Buf.TopLine); l; l = l->next) {
        std::string text = testing::LineText(l);
        // Marks from the right, so that each column still counts the text.
        struct Mark { int gap; char c; };
        std::vector<Mark> marks;
        if (ed.Buf.BlockMarked && l == m.StartLine) marks.push_back({m.StartColumn - 1, '['});
        if (l == ed.Buf.CurLine) marks.push_back({CursorColumn() - 1, '|'});
        if (ed.Buf.BlockMarked && l == m.EndLine) marks.push_back({m.EndColumn, ']'});
        std::stable_sort(marks.begin(), marks.end(), [](Mark a, Mark b) { return a.gap > b.gap; });
        for (Mark mark : marks) {
            if (static_cast<int>(text.size()) < mark.gap) text.resize(static_cast<size_t>(mark.gap), '~');
            text.insert(static_cast<size_t>(mark.gap), 1, mark.c);
        }
        shown.push_back(text);
    }
    return shown;
}

struct StepCase {
    const char* name;
    std::vector<std::string> file;   // the file's lines
    const char* setup;               // keys before the command: not a step of their own
    const char* command;             // the keys of the one step
    std::vector<std::string> after;  // Shown() after the command
};

const char* const BlockAt = "<Right> <F9> s <Down> <Right> <F9> e <Down>";

const StepCase StepCases[] = {
    {"TypedRunIsOneStep", {"abc"}, "<Right>", "x y z", {"top 1", "axyz|bc"}},
    {"BackspacesAndDelsAreOneStep", {"abcdef"}, "<End> <Left> <Left>", "<BS> <Del> <BS>", {"top 1", "ab|f"}},
    {"Enter", {"  abcd"}, "<Right> <Right> <Right> <Right>", "<Enter>", {"top 1", "  ab", "  |cd"}},
    {"LineDelete", {"one", "two", "three"}, "<Down>", "<C-y>", {"top 1", "one", "|three"}},
    {"LineDeleteCtrlF2", {"one", "two"}, "", "<C-F2>", {"top 1", "|two"}},
    {"DeleteToLineEnd", {"abcdef"}, "<Right> <Right>", "<C-x>", {"top 1", "ab|"}},
    {"Join", {"ab", "cd"}, "<End>", "<Del>", {"top 1", "ab|cd"}},
    {"BlockCopy", {"abc", "def", "ghi"}, BlockAt, "<F9> c", {"top 1", "abc", "def", "gh|[bc", "de]i"}},
    {"BlockMove", {"abc", "def", "ghi"}, BlockAt, "<F9> m", {"top 1", "af", "gh|[bc", "de]i"}},
    {"BlockDelete", {"abc", "def", "ghi"}, BlockAt, "<F9> d", {"top 1", "af", "gh|i"}},
    {"BlockShift", {"abc", "def"}, "<F9> s <Down> <End> <F9> e", "<F9> <Right> <Up>", {"top 1", " [abc", " de|f]"}},
    {"ReplaceOne", {"a cat", "cat"}, "", "<F8> R cat <Enter> <Enter> dog <Enter>", {"top 1", "a do|g", "cat"}},
    {"ReplaceAll", {"a cat", "cat"}, "", "<F8> R cat <Enter> AG <Enter> dog <Enter>", {"top 1", "a dog", "do|g"}},
    {"PromptedRunOfYes", {"cat cat cat"}, "", "<F8> R cat <Enter> AGP <Enter> dog <Enter> y n y", {"top 1", "dog cat do|g"}},
    {"ExpandTabs", {"a\tb", "\tc"}, "", "<C-F4>", {"top 1", "|a       b", "        c"}},
    {"ByteEditor", {"abc"}, "", "<C-F7> 65 <Enter> 66 <Enter> <Esc>", {"top 1", "AB|abc"}},
};

class StepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepTest, UndoGivesBackTheStateBeforeAndRedoTheStateAfter) {
    const StepCase& c = GetParam();
    Session s;
    s.Open(c.file);
    s.Run(c.setup);
    std::vector<std::string> before = Shown();
    s.Run(c.command);
    EXPECT_EQ(Shown(), c.after) << "after the command";
    EXPECT_TRUE(ed.Buf.Changed);
    s.Run("<A-BS>");
    EXPECT_EQ(Shown(), before) << "after undo";
    EXPECT_FALSE(ed.Buf.Changed) << "back to the loaded text";
    EXPECT_EQ(NextUndo(ed.Buf), 0u) << "the command was one step";
    s.Run("<A-r>");
    EXPECT_EQ(Shown(), c.after) << "after redo";
    EXPECT_TRUE(ed.Buf.Changed);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StepTest, ::testing::ValuesIn(StepCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane
