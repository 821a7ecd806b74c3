// F6: the prompt, the three modes, where the demark line goes and where each
// window's cursor lands; F4 on one of two files.
#include "core/twofiles_fixture.h"

#include "ui/messages.h"

namespace morvane {
namespace {

class ScreenMode : public TwoFilesTest {
protected:
    // Counts the tones sounded so far, so that a test can tell its own from earlier ones by the
    // difference.
    size_t Tones() { return Pc().Tones().size(); }
};

TEST_F(ScreenMode, PromptsAndWritesTheNameBack) {
    Open(Numbered("note", 3), Numbered("other", 3));
    Keys("<F6> x");
    // The prompt is padded to the name's width because it is written over the file name on the
    // message line, and the name has to be back there once the key is answered.
    EXPECT_TRUE(Showed(1, MessageLine, Padded("Option (F,H,V,F1):", NameLength)));
    EXPECT_EQ(Row(MessageLine).substr(0, NameLength), Padded(ed.Buf.FileName, NameLength));
    EXPECT_EQ(ed.ScreenMode, ScreenModeKind::FullScreen);
}

TEST_F(ScreenMode, HelpThenTheQuestionAgain) {
    Open(Numbered("note", 3), Numbered("other", 3));
    // The h still answers the same F6: closing the help with Esc returns to the prompt instead of
    // leaving it.
    Keys("<F6> <F1> <Esc> h");
    EXPECT_TRUE(Showed(26, 3, "[ EDIT MODE FUNCTIONS ]"));
    EXPECT_EQ(ed.ScreenMode, ScreenModeKind::HorizontalSplit);
}

TEST_F(ScreenMode, OtherKeysChangeNothing) {
    Open(Numbered("note", 3), Numbered("other", 3));
    for (const char* key : {"x", "<Enter>", "<F8>", "<Right>", "<Esc>"}) {
        Keys(std::string("<F6> ") + key);
        EXPECT_EQ(ed.ScreenMode, ScreenModeKind::FullScreen) << key;
        EXPECT_EQ(WhereX(), 1) << key << " is not typed or moved";
    }
}

TEST_F(ScreenMode, WithoutASecondFileTheLettersAreRefused) {
    OpenFirst(Numbered("note", 3));
    for (const char* key : {"f", "H", "v"}) {
        size_t tones = Tones();
        Keys(std::string("<F6> ") + key);
        EXPECT_TRUE(Showed(1, MessageLine, "Secondary file not loaded!")) << key;
        EXPECT_EQ(Tones(), tones + 2) << "the alarm";
        EXPECT_EQ(ed.ScreenMode, ScreenModeKind::FullScreen);
        EXPECT_EQ(Row(MessageLine).substr(0, NameLength), Padded(ed.Buf.FileName, NameLength));
    }
}

struct DemarkPlace {
    const char* name;
    int cursor;  // the row (H) or column (V) of the cursor when F6 is pressed
    int demark;
};

class HorizontalDemark : public ScreenMode, public ::testing::WithParamInterface<DemarkPlace> {};

TEST_P(HorizontalDemark, TakesTheCursorRowWithinItsLimits) {
    Open(Numbered("note", 40), Numbered("other", 40));
    Keys(testing::Repeat("<Down> ", GetParam().cursor - 1) + "<F6> h");
    int d = GetParam().demark;
    EXPECT_EQ(ed.DemarkRow, d);
    // With d = 12 the windows are rows 1 to 11 and 13 to 23, and the demark line lies between
    // them. The second file opened is the active one, so "other" is above and "note1" comes first
    // below. Both cursors go to the second row of their window, here 2 and 14, which is why
    // CurLine is TopLine->next.
    EXPECT_TRUE(SameWindow(ed.Win, EditWindow{1, d - 1, 0, 80}));
    EXPECT_TRUE(SameWindow(ed.OtherWin, EditWindow{d + 1, 23, 0, 80}));
    EXPECT_EQ(WhereX(), 1);
    EXPECT_EQ(WhereY(), 2);
    EXPECT_EQ(ed.Buf.CurLine, ed.Buf.TopLine->next);
    EXPECT_EQ(ed.SecBuf.CursorX, 1);
    EXPECT_EQ(ed.SecBuf.CursorY, d + 2);
    EXPECT_EQ(ed.SecBuf.CurLine, ed.SecBuf.TopLine->next);
    EXPECT_EQ(Row(d).substr(0, 10), " ---\x18--- 1") << "the ruler, arrows pointing up";
    EXPECT_EQ(Shown(d + 1), "note1");
    EXPECT_EQ(ed.Buf.HOffsetEnd, ed.Buf.HOffset + 80);
}

// The cases stand on both sides of the limits. Rows 4 and 19 are kept, while 3 and 20 are too near
// the edge and put the line on row 12 instead.
const DemarkPlace RowPlaces[] = {
    {"Row2", 2, 12}, {"Row3", 3, 12}, {"Row4", 4, 4}, {"Row10", 10, 10}, {"Row19", 19, 19}, {"Row20", 20, 12},
};
INSTANTIATE_TEST_SUITE_P(Rows, HorizontalDemark, ::testing::ValuesIn(RowPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

class VerticalDemark : public ScreenMode, public ::testing::WithParamInterface<DemarkPlace> {};

TEST_P(VerticalDemark, TakesTheCursorColumnWithinItsLimits) {
    Open(Numbered("note", 40), Numbered("other", 40));
    Keys(testing::Repeat("<Right> ", GetParam().cursor - 1) + "<F6> v");
    int d = GetParam().demark;
    EXPECT_EQ(ed.DemarkColumn, d);
    EXPECT_TRUE(SameWindow(ed.Win, EditWindow{1, 23, 0, d - 1}));
    EXPECT_TRUE(SameWindow(ed.OtherWin, EditWindow{1, 23, d, 80}));
    EXPECT_EQ(WhereX(), 1);
    EXPECT_EQ(WhereY(), 2);
    EXPECT_EQ(ed.SecBuf.CursorX, d + 1);
    EXPECT_EQ(ed.SecBuf.CursorY, 2);
    // HOffsetEnd lies one window width after HOffset. With d = 30 the left window is 29 columns
    // wide and the right one 80 - 30 = 50.
    EXPECT_EQ(ed.Buf.HOffsetEnd, ed.Buf.HOffset + d - 1);
    EXPECT_EQ(ed.SecBuf.HOffsetEnd, ed.SecBuf.HOffset + 80 - d);
    // Rows 4, 8, 12, 16 and 20 of the demark column hold 0x1B, the other rows 0xBA.
    for (int row = 1; row <= EditAreaBottom; ++row)
        EXPECT_EQ(Pc().At(d, row).ch, row % 4 == 0 && row <= 20 ? 0x1B : 0xBA) << "row " << row;
    EXPECT_EQ(Shown(1, d + 1), "note1");
    EXPECT_EQ(Shown(1, 1, d - 1), "other1");
}

// Columns 9 and 72 are the outermost ones kept; from 8 or 73 the line goes to column 40, so that
// neither window becomes too narrow.
const DemarkPlace ColumnPlaces[] = {
    {"Column5", 5, 40}, {"Column8", 8, 40}, {"Column9", 9, 9}, {"Column30", 30, 30}, {"Column72", 72, 72},
    {"Column73", 73, 40},
};
INSTANTIATE_TEST_SUITE_P(Columns, VerticalDemark, ::testing::ValuesIn(ColumnPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

class SingleLine : public ScreenMode, public ::testing::WithParamInterface<const char*> {};

TEST_P(SingleLine, LeavesEachCursorOnItsTopRow) {
    // A file of one line has no second row for the cursor to land on. Both cursors must stay on
    // the top row, or CurLine would have no record to point to.
    Open({"only"}, {"one"});
    Keys(std::string("<F6> ") + GetParam());
    EXPECT_EQ(WhereY(), ed.Win.Top);
    EXPECT_EQ(ed.Buf.CurLine, ed.Buf.TopLine);
    EXPECT_EQ(ed.SecBuf.CursorY, ed.OtherWin.Top);
    EXPECT_EQ(ed.SecBuf.CurLine, ed.SecBuf.TopLine);
}
INSTANTIATE_TEST_SUITE_P(Modes, SingleLine, ::testing::Values("h", "v"),
                         [](const auto& info) { return std::string(info.param); });

struct BackToFull {
    const char* name;
    const char* keys;  // from two files in full screen to a cursor in the lower or right window
    int x, y;          // the cursor after F6 F
};

class FullAgain : public ScreenMode, public ::testing::WithParamInterface<BackToFull> {};

TEST_P(FullAgain, CursorsKeepTheirLines) {
    Open(Numbered("note", 40), Numbered("other", 40));
    Keys(GetParam().keys);
    // The records are noted before F6 because the cursor's row may change with the window, while
    // the line under it must not.
    const LineRecord* line = ed.Buf.CurLine;
    const LineRecord* otherLine = ed.SecBuf.CurLine;
    Keys("<F6> f");
    EXPECT_EQ(ed.ScreenMode, ScreenModeKind::FullScreen);
    EXPECT_TRUE(SameWindow(ed.Win, EditWindow{}));
    EXPECT_TRUE(SameWindow(ed.OtherWin, EditWindow{}));
    EXPECT_EQ(WhereX(), GetParam().x);
    EXPECT_EQ(WhereY(), GetParam().y);
    EXPECT_EQ(LineOnRow(ed.Buf, ed.Win, WhereY()), line);
    EXPECT_EQ(LineOnRow(ed.SecBuf, ed.OtherWin, ed.SecBuf.CursorY), otherLine);
    EXPECT_EQ(ed.Buf.HOffsetEnd, ed.Buf.HOffset + 80);
    EXPECT_EQ(ed.SecBuf.HOffsetEnd, ed.SecBuf.HOffset + 80);
    EXPECT_EQ(Shown(1), Text(ed.Buf.TopLine));
    EXPECT_EQ(Shown(12), Text(LineOnRow(ed.Buf, ed.Win, 12))) << "no demark line left";
}

// Leaving a split takes the demark row or column off a cursor below or to the right of it. The
// lower cursor starts on row 14, two Downs bring it to 16, and 16 - 12 = 4. The right one starts
// on column 41, goes to 44, and 44 - 40 = 4. Above or to the left of the line the place on the
// screen stays as it was.
const BackToFull BackToFullCases[] = {
    {"LowerWindow", "<F6> h <F5> <Down> <Down>", 1, 4},  // demark row 12, cursor on row 16
    {"UpperWindow", "<F6> h <Down>", 1, 3},
    {"RightWindow", "<F6> v <F5> <Right> <Right> <Right>", 4, 2},  // demark column 40
    {"LeftWindow", "<F6> v <Right>", 2, 2},
};
INSTANTIATE_TEST_SUITE_P(Windows, FullAgain, ::testing::ValuesIn(BackToFullCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A narrow window scrolled to LineLength would show columns past it full-width:
// it scrolls back, the cursor staying on its character.
TEST_F(ScreenMode, FullScreenDoesNotScrollPastTheLineLength) {
    Open({std::string(80, 'a') + "", "x"}, {std::string(79, 'b') + "Z"}, 80);
    // The demark column is 40, so the left window has 39 columns. End goes to the Z in column 80,
    // which needs an HOffset of at least 42. Kept at full width, that offset would show columns up
    // to 42 + 80 - 1 = 121 of a line that holds 80.
    Keys("<F6> v <Up> <End>");
    // Without this scroll before F6 the check for HOffset 1 below would pass and prove nothing.
    ASSERT_GT(ed.Buf.HOffset, 1);
    int column = CursorColumn();
    Keys("<F6> f");
    EXPECT_EQ(ed.Buf.HOffset, 1);
    EXPECT_EQ(CursorColumn(), column);
    EXPECT_EQ(Pc().At(WhereX(), WhereY()).ch, 'Z');
}

struct CloseCase {
    const char* name;
    const char* keys;  // from two files in full screen, ending in the window to close
    const char* kept;  // the file that stays
    int x, y;
};

class CloseOneOfTwo : public ScreenMode, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseOneOfTwo, TheOtherFileStaysFullScreen) {
    Open(Numbered("note", 40), Numbered("other", 40));
    Keys(GetParam().keys);
    // F4 closes the active file. The other one moves from SecBuf to Buf, and a null TopLine marks
    // SecBuf as holding no file.
    Keys("<F4>");
    EXPECT_EQ(Name(ed.Buf), GetParam().kept);
    EXPECT_EQ(ed.SecBuf.TopLine, nullptr);
    EXPECT_EQ(ed.ScreenMode, ScreenModeKind::FullScreen);
    EXPECT_TRUE(SameWindow(ed.Win, EditWindow{}));
    EXPECT_EQ(WhereX(), GetParam().x);
    EXPECT_EQ(WhereY(), GetParam().y);
    EXPECT_EQ(LineOnRow(ed.Buf, ed.Win, WhereY()), ed.Buf.CurLine);
    EXPECT_EQ(Shown(1), Text(ed.Buf.TopLine));
    EXPECT_EQ(Row(MessageLine).substr(0, NameLength), Padded(ed.Buf.FileName, NameLength));
}

const CloseCase CloseCases[] = {
    // demark row 12: NOTES.TXT below with its cursor moved to row 15, which becomes row 3
    {"UpperLeavesLower", "<F6> h <F5> <Down> <F5>", "NOTES.TXT", 1, 3},
    {"LowerLeavesUpper", "<F6> h <Down> <Down> <F5>", "OTHER.TXT", 1, 4},
    {"LeftLeavesRight", "<F6> v <F5> <Right> <Right> <F5>", "NOTES.TXT", 3, 2},
    {"RightLeavesLeft", "<F6> v <Right> <F5>", "OTHER.TXT", 2, 2},
    {"FullScreen", "<Down> <F5> <Down> <Down>", "OTHER.TXT", 1, 2},
};
INSTANTIATE_TEST_SUITE_P(Windows, CloseOneOfTwo, ::testing::ValuesIn(CloseCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane
