#include "core/paste.h"

#include <algorithm>
#include <string_view>

#include "core/editor.h"
#include "core/lineroom.h"
#include "core/window.h"
#include "text/lineedit.h"
#include "text/linestore.h"
#include "text/splicing.h"

namespace morvane {

namespace {

// Where the paste goes on.
struct PastePoint {
    LineRecord* line;  // the line the next character goes into
    int column;        // its column; LineLength + 1 behind a full line
    int linesDown;     // lines the point stands below the cursor's line
    bool changed;      // something went in
};

// An empty line after the point's line, made as said; false, after the memory-full box, without room.
bool NewLineAfter(PastePoint& p, LineRecord** created, LineBreak made) {
    if (!CanAllocateLine(NoRoomNotice::FunctionTerminated)) return false;
    ed.Buf.CurLine = p.line;
    InsertLineAfter(ed.Buf, made);
    *created = ed.Buf.CurLine;
    return true;
}

// A pasted line end: the point's line from the point on moves to a new line,
// without indentation, and the point goes to its start.
bool BreakAtPastedEnd(PastePoint& p) {
    LineRecord* below = nullptr;
    if (!NewLineAfter(p, &below, LineBreak::Hard)) return false;
    BreakLine(ed.Buf, p.line, p.column, below);
    p = PastePoint{below, 1, p.linesDown + 1, true};
    return true;
}

// One pasted line's characters at the point, in pieces of at most a line, so
// that what passes LineLength always fits the new line it goes to.
bool PutRun(PastePoint& p, std::string_view text) {
    const int lineLength = ed.Text.LineLength;
    if (!text.empty()) PadLineTo(ed.Buf, p.line, p.column - 1);
    while (!text.empty()) {
        int take = static_cast<int>(std::min<size_t>(text.size(), static_cast<size_t>(lineLength)));
        LineRecord* line = p.line;
        int replaced = ed.Buf.InsertMode ? 0 : std::clamp(line->length - p.column + 1, 0, take);
        std::string_view piece = text.substr(0, static_cast<size_t>(take));
        LineRecord* spill = nullptr;
        if (line->length - replaced + take > lineLength && !NewLineAfter(p, &spill, OverflowBreak())) return false;
        ReplaceChars(ed.Buf, line, p.column, replaced, piece, spill, MarkUpkeep::Follow);
        int end = p.column + take;
        p = end - 1 <= lineLength ? PastePoint{line, end, p.linesDown, true}
                                  : PastePoint{spill, end - lineLength, p.linesDown + 1, true};
        text.remove_prefix(static_cast<size_t>(take));
    }
    return true;
}

// The cursor behind the text: its line on the window's rows, scrolled as
// Enter scrolls, and its column in view.
void ShowPoint(const PastePoint& p) {
    FileBuffer& buf = ed.Buf;
    const EditWindow& w = ed.Win;
    buf.CurLine = p.line;
    int row = buf.CursorY + p.linesDown;
    for (; row > w.Bottom - 1; --row) buf.TopLine = buf.TopLine->next;
    if (p.linesDown > 0) SetHOffset(1);
    int column = std::min(p.column, ed.Text.LineLength);
    PlaceCursor(buf.CursorX, row);
    PlaceOnShownColumn(ActiveView(), ShownColumn(p.line, column));
}

}  // namespace

void PasteText(const PastedLines& lines) {
    PastePoint p{ed.Buf.CurLine, std::min(CursorColumn(), ed.Text.LineLength + 1), 0, false};
    for (size_t n = 0; n < lines.size(); ++n) {
        if (n > 0 && !BreakAtPastedEnd(p)) break;
        if (!PutRun(p, lines[n])) break;
    }
    ShowPoint(p);
    if (p.changed) ed.Buf.Changed = true;
}

}  // namespace morvane
