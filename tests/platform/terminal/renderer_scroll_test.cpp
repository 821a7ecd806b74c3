/*
 * Draws two frames in turn through one renderer and compares the bytes sent for the second with an
 * exact expectation, mostly to see when rows are scrolled instead of sent again. The bytes of both
 * frames also go to a model terminal, whose rows must then match the cells. Renderer, cells and
 * model live through both frames, so the first must be shown before the second for there to be a
 * difference to send.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/terminal/modelterminal.h"
#include "platform/terminal/renderer.h"

namespace morvane {
namespace {

struct Text {
    int column, row;
    std::string text;
};
using Frame = std::vector<Text>;

// Order matters: later texts are written over earlier ones, which is how a case changes one cell
// of the status row.
Frame operator+(Frame a, const Frame& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Text line n of a file: every column differs from the lines next to it.
std::string Line(int n, int width = ScreenColumns) {
    std::string text;
    for (int i = 0; i < width; ++i) text += static_cast<char>('a' + (i * 7 + n * 3) % 26);
    return text;
}

// Lines firstLine onwards on the rows top..bottom of a window.
Frame Window(int top, int bottom, int firstLine, int left = 1, int width = ScreenColumns) {
    Frame frame;
    for (int row = top; row <= bottom; ++row) frame.push_back({left, row, Line(firstLine + row - top, width)});
    return frame;
}

const Frame Status = {{1, 24, "NOTES.TXT"}, {1, 25, "Row=1"}};

// The right window of a vertical split: its rows stay where they are.
Frame RightWindow() {
    Frame frame;
    // These rows are the same before and after, so scrolling whole rows for the left window would
    // displace them.
    for (int row = 1; row <= 23; ++row) frame.push_back({41, row, "|R" + std::to_string(row)});
    return frame;
}

// Opened rows take the terminal's default background, not the last rendition's.
std::string Region(int top, int bottom) {
    return "\x1b[0m\x1b[" + std::to_string(top) + ";" + std::to_string(bottom) + "r";
}
// Setting the margins also sends the cursor home, so a draw on row 1 needs no cursor move after
// this.
const std::string FullRegion = "\x1b[r";
// The reset in Region drops the rendition, so attribute 0x07 must be sent again before text is
// drawn.
const std::string Grey = "\x1b[0;37;40m";

struct ScrollCase {
    const char* name;
    Frame before, after;
    ScrollControl scroll;
    std::string bytes;
};

// GoogleTest finds this overload by argument type and prints the name instead of the raw object.
void PrintTo(const ScrollCase& c, std::ostream* out) { *out << c.name; }

class RendererScrollTest : public ::testing::TestWithParam<ScrollCase> {
protected:
    std::string Show(const Frame& frame) {
        // Blanking first means a frame holds nothing but its own texts; leftovers of the previous
        // frame would hide differences.
        cells.fill(Cell{' ', 0x07});
        for (const Text& t : frame)
            for (size_t i = 0; i < t.text.size(); ++i)
                cells[static_cast<size_t>((t.row - 1) * ScreenColumns + t.column - 1) + i] =
                    Cell{static_cast<uint8_t>(t.text[i]), 0x07};
        std::string bytes = renderer.Frame(cells, 1, 1, CursorStyle::Hidden);
        terminal.Feed(bytes);
        return bytes;
    }

    ScreenCells cells{};
    Renderer renderer{{ColourMode::Sixteen, true, CursorControl::Decscusr, GetParam().scroll}};
    ModelTerminal terminal;
};

TEST_P(RendererScrollTest, TerminalShowsTheFrameFromTheseBytes) {
    const ScrollCase& c = GetParam();
    // The bytes of the first frame are not compared, but both renderer and model must hold that
    // picture before the second is drawn.
    Show(c.before);
    EXPECT_EQ(Show(c.after), c.bytes);
    for (int row = 1; row <= ScreenRows; ++row)
        EXPECT_EQ(terminal.Row(row), terminal.Text(cells, row)) << "row " << row;
}

// Lines ending alike: a row they open on must not keep the old row's ending.
const std::string Tail(40, '-');
// The dashes on row 23 are the same in both frames. Comparing with the old row alone would skip
// them, yet the scroll has opened that row, and the model would show '~' there.
const Frame LastRowEndsInTail = Window(1, 22, 1) + Frame{{1, 23, Line(23, 40) + Tail}};
const Frame ScrolledOverTail = Window(1, 21, 2) + Frame{{1, 22, Line(23, 40) + Tail}, {1, 23, Line(24, 40) + Tail}};

// The rows between two windows of a horizontal split.
const Frame Demark = {{1, 12, std::string(ScreenColumns, '=')}};

INSTANTIATE_TEST_SUITE_P(
    Frames, RendererScrollTest,
    ::testing::Values(
        ScrollCase{"WindowUpOneRow", Window(1, 23, 1) + Status, Window(1, 23, 2) + Status,
                   ScrollControl::Region, Region(1, 23) + "\x1b[M" + FullRegion + "\x1b[23H" + Grey + Line(24)},
        ScrollCase{"WindowDownOneRow", Window(1, 23, 2) + Status, Window(1, 23, 1) + Status,
                   ScrollControl::Region, Region(1, 23) + "\x1b[L" + FullRegion + Grey + Line(1)},
        ScrollCase{"WindowUpThreeRows", Window(1, 23, 1) + Status, Window(1, 23, 4) + Status,
                   ScrollControl::Region,
                   Region(1, 23) + "\x1b[3M" + FullRegion + "\x1b[21H" + Grey + Line(24) + "\x1b[22H" +
                       Line(25) + "\x1b[23H" + Line(26)},
        ScrollCase{"StatusChangesAsWell", Window(1, 23, 1) + Status,
                   Window(1, 23, 2) + Status + Frame{{5, 25, "2"}}, ScrollControl::Region,
                   Region(1, 23) + "\x1b[M" + FullRegion + "\x1b[23H" + Grey + Line(24) + "\x1b[25;5H2"},
        ScrollCase{"OpenedRowIsDrawnWhole", LastRowEndsInTail, ScrolledOverTail, ScrollControl::Region,
                   Region(1, 23) + "\x1b[M" + FullRegion + "\x1b[23H" + Grey + Line(24, 40) + Tail},
        ScrollCase{"LowerWindowOfHorizontalSplit", Window(1, 11, 1) + Demark + Window(13, 23, 50) + Status,
                   Window(1, 11, 1) + Demark + Window(13, 23, 51) + Status, ScrollControl::Region,
                   Region(13, 23) + "\x1b[13H\x1b[M" + FullRegion + "\x1b[23H" + Grey + Line(61)},
        ScrollCase{"UpToTheScreensLastRow", Window(5, 25, 1), Window(5, 25, 2), ScrollControl::Region,
                   Region(5, 25) + "\x1b[5H\x1b[M" + FullRegion + "\x1b[25H" + Grey + Line(22)},
        ScrollCase{"LeftWindowOfVerticalSplitSendsRows", Window(1, 2, 1, 1, 40) + RightWindow(),
                   Window(1, 2, 2, 1, 40) + RightWindow(), ScrollControl::Region,
                   "\x1b[H" + Line(2, 40) + "\x1b[2H" + Line(3, 40)},
        ScrollCase{"TerminalWithoutRegionSendsRows", Window(21, 23, 1), Window(21, 23, 2),
                   ScrollControl::None,
                   "\x1b[21H" + Line(2) + "\x1b[22H" + Line(3) + "\x1b[23H" + Line(4)},
        ScrollCase{"FewChangedCellsAreDrawn", Window(1, 2, 1, 1, 10), Window(1, 2, 2, 1, 10),
                   ScrollControl::Region, "\x1b[H" + Line(2, 10) + "\x1b[2H" + Line(3, 10)}),
    [](const ::testing::TestParamInfo<ScrollCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane
