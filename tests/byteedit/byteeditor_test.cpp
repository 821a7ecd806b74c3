// The byte editor: key sequences in, the text, the Cell and the status line out.
#include "byteedit/byteeditor.h"

#include <gtest/gtest.h>

#include "core/config.h"
#include "ui/keyboard.h"
#include "tools/popup_fixture.h"

namespace morvane {
namespace {

using testing::ByteEditColour;
using testing::Differences;
using testing::ErrorColour;
using testing::MessageColour;
using testing::TextColour;

using TextLines = std::vector<std::string>;

// Feeds key sequences to the byte editor and reads back the buffer text, the screen characters and
// their colours. Edit rows check the text and where the highlighted Cell ends; status rows check
// one field of the message line. The single tests cover what needs several steps: errors, leaving,
// help, popups and remapped keys, often by comparing a whole screen with one from a separate run.
// A test that calls Open again relies on starting outside the byte editor, since Ctrl+F7 would
// otherwise leave it.
std::string Times(int n, const std::string& key) {
    std::string keys;
    for (int i = 0; i < n; ++i) keys += key + " ";
    return keys;
}

struct EditCase {
    std::string name;
    TextLines lines;
    std::string keys;  // after Ctrl+F7
    TextLines after;
    // Counted from 1. After an accepted code the Cell stands one column past the byte written;
    // after an error it has not moved.
    int cellX, cellY;  // where the Cell ends
    // The last-column rows lower this to 80, so that column 80 is where a line must stop.
    int lineLength = 120;
};

// Found by GoogleTest through the argument's namespace; a failing row is then reported by name
// instead of as a dump of its bytes.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

// With this text, End puts the Cell on column 80, the first free column and, at a line length of
// 80, also the last.
const std::string X79(79, 'x');

// Literals such as "\xFF" "abc" are split because a hex escape takes in every hex digit that
// follows, and a, b and c are hex digits. F3 steps from ASCII to hex to Draw and back. Digits
// survive a move, so 6, Right, 5 gives 65 at column 2, but not a mode change: 6, F3, 41 gives hex
// 41.
const EditCase CodeCases[] = {
    {"Ascii255", {"abc"}, "255 <Enter>", {"\xFF" "abc"}, 2, 1},
    {"Ascii256IsAnError", {"abc"}, "256 <Enter>", {"abc"}, 1, 1},
    {"AsciiFourthDigitIsDropped", {"abc"}, "1234 <Enter>", {"{abc"}, 2, 1},
    {"AsciiZero", {"abc"}, "0 <Enter>", {std::string(1, '\0') + "abc"}, 2, 1},
    {"EmptyCodeIsAnError", {"abc"}, "<Enter>", {"abc"}, 1, 1},
    {"BackspaceTakesTheLastDigit", {"abc"}, "12 <BS> 5 <Enter>", {"\x0F" "abc"}, 2, 1},
    {"BackspaceOnNoDigits", {"abc"}, "<BS> 65 <Enter>", {"Aabc"}, 2, 1},
    {"LettersAreNotDecimalDigits", {"abc"}, "6A5 <Enter>", {"Aabc"}, 2, 1},
    {"Hex1", {"abc"}, "<F3> 1 <Enter>", {"\x01" "abc"}, 2, 1},
    {"Hex1BIsEscape", {"abc"}, "<F3> 1B <Enter>", {"\x1B" "abc"}, 2, 1},
    {"HexLowerCase", {"abc"}, "<F3> 1b <Enter>", {"\x1B" "abc"}, 2, 1},
    {"HexThirdDigitIsDropped", {"abc"}, "<F3> 414 <Enter>", {"Aabc"}, 2, 1},
    {"HexEmptyIsAnError", {"abc"}, "<F3> <Enter>", {"abc"}, 1, 1},
    {"CodesInARow", {"abc"}, "72 <Enter> 105 <Enter>", {"Hiabc"}, 3, 1},
    {"OverwriteReplaces", {"abc"}, "<Ins> 65 <Enter>", {"Abc"}, 2, 1},
    {"InsAgainInserts", {"abc"}, "<Ins> <Ins> 65 <Enter>", {"Aabc"}, 2, 1},
    {"PastTheEndInsertPadsToTheCellBefore", {"ab"}, Times(4, "<Right>") + "65 <Enter>", {"ab  A"}, 6, 1},
    {"PastTheEndOverwritePadsToTheCell", {"ab"}, "<Ins> " + Times(4, "<Right>") + "65 <Enter>", {"ab  A"}, 6, 1},
    {"EndThenACode", {"abc"}, "<End> 65 <Enter>", {"abcA"}, 5, 1},
    {"HomeThenACode", {"abc"}, "<End> <Home> 65 <Enter>", {"Aabc"}, 2, 1},
    {"DownThenACode", {"abc", "def"}, "<Down> <Right> 65 <Enter>", {"abc", "dAef"}, 3, 2},
    {"F4DoesNothingOutsideDraw", {"abc"}, "<F4> 65 <Enter>", {"Aabc"}, 2, 1},
    {"DigitsStayThroughAMove", {"abc"}, "6 <Right> 5 <Enter>", {"aAbc"}, 3, 1},
    {"AModeChangeDropsTheDigits", {"abc"}, "6 <F3> 41 <Enter>", {"Aabc"}, 2, 1},
    {"ThroughDrawBackToAscii", {"abc"}, "<F3> <F3> <F3> 65 <Enter>", {"Aabc"}, 2, 1},
};

const EditCase DrawCases[] = {
    {"RightRightDownFromEmpty", {"", "", ""}, "<F3> <F3> <Right> <Right> <Down>", {"\xC4\xC4\xBF", "", ""}, 3, 2},
    {"ABoxAroundTheCorners", {"", "", "", ""},
     "<F3> <F3> <Right> <Right> <Down> <Down> <Left> <Left> <Up> <Up>",
     {"\xC4\xC4\xBF", "\xB3 \xB3", "\xC0\xC4\xD9", ""}, 1, 1},
    {"SingleJoinsTheLineBelow", {"", "  \xB3"}, "<F3> <F3> <Right> <Right> <Right>", {"\xC4\xC4\xC2", "  \xB3"}, 4, 1},
    {"DoubleBesideSingleStaysStraight", {"", "  \xB3"}, "<F3> <F3> <F4> <Right> <Right> <Right>",
     {"\xCD\xCD\xCD", "  \xB3"}, 4, 1},
    {"DoubleJoinsDouble", {"", "  \xBA"}, "<F3> <F3> <F4> <Right> <Right> <Right>", {"\xCD\xCD\xCB", "  \xBA"}, 4, 1},
    {"ACrossingMakesACross", {"", "\xC4\xC4\xC4", ""}, "<Right> <F3> <F3> <Down> <Down>",
     {" \xB3", "\xC4\xC5\xC4", ""}, 2, 3},
    {"PenUpOnlyMoves", {"abc", "def"}, "<F3> <F3> <F6> <Right> <Right> <Down>", {"abc", "def"}, 3, 2},
    {"PenDownAgain", {"abc", "def"}, "<F3> <F3> <F6> <Right> <F6> <Right>", {"a\xC4" "c", "def"}, 3, 1},
    {"AModeChangePutsThePenDown", {"abc"}, "<F3> <F3> <F6> <F3> <F3> <F3> <Right>", {"\xC4" "bc"}, 2, 1},
    {"SolidBlocks", {"", ""}, "<F3> <F3> <F4> <F4> <Right> <Down>", {"\xDB\xDB", ""}, 2, 2},
    {"BlanksErase", {"abc"}, "<F3> <F3> <F4> <F4> <F4> <Right> <Right>", {"  c"}, 3, 1},
    {"FourthF4IsSingleAgain", {"abc"}, "<F3> <F3> " + Times(4, "<F4>") + "<Right>", {"\xC4" "bc"}, 2, 1},
    {"DrawModeOverwritesWithInsertOn", {"abc"}, "<F3> <F3> <Right>", {"\xC4" "bc"}, 2, 1},
    {"KeysThatDoNothingInDraw", {"abc", "def"}, "<F3> <F3> <PgDn> <PgUp> <Ins> 5 <BS> <Enter> A",
     {"abc", "def"}, 1, 1},
    {"PastTheLineEnd", {"ab"}, Times(4, "<Right>") + "<F3> <F3> <Right>", {"ab  \xC4"}, 6, 1},
    {"EndThenDraw", {"abc"}, "<F3> <F3> <End> <Right>", {"abc\xC4"}, 5, 1},
    // At the last column the piece cannot be passed; the move starts from it.
    {"DownAtTheLastColumn", {X79, "", ""}, "<End> <F3> <F3> <Down> <Down>",
     {X79 + "\xB3", std::string(79, ' ') + "\xB3", ""}, 80, 3, 80},
    {"LeftAtTheLastColumn", {X79}, "<End> <F3> <F3> <Left> <Left>", {std::string(78, 'x') + "\xC4\xC4"}, 78, 1, 80},
    {"UpAtTheLastColumn", {"", X79}, "<Down> <End> <F3> <F3> <Up>", {"", X79 + "\xB3"}, 80, 1, 80},
    {"RightAtTheLastColumnStays", {X79}, "<End> <F3> <F3> <Right> <Right>", {X79 + "\xC4"}, 80, 1, 80},
};

class ByteEditCaseTest : public testing::ToolTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(ByteEditCaseTest, ChangesTheTextAndMovesTheCell) {
    const EditCase& c = GetParam();
    Open(c.lines, c.lineLength);
    Keys("<C-F7> " + c.keys);
    EXPECT_EQ(Lines(), c.after);
    EXPECT_EQ(Attr(c.cellX, c.cellY), ByteEditColour) << "the Cell";
    // Counting the whole edit area catches a highlight left behind on a cell that was passed. The
    // count stops at EditAreaBottom because the message line shows its own fields in the same
    // colour.
    int highlighted = 0;
    for (int row = 1; row <= EditAreaBottom; ++row)
        for (int column = 1; column <= ScreenColumns; ++column) highlighted += Attr(column, row) == ByteEditColour;
    EXPECT_EQ(highlighted, 1) << "only the Cell is highlighted";
    // The hardware cursor waits at the Next field, where typed digits appear; the Cell is marked
    // by colour alone.
    EXPECT_EQ(Pc().CursorX(), 32);
    EXPECT_EQ(Pc().CursorY(), MessageLine);
}

INSTANTIATE_TEST_SUITE_P(Codes, ByteEditCaseTest, ::testing::ValuesIn(CodeCases),
                         [](const auto& info) { return info.param.name; });
// Both tables go through the same test body; the separate prefixes Codes and Draw keep their test
// names apart.
INSTANTIATE_TEST_SUITE_P(Draw, ByteEditCaseTest, ::testing::ValuesIn(DrawCases),
                         [](const auto& info) { return info.param.name; });

enum class Ink { Error, ByteEdit, Message };

struct StatusCase {
    std::string name;
    TextLines lines;
    std::string keys;  // after Ctrl+F7
    // The first column of the field on the message line, counted from 1.
    int column;
    std::string text;
    Ink ink;
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

// Message is the fallback branch, so a new Ink value would silently be checked against the message
// colour until it gets its own case here.
uint8_t InkAttr(Ink ink) {
    return ink == Ink::Error ? ErrorColour : ink == Ink::ByteEdit ? ByteEditColour : MessageColour;
}

// For the letter a the line reads C=a at column 14, H=61 at 18 and A=97 at 23. Past the line's end
// the code fields are blank and take the label colour, so one row can span columns 15 to 26, while
// the character field keeps the byte edit colour.
const StatusCase StatusCases[] = {
    {"Label", {"abc"}, "", 1, "ByteEdit:  C=", Ink::Error},
    {"CharacterUnderTheCell", {"abc"}, "", 14, "a", Ink::ByteEdit},
    {"ItsHexadecimalCode", {"abc"}, "", 18, "61", Ink::ByteEdit},
    {"ItsDecimalCode", {"abc"}, "", 23, "97", Ink::ByteEdit},
    {"OneDigitCode", {"\x07"}, "", 23, "7", Ink::ByteEdit},
    {"ThreeDigitCode", {"\xFF"}, "", 23, "255", Ink::ByteEdit},
    {"TheRestOfTheFields", {"abc"}, "", 15, " H=", Ink::Error},
    {"NextField", {"abc"}, "", 27, "Next=   ", Ink::Error},
    {"AsciiMode", {"abc"}, "", 40, "ASCII", Ink::Error},
    {"NoSetOutsideDraw", {"abc"}, "", 46, "    ", Ink::Message},
    {"HexMode", {"abc"}, "<F3>", 40, " HEX ", Ink::Error},
    {"DrawMode", {"abc"}, "<F3> <F3>", 40, "Draw ", Ink::Error},
    {"SingleSet", {"abc"}, "<F3> <F3>", 46, "[\xC4\xC4]", Ink::Error},
    {"DoubleSet", {"abc"}, "<F3> <F3> <F4>", 46, "[\xCD\xCD]", Ink::Error},
    {"SolidSet", {"abc"}, "<F3> <F3> <F4> <F4>", 46, "[\xDB\xDB]", Ink::Error},
    {"BlankSet", {"abc"}, "<F3> <F3> <F4> <F4> <F4>", 46, "[  ]", Ink::Error},
    {"DrawForcesOverwrite", {"abc"}, "<F3> <F3>", 59, "OvrW", Ink::Message},
    {"PastTheEndNoCharacter", {"ab"}, "<End> <Right>", 14, " ", Ink::ByteEdit},
    {"PastTheEndNoCodes", {"ab"}, "<End> <Right>", 15, " H=   A=    ", Ink::Error},
    {"TypedDigits", {"abc"}, "25", 32, "25 ", Ink::Error},
    {"BackspaceBlanksTheDigit", {"abc"}, "25 <BS>", 32, "2  ", Ink::Error},
    {"AfterAMove", {"abc"}, "<Right>", 14, "b", Ink::ByteEdit},
};

class ByteStatusTest : public testing::ToolTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(ByteStatusTest, ShowsTheFieldInItsColour) {
    const StatusCase& c = GetParam();
    Open(c.lines);
    Keys("<C-F7> " + c.keys);
    EXPECT_EQ(Text(c.column, MessageLine, static_cast<int>(c.text.size())), c.text);
    // Every cell of the text is compared with one ink, so a row must not cover fields of different
    // colours.
    for (int i = 0; i < static_cast<int>(c.text.size()); ++i)
        EXPECT_EQ(Attr(c.column + i, MessageLine), InkAttr(c.ink)) << "column " << c.column + i;
}

INSTANTIATE_TEST_SUITE_P(Fields, ByteStatusTest, ::testing::ValuesIn(StatusCases),
                         [](const auto& info) { return info.param.name; });

class ByteEditorTest : public testing::ToolTest {
protected:
    // Returns a copy of the screen, which lets a test go on pressing keys, or open the text
    // afresh, and still compare with this moment.
    ScreenCells ScreenAfter(const TextLines& lines, const std::string& keys) {
        Open(lines);
        Keys(keys);
        return Screen();
    }
};

TEST_F(ByteEditorTest, TheCellShowsItsCharacterOrABlankAndMovingPutsTheTextBack) {
    Open({"ab"});
    Keys("<C-F7>");
    EXPECT_EQ(Text(1, 1, 1), "a");
    EXPECT_EQ(Attr(1, 1), ByteEditColour);
    Open({"ab"});
    // Two moves in a text of two characters put the Cell on column 3, one past the end, and pass
    // over both letters.
    Keys("<C-F7> <Right> <Right>");
    EXPECT_EQ(Attr(1, 1), TextColour);
    EXPECT_EQ(Attr(2, 1), TextColour);
    EXPECT_EQ(Text(2, 1, 1), "b");
    EXPECT_EQ(Text(3, 1, 1), " ") << "a blank past the line's end";
    EXPECT_EQ(Attr(3, 1), ByteEditColour);
}

TEST_F(ByteEditorTest, ABadCodeShowsTheRetryMessageWithTheAlarmAndTheStatusComesBack) {
    Open({"abc"});
    // Taken before the keys, so that only tones sounded by the bad code can raise the count.
    size_t tones = Pc().Tones().size();
    Keys("<C-F7> 256 <Enter>");
    // The message is looked for among the screens shown along the way, because the status line has
    // already replaced it when Keys returns. With its 28 blanks it covers columns 1 to 50, so no
    // status field there shows through.
    ASSERT_NE(Pc().Showing(1, MessageLine, "*** ERROR - RETRY! ***" + std::string(28, ' ')), nullptr);
    EXPECT_GT(Pc().Tones().size(), tones);
    EXPECT_EQ(Pc().Delays().back(), Cfg().MessagePause);
    EXPECT_EQ(Text(1, MessageLine, 14), "ByteEdit:  C=a");
    EXPECT_EQ(Text(32, MessageLine, 3), "   ") << "the digits are gone";
    Open({"abc"});
    Keys("<C-F7> 300 <Enter> 65 <Enter>");
    EXPECT_EQ(Lines(), TextLines({"Aabc"})) << "the next code works";
}

TEST_F(ByteEditorTest, F3ThreeTimesGivesBackTheInsertModeEitherWay) {
    for (bool insert : {true, false}) {
        SCOPED_TRACE(insert ? "insert" : "overwrite");
        Open({"abc"});
        // Open starts in insert mode, so Ins before Ctrl+F7 is what makes overwrite the mode to be
        // restored.
        if (!insert) Keys("<Ins>");
        Keys("<C-F7> <F3> <F3>");
        EXPECT_FALSE(ed.Buf.InsertMode) << "Draw mode overwrites";
        Open({"abc"});
        if (!insert) Keys("<Ins>");
        Keys("<C-F7> <F3> <F3> <F3>");
        // Checking both starting modes matters: code that simply switched insert on when leaving
        // Draw would pass the first round and fail the second.
        EXPECT_EQ(ed.Buf.InsertMode, insert);
        EXPECT_EQ(ed.Buf.ModeText, insert ? "Isrt" : "OvrW");
        EXPECT_EQ(Text(40, MessageLine, 5), "ASCII");
    }
}

TEST_F(ByteEditorTest, EscAndCtrlF7LeaveWithTheInsertModeBackAndTheScreenRedrawn) {
    for (const char* key : {"<Esc>", "<C-F7>"}) {
        SCOPED_TRACE(key);
        ScreenCells rest = ScreenAfter({"abc", "def"}, "");
        CursorScanLines shape = Pc().GetCursorScanLines();
        // Leaves from Draw mode, where overwrite is forced, so the insert mode expected next can
        // only have been put back on the way out.
        Keys(std::string("<C-F7> <F3> <F3> ") + key);
        EXPECT_TRUE(ed.Buf.InsertMode);
        EXPECT_TRUE(Screen() == rest) << Differences(Screen(), rest);
        EXPECT_EQ(Pc().GetCursorScanLines(), shape);
        EXPECT_EQ(Pc().CursorX(), 1);
        EXPECT_EQ(Pc().CursorY(), 1);
        // Draw mode ignores letters, so an x that lands in the text shows that the editor has
        // really ended.
        Keys("x");
        EXPECT_EQ(Lines(), TextLines({"xabc", "def"})) << "the main loop has the keys again";
    }
}

TEST_F(ByteEditorTest, LeavingPutsTheCursorOnTheCell) {
    Open({"abc", "def"});
    Keys("<C-F7> <Down> <Right> 65 <Enter> <Esc> x");
    EXPECT_EQ(Lines(), TextLines({"abc", "dAxef"}));
    EXPECT_EQ(Text(1, MessageLine, 9), "NOTES.TXT");
}

TEST_F(ByteEditorTest, F1ShowsHelpPageFiveAndAnyKeyComesBack) {
    // One digit is left pending, so the comparison also covers the Next field after the help page
    // closes.
    ScreenCells editing = ScreenAfter({"abc"}, "<C-F7> 1");
    Open({"abc"});
    Keys("<C-F7> 1 <F1>");
    EXPECT_EQ(Text(24, 7, 25), "[ BYTE EDITOR FUNCTIONS ]");
    ScreenCells back = ScreenAfter({"abc"}, "<C-F7> 1 <F1> x");
    EXPECT_TRUE(back == editing) << Differences(back, editing);
    Open({"abc"});
    // The x only closes the help page. The 1 before it and the 2 after it join to 12, the byte 0C.
    Keys("<C-F7> 1 <F1> x 2 <Enter>");
    EXPECT_EQ(Lines(), TextLines({"\x0C" "abc"})) << "the digits typed before the help count";
}

TEST_F(ByteEditorTest, F2AndCtrlF1OpenTheAsciiTableF5AndCtrlF8TheCalculator) {
    const std::pair<const char*, std::pair<int, const char*>> Cases[] = {
        {"<F2>", {59, "  D  H Ch  Ctrl Mem "}},
        {"<C-F1>", {59, "  D  H Ch  Ctrl Mem "}},
        {"<F5>", {34, "          0"}},
        {"<C-F8>", {34, "          0"}},
    };
    for (const auto& [key, where] : Cases) {
        SCOPED_TRACE(key);
        Open({"abc"});
        Keys(std::string("<C-F7> ") + key);
        // The start column tells the two popups apart: the table is read from row 3, the
        // calculator from row 11.
        EXPECT_EQ(Text(where.first, where.first == 59 ? 3 : 11, static_cast<int>(std::string(where.second).size())),
                  where.second);
        EXPECT_EQ(tk.SaveStack.depth, 1);
    }
}

TEST_F(ByteEditorTest, TheAsciiTableOverTheCalculatorFromTheByteEditor) {
    Open({"abc"});
    Keys("<C-F7> <F5> 12 <C-F1>");
    EXPECT_EQ(tk.SaveStack.depth, 2);
    EXPECT_EQ(Text(59, 3, 20), "  D  H Ch  Ctrl Mem ");
    EXPECT_EQ(Text(34, 11, 11), "         12");
    ScreenCells editing = ScreenAfter({"abc"}, "<C-F7> 4");
    // The first Esc closes the table and the second the calculator, in reverse order of opening.
    // The digits 12 belong to the calculator and must not reach the byte editor.
    ScreenCells back = ScreenAfter({"abc"}, "<C-F7> 4 <F5> 12 <C-F1> <Down> <Esc> <Esc>");
    EXPECT_TRUE(back == editing) << Differences(back, editing);
    Open({"abc"});
    // The 4 typed before the popups and the 1 typed after them make code 41, a closing
    // parenthesis.
    Keys("<C-F7> 4 <F5> 12 <C-F1> <Down> <Esc> <Esc> 1 <Enter>");
    EXPECT_EQ(Lines(), TextLines({")abc"})) << "the byte editor goes on with its digits";
}

TEST_F(ByteEditorTest, KeysAreReadThroughTheKeyTable) {
    Open({"abc"});
    // The table holds two bytes per key, low byte first, starting with key code 1. For z, code
    // 122, the entry is 242 bytes in.
    size_t at = ConfigOffset::KeyTable + 2 * ('z' - 1);
    ProgramConfigArea()[at] = Key::F3 & 0xFF;
    ProgramConfigArea()[at + 1] = Key::F3 >> 8;
    Keys("<C-F7> z");
    EXPECT_EQ(Text(40, MessageLine, 5), " HEX ");
}

}  // namespace
}  // namespace morvane
