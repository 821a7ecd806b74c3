// Ctrl+F3: the two files compared from behind their cursors, one message for
// each outcome, and the lines that differ on both windows' top rows.
#include "ui/messages.h"
#include "core/twofiles_fixture.h"
#include "text/numbering.h"

namespace morvane {
namespace {

// Runs the comparison of two loaded files and checks its message, its alarm and where both files
// stand afterwards. Comparing begins one line below each cursor and moves both cursors only to a
// difference, so pressing the key again continues behind it. The table holds the possible outcomes
// for short files; the tests after it cover a missing second file, repeated presses, and how a
// difference is placed in split and full-screen windows.
class Compare : public TwoFilesTest {
protected:
    size_t Tones() { return Pc().Tones().size(); }
    // Presses Ctrl+F3; whether message stood on the MessageLine with the alarm.
    bool CompareShows(const std::string& message) {
        // The tone log grows through the whole session, so only the increase counts: exactly two
        // more tones are one alarm.
        size_t tones = Tones();
        Keys("<C-F3>");
        return Showed(1, MessageLine, message) && Tones() == tones + 2;
    }
};

struct CompareCase {
    const char* name;
    std::vector<std::string> active, other;  // OTHER.TXT is active, NOTES.TXT the other
    const char* keys;     // cursor moves before Ctrl+F3: in the active file, F5, in the other, F5
    const char* message;
    int activeLine, otherLine;  // both buffers' current lines afterwards
};

class CompareOutcome : public Compare, public ::testing::WithParamInterface<CompareCase> {};

TEST_P(CompareOutcome, ShowsItsMessageAndMovesOnlyOnADifference) {
    const CompareCase& c = GetParam();
    // Open takes the lines of NOTES.TXT first and those of the active OTHER.TXT second, the
    // reverse of the order in CompareCase.
    Open(c.other, c.active);
    Keys(c.keys);
    // Read after the cursor keys and before the comparison, as these are the top lines that each
    // outcome except a difference must leave alone.
    int top = LineNumber(ed.Buf, ed.Buf.TopLine), otherTop = LineNumber(ed.SecBuf, ed.SecBuf.TopLine);
    EXPECT_TRUE(CompareShows(c.message));
    EXPECT_EQ(LineNumber(ed.Buf, ed.Buf.CurLine), c.activeLine);
    EXPECT_EQ(LineNumber(ed.SecBuf, ed.SecBuf.CurLine), c.otherLine);
    // On a difference both windows are scrolled until the differing line is their top line, even
    // if it was already visible.
    bool moved = std::string(c.message) == "Record not equal";
    EXPECT_EQ(LineNumber(ed.Buf, ed.Buf.TopLine), moved ? c.activeLine : top);
    EXPECT_EQ(LineNumber(ed.SecBuf, ed.SecBuf.TopLine), moved ? c.otherLine : otherTop);
    EXPECT_FALSE(ed.Buf.Changed);
    EXPECT_FALSE(ed.SecBuf.Changed);
    EXPECT_EQ(Row(MessageLine).substr(0, NameLength), Padded(ed.Buf.FileName, NameLength)) << "the name is written back";
}

const CompareCase CompareCases[] = {
    {"EqualFiles", {"a", "b", "c"}, {"a", "b", "c"}, "", "Files equal!", 1, 1},
    {"BothOnLastLinesWithoutComparing", {"a", "x"}, {"b", "y"}, "<Down> <F5> <Down> <F5>", "Files equal!", 2, 2},
    {"CurrentLinesAreNotCompared", {"x", "b"}, {"y", "b"}, "", "Files equal!", 1, 1},
    {"ActiveOnItsLastLine", {"a", "b"}, {"a", "b"}, "<Down>", "EOF reached", 2, 1},
    {"OtherOnItsLastLine", {"a", "b"}, {"a", "b"}, "<F5> <Down> <F5>", "EOF reached", 1, 2},
    {"OtherEndsFirst", {"a", "b", "c"}, {"a", "b"}, "", "EOF reached - not equal", 1, 1},
    {"ActiveEndsFirst", {"a", "b"}, {"a", "b", "c"}, "", "EOF reached - not equal", 1, 1},
    {"LetterCase", {"a", "b", "Text"}, {"a", "b", "text"}, "", "Record not equal", 3, 3},
    {"TrailingBlank", {"a", "text "}, {"a", "text"}, "", "Record not equal", 2, 2},
    {"EmptyAgainstBlank", {"a", ""}, {"a", " "}, "", "Record not equal", 2, 2},
    {"FromDifferentLines", {"a", "b", "c", "d", "X"}, {"x", "c", "d", "Y", "e"}, "<Down>", "Record not equal", 5, 4},
};
INSTANTIATE_TEST_SUITE_P(Cases, CompareOutcome, ::testing::ValuesIn(CompareCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Compare, WithoutASecondFileRefuses) {
    OpenFirst({"a", "b"});
    EXPECT_TRUE(CompareShows("Secondary file not loaded!  "));
    EXPECT_EQ(LineNumber(ed.Buf, ed.Buf.CurLine), 1);
}

TEST_F(Compare, PressedAgainGoesOnBehindTheDifference) {
    Open({"a", "b1", "c", "d1", "e"}, {"a", "b2", "c", "d2", "e"});
    EXPECT_TRUE(CompareShows("Record not equal"));
    EXPECT_EQ(LineNumber(ed.Buf, ed.Buf.CurLine), 2);
    EXPECT_TRUE(CompareShows("Record not equal"));
    EXPECT_EQ(LineNumber(ed.Buf, ed.Buf.CurLine), 4);
    EXPECT_EQ(LineNumber(ed.SecBuf, ed.SecBuf.CurLine), 4);
    EXPECT_TRUE(CompareShows("Files equal!"));
}

TEST_F(Compare, InASplitBothLinesStandOnTheTopRows) {
    Open(Numbered("line", 60), Numbered("line", 60));
    Keys("<F6> v");
    // The line is altered in memory after loading, so it is the only difference. Being the last
    // but one, it must reach the top row although only one line follows it.
    ed.SecBuf.LastLine->prev->characters[0] = 'L';  // line 59 of NOTES.TXT differs
    EXPECT_TRUE(CompareShows("Record not equal"));
    EXPECT_EQ(Shown(1, 1, ed.Win.Width()), "line59");
    // Left counts the columns in front of the window, so its first text column is Left + 1.
    EXPECT_EQ(Shown(1, ed.OtherWin.Left + 1), "Line59");
    EXPECT_EQ(WhereX(), 1);
    EXPECT_EQ(WhereY(), 1);
    EXPECT_EQ(ed.SecBuf.CursorX, ed.OtherWin.Left + 1);
    EXPECT_EQ(ed.SecBuf.CursorY, 1);
}

TEST_F(Compare, InFullScreenTheHiddenFileMovesToo) {
    Open(Numbered("line", 60), Numbered("line", 60));
    Keys("<C-F10> <Down> <Down> <C-F10>");
    ed.SecBuf.LastLine->characters[0] = 'L';
    EXPECT_TRUE(CompareShows("Record not equal"));
    EXPECT_EQ(Shown(1), "line60");
    // F5 makes the hidden file the active one, so ed.Buf below is NOTES.TXT and its position can
    // be checked.
    Keys("<F5>");
    EXPECT_EQ(Shown(1), "Line60");
    EXPECT_EQ(LineNumber(ed.Buf, ed.Buf.CurLine), 60);
    EXPECT_EQ(WhereX(), 1);
    EXPECT_EQ(WhereY(), 1);
}

}  // namespace
}  // namespace morvane
