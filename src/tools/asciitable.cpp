/*
 * Draws a framed pop-up of character codes and turns its pages until some other key closes it.
 * AsciiTable fixes the corner and hands RunPopUp two callbacks, one that draws the whole box and
 * one that answers keys. The page shown lives in tools.AsciiChar, which both read and which keeps
 * its value between calls.
 */
#include "tools/asciitable.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/editor.h"
#include "core/window.h"
#include "tools/toolmemory.h"
#include "ui/boxes.h"
#include "ui/keyboard.h"
#include "ui/popup.h"
#include "ui/screen.h"

namespace morvane {

namespace {

constexpr int BoxWidth = 22, BoxHeight = 14;
// The box stays on the screen and above the status rows.
constexpr int LastLeft = ScreenColumns - BoxWidth + 1, LastTop = EditAreaBottom - BoxHeight + 1;
constexpr int RowsPerPage = 8;
// From the box's corner: the heading's row, the first entry's row, the arrows' columns.
constexpr int HeadingRow = 1, FirstEntryRow = 3, UpArrowColumn = 2, DownArrowColumn = 7;
// 4 pages of 8 cover codes 0..31 and the other 224 codes fill 14 pages of 16, which makes the 18
// of AsciiPageCount.
constexpr int ControlPages = 4;  // codes 0..31, one a row; then 16 codes a page
constexpr int FirstPlainCode = 32;

const std::array<const char*, 32> ControlNames = {
    "^@  NUL", "^A  SOH", "^B  STX", "^C  ETX", "^D  EOT", "^E  ENQ", "^F  ACK", "^G  BEL",
    "^H  BS ", "^I  HT ", "^J  LF ", "^K  VT ", "^L  FF ", "^M  CR ", "^N  SO ", "^O  SI ",
    "^P  DLE", "^Q  DC1", "^R  DC2", "^S  DC3", "^T  DC4", "^U  NAK", "^V  SYN", "^W  ETB",
    "^X  CAN", "^Y  EM ", "^Z  SUB", "^[  ESC", "^\\  FS ", "^]  GS ", "^^  RS ", "    US "};

const std::string ControlHeading = "  D  H Ch  Ctrl Mem ";
const std::string PlainHeading = "  D  H Ch   D  H Ch ";
// The blanks before each = leave room for the arrows, which DrawTable writes over them. Like the
// headings, this is 20 characters, BoxWidth less the two frame columns.
const std::string Legend = "  =Up  =Dn ESC=Exit ";
const std::string UpArrow = "\x18", DownArrow = "\x19";

// n right-aligned in three places, its hexadecimal value, and the byte itself.
std::string CodeEntry(int n) {
    // n may have at most three digits, or the count of blanks would wrap round to a huge size.
    std::string decimal = std::to_string(n);
    return std::string(3 - decimal.size(), ' ') + decimal + " " + HexByte(n) + "  " +
           std::string(1, static_cast<char>(n));
}

std::string PageRow(int page, int k) {
    if (page <= ControlPages) {
        // Page 2, row 3 gives 8 * 1 + 3 = 11, the entry for ^K.
        int n = RowsPerPage * (page - 1) + k;
        return CodeEntry(n) + "   " + ControlNames[n] + " ";
    }
    // Page 5 starts with 32 beside 40; page 18 ends with 32 + 16 * 13 + 7 = 247 beside 255.
    int n = FirstPlainCode + 2 * RowsPerPage * (page - ControlPages - 1) + k;
    return CodeEntry(n) + " " + CodeEntry(n + RowsPerPage) + " ";
}

void DrawPage(int column, int row) {
    const Settings& s = Cfg();
    // The page must be 1..AsciiPageCount: page 0 would index ControlNames below its start.
    int page = tools.AsciiChar;
    WriteAt(column + 1, row + HeadingRow, s.AsciiHeadAttr, page <= ControlPages ? ControlHeading : PlainHeading);
    for (int k = 0; k < RowsPerPage; ++k)
        WriteAt(column + 1, row + FirstEntryRow + k, s.AsciiTextAttr, PageRow(page, k));
}

void DrawTable(int column, int row) {
    const Settings& s = Cfg();
    int right = column + BoxWidth - 1, bottom = row + BoxHeight - 1;
    SetCursorKind(CursorNone);
    OpenBox(column, row, right, bottom, s.AsciiFrameAttr, BoxFill::Clear, s.AsciiTextAttr);
    int legend = bottom - 1;
    // This frame takes the box's first three rows and the next one its last three, leaving rows 3
    // to 10 from the corner for the eight entries.
    OpenBox(column, row, right, row + FirstEntryRow - 1, s.AsciiFrameAttr, BoxFill::KeepInside, 0);
    OpenBox(column, legend - 1, right, bottom, s.AsciiFrameAttr, BoxFill::KeepInside, 0);
    OpenBox(column, row, right, bottom, s.AsciiFrameAttr, BoxFill::KeepInside, 0);
    WriteAt(column + 1, legend, s.AsciiHeadAttr, Legend);
    WriteAt(column + UpArrowColumn, legend, s.AsciiHeadAttr, UpArrow);
    WriteAt(column + DownArrowColumn, legend, s.AsciiHeadAttr, DownArrow);
    DrawPage(column, row);
}

// The page a key turns to, or 0 for a key that closes the table.
int TurnedPage(int key, int page) {
    // Paging wraps at both ends, from 1 back to 18 and from 18 on to 1. Pages count from 1, so 0
    // is free to mean closing.
    switch (key) {
        case Key::Home: case Key::Up: case Key::PgUp:
            return page == 1 ? AsciiPageCount : page - 1;
        case Key::End: case Key::Down: case Key::PgDn:
            return page == AsciiPageCount ? 1 : page + 1;
        default:
            return 0;
    }
}

}  // namespace

void AsciiTable(int column, int row) {
    // Clamped before area and the callbacks use them, so that the box, its drawing and later page
    // turns share one corner.
    column = std::clamp(column, 1, LastLeft);
    row = std::clamp(row, 1, LastTop);
    ScreenRect area{column, row, column + BoxWidth - 1, row + BoxHeight - 1};
    auto onKey = [&](int key) {
        int page = TurnedPage(key, tools.AsciiChar);
        if (page == 0) return PopUpStep::Close;
        tools.AsciiChar = page;
        // Only the heading and the entries are written again; the frame and the legend are the
        // same on every page.
        DrawPage(column, row);
        return PopUpStep::Stay;
    };
    if (RunPopUp(area, [&] { DrawTable(column, row); }, onKey)) SetModeCursor();
}

void AsciiTableCommand() { AsciiTable(Cfg().AsciiColumn, Cfg().AsciiRow); }

}  // namespace morvane
