/*
 * Writes text, clears and cursor changes straight to the platform's screen, with columns and rows
 * counted from 1. WriteFitted pads or cuts its text, leaves the writing to WriteAt and sets the
 * ellipsis cell itself. StoreCursorShape keeps one shape in tk.SavedCursorShape, so Save has to
 * run before Restore.
 */
#include "ui/screen.h"

#include <algorithm>

#include "ui/toolkit.h"

namespace morvane {

void WriteAt(int column, int row, uint8_t attribute, const std::string& text) {
    size_t count = std::min<size_t>(text.size(), 80);
    // Cells lie row by row, so with 80 columns row 2, column 1 is cell 80. Text running past the
    // right edge goes on in the next row, and the loop stops at the last cell.
    size_t cell = static_cast<size_t>((row - 1) * ScreenColumns + (column - 1));
    ScreenCells& cells = Pc().Cells();
    for (size_t i = 0; i < count && cell + i < cells.size(); ++i)
        cells[cell + i] = Cell{static_cast<uint8_t>(text[i]), attribute};
}

void WriteFitted(int column, int row, uint8_t attribute, const std::string& text, int width, Cut cut) {
    size_t room = static_cast<size_t>(std::max(width, 0));
    if (text.size() <= room) {
        WriteAt(column, row, attribute, text + std::string(room - text.size(), ' '));
        return;
    }
    if (room == 0) return;
    // One cell is kept for the ellipsis: ABCDEFGH in width 5 shows EFGH after it when cut at the
    // start, ABCD before it when cut at the end.
    std::string shown = cut == Cut::AtStart ? text.substr(text.size() - room + 1) : text.substr(0, room - 1);
    int mark = cut == Cut::AtStart ? column : column + static_cast<int>(room) - 1;
    WriteAt(cut == Cut::AtStart ? column + 1 : column, row, attribute, shown);
    if (mark <= ScreenColumns) Pc().At(mark, row) = Cell{EllipsisStandIn, attribute, CellGlyph::Ellipsis};
}

void ScrollRect(int left, int top, int right, int bottom, int lines, uint8_t attribute) {
    Platform& pc = Pc();
    int height = bottom - top + 1;
    auto clearRow = [&](int row) {
        for (int c = left; c <= right; ++c) pc.At(c, row) = Cell{32, attribute};
    };
    if (lines == 0 || std::abs(lines) >= height) {
        for (int r = top; r <= bottom; ++r) clearRow(r);
        return;
    }
    // Copying starts at the edge the rows move towards, so each row is read before it is
    // overwritten.
    if (lines > 0) {
        for (int r = top; r <= bottom - lines; ++r)
            for (int c = left; c <= right; ++c) pc.At(c, r) = pc.At(c, r + lines);
        for (int r = bottom - lines + 1; r <= bottom; ++r) clearRow(r);
    } else {
        for (int r = bottom; r >= top - lines; --r)
            for (int c = left; c <= right; ++c) pc.At(c, r) = pc.At(c, r + lines);
        for (int r = top; r < top - lines; ++r) clearRow(r);
    }
}

void SetCursorKind(int kind) {
    bool mono = Pc().Monochrome();
    int base = mono ? 14 : 8;
    int n = 0;
    if (kind == CursorLine) n = 1;
    if (kind == CursorHalfBlock) n = mono ? 7 : 4;
    Pc().SetCursorScanLines(CursorScanLines{base - n, base - 1, false});
}

void StoreCursorShape(CursorStore store) {
    if (store == CursorStore::Save) {
        CursorScanLines now = Pc().GetCursorScanLines();
        tk.SavedCursorShape = CursorScanLines{now.start & 15, now.end & 15, false};
        return;
    }
    CursorScanLines restored = tk.SavedCursorShape;
    // Only the shape comes back; a cursor hidden now stays hidden.
    restored.hidden = Pc().GetCursorScanLines().hidden;
    Pc().SetCursorScanLines(restored);
}

std::string HexByte(int value) {
    static const char HexDigits[] = "0123456789ABCDEF";
    return {HexDigits[(value / 16) & 15], HexDigits[value % 16]};
}

// The screen has no cell beyond its edges for the cursor to stand on.
void GotoXY(int column, int row) {
    Pc().SetCursor(std::clamp(column, 1, ScreenColumns), std::clamp(row, 1, ScreenRows));
}
int WhereX() { return Pc().CursorX(); }
int WhereY() { return Pc().CursorY(); }

}  // namespace morvane
