// What works on one file works on either of two in a split screen: editing,
// saving, finding, loading another file and the pop-ups draw in the active
// window and leave the other one as it is.
#include "core/twofiles_fixture.h"

namespace morvane {
namespace {

class EitherFile : public TwoFilesTest {
protected:
    std::string Screen() const {
        std::string cells;
        for (int row = 1; row <= ScreenRows; ++row) cells += Row(row);
        return cells;
    }
    // The other window's cells.
    std::string OtherWindowCells() const {
        std::string cells;
        const EditWindow& w = ed.OtherWin;
        for (int row = w.Top; row <= w.Bottom; ++row) cells += Row(row).substr(w.Left, w.Width());
        return cells;
    }
};

TEST_F(EitherFile, TypingInTheRightWindowEditsItsFileOnly) {
    Open(Numbered("note", 30), Numbered("other", 30));
    Keys("<F6> v <F5>");  // NOTES.TXT on the right
    std::string left = OtherWindowCells();
    Keys("<Right> X Y <Enter> Z");
    EXPECT_EQ(Lines(ed.Buf)[1], "nXY");
    EXPECT_EQ(Lines(ed.Buf)[2], "Zote2");
    EXPECT_EQ(Shown(2, ed.Win.Left + 1), "nXY");
    EXPECT_EQ(Shown(3, ed.Win.Left + 1), "Zote2");
    EXPECT_EQ(WhereX(), ed.Win.Left + 2);
    EXPECT_EQ(OtherWindowCells(), left);
    EXPECT_TRUE(ed.Buf.Changed);
    EXPECT_FALSE(ed.SecBuf.Changed);
    EXPECT_EQ(Lines(ed.SecBuf), Numbered("other", 30));
}

TEST_F(EitherFile, SavingTheSecondaryFileKeepsItsOwnBackup) {
    Open({"note"}, {"other"});
    Keys("<F6> h <F5> A <F3> <Enter>");
    EXPECT_EQ(S().ReadFile("NOTES.TXT"), "Anote\r\n");
    EXPECT_EQ(S().ReadFile("NOTES.BCK"), "note\r\n");
    EXPECT_FALSE(S().Exists("OTHER.BCK"));
    EXPECT_FALSE(ed.Buf.Changed);
    Keys("<F5> B <F3> <Enter>");
    EXPECT_EQ(S().ReadFile("OTHER.TXT"), "Bother\r\n");
    EXPECT_EQ(S().ReadFile("OTHER.BCK"), "other\r\n");
    EXPECT_EQ(S().ReadFile("NOTES.TXT"), "Anote\r\n");
}

TEST_F(EitherFile, FindMovesTheLowerWindowOnly) {
    Open(Numbered("note", 60), Numbered("other", 60));
    Keys("<F6> h <F5>");  // NOTES.TXT below the demark row
    std::string upper = OtherWindowCells();
    Keys("<F7> F note45 <Enter> <Enter>");
    EXPECT_EQ(Text(ed.Buf.CurLine), "note45");
    EXPECT_GT(WhereY(), ed.DemarkRow);
    EXPECT_LT(WhereY(), ed.Win.Bottom);
    EXPECT_EQ(Shown(WhereY()), "note45");
    EXPECT_EQ(OtherWindowCells(), upper);
}

TEST_F(EitherFile, F2InASplitDrawsBothWindows) {
    Open(Numbered("note", 30), Numbered("other", 30));
    S().WriteFile("THIRD.TXT", testing::TextFile(Numbered("third", 30)));
    Keys("<F6> v <F2> THIRD.TXT <Enter>");
    EXPECT_EQ(Name(ed.Buf), "THIRD.TXT");
    EXPECT_EQ(Shown(1, 1, ed.Win.Width()), "third1");
    EXPECT_EQ(Shown(1, ed.OtherWin.Left + 1), "note1");
    EXPECT_EQ(Shown(2, ed.OtherWin.Left + 1), "note2");
    EXPECT_EQ(Pc().At(ed.DemarkColumn, 2).ch, 0xBA);
    EXPECT_EQ(Lines(ed.SecBuf), Numbered("note", 30));
}

// The redraw after a declined F2 or F4 once drew the arrows for the cursor
// standing on the question, on the MessageLine.
TEST_F(EitherFile, DeclinedCloseKeepsTheArrowsOnTheActiveWindow) {
    Open(Numbered("note", 30), Numbered("other", 30));
    for (const char* key : {"<F4>", "<F2>"}) {
        Keys("<F6> v <F5> x");  // NOTES.TXT on the right, changed
        int x = WhereX(), y = WhereY();
        Keys(std::string(key) + " x");
        EXPECT_TRUE(ed.Buf.Changed) << key;
        EXPECT_EQ(WhereX(), x) << key;
        EXPECT_EQ(WhereY(), y) << key;
        EXPECT_EQ(Pc().At(ed.DemarkColumn, 4).ch, 0x1A) << key << ": the arrow points right";
        Keys("<F6> f <F5>");
    }
}

TEST_F(EitherFile, HelpPutsBothWindowsBack) {
    Open(Numbered("note", 30), Numbered("other", 30));
    for (const char* mode : {"<F6> h", "<F6> v"}) {
        Keys(mode);
        std::string before = Screen();
        Keys("<F1> <Esc>");
        EXPECT_EQ(Screen(), before) << mode;
    }
}

}  // namespace
}  // namespace morvane
