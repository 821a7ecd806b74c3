// Ctrl+F10: with the lock on, the twelve moves run in both files; the other
// moves stay in the active one; every load ends the lock.
#include "core/twofiles_fixture.h"
#include "text/numbering.h"

namespace morvane {
namespace {

// Drives the editor with key strings and compares where each of the two buffers ends up. The
// parameterized suites derive from this fixture: one sends a single key under the lock to two
// files in the same position, the other pages files in each screen mode. The lock key is a toggle,
// so a test has to know the state it starts from.
class WindowLock : public TwoFilesTest {
protected:
    // What a move changes in a buffer: its lines, its cursor and its offset.
    struct Place {
        int top, current, x, y, hoffset;
        bool operator==(const Place&) const = default;
    };
    static Place ActivePlace() {
        // The active file's cursor is read live from the screen, the other file's from the
        // position stored in its buffer, so the two compare equal only if both use the same
        // coordinates.
        return {LineNumber(ed.Buf, ed.Buf.TopLine), LineNumber(ed.Buf, ed.Buf.CurLine), WhereX(), WhereY(), ed.Buf.HOffset};
    }
    static Place OtherPlace() {
        FileBuffer& b = ed.SecBuf;
        return {LineNumber(b, b.TopLine), LineNumber(b, b.CurLine), b.CursorX, b.CursorY, b.HOffset};
    }
    // Two equal files of long lines with words, both cursors on line 31, row 12, column 3.
    void OpenEqualFiles() {
        std::vector<std::string> lines;
        for (int i = 1; i <= 100; ++i) lines.push_back("word " + std::to_string(i) + std::string(100, 'x') + " end");
        Open(lines, lines);
        Keys("<C-F10> " + testing::Repeat("<Down> ", 40) + testing::Repeat("<Up> ", 10) + "<Right> <Right> <C-F10>");
    }
};

TEST_F(WindowLock, ShowsLkWhileOn) {
    Open(Numbered("note", 3), Numbered("other", 3));
    Keys("<C-F10>");
    EXPECT_TRUE(ed.WindowLock);
    // The column counts from 1 and the string from 0; with no length given, "Lk" must end the row.
    EXPECT_EQ(Row(KeyBar).substr(StatusColumn::Lock - 1), "Lk");
    Keys("<C-F10>");
    EXPECT_FALSE(ed.WindowLock);
    EXPECT_EQ(Row(KeyBar).substr(StatusColumn::Lock - 1), "  ");
}

struct LockedKey {
    const char* key;
    bool repeated;
};

class LockedMove : public WindowLock, public ::testing::WithParamInterface<LockedKey> {};

TEST_P(LockedMove, RunsInTheOtherFileOnlyWhenLocked) {
    OpenEqualFiles();
    ASSERT_EQ(ActivePlace(), OtherPlace());
    // The check above makes this the active file's starting place too, so it serves both
    // comparisons below.
    Place before = OtherPlace();
    Keys(std::string("<C-F10> ") + GetParam().key);
    EXPECT_EQ(Name(ed.Buf), "OTHER.TXT") << "the active file stays active";
    if (GetParam().repeated)
        EXPECT_EQ(OtherPlace(), ActivePlace());
    else
        EXPECT_EQ(OtherPlace(), before);
    EXPECT_NE(ActivePlace(), before) << "the key moves the active file";
}

const LockedKey LockedKeys[] = {
    {"<Home>", true},     {"<Up>", true},      {"<PgUp>", true},    {"<Left>", true},
    {"<Right>", true},    {"<End>", true},     {"<Down>", true},    {"<PgDn>", true},
    {"<C-End>", true},    {"<C-PgDn>", true},  {"<C-Home>", true},  {"<C-PgUp>", true},
    {"<C-Left>", false},  {"<C-Right>", false}, {"<S-Tab>", false}, {"<Tab>", false},
};
INSTANTIATE_TEST_SUITE_P(Keys, LockedMove, ::testing::ValuesIn(LockedKeys), [](const auto& info) {
    std::string name = info.param.key;
    // Test names allow no punctuation: "<C-PgDn>" becomes "CPgDn".
    std::erase_if(name, [](char c) { return c == '<' || c == '>' || c == '-'; });
    return name;
});

struct ModeCase {
    const char* name;
    const char* mode;
};

class LockedPaging : public WindowLock, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(LockedPaging, PgDnPagesBothFilesInEveryMode) {
    Open(Numbered("note", 100), Numbered("other", 100));
    Keys(std::string(GetParam().mode) + " <C-F10> <PgDn>");
    // Each file pages by its own window's height less one row, so the windows may differ in size.
    int rows = ed.Win.Bottom - ed.Win.Top, otherRows = ed.OtherWin.Bottom - ed.OtherWin.Top;
    EXPECT_EQ(LineNumber(ed.Buf, ed.Buf.TopLine), 1 + rows);
    EXPECT_EQ(LineNumber(ed.SecBuf, ed.SecBuf.TopLine), 1 + otherRows);
    EXPECT_EQ(Name(ed.Buf), "OTHER.TXT");
    EXPECT_EQ(Shown(ed.Win.Top, ed.Win.Left + 1, ed.Win.Width()), "other" + std::to_string(1 + rows));
    // In full screen only the active file is visible, so the other is checked through its buffer
    // alone.
    if (ed.ScreenMode != ScreenModeKind::FullScreen) {
        EXPECT_EQ(Shown(ed.OtherWin.Top, ed.OtherWin.Left + 1, ed.OtherWin.Width()),
                  "note" + std::to_string(1 + otherRows));
    }
}

const ModeCase ModeCases[] = {{"FullScreen", ""}, {"Horizontal", "<F6> h"}, {"Vertical", "<F6> v"}};
INSTANTIATE_TEST_SUITE_P(Modes, LockedPaging, ::testing::ValuesIn(ModeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowLock, WithOneFileTheMovesRunOnce) {
    OpenFirst(Numbered("note", 100));
    Keys("<C-F10> <PgDn>");
    // 1 + 22; a second run of the move would give 45.
    EXPECT_EQ(LineNumber(ed.Buf, ed.Buf.TopLine), 23);
    EXPECT_EQ(ed.SecBuf.TopLine, nullptr);
}

TEST_F(WindowLock, EveryLoadSwitchesItOff) {
    Open(Numbered("note", 3), Numbered("other", 3));
    for (const char* load : {"<F2> NOTES.TXT <Enter>", "<F4> <F5> OTHER.TXT <Enter>"}) {
        // Turns the lock on in both rounds only because the load before it turned it off.
        Keys("<C-F10>");
        ASSERT_TRUE(ed.WindowLock);
        Keys(load);
        EXPECT_FALSE(ed.WindowLock) << load;
        EXPECT_EQ(Row(KeyBar).substr(StatusColumn::Lock - 1), "  ") << load;
    }
}

}  // namespace
}  // namespace morvane
