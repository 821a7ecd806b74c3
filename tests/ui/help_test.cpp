/*
 * Opens help pages on the session's screen and compares the result cell by cell with a picture
 * painted from plain data. Pages() holds texts, places and inks; ExpectedPage() paints them over a
 * copy of the screen taken before the page opened, so cells outside the box are checked too.
 * HelpTest starts a session and gives the three help inks distinct attributes. A page is held open
 * for inspection by letting the key script run out, which throws KeyScriptEnded out of ShowHelp();
 * the other tests queue a key first and look at what remains after closing.
 */
#include "ui/help.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/config.h"
#include "support/session.h"
#include "support/test_names.h"
#include "ui/screen.h"
#include "ui/popup.h"

namespace morvane {
namespace {

using morvane::testing::Session;

// Three different values, so that a text painted in the wrong ink or a frame in a text colour
// makes the cell comparison fail.
constexpr uint8_t KeyAttr = 0x1A, TextAttr = 0x2B, FrameAttr = 0x3C;
const std::string PressAnyKey = "Press any key to continue...";

enum Ink { Key, Text };

struct Expected {
    // Screen positions count from 1, as in Image::Put().
    int column, row;
    Ink ink;
    std::string text;
};

struct PageCase {
    int page;
    int left, top, right, bottom;
    std::string title;
    // Page 1 leaves pressColumn at 0, because ExpectedPage() puts its prompt in a separate small
    // box and does not read the field.
    int titleColumn, pressColumn;
    std::vector<Expected> texts;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PageCase.
void PrintTo(const PageCase& p, std::ostream* os) { *os << "page " << p.page; }

// The screen a page should leave, painted cell by cell from the expected data.
struct Image {
    // Starts as a copy of the screen before the page; what the painting methods do not touch must
    // therefore come out unchanged.
    ScreenCells cells;

    void Put(int column, int row, uint8_t ch, uint8_t attr) {
        // Turns 1-based column and row into a row-major index: with 80 columns, (1,2) is cell 80
        // and (80,25) is cell 1999. Nothing is clipped, so callers must stay on the screen.
        cells[(row - 1) * ScreenColumns + column - 1] = Cell{ch, attr};
    }
    void Fill(int left, int top, int right, int bottom, uint8_t attr) {
        for (int r = top; r <= bottom; ++r)
            for (int c = left; c <= right; ++c) Put(c, r, ' ', attr);
    }
    void Frame(int left, int top, int right, int bottom) {
        // The sides leave out the corners, which are set afterwards with their own characters.
        for (int c = left + 1; c < right; ++c) Put(c, top, 205, FrameAttr), Put(c, bottom, 205, FrameAttr);
        for (int r = top + 1; r < bottom; ++r) Put(left, r, 186, FrameAttr), Put(right, r, 186, FrameAttr);
        Put(left, top, 201, FrameAttr);
        Put(right, top, 187, FrameAttr);
        Put(left, bottom, 200, FrameAttr);
        Put(right, bottom, 188, FrameAttr);
    }
    void Write(int column, int row, uint8_t attr, const std::string& text) {
        // Does not wrap at the right edge by itself, but running past column 80 would land at the
        // start of the next row, since the cells are contiguous. The cast keeps codes above 127,
        // such as 0xCD, from turning negative where char is signed.
        for (size_t i = 0; i < text.size(); ++i)
            Put(column + static_cast<int>(i), row, static_cast<uint8_t>(text[i]), attr);
    }
};

// Page 1's key table as two key/description pairs per row.
struct MainRow {
    // The keys themselves have fixed columns, 12 and 47, set in MainTexts(). Each description
    // starts one blank after its key: "^PgUp" covers 12 to 16, so column1 is 18, while "F10"
    // covers 47 to 49, so column2 is 51.
    int row;
    std::string key1;
    int column1;
    std::string text1, key2;
    int column2;
    std::string text2;
};

const MainRow MainRows[] = {
    {6, "F1", 15, "-- Help", "F2", 50, "-- Load a file"},
    {7, "F3", 15, "-- Save file", "F4", 50, "-- Quit"},
    {8, "F5", 15, "-- Load/toggle secondary file", "F6", 50, "-- Edit screen modes (F1-Help)"},
    {9, "F7", 15, "-- Find string (F1-Help)", "F8", 50, "-- Replace string (F1-Help)"},
    {10, "F9", 15, "-- Block Functions (F1-Help)", "F10", 51, "-- Execute DOS commands"},
    {11, "^PgUp", 18, "-- Top of file", "^PgDn", 53, "-- Botton of file"},
    {12, "^Home", 18, "-- Top of screen", "^End", 52, "-- Botton of screen"},
    {13, "^P", 15, "-- Print current file", "^C", 50, "-- Change path/dir"},
    {14, "^D", 15, "-- Display directory", "^G", 50, "-- Goto % or line number"},
    {15, "^F1", 16, "-- ASCII table", "^F2", 51, "-- Delete Line"},
    {16, "^F3", 16, "-- File Compare", "^F7", 51, "-- Byte Editor (F1-Help)"},
    {17, "^F8", 16, "-- Calculator", "Enter", 53, "-- New Line"},
};

// Lists the loose texts of page 1 first and then adds four entries for each table row. None of the
// texts overlap, so their order does not matter.
std::vector<Expected> MainTexts() {
    std::vector<Expected> texts = {
        {14, 20, Text, "Line up/down                 Page up/down"},
        {14, 21, Text, "Home-Start of line           End-End of line"},
        {14, 22, Text, "Isrt/del character"},
        {43, 22, Text, "Move cursor right/left"},
        {68, 23, Text, "Release 2.3"},
        {9, 19, Key, "Control keys:"},
    };
    for (const MainRow& r : MainRows) {
        texts.push_back({12, r.row, Key, r.key1});
        texts.push_back({r.column1, r.row, Text, r.text1});
        texts.push_back({47, r.row, Key, r.key2});
        texts.push_back({r.column2, r.row, Text, r.text2});
    }
    return texts;
}

// Rows of keys at one column and descriptions at another.
std::vector<Expected> Columns(int keyColumn, int textColumn, int firstRow,
                              const std::vector<std::pair<std::string, std::string>>& rows) {
    std::vector<Expected> texts;
    int row = firstRow;
    for (const auto& [key, text] : rows) {
        // Key and description share one row; the increment in the next statement moves on after
        // both have used it.
        texts.push_back({keyColumn, row, Key, key});
        texts.push_back({textColumn, row++, Text, text});
    }
    return texts;
}

std::vector<PageCase> Pages() {
    std::vector<PageCase> pages;
    // The box is given as the whole screen; ExpectedPage() then repaints its lower edge, because
    // page 1's large frame ends at row 24.
    pages.push_back({1, 1, 1, 80, 25, "  M O R V A N E   E D I T O R  ", 26, 0, MainTexts()});

    // The blanks in front of "N" and "P" belong to the key text, so those cells are expected in
    // the key attribute as well.
    std::vector<Expected> find = Columns(11, 18, 8,
        {{"F7:  F", "-- Find first occurance of string"}, {"     N", "-- Find next"},
         {"     P", "-- Find prior"}, {"F8:  R", "-- Replace first occurance of string"},
         {"     N", "-- Replace next"}, {"     P", "-- Replace prior"}});
    find.push_back({23, 15, Text, "Options:"});
    // A second block with its own columns: the single letters stand at 25 on rows 16 to 19, below
    // the "Options:" heading on row 15.
    for (Expected e : Columns(25, 27, 16,
             {{"C", "-- Observe upper/lower case"}, {"A", "-- Replace all occurances"},
              {"P", "-- Prompt before replacing"}, {"G", "-- Global-start at beginning of file"}}))
        find.push_back(e);
    pages.push_back({2, 9, 6, 64, 21, "[ FIND/REPLACE HELP - OPTIONS ]", 21, 20, find});

    pages.push_back({3, 16, 6, 56, 15, "[ BLOCK FUNCTIONS ]", 27, 20,
        Columns(18, 23, 8,
            {{"F9 S", "-- Mark Start of Block"}, {"F9 E", "-- Mark End of Block"},
             {"F9 C", "-- Copy Block to Cursor Position"}, {"F9 M", "-- Move Block to Corsor Position"},
             {"F9 D", "-- Delete a Block"}, {"F9 P", "-- Print a Block"}})});

    std::vector<Expected> modes = Columns(20, 25, 5,
        {{"F6 F", "-- Full screen edit"}, {"F6 H", "-- Horizontal split screen edit"},
         {"F6 V", "-- Vertical split screen edit"}});
    // Rows 12 to 15 have the key to the right of its description, the reverse of Columns(), so
    // they are listed one by one.
    std::vector<Expected> moreModes = {
        {20, 9, Text, "Cursor position sets demark line"},
        {20, 11, Text, "To adjust demark lines:"},
        {49, 12, Key, "^F5"}, {26, 12, Text, "Horiz. mode:  Up    --"},
        {49, 13, Key, "^F6"}, {40, 13, Text, "Dn    --"},
        {49, 14, Key, "^F5"}, {26, 14, Text, "Vert. mode    Left  --"},
        {49, 15, Key, "^F6"}, {40, 15, Text, "Right --"},
    };
    modes.insert(modes.end(), moreModes.begin(), moreModes.end());
    pages.push_back({4, 18, 3, 57, 17, "[ EDIT MODE FUNCTIONS ]", 26, 21, modes});

    // The trailing blanks after the key names count too: they must carry the key attribute, not
    // the text attribute of the box.
    std::vector<Expected> bytes = Columns(15, 20, 9,
        {{"F1  ", "-- Help Screen"}, {"F2  ", "-- ASCII Table"},
         {"F3  ", "-- Toggle Edit Mode: (ASCII/Hex/Draw)"}});
    // This block starts at row 15 because rows 12 to 14 hold the three mode explanations added
    // below.
    for (Expected e : Columns(15, 20, 15,
             {{"F4   ", "-- Toggle Chsracter set for Draw mode"}, {"F5   ", "-- Calculator"},
              {"F6   ", "-- Raise/lower pen in Draw mode"}, {"ESC ", "-- ESC to exit Byte Editor"},
              {"ENTER", "-- ENTER makes changes"}}))
        bytes.push_back(e);
    bytes.push_back({27, 12, Text, "   ASCII Mode: Enter ASCII Values"});
    bytes.push_back({27, 13, Text, "   HEX Mode: Enter Hex Values"});
    bytes.push_back({27, 14, Text, "   Draw Mode: Draw with arrow keys"});
    pages.push_back({5, 13, 7, 61, 21, "[ BYTE EDITOR FUNCTIONS ]", 24, 21, bytes});
    return pages;
}

Image ExpectedPage(const PageCase& p, const ScreenCells& before) {
    Image image{before};
    // Later steps paint over earlier ones: the fill clears the box, the frame goes on its edge,
    // and titles and prompts then replace parts of that edge.
    image.Fill(p.left, p.top, p.right, p.bottom, TextAttr);
    image.Frame(p.left, p.top, p.right, p.bottom);
    for (const Expected& e : p.texts) image.Write(e.column, e.row, e.ink == Key ? KeyAttr : TextAttr, e.text);
    if (p.page == 1) {
        // The rule runs across all 80 columns and so overwrites both sides of the frame on row 5;
        // the Frame() call that follows puts columns 1 and 80 back to vertical bars.
        image.Write(1, 5, FrameAttr, std::string(80, '\xCD'));
        image.Write(p.titleColumn, 3, KeyAttr, p.title);
        image.Frame(1, 1, 80, 24);
        // Removes the bottom edge that the first, full-height frame left on row 25. It must come
        // before the prompt's box, whose own bottom edge lies on that row.
        image.Fill(1, 25, 80, 25, 0);
        // The prompt with its four blanks is 32 characters long and covers columns 24 to 55. The
        // frame drawn next replaces the first blank with its left side and puts its right side at
        // 56.
        image.Write(24, 24, KeyAttr, "  " + PressAnyKey + "  ");
        image.Frame(24, 23, 56, 25);
    } else {
        image.Write(p.titleColumn, p.top, KeyAttr, p.title);
        image.Write(p.pressColumn, p.bottom, KeyAttr, "[ " + PressAnyKey + " ]");
    }
    return image;
}

// The first cells that differ, as "(column,row) got/want" for a readable failure.
std::string Differences(const ScreenCells& got, const ScreenCells& want) {
    // Stops after eight differing cells, so that a page shifted by one column does not flood the
    // log. Index 80 is reported as (1,2). Equal screens give an empty string.
    std::string report;
    int shown = 0;
    for (size_t i = 0; i < got.size() && shown < 8; ++i) {
        if (got[i] == want[i]) continue;
        char line[96];
        std::snprintf(line, sizeof line, "(%zu,%zu) got '%c' %02X want '%c' %02X\n", i % 80 + 1,
                      i / 80 + 1, got[i].ch, got[i].attr, want[i].ch, want[i].attr);
        report += line;
        ++shown;
    }
    return report;
}

// Leaves the cursor in the given kind as a side effect; a caller that needs another shape
// afterwards must set it again.
CursorScanLines ShapeOf(int kind) {
    SetCursorKind(kind);
    return Pc().GetCursorScanLines();
}

class HelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Run() comes first, so that the attributes below stand whatever it does to the
        // configuration.
        s.Run();
        Cfg().HelpKeyAttr = KeyAttr;
        Cfg().HelpTextAttr = TextAttr;
        Cfg().HelpFrameAttr = FrameAttr;
    }
    // With no key to read, the page stays open when the key script runs out.
    void OpenPage(int page) { EXPECT_THROW(ShowHelp(page), KeyScriptEnded); }

    Session s;
};

class HelpPageTest : public HelpTest, public ::testing::WithParamInterface<PageCase> {};

// Pages 2 and 4 are opened with exploding boxes, pages 1, 3 and 5 without.
TEST_P(HelpPageTest, ShowsItsTextsAtTheirPlacesAndColours) {
    const PageCase& p = GetParam();
    // Both ways of opening the box must end on the same page.
    Cfg().ExplodingBoxes = p.page % 2 == 0;
    // Neighbouring cells differ in letter and attribute, and the attributes stay within 1 to 7,
    // apart from the three help inks and from 0. A cell wrongly cleared or copied from elsewhere
    // can therefore be told from one left alone.
    for (size_t i = 0; i < s.pc.Cells().size(); ++i)
        s.pc.Cells()[i] = Cell{static_cast<uint8_t>('a' + i % 26), static_cast<uint8_t>(i % 7 + 1)};
    // Must be copied before the page opens, since it is the ground ExpectedPage() paints on.
    ScreenCells before = s.pc.Cells();
    OpenPage(p.page);
    Image want = ExpectedPage(p, before);
    EXPECT_TRUE(s.pc.Cells() == want.cells) << Differences(s.pc.Cells(), want.cells);
    CursorScanLines shape = s.pc.GetCursorScanLines();
    // A start scan line below the end line is how a hidden cursor is recorded.
    EXPECT_GT(shape.start, shape.end) << "cursor hidden while the page is open";
    // The exception leaves ShowHelp() before the page is closed, so its saved screen is still on
    // the stack.
    EXPECT_EQ(tk.SaveStack.depth, 1);
}

INSTANTIATE_TEST_SUITE_P(AllPages, HelpPageTest, ::testing::ValuesIn(Pages()),
                         testing::ByPrinted());

TEST_F(HelpTest, PageOneShowsTheVersionStoredInTheConfigurationArea) {
    // Copies the 11 characters without the terminating zero and leaves the byte at Version itself
    // as it was. VersionText() has to be called after this to see the new text.
    std::memcpy(ProgramConfigArea().data() + ConfigOffset::Version + 1, "Release 9.7", 11);
    tk.ReleaseText = VersionText();
    OpenPage(1);
    EXPECT_EQ(s.pc.Text(68, 23, 11), "Release 9.7");
}

TEST_F(HelpTest, AnyKeyClosesThePageAndLeavesScreenAndCursorAsBefore) {
    const std::pair<int, const char*> Cases[] = {
        {1, "<F1>"}, {2, "<Esc>"}, {3, "x"}, {4, "<Enter>"}, {5, "<C-PgUp>"}};
    for (auto [page, key] : Cases) {
        SCOPED_TRACE("page " + std::to_string(page) + " closed by " + key);
        // Taken afresh for each page, so one page that fails to restore does not make the
        // following ones fail as well.
        ScreenCells before = s.pc.Cells();
        CursorScanLines shape = s.pc.GetCursorScanLines();
        int x = s.pc.CursorX(), y = s.pc.CursorY();
        s.pc.AddKeys(key);
        ShowHelp(page);
        EXPECT_TRUE(s.pc.Cells() == before) << Differences(s.pc.Cells(), before);
        EXPECT_EQ(s.pc.GetCursorScanLines(), shape);
        EXPECT_EQ(s.pc.CursorX(), x);
        EXPECT_EQ(s.pc.CursorY(), y);
        // Exactly one key is used up: a second read would end the script and throw, an unread key
        // would remain here.
        EXPECT_EQ(s.pc.PendingKeys(), 0u);
        EXPECT_EQ(tk.SaveStack.depth, 0);
    }
}

TEST_F(HelpTest, CursorShapeAfterThePageFollowsTheInsertMode) {
    const struct {
        bool insert;
        // kind is the shape expected after closing, other the one set before opening. As they
        // differ, a page that merely put back the shape it found would fail.
        int kind, other;
    } Cases[] = {{false, CursorHalfBlock, CursorLine}, {true, CursorLine, CursorHalfBlock}};
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.insert ? "insert" : "overwrite");
        // ShapeOf() changes the cursor while finding the wanted scan lines, so the other kind is
        // set after it.
        CursorScanLines want = ShapeOf(c.kind);
        SetCursorKind(c.other);
        ed.Buf.InsertMode = c.insert;
        s.pc.AddKeys("q");
        ShowHelp(3);
        EXPECT_EQ(s.pc.GetCursorScanLines(), want);
    }
}

TEST_F(HelpTest, OpenPageHoldsOneSlotAboveThoseAlreadyTaken) {
    ASSERT_TRUE(SaveScreen(1, 1, 10, 2));
    ASSERT_TRUE(SaveScreen(5, 5, 6, 6));
    OpenPage(4);
    EXPECT_EQ(tk.SaveStack.depth, 3);
    // Page 4 covers columns 18 to 57 and rows 3 to 17, which is 40 by 15 cells at two bytes each,
    // or 1200 bytes, in the third slot.
    EXPECT_EQ(tk.SaveStack.slots[2].bytes, 40u * 15u * 2u);
}

TEST_F(HelpTest, FullSaveStackRefusesThePageAndChangesNothingElse) {
    // Three saves are all the stack takes, so the page cannot store what lies under it.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(SaveScreen(1, 1, 1, 1));
    ScreenCells before = s.pc.Cells();
    CursorScanLines shape = s.pc.GetCursorScanLines();
    // Both logs keep growing through the session, so the checks count from here.
    size_t tones = s.pc.Tones().size(), delays = s.pc.Delays().size();
    s.pc.AddKeys("x");
    ShowHelp(2);
    EXPECT_EQ(s.pc.Tones().size(), tones + 2) << "the save stack's alarm";
    ASSERT_EQ(s.pc.Delays().size(), delays + 1) << "the message's pause";
    EXPECT_EQ(s.pc.Delays().back(), Cfg().MessagePause);
    EXPECT_TRUE(s.pc.Cells() == before) << Differences(s.pc.Cells(), before);
    EXPECT_EQ(s.pc.GetCursorScanLines(), shape);
    EXPECT_EQ(s.pc.PendingKeys(), 1u) << "no key read for a refused page";
    EXPECT_EQ(tk.SaveStack.depth, 3);
}

TEST_F(HelpTest, F1InTheMainLoopOpensPageOneAndAnyKeyClosesIt) {
    ScreenCells before = s.pc.Cells();
    CursorScanLines shape = s.pc.GetCursorScanLines();
    // The first F1 opens the page and the second, read by the page itself, closes it instead of
    // opening another.
    s.Run("<F1> <F1>");
    EXPECT_TRUE(s.pc.Cells() == before) << Differences(s.pc.Cells(), before);
    EXPECT_EQ(s.pc.GetCursorScanLines(), shape);
    // With a single key the script ends while the page is open, which leaves the title and one
    // saved screen to look at.
    s.Run("<F1>");
    EXPECT_EQ(s.pc.Text(26, 3, 31), "  M O R V A N E   E D I T O R  ");
    EXPECT_EQ(tk.SaveStack.depth, 1);
}

}  // namespace
}  // namespace morvane
