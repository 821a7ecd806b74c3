// Editing with the block keys: the cursor put on a line and column of the
// file with movement keys, the marks read back as line numbers and columns.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/editing_fixture.h"
#include "core/editor.h"
#include "text/linestore.h"
#include "core/window.h"
#include "files/loading.h"
#include "ui/screen.h"
#include "support/chains.h"

namespace morvane {

struct Spot {
    int line = 0;  // 0: not used
    int column = 0;
};

// The block as line numbers and columns; line 0 when nothing is shown.
struct MarksSeen {
    int startLine = 0, startColumn = 0, endLine = 0, endColumn = 0;
    bool operator==(const MarksSeen&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const MarksSeen& m) {
    if (m.startLine == 0) return out << "no block";
    return out << "block " << m.startLine << "," << m.startColumn << " to " << m.endLine << "," << m.endColumn;
}

// The two windows of a screen mode, each buffer's cursor on its window's top line.
inline void UseScreenMode(ScreenModeKind mode) {
    ed.ScreenMode = mode;
    ed.Win = ed.OtherWin = EditWindow{};
    if (mode == ScreenModeKind::HorizontalSplit) {
        ed.DemarkRow = 12;
        ed.Win.Bottom = ed.DemarkRow - 1;
        ed.OtherWin.Top = ed.DemarkRow + 1;
    } else if (mode == ScreenModeKind::VerticalSplit) {
        ed.DemarkColumn = 40;
        ed.Win.Right = ed.DemarkColumn - 1;
        ed.OtherWin.Left = ed.DemarkColumn;
    }
    for (FileBuffer* b : {&ed.Buf, &ed.SecBuf}) {
        const EditWindow& w = b == &ed.Buf ? ed.Win : ed.OtherWin;
        b->TopLine = b->CurLine = FirstLine(b->TopLine);
        b->HOffset = 1;
        b->HOffsetEnd = 1 + w.Width();
        b->CursorX = w.Left + 1;
        b->CursorY = w.Top;
    }
    PlaceCursor(ed.Win.Left + 1, ed.Win.Top);
    RefreshScreen(ScreenPart::Both);
    DrawFrame();
}

class BlockTest : public EditingTest {
protected:
    // Keys that put the cursor on spot of the active file.
    static std::string GoTo(Spot spot) {
        return "<C-PgUp> <Home> " + testing::Repeat("<Down> ", spot.line - 1) + testing::Repeat("<Right> ", spot.column - 1);
    }
    // F9 S at start and F9 E at end, each when given.
    void Mark(Spot start, Spot end) {
        if (start.line) Keys(GoTo(start) + "<F9> s");
        if (end.line) Keys(GoTo(end) + "<F9> e");
    }
    // The marks of the block shown in the active buffer, or in the other one.
    static MarksSeen ShownMarks(const FileBuffer& buffer = ed.Buf) {
        const BlockMarks& b = ed.Text.Block;
        if (!buffer.BlockMarked || !b.StartLine || !b.EndLine) return {};
        return {testing::NumberOf(b.StartLine), b.StartColumn, testing::NumberOf(b.EndLine), b.EndColumn};
    }

    // The active file goes aside as the secondary one, as F5 does, and name,
    // holding lines, is loaded as the active file.
    void LoadBeside(const std::string& name, const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        S().WriteFile(name, text);
        ed.SecBuf = std::move(ed.Buf);  // with its cursor
        ed.Buf = EmptyBuffer(ed.Text);
        S().pc.AddKeys(name + " <Enter>");
        LoadFile();
    }

    static std::vector<std::string> OtherLines() {
        std::vector<std::string> lines;
        for (const LineRecord* l = FirstLine(ed.SecBuf.TopLine); l; l = l->next) lines.push_back(testing::LineText(l));
        return lines;
    }

    // Cells of a window drawn in the block's colour.
    int HighlightedCells(const EditWindow& w) {
        int cells = 0;
        for (int row = w.Top; row <= w.Bottom; ++row)
            for (int x = w.Left + 1; x <= w.Right; ++x) cells += S().pc.AttrAt(x, row) == Cfg().BlockAttr;
        return cells;
    }
};

}  // namespace morvane
