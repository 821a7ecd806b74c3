// The calculator: key sequences in, the display and the face's colours out.
#include "tools/calculator.h"

#include <gtest/gtest.h>

#include "tools/popup_fixture.h"

namespace morvane {
namespace {

using testing::CalcFrame;
using testing::CalcKey;
using testing::CalcText;

// The default place (32, 10): the display is columns 34 to 44 of row 11.
constexpr int DisplayColumn = 34, DisplayRow = 11, DisplayWidth = 11;
// The expected display once an operator follows a result: all 11 columns empty, not even a zero.
const std::string Blank(DisplayWidth, ' ');

// Pads on the left to the display's 11 columns, so Shown("12") is nine blanks and 12. The text may
// have at most 11 characters: the subtraction is unsigned, and a longer text would wrap it to a
// huge count that std::string refuses by throwing.
std::string Shown(const std::string& text) { return std::string(DisplayWidth - text.size(), ' ') + text; }

struct DisplayCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    std::string name;
    std::string keys;  // after Ctrl+F8; <Space> switches the mode
    // All 11 columns, compared exactly, so the leading blanks count as much as the digits.
    std::string display;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DisplayCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }

// Some rows depend on what earlier keys left behind. In 7+5=*2= the 12 becomes the first operand
// and gives 24. In 7+5=99999999999*10== the product overflows, and the second = shows the 12 kept
// from before. The number of decimals comes from the operands, not from the value: 10/3 shows 3,
// 10.0/3 shows 3.3, and 1.2*1.2 is 1.44 but shows 1.4.
const DisplayCase DisplayCases[] = {
    {"OpensOnZero", "", Shown("0")},
    {"SevenPlusFive", "7+5=", Shown("12")},
    {"TheResultIsTheNextFirst", "7+5=*2=", Shown("24")},
    {"PointKeepsTheLeadingZero", "0.5+1=", Shown("1.5")},
    {"EqualsWithNothingPendingShowsTheLastResult", "5=", Shown("0")},
    {"DivisionByZero", "1/0=", " Divide Err"},
    {"TwelveCharactersOverflow", "99999999999+1=", "   Overflow"},
    {"AnOverflowKeepsTheLastResult", "7+5=99999999999*10==", Shown("12")},
    {"TwelfthDecimalDigitIsDropped", "123456789012", "12345678901"},
    {"TenthHexadecimalDigitIsDropped", "<Space> 123456789A", Shown("123456789")},
    {"DecimalToHexadecimal", "255 <Space>", Shown("FF")},
    {"AndBack", "255 <Space> <Space>", Shown("255")},
    {"HexadecimalSum", "<Space> FF+1=", Shown("100")},
    {"LowerCaseHexadecimalDigits", "<Space> ff+1=", Shown("100")},
    {"HexadecimalDropsTheSign", "<Space> 5-8=", Shown("3")},
    {"DecimalKeepsTheSign", "5-8=", Shown("-3")},
    {"ANegativeResultGoesOn", "5-8=+7=", Shown("4")},
    {"EqualsTwice", "7+5==", Shown("12")},
    {"EqualsTwiceInHexadecimal", "<Space> A+5==", Shown("F")},
    {"TypingAfterAResultStartsAnew", "7+5=7", Shown("7")},
    {"AnOperatorAfterAResultBlanksTheDisplay", "7+5=+", Blank},
    {"SecondStartsAtZero", "7+", Shown("0")},
    {"CeDuringSecondResetsOnlySecond", "7+5 <F1>", Shown("0")},
    {"CeThenANewSecond", "7+5 <F1> 3=", Shown("10")},
    {"CeDuringFirst", "123 <F1> 4", Shown("4")},
    {"ClearResetsBothOperandsAndTheResult", "7+5= <F2>", Shown("0")},
    {"ClearForgetsThePendingOperator", "7+ <F2> =", Shown("0")},
    {"DecimalsFollowTheOperands", "1.50+2=", Shown("3.50")},
    {"NoDecimalsNoFraction", "10/3=", Shown("3")},
    {"OneDecimal", "10.0/3=", Shown("3.3")},
    {"RoundedToTheOperandsDecimals", "1.2*1.2=", Shown("1.4")},
    {"MultiplyByZero", "99999999999*0=", Shown("0")},
    {"LettersAreNotDecimalDigits", "1A2", Shown("12")},
    {"NoPointInHexadecimal", "<Space> 1.2", Shown("12")},
    {"SecondPointMakesTheOperandWorthZero", "1.2.3+1=", Shown("1.000")},
    {"ConversionTakesTheIntegerPart", "2.75 <Space>", Shown("2")},
    // Mended: a result too wide for the display shows the overflow.
    {"ConversionTooWideForTheDisplay", "1.5+1= <Space> FFFFFFFFF <Space>", "   Overflow"},
    {"NoNegativeZero", "0-1=/3=", Shown("0")},
    {"NoDecimalDigitsReadAsHexadecimal", "2+1.5 <Space> =", Shown("2")},
};

// ToolTest is already the fixture, so only the parameter interface is added. TestWithParam would
// bring in a second ::testing::Test base.
class CalcDisplayTest : public testing::ToolTest, public ::testing::WithParamInterface<DisplayCase> {};

// Checks the text first, then the colour of every display column, blanks included, then the cell
// on either side.
TEST_P(CalcDisplayTest, ShowsRightAlignedInTheDisplay) {
    // Ctrl+F8 comes from here and not from the table, so a case with empty keys shows the
    // calculator as it opens.
    Keys("<C-F8> " + GetParam().keys);
    EXPECT_EQ(Text(DisplayColumn, DisplayRow, DisplayWidth), GetParam().display);
    for (int column = DisplayColumn; column < DisplayColumn + DisplayWidth; ++column)
        EXPECT_EQ(Attr(column, DisplayRow), CalcText) << column;
    // Columns 33 and 45 are the neighbours of the display. They must stay blank, which catches a
    // number drawn one column too far to either side.
    EXPECT_EQ(Text(DisplayColumn - 1, DisplayRow, 1), " ");
    EXPECT_EQ(Text(DisplayColumn + DisplayWidth, DisplayRow, 1), " ");
}

// The lambda names each test after its case, where GoogleTest would otherwise number them.
INSTANTIATE_TEST_SUITE_P(Keys, CalcDisplayTest, ::testing::ValuesIn(DisplayCases),
                         [](const auto& info) { return info.param.name; });

// The part a cell plays on the face. The table names the part and InkAttr turns it into the
// attribute, so a change to the calculator's colours needs no change in the cases.
enum class Ink { Text, Key, Frame };

struct InkCase {
    std::string name, keys;
    int column, row;
    // Its length also sets how many cells have their attribute checked, so one case has to lie
    // within a single colour.
    std::string text;
    Ink ink;
};

void PrintTo(const InkCase& c, std::ostream* os) { *os << c.name; }

// Whatever is neither Text nor Key counts as Frame, so a further Ink value needs a branch of its
// own here.
uint8_t InkAttr(Ink ink) { return ink == Ink::Text ? CalcText : ink == Ink::Key ? CalcKey : CalcFrame; }

// Keys in use stand out from the keys not in use.
const InkCase InkCases[] = {
    {"LettersAreNotKeysInDecimal", "", 34, 13, "A B", Ink::Key},
    {"LettersEF", "", 34, 15, "E F", Ink::Key},
    {"Digits", "", 39, 13, "1 2 3", Ink::Text},
    {"Zero", "", 39, 16, "  0  ", Ink::Text},
    {"Divide", "", 45, 13, "/", Ink::Key},
    {"Plus", "", 45, 16, "+", Ink::Key},
    {"ModeLine", "", 34, 18, "Dec Esc:Exit", Ink::Text},
    {"HelpLine", "", 34, 19, "F1:CE  F2:C ", Ink::Text},
    {"TopFrame", "", 32, 10, "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB", Ink::Frame},
    {"DisplayDivider", "", 32, 12, "\xBA\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBA", Ink::Frame},
    {"ModeDivider", "", 32, 17, "\xBA\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBA", Ink::Frame},
    {"Fill", "", 33, 13, " ", Ink::Frame},
    {"PendingOperator", "7*", 45, 14, "*", Ink::Text},
    {"OtherOperators", "7*", 45, 13, "/", Ink::Key},
    {"ASecondOperatorReplacesTheFirst", "7*-", 45, 14, "*", Ink::Key},
    {"TheSecondOperatorPending", "7*-", 45, 15, "-", Ink::Text},
    {"NoOperatorAfterAResult", "7*2=", 45, 14, "*", Ink::Key},
    {"ClearDropsThePendingOperator", "7* <F2>", 45, 14, "*", Ink::Key},
    {"LettersAreKeysInHexadecimal", "<Space>", 34, 14, "C D", Ink::Text},
    {"HexadecimalLabel", "<Space>", 34, 18, "Hex Esc:Exit", Ink::Text},
    {"ClearKeepsTheMode", "<Space> 7 <F2>", 34, 18, "Hex", Ink::Text},
    {"BackToDecimal", "<Space> <Space>", 34, 13, "A B", Ink::Key},
};

class CalcInkTest : public testing::ToolTest, public ::testing::WithParamInterface<InkCase> {};

// After 7* the * in column 45, row 14 is in Text while the / above it stays in Key, which is why
// the operators are checked one cell at a time.
TEST_P(CalcInkTest, DrawsTheFaceInItsColours) {
    const InkCase& c = GetParam();
    Keys("<C-F8> " + c.keys);
    EXPECT_EQ(Text(c.column, c.row, static_cast<int>(c.text.size())), c.text);
    for (int i = 0; i < static_cast<int>(c.text.size()); ++i)
        EXPECT_EQ(Attr(c.column + i, c.row), InkAttr(c.ink)) << "column " << c.column + i;
}

INSTANTIATE_TEST_SUITE_P(Face, CalcInkTest, ::testing::ValuesIn(InkCases),
                         [](const auto& info) { return info.param.name; });

class CalculatorTest : public testing::ToolTest {};

// Esc leaves the calculator in hexadecimal with a plus pending and a 3 typed, and none of the
// three may survive into the next opening.
TEST_F(CalculatorTest, EachOpeningStartsAgainAtZeroInDecimal) {
    Keys("<C-F8> <Space> 12+3 <Esc> <C-F8>");
    EXPECT_EQ(Text(DisplayColumn, DisplayRow, DisplayWidth), Shown("0"));
    EXPECT_EQ(Text(34, 18, 3), "Dec");
    // The letter A, not in use in decimal.
    EXPECT_EQ(Attr(34, 13), CalcKey);
    // The plus sign, no longer marked as pending.
    EXPECT_EQ(Attr(45, 16), CalcKey);
    // With no operator pending, = shows the last result and not the 4 just typed.
    Keys("4=");
    EXPECT_EQ(Text(DisplayColumn, DisplayRow, DisplayWidth), Shown("0")) << "R is 0 again";
}

// The box is 16 columns by 11 rows. From the configured (70, 20) it is moved to (65, 13), where it
// ends at column 80 and row 23, just above the rows 24 and 25.
TEST_F(CalculatorTest, IsClampedToStayAboveTheStatusRows) {
    Cfg().CalcColumn = 70;
    Cfg().CalcRow = 20;
    Keys("<C-F8>");
    EXPECT_EQ(Text(65, 13, 1), "\xC9");
    EXPECT_EQ(Text(80, 23, 1), "\xBC");
    // The display keeps its place inside the box, two columns right of the corner and one row
    // below it.
    EXPECT_EQ(Text(67, 14, 11), Shown("0"));
}

// The table opens beside the display, so the second operand's zero can still be read. Two saved
// rectangles are on the stack, one for each popup.
TEST_F(CalculatorTest, CtrlF1OpensTheAsciiTableOverItAndTheSumGoesOn) {
    Keys("<C-F8> 7+ <C-F1>");
    EXPECT_EQ(Text(59, 3, 20), "  D  H Ch  Ctrl Mem ");
    EXPECT_EQ(Text(DisplayColumn, DisplayRow, DisplayWidth), Shown("0"));
    EXPECT_EQ(tk.SaveStack.depth, 2);
}

// The Down and the Esc go to the table. The Esc closes only that, which leaves one saved
// rectangle, and the 5 then completes 7+5.
TEST_F(CalculatorTest, AfterTheAsciiTableTheCursorIsHiddenAndTheSumGoesOn) {
    Keys("<C-F8> 7+ <C-F1> <Down> <Esc> 5=");
    EXPECT_EQ(Text(DisplayColumn, DisplayRow, DisplayWidth), Shown("12"));
    EXPECT_NE(Text(59, 3, 20), "  D  H Ch  Ctrl Mem ") << "the table is gone";
    EXPECT_EQ(tk.SaveStack.depth, 1);
    CursorScanLines shape = Pc().GetCursorScanLines();
    // A start line below the end line is how a hidden cursor is expressed.
    EXPECT_GT(shape.start, shape.end);
}

// Ins turns insert mode off before the calculator opens, yet closing it has to bring back the same
// line shape that was read in insert mode.
TEST_F(CalculatorTest, ClosingLeavesTheLineCursorWhateverTheMode) {
    SetCursorKind(CursorLine);
    CursorScanLines line = Pc().GetCursorScanLines();
    Keys("<Ins> <C-F8> <Esc>");
    EXPECT_EQ(Pc().GetCursorScanLines(), line);
    EXPECT_FALSE(ed.Buf.InsertMode);
    EXPECT_EQ(tk.SaveStack.depth, 0);
}

// Backspace is among the ignored keys: it takes no digit away, so 12 followed by 3 reads 123.
TEST_F(CalculatorTest, OtherKeysAreIgnored) {
    Keys("<C-F8> 12 <Up> <F3> x <Tab> <BS> 3");
    EXPECT_EQ(Text(DisplayColumn, DisplayRow, DisplayWidth), Shown("123"));
    EXPECT_EQ(tk.SaveStack.depth, 1);
}

}  // namespace
}  // namespace morvane
