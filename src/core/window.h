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
void RefreshScreen(char part);

// The text column under the cursor.
int CursorColumn();
std::string NumberField(long n);
std::string BuildRuler();
// HOffset and HOffsetEnd of the active buffer together.
void SetHOffset(int hoffset);

}  // namespace morvane
