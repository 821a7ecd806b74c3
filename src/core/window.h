// Drawing a file into its edit window, the ruler, the demark line and the two
// status rows.
#pragma once

#include <string>

#include "core/editor.h"

namespace morvane {

void DrawWindow(int top, int bottom, int left, int right, int hoffset, LineRecord* firstLine,
                bool blockShown);
// The whole active window from its TopLine.
void DrawActiveWindow();
// The cursor's row from CurLine.
void DrawCursorRow();
void DrawDemarkLine();
void ShowPosition();

// Tells the platform the KeyBar's fixed texts, which a terminal one row short leaves out.
void DeclareKeyBarRest();

// What RefreshScreen redraws: both windows and the status rows, the windows
// only, or the status rows only.
enum class ScreenPart { Both, Text, Status };
void RefreshScreen(ScreenPart part);

// Columns of the status fields on the MessageLine and the KeyBar.
namespace StatusColumn {
constexpr int ModeText = 59;     // "Isrt" or "OvrW"
constexpr int Labels = 64;       // "Tos=    Cp=" and "Col=    Row="
constexpr int TopNumber = 68;    // TopLine's number; the cursor's column on the KeyBar
constexpr int CurNumber = 75;    // CurLine's number
constexpr int RowNumber = 76;    // the cursor's row, on the KeyBar
constexpr int Lock = 79;         // "Lk" while the windows are locked
}  // namespace StatusColumn

// The cursor kind that goes with the active buffer's insert mode.
void SetModeCursor();
// The MessageLine's resting text: the file name followed by 28 blanks.
void WriteFileNameBack();
// The file name in columns 1 to 28 of the MessageLine; a longer one shows its
// end, the ellipsis where its start is cut off.
void ShowFileName(uint8_t attribute);

// The text column under the cursor.
int CursorColumn();
std::string NumberField(long n);
std::string BuildRuler();
// HOffset and HOffsetEnd of the active buffer together.
void SetHOffset(int hoffset);

}  // namespace morvane
