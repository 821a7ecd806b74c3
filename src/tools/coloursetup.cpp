/*
 * Shows a sample box drawn in one attribute byte, with its background, foreground, hexadecimal and
 * decimal values inside. ColourSetup holds the attribute in a local variable: its key handler
 * steps the value and calls DrawSample, which repaints frame and texts in the new attribute.
 * RunPopUp is given both lambdas, Esc closes the box, and the chosen value is not kept afterwards.
 */
#include "tools/coloursetup.h"

#include <cstdint>
#include <string>

#include "tools/asciitable.h"
#include "ui/boxes.h"
#include "ui/keyboard.h"
#include "ui/popup.h"
#include "ui/screen.h"

namespace morvane {

namespace {

constexpr int SetupColumn = 25, SetupRow = 5;
constexpr int BoxWidth = 27, BoxHeight = 9;
constexpr int SavedHeight = 19;  // the saved rectangle reaches below the box
constexpr int DividerRow = 4;    // from the box's top
constexpr uint8_t FirstSample = 1;
// Columns from the box's left edge.
constexpr int TextColumn = 1, BackgroundColumn = 10, ForegroundColumn = 22, HexColumn = 5, DecColumn = 14,
              UpArrowColumn = 2, DownArrowColumn = 8;

const std::string SampleLines[] = {"  This is                ", "       how it will       ",
                                   "                appear!  "};
const std::string BlankLine(BoxWidth - 2, ' ');
const std::string NumbersLine = "  BGrnd=      FGrnd=     ";
const std::string LegendLine = "  =Next  =Prior ESC=Exit ";
const std::string UpArrow = "\x18", DownArrow = "\x19";

// n in decimal, left-aligned in width characters.
std::string LeftAligned(int n, size_t width) {
    // width must be at least the number of digits, or the unsigned difference wraps; the callers
    // pass at most 15 in 2 characters and 255 in 3.
    std::string digits = std::to_string(n);
    return digits + std::string(width - digits.size(), ' ');
}

void DrawSample(int x, int y, uint8_t a) {
    int right = x + BoxWidth - 1;
    DrawFrame(x, y, right, y + DividerRow, a);
    DrawFrame(x, y, right, y + BoxHeight - 1, a);
    for (int i = 0; i < 3; ++i) WriteAt(x + TextColumn, y + 1 + i, a, SampleLines[i]);
    // Repaints the inside of the three lower rows whole, so cells that no later text covers also
    // take the new attribute.
    for (int i = 0; i < 3; ++i) WriteAt(x + TextColumn, y + DividerRow + 1 + i, a, BlankLine);
    int numbers = y + DividerRow + 1, values = numbers + 1, legend = numbers + 2;
    WriteAt(x + TextColumn, numbers, a, NumbersLine);
    // The high four bits are the background and the low four the foreground: 78 gives 4 and 14.
    WriteAt(x + BackgroundColumn, numbers, a, LeftAligned(a / 16, 2));
    WriteAt(x + ForegroundColumn, numbers, a, LeftAligned(a % 16, 2));
    WriteAt(x + HexColumn, values, a, "Hex: " + HexByte(a));
    WriteAt(x + DecColumn, values, a, "Dec: " + LeftAligned(a, 3));
    WriteAt(x + TextColumn, legend, a, LegendLine);
    // The arrows go into blanks left for them in LegendLine, so they must be written after it.
    WriteAt(x + UpArrowColumn, legend, a, UpArrow);
    WriteAt(x + DownArrowColumn, legend, a, DownArrow);
}

}  // namespace

void ColourSetup(int x, int y) {
    uint8_t sample = FirstSample;
    auto draw = [&] {
        OpenBox(x, y, x + BoxWidth - 1, y + BoxHeight - 1, FirstSample, BoxFill::Clear, 0);
        DrawSample(x, y, sample);
    };
    auto onKey = [&](int key) {
        switch (key) {
            case Key::Esc: return PopUpStep::Close;
            // The byte wraps, so stepping up from 255 gives 0 and stepping down from 0 gives 255.
            case Key::Home: case Key::Up: case Key::PgUp: ++sample; break;
            case Key::End: case Key::Down: case Key::PgDn: --sample; break;
            case Key::CtrlF1: AsciiTableCommand(); break;
            default: break;
        }
        DrawSample(x, y, sample);
        return PopUpStep::Stay;
    };
    RunPopUp({x, y, x + BoxWidth - 1, y + SavedHeight - 1}, draw, onKey);
}

void ColourSetupCommand() { ColourSetup(SetupColumn, SetupRow); }

}  // namespace morvane
