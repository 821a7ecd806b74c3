// The screen drawn from the state: each file in its edit window, the ruler,
// the demark line and the two status rows. Commands change the state; the
// frame drawn after each one (DrawFrame) draws what changed since the screen
// last showed it, and the renderer's cell diff keeps the output small.
// Chosen: a record of what each window showed (editor.h's ScreenShown), so
// that a step scrolls and a typed key draws one row. Not chosen: redrawing
// every window after every key, which writes over pop-ups' leftovers and the
// cells a scroll carries, and costs a walk of the block's lines each key.
#pragma once

#include <string>

#include "core/editor.h"

namespace morvane {

// Rows top..bottom of a window from firstLine on; false when a waiting paging
// key cut the drawing short.
bool DrawWindow(int top, int bottom, int left, int right, int hoffset, LineRecord* firstLine,
                bool blockShown);
// The whole active window from its TopLine.
void DrawActiveWindow();
void ShowPosition();

// Tells the platform the KeyBar's fixed texts, which a terminal one row short leaves out.
void DeclareKeyBarRest();

// What RefreshScreen redraws: both windows and the status rows, the windows
// only, or the status rows only.
enum class ScreenPart { Both, Text, Status };
void RefreshScreen(ScreenPart part);
// What the state shows after a command: both windows, the demark line, the
// position on the status rows, and the screen cursor on the active buffer's.
void DrawFrame();
// The frame but for the position fields: for a command that shows the text
// before it waits for a key or a message's pause.
void DrawWindows();
// The screen may no longer show what the frame drew (a console line that ran
// past the screen's end scrolled it): the next frame draws the windows whole.
void ForgetShownScreen();

// Columns of the status fields on the MessageLine in dos mode, and on the KeyBar.
namespace StatusColumn {
constexpr int ModeText = 59;     // "Isrt" or "OvrW"
constexpr int Labels = 64;       // "Tos=    Cp=" and "Col=    Row="
constexpr int TopNumber = 68;    // TopLine's number; the cursor's column on the KeyBar
constexpr int CurNumber = 75;    // CurLine's number
constexpr int RowNumber = 76;    // the cursor's row, on the KeyBar
constexpr int Lock = 79;         // "Lk" while the windows are locked
}  // namespace StatusColumn

// Where the status fields of the MessageLine stand. In unix mode the line
// numbers take 8 digits, so the fields start further left and the blanks of
// the resting text after the name end before them.
struct MessageLineFields {
    int ModeText;        // column of "Isrt" or "OvrW"
    int TopLabel;        // column of "Tos=", TopLine's number after it
    int CurLabel;        // column of "Cp=", CurLine's number after it
    size_t NumberWidth;  // cells of each line number
    int RestingEnd;      // last column the resting text's blanks cover
};
const MessageLineFields& StatusFields();

// ModeText in its field of the MessageLine.
void ShowModeText();

// The cursor kind that goes with the active buffer's insert mode.
void SetModeCursor();
// The MessageLine's resting text: the file name followed by blanks, 28 of
// them in dos mode, up to the status fields in unix mode.
void WriteFileNameBack();
// The file name in columns 1 to 28 of the MessageLine; a longer one shows its
// end, the ellipsis where its start is cut off.
void ShowFileName(uint8_t attribute);

// A buffer in the window that shows it: what a move works on, in either file.
struct EditView {
    FileBuffer& Buf;        // the text, its place in the window and its cursor
    const EditWindow& Win;  // the window's rows and columns
};
EditView ActiveView();  // the active buffer in the active window
EditView OtherView();   // the secondary buffer in the other window

// A view's cursor, in screen columns and rows of its window. The screen
// cursor is put on the active one when the frame is drawn.
void PlaceCursor(EditView view, int column, int row);
void PlaceCursor(int column, int row);  // the active view's
// A view's cursor on the row of its CurLine, in the same screen column; the active one's.
void CursorToCurrentRow(EditView view);
void CursorToCurrentRow();
// The text column under a view's cursor; the active one's. On a tab's
// cells it is the tab's column.
int CursorColumn(EditView view);
int CursorColumn();
// The column of the line's shown cells under a view's cursor: its text
// column but where a tab before it shows wider.
int CursorShownColumn(EditView view);
// In unix mode a tab shows as blanks up to the next stop of TabWidth; in dos
// mode it is one cell, its PC glyph. The shown column of a text column of
// the line, and the text column whose cells hold a shown column.
int ShownColumn(const LineRecord* line, int column);
int TextColumnShown(const LineRecord* line, int shown);
// A view's cursor on a shown column of its row, scrolling sideways the
// least that brings it into the window.
void PlaceOnShownColumn(EditView view, int shown);
constexpr size_t NumberWidth = 4;  // a field's cells in dos mode
// n without leading blanks, padded to width; a longer n shows its first width digits.
std::string NumberField(long n, size_t width = NumberWidth);
std::string BuildRuler();
// HOffset and HOffsetEnd of a view's buffer together; the active one's.
void SetHOffset(EditView view, int hoffset);
void SetHOffset(int hoffset);

}  // namespace morvane
