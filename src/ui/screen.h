// Direct screen output: text into the cells, rectangle scroll and clear, the
// cursor's position and shape, and the hexadecimal byte formatter.
#pragma once

#include <cstdint>
#include <string>

namespace morvane {

enum CursorKind { CursorNone = 100, CursorLine = 101, CursorHalfBlock = 102 };

void WriteAt(int column, int row, uint8_t attribute, const std::string& text);
// Where a text too long for its field is cut: its start goes, and the field
// shows its end, or its end goes.
enum class Cut { AtStart, AtEnd };
// The text in exactly width cells, blank-padded; a longer one is cut so that
// an ellipsis cell stands where text is missing.
void WriteFitted(int column, int row, uint8_t attribute, const std::string& text, int width, Cut cut);
void ScrollRect(int left, int top, int right, int bottom, int lines, uint8_t attribute);
void SetCursorKind(int kind);
// Saving keeps the user's cursor shape; restoring puts it back.
enum class CursorStore { Save, Restore };
void StoreCursorShape(CursorStore store);
std::string HexByte(int value);

void GotoXY(int column, int row);
int WhereX();
int WhereY();

}  // namespace morvane
