/*
 * Checks that a row whose text moves sideways by one column comes out right on a model terminal
 * and costs few bytes. A test draws the row before the change, which brings renderer and terminal
 * into step, then the row after it. Only the second frame is measured, but the terminal has
 * received both, so its rows tell whether the short output turns the old picture into the new one.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/terminal/modelterminal.h"
#include "platform/terminal/renderer.h"
#include "support/test_names.h"

namespace morvane {
namespace {

// Steps of 7 run through all 26 letters before repeating (a, h, o, v, c), so neighbours differ and
// a shift by one column changes each letter it moves.
std::string Letters(size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) text += static_cast<char>('a' + i * 7 % 26);
    return text;
}

struct ShiftCase {
    const char* what;
    std::string before, after;  // row 3, 80 characters each
    size_t maxBytes;  // below the other way of drawing it
};

void PrintTo(const ShiftCase& c, std::ostream* out) { *out << c.what; }

class RendererShiftTest : public ::testing::TestWithParam<ShiftCase> {
protected:
    void Show(const std::string& row3) {
        for (size_t i = 0; i < ScreenColumns; ++i)
            cells[2 * ScreenColumns + i] = Cell{static_cast<uint8_t>(row3[i]), 0x1F};
        frame = renderer.Frame(cells, 31, 3, CursorStyle::Underline);
        terminal.Feed(frame);
    }

    ScreenCells cells{};
    Renderer renderer{{ColourMode::Sixteen, true, CursorControl::Decscusr}};
    ModelTerminal terminal;
    std::string frame;
};

TEST_P(RendererShiftTest, TerminalShowsTheNewRowAndCheaply) {
    const ShiftCase& c = GetParam();
    Show(c.before);
    Show(c.after);
    EXPECT_EQ(terminal.Row(3), c.after) << c.what;
    EXPECT_EQ(terminal.Row(2), std::string(ScreenColumns, ' '));
    EXPECT_EQ(terminal.Row(4), std::string(ScreenColumns, ' '));
    EXPECT_LE(frame.size(), c.maxBytes) << c.what;
}

// One letter more than a row holds: a deletion needs a new one, Full[80], for column 80.
const std::string Full = Letters(81);
const std::string Left = Letters(40);  // a window up to column 40, another beyond
const std::string Right = "|" + Letters(39);

// Typing in the left window drops its last letter, 10 + 1 + 29 = 40 columns, so the bar at column
// 41 must stay put.
INSTANTIATE_TEST_SUITE_P(
    Shifts, RendererShiftTest,
    ::testing::Values(
        ShiftCase{"typed into a full row", Full.substr(0, 80),
                  Full.substr(0, 30) + "X" + Full.substr(30, 49), 24},
        ShiftCase{"deleted from a full row", Full.substr(0, 80),
                  Full.substr(0, 30) + Full.substr(31, 50), 30},
        ShiftCase{"typed into the left window", Left + Right,
                  Left.substr(0, 10) + "X" + Left.substr(10, 29) + Right, 40},
        ShiftCase{"typed where the shift is too short", Left + Right,
                  Left.substr(0, 30) + "X" + Left.substr(30, 9) + Right, 30},
        ShiftCase{"deleted from the left window", Left + Right,
                  Left.substr(0, 10) + Left.substr(11, 29) + "." + Right, 40},
        ShiftCase{"a shift and another change", Full.substr(0, 80),
                  "Z" + Full.substr(1, 29) + "X" + Full.substr(30, 49), 80}),
    testing::ByPrinted());

}  // namespace
}  // namespace morvane
