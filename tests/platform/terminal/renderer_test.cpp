/*
 * Pins down the exact bytes a renderer sends for a screen of cells, and the plain text made from
 * such a screen. The fixture draws a full frame before each test body, so a later frame holds just
 * the difference from what the terminal already shows. Cells, cursor place and cursor style carry
 * over from call to call within a test, which makes the order of calls part of the expectation.
 * Derived fixtures repeat the scheme for terminals with other abilities.
 */
#include "platform/terminal/renderer.h"

#include <gtest/gtest.h>

#include <regex>

namespace morvane {
namespace {

const char* const FullFrameStart = "\x1b[0m\x1b[H\x1b[2J";

class RendererTest : public ::testing::Test {
protected:
    // The default argument lets TEST_F construct the fixture; derived fixtures pass their own
    // settings, and SetUp then draws the first frame with those.
    explicit RendererTest(RenderSettings settings = {ColourMode::Sixteen, true, CursorControl::Decscusr})
        : renderer(settings) {}

    // The terminal has received its first, full frame.
    void SetUp() override { Frame(); }

    std::string Frame(int column = 1, int row = 1, CursorStyle style = CursorStyle::Underline) {
        return renderer.Frame(cells, column, row, style);
    }
    // Columns and rows count from 1: (40, 12) is index 11 * 80 + 39 = 919. Text running past
    // column 80 goes on in the next row.
    void Put(int column, int row, const std::string& text, uint8_t attr = 0x07) {
        for (size_t i = 0; i < text.size(); ++i)
            cells[static_cast<size_t>((row - 1) * ScreenColumns + column - 1) + i] =
                Cell{static_cast<uint8_t>(text[i]), attr};
    }

    ScreenCells cells{};
    Renderer renderer;
};

TEST_F(RendererTest, UnchangedFrameSendsNothing) {
    EXPECT_EQ(Frame(), "");
    EXPECT_EQ(Frame(), "");
}

TEST_F(RendererTest, OneChangedCellIsOneMoveAndItsText) {
    Put(40, 12, "X");
    EXPECT_EQ(Frame(), "\x1b[12;40HX\x1b[H");
    EXPECT_EQ(Frame(), "");
}

TEST_F(RendererTest, AnEllipsisCellShowsTheEllipsisAndAPlainTerminalItsStandIn) {
    cells[0] = Cell{EllipsisStandIn, 0x07, CellGlyph::Ellipsis};
    // The cursor already stands at column 1 and ends at 2, where the frame wants it, so no move is
    // sent. The next frame has to go home first.
    EXPECT_EQ(Frame(2, 1), "\xE2\x80\xA6");
    cells[0] = Cell{EllipsisStandIn, 0x07};
    EXPECT_EQ(Frame(2, 1), "\x1b[H~") << "the same code without the ellipsis is a change";
    Renderer plain(RenderSettings{ColourMode::Sixteen, false, CursorControl::Decscusr});
    cells[0].glyph = CellGlyph::Ellipsis;
    EXPECT_NE(plain.Frame(cells, 2, 1, CursorStyle::Underline).find("~"), std::string::npos);
}

TEST_F(RendererTest, RenditionOnlyWhereTheAttributeChanges) {
    Put(1, 3, "ab", 0x1F);
    Put(3, 3, "cd", 0x1F);
    Put(5, 3, "ef", 0x07);
    // 0x1F is white on blue, 97 and 44; 0x07 is grey on black, 37 and 40. The cells of the second
    // Put follow on in the same colours and need neither a move nor a rendition.
    EXPECT_EQ(Frame(), "\x1b[3H\x1b[0;97;44mabcd\x1b[0;37;40mef\x1b[H");
}

TEST_F(RendererTest, ShortGapsAreRewrittenLongGapsSkipped) {
    Put(10, 5, "a");
    Put(14, 5, "b");
    Put(60, 5, "c");
    // Rewriting the three blanks before column 14 is shorter than a move of seven bytes; the 45
    // columns before 60 are not.
    EXPECT_EQ(Frame(), "\x1b[5;10Ha   b\x1b[5;60Hc\x1b[H");
}

TEST_F(RendererTest, ControlCodesInCellsShowAsGlyphs) {
    Put(5, 2, "\x1b");
    EXPECT_EQ(Frame(), "\x1b[2;5H\xE2\x86\x90\x1b[H");  // U+2190, the picture of ESC
    // A plain literal would end at its zero byte and give an empty string, so Put would write
    // nothing.
    Put(5, 2, std::string(1, '\0'));
    EXPECT_EQ(Frame(), "\x1b[2;5H \x1b[H");
}

TEST(RendererSafetyTest, NoCellByteReachesTheTerminalAsAControl) {
    ScreenCells cells{};
    for (int code = 0; code < 256; ++code) cells[static_cast<size_t>(code)] = Cell{uint8_t(code), 0x07};
    // Matches the renderer's own CSI sequences and character set switches. An ESC left over after
    // their removal fails the check below.
    const std::regex ownSequences("\x1b(\\[[0-9;?]*[A-Za-z]|\\([0B])");
    for (bool utf8 : {true, false}) {
        Renderer renderer({ColourMode::Sixteen, utf8, CursorControl::Decscusr});
        std::string text = std::regex_replace(renderer.Frame(cells, 1, 1, CursorStyle::Hidden), ownSequences, "");
        for (size_t i = 0; i < text.size(); ++i) {
            auto byte = static_cast<unsigned char>(text[i]);
            ASSERT_TRUE(byte >= 0x20 && byte != 0x7F) << "utf8 " << utf8 << ": control byte " << int(byte);
            if (!utf8) {
                ASSERT_LT(byte, 0x80) << "non-ASCII byte " << int(byte);
            }
            // In UTF-8 the C1 controls are C2 80 to C2 9F, bytes that pass the check above.
            bool c1 = byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0;
            ASSERT_FALSE(c1) << "C1 control at " << i;
        }
    }
}

TEST_F(RendererTest, InvalidateSendsTheWholeFrameAgain) {
    Put(1, 1, "Hello");
    Frame();
    renderer.Invalidate();
    std::string frame = Frame();
    EXPECT_EQ(frame.find(FullFrameStart), std::string("\x1b[?25l").size());
    EXPECT_NE(frame.find("Hello"), std::string::npos);
    EXPECT_NE(frame.find("\x1b[25H"), std::string::npos);
    // The shape is sent again though it is the same as before: Invalidate drops what is known of
    // the cursor too.
    EXPECT_NE(frame.find("\x1b[3 q\x1b[?25h"), std::string::npos);
}

TEST_F(RendererTest, CursorMovesAndShapesOnlyWhenTheyChange) {
    EXPECT_EQ(Frame(7, 3), "\x1b[3;7H");
    EXPECT_EQ(Frame(7, 3, CursorStyle::Block), "\x1b[1 q");
    EXPECT_EQ(Frame(7, 3, CursorStyle::Hidden), "\x1b[?25l");
    // A hidden cursor is not moved; its place is sent once it shows again. Block then needs no
    // shape sequence, being the last shape set.
    EXPECT_EQ(Frame(9, 4, CursorStyle::Hidden), "");
    EXPECT_EQ(Frame(9, 4, CursorStyle::Block), "\x1b[4;9H\x1b[?25h");
    EXPECT_EQ(Frame(9, 4, CursorStyle::Underline), "\x1b[3 q");
}

TEST_F(RendererTest, SynchronizedOutputWrapsLargeFramesOnly) {
    renderer.SetSynchronized(true);
    Put(1, 1, "x");
    EXPECT_EQ(Frame(), "x\x1b[H");
    renderer.Invalidate();
    std::string frame = Frame();
    // Searching backwards from position 0 asks whether the frame starts with the text.
    EXPECT_EQ(frame.rfind("\x1b[?2026h", 0), 0u);
    EXPECT_EQ(frame.substr(frame.size() - 8), "\x1b[?2026l");
}

TEST_F(RendererTest, LargeFramesDrawWithTheCursorHidden) {
    renderer.Invalidate();
    std::string frame = Frame();
    EXPECT_EQ(frame.rfind("\x1b[?25l", 0), 0u);
    EXPECT_EQ(frame.substr(frame.size() - 6), "\x1b[?25h");
}

class ConsoleRendererTest : public RendererTest {
protected:
    ConsoleRendererTest() : RendererTest({ColourMode::Eight, false, CursorControl::LinuxConsole}) {}
};

TEST_F(ConsoleRendererTest, LineDrawingSetWithoutUtf8) {
    // The literal is split because A is a hex digit and would be taken into the escape before it.
    Put(1, 2, "\xC9\xCD" "A");
    // The line drawing set has only single lines, so the double corner and line become l and q.
    // The switch back must come before ordinary text.
    EXPECT_EQ(Frame(), "\x1b[2H\x1b(0lq\x1b(BA\x1b[H");
}

TEST_F(ConsoleRendererTest, ConsoleCursorSizeControl) {
    EXPECT_EQ(Frame(1, 1, CursorStyle::Block), "\x1b[?4c");
    EXPECT_EQ(Frame(1, 1, CursorStyle::Underline), "\x1b[?2c");
}

class MonochromeRendererTest : public RendererTest {
protected:
    MonochromeRendererTest() : RendererTest({ColourMode::Monochrome, true, CursorControl::None}) {}
};

TEST_F(MonochromeRendererTest, InvisibleAttributeShowsBlanks) {
    // Attribute 0x00 is black on black; without colours the letters would be readable, so blanks
    // go out instead.
    Put(1, 2, "ab", 0x00);
    EXPECT_EQ(Frame(), "\x1b[2H  \x1b[H");
}

struct ShapeCase {
    CursorScanLines shape;
    CursorStyle style;
};

TEST(CursorStyleTest, ScanLinesGiveTheNearestTerminalCursor) {
    // A start past the end hides the cursor, as 8-7 does, and so does a third field of true: 6-7
    // is an underline without it. Starting about halfway, 4-7 or 7-13, gives a block.
    const ShapeCase cases[] = {
        {{8, 7, false}, CursorStyle::Hidden},     {{7, 7, false}, CursorStyle::Underline},
        {{4, 7, false}, CursorStyle::Block},      {{14, 13, false}, CursorStyle::Hidden},
        {{13, 13, false}, CursorStyle::Underline}, {{7, 13, false}, CursorStyle::Block},
        {{6, 7, false}, CursorStyle::Underline},  {{6, 7, true}, CursorStyle::Hidden},
    };
    for (const ShapeCase& c : cases)
        EXPECT_EQ(StyleOfScanLines(c.shape), c.style) << c.shape.start << "-" << c.shape.end;
}

TEST(PlainTextTest, RowsUpToTheLastTextTrimmed) {
    ScreenCells cells{};
    const std::string farewell = "Asta La Vista Baby!  ";
    for (size_t i = 0; i < farewell.size(); ++i) cells[i] = Cell{uint8_t(farewell[i]), 0x1F};
    EXPECT_EQ(PlainText(cells, true), "Asta La Vista Baby!\r\n");
    cells[2 * ScreenColumns] = Cell{0xCD, 0x07};
    // Row 2 stays as an empty line because row 3 has text; the blank rows after that are dropped.
    EXPECT_EQ(PlainText(cells, true), "Asta La Vista Baby!\r\n\r\n\xE2\x95\x90\r\n");
    EXPECT_EQ(PlainText(ScreenCells{}, true), "");
}

TEST(PlainTextTest, InColoursThePlainAttributeIsTheTerminalsOwn) {
    ScreenCells cells;
    cells.fill(Cell{32, 0x07});
    const std::string farewell = "Asta La Vista Baby!  ";
    for (size_t i = 0; i < farewell.size(); ++i) cells[i] = Cell{uint8_t(farewell[i]), 0x1F};
    cells[ScreenColumns] = Cell{'$', 0x07};
    cells[ScreenColumns + 1] = Cell{'!', 0x4E};
    TextColours colours{ColourMode::Sixteen, 0x07};
    // The two trailing blanks stay this time, since their blue background is visible, while the
    // 0x07 blanks after them are trimmed. The $ has the attribute given in colours and gets no
    // sequence.
    EXPECT_EQ(PlainText(cells, true, colours), AttributeSgr(0x1F, ColourMode::Sixteen) + farewell + "\x1b[0m\r\n" +
                                                   "$" + AttributeSgr(0x4E, ColourMode::Sixteen) + "!\x1b[0m\r\n");
}

}  // namespace
}  // namespace morvane
