// Undo and redo of each kind of step: the text, the block and the cursor
// before the command, after it, after its undo and after its redo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/editor.h"
#include "core/window.h"
#include "support/alarms.h"
#include "support/screen_log.h"
#include "support/session.h"
#include "support/shown_buffer.h"
#include "text/linestore.h"
#include "text/numbering.h"
#include "text/undo.h"
#include "ui/screen.h"

namespace morvane {
namespace {

using testing::Session;

using testing::Shown;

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

// Changed follows the text back and forth to the version on disk; a save
// keeps the history and moves that version.
TEST(UndoChanged, ClearWhereTheTextIsTheSavedOne) {
    Session s;
    s.Open({"abc"});
    s.Run("x <Down>");
    EXPECT_TRUE(ed.Buf.Changed);
    s.Run("<F3> <Enter>");
    ASSERT_FALSE(ed.Buf.Changed);
    s.Run("y");
    s.Run("<A-BS>");
    EXPECT_FALSE(ed.Buf.Changed) << "back to the saved text";
    s.Run("<A-BS>");
    EXPECT_TRUE(ed.Buf.Changed) << "before the save: not what the disk holds";
    EXPECT_EQ(s.Lines(), std::vector<std::string>{"abc"});
    s.Run("<A-r>");
    EXPECT_FALSE(ed.Buf.Changed);
    EXPECT_EQ(s.Lines(), std::vector<std::string>{"xabc"});
}

TEST(UndoChanged, ALoadForgetsTheHistory) {
    Session s;
    s.Open({"abc"});
    s.Run("x <F3> <Enter>");
    s.Run("<F2> NOTES.TXT <Enter>");
    EXPECT_EQ(NextUndo(ed.Buf), 0u);
}

// Nothing to take back: the message with the alarm, and nothing changes.
TEST(UndoMessages, NothingToUndoOrRedo) {
    for (const auto& [key, message] : {std::pair{"<A-BS>", "Nothing to undo!"}, std::pair{"<A-r>", "Nothing to redo!"}}) {
        testing::LoggedSession s;
        s.Open({"abc"});
        size_t tones = s.pc.Tones().size();
        s.Run(key);
        EXPECT_NE(s.pc.Showing(1, MessageLine, std::string(message) + std::string(28 - std::string(message).size(), ' ')),
                  nullptr)
            << key;
        EXPECT_EQ(testing::Alarms(s.pc, tones), 1) << key;
        EXPECT_EQ(s.session.Lines(), std::vector<std::string>{"abc"}) << key;
    }
}

// The oldest steps go when the history passes its limit of steps or bytes.
TEST(UndoLimits, TheOldestStepsGo) {
    for (UndoLimits limits : {UndoLimits{size_t{64} << 20, 3}, UndoLimits{600, 10000}}) {
        Session s;
        s.Open({"abc"});
        ed.Text.Limits = limits;
        s.Run("<Home>");
        for (int n = 0; n < 6; ++n) s.Run("<Enter> <Up>");
        ASSERT_EQ(s.Lines().size(), 7u);
        s.Run("<A-BS> <A-BS> <A-BS> <A-BS> <A-BS> <A-BS>");
        EXPECT_EQ(s.Lines().size(), 4u) << "three steps kept, limit " << limits.Steps << " steps, " << limits.Bytes
                                        << " bytes";
        EXPECT_LE(HistoryBytes(ed.Buf), std::max(limits.Bytes, size_t{1000}));
    }
}

// A step larger than the history may hold is done, said once, and ends the history.
TEST(UndoLimits, AStepTooLargeIsDoneAndSaidOnce) {
    testing::LoggedSession s;
    s.Open(std::vector<std::string>(50, "cat cat cat"));
    ed.Text.Limits.Bytes = 200;
    s.Run("x");
    s.Run("<F8> R cat <Enter> AG <Enter> dog <Enter>");
    EXPECT_EQ(s.session.Lines()[49], "dog dog dog");
    int said = 0;
    for (const ScreenCells& frame : s.pc.frames) {
        std::string row;
        for (int x = 0; x < 28; ++x) row.push_back(static_cast<char>(frame[(MessageLine - 1) * ScreenColumns + x].ch));
        said += row == "Too large to undo!          ";
    }
    EXPECT_EQ(said, 1);
    EXPECT_EQ(NextUndo(ed.Buf), 0u) << "nothing before it can be undone";
    EXPECT_TRUE(ed.Buf.Changed);
}

}  // namespace
}  // namespace morvane
