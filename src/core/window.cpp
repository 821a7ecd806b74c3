#include "core/window.h"

#include <algorithm>

#include "core/numbering.h"
#include "platform/terminal/scancodes.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace morvane {

namespace {

const std::string KeyBarText = "F1-Help  F5-SecF  F6-ScrM  F7-Find  F8-Repl  F9-Blck  ^F2-DltL";
const std::string KeyBarLabels = "Col=    Row=    ";
constexpr size_t LabelLength = 4;  // "Col=", "Row="
constexpr size_t RowLabelAt = 8;   // where "Row=" starts in the labels

// A held-down PgUp or PgDn makes the drawing of the page it replaces pointless.
bool PagingKeyWaiting() {
    auto key = Pc().PeekKey();
    return key && key->ch == 0 && (key->scan == Scan::PgUp || key->scan == Scan::PgDn);
}

// Characters from..to (1-based, inclusive) of a line, as far as the text reaches.
std::string Slice(const LineRecord* line, int from, int to) {
    if (from < 1) from = 1;
    int end = std::min<int>(to, line->length);
    if (end < from) return {};
    return std::string(reinterpret_cast<const char*>(line->characters) + from - 1,
                       static_cast<size_t>(end - from + 1));
}

std::string PaddedRow(const std::string& text, int width) {
    std::string row = text.substr(0, static_cast<size_t>(std::max(width, 0)));
    row.resize(static_cast<size_t>(std::max(width, 0)), '\0');
    return row;
}

void DrawBlockPart(int row, int left, int width, int h, const LineRecord* line) {
    const BlockMarks& b = ed.Block;
    uint8_t attr = Cfg().BlockAttr;
    int sc = b.StartColumn, ec = b.EndColumn;
    if (line == b.StartLine) {
        if (b.StartLine == b.EndLine) {
            if (ec < h) return;
            // A block right of the window must not spill into the next row.
            if (sc > h) {
                int room = width - (sc - h);
                if (room > 0) WriteAt(left + 1 + (sc - h), row, attr, Slice(line, sc, ec).substr(0, room));
            } else {
                WriteAt(left + 1, row, attr, Slice(line, h, ec).substr(0, width));
            }
        } else if (sc > h) {
            int room = width - (sc - h);
            if (room > 0) WriteAt(left + 1 + (sc - h), row, attr, PaddedRow(Slice(line, sc, line->length), room));
        } else {
            WriteAt(left + 1, row, attr, PaddedRow(Slice(line, h, line->length), width));
        }
    } else if (line == b.EndLine && ec >= h) {
        WriteAt(left + 1, row, attr, Slice(line, h, ec).substr(0, width));
    }
}

// The buffer the block was marked in.
FileBuffer& BlockBuffer() { return ed.Block.StartFile == ed.Buf.Identity ? ed.Buf : ed.SecBuf; }

// Whether a line lies between the block's first and last lines. Asked once for
// a window's first row; each row after it follows from the row before.
bool BetweenBlockLines(const LineRecord* line) {
    const BlockMarks& b = ed.Block;
    FileBuffer& buffer = BlockBuffer();
    return LineBefore(buffer, b.StartLine, line) && LineBefore(buffer, line, b.EndLine);
}

bool NextBetweenBlockLines(const LineRecord* line, bool between) {
    const BlockMarks& b = ed.Block;
    if (line == b.EndLine || line->next == b.EndLine) return false;
    if (line == b.StartLine) return LineBefore(BlockBuffer(), b.StartLine, b.EndLine);
    return between;
}

}  // namespace

void DrawWindow(int top, int bottom, int left, int right, int h, LineRecord* line, bool shown) {
    int width = right - left;
    const BlockMarks& b = ed.Block;
    bool marked = shown && b.StartLine && b.EndLine;
    bool inside = marked && line && BetweenBlockLines(line);
    int row = top;
    for (; row <= bottom && line; ++row, line = line->next) {
        if (PagingKeyWaiting()) return;
        WriteAt(left + 1, row, inside ? Cfg().BlockAttr : Cfg().TextAttr,
                PaddedRow(Slice(line, h, line->length), width));
        if (shown) DrawBlockPart(row, left, width, h, line);
        if (marked) inside = NextBetweenBlockLines(line, inside);
    }
    if (row <= bottom) ScrollRect(left + 1, row, right, bottom, 0, Cfg().TextAttr);
    if (ed.ScreenMode == ScreenModeKind::HorizontalSplit)
        WriteAt(1, ed.DemarkRow, Cfg().MessageAttr, ed.Ruler.substr(ed.Buf.HOffset - 1, 80));
}

void DrawActiveWindow() {
    DrawWindow(ed.Win.Top, ed.Win.Bottom, ed.Win.Left, ed.Win.Right, ed.Buf.HOffset, ed.Buf.TopLine,
               ed.Buf.BlockMarked);
}

void DrawCursorRow() {
    DrawWindow(WhereY(), WhereY(), ed.Win.Left, ed.Win.Right, ed.Buf.HOffset, ed.Buf.CurLine,
               ed.Buf.BlockMarked);
}

void DrawDemarkLine() {
    uint8_t attr = Cfg().MessageAttr;
    if (ed.ScreenMode == ScreenModeKind::VerticalSplit) {
        int c = ed.DemarkColumn;
        for (int row = 1; row <= EditAreaBottom; ++row) {
            bool arrowRow = row % 4 == 0 && row <= 20;
            char glyph = arrowRow ? (WhereX() < c ? '\x1B' : '\x1A') : '\xBA';
            WriteAt(c, row, attr, std::string(1, glyph));
        }
    } else if (ed.ScreenMode == ScreenModeKind::HorizontalSplit) {
        char arrow = WhereY() < ed.DemarkRow ? '\x18' : '\x19';
        for (size_t i = 5; i <= 235; i += 10) ed.Ruler[i - 1] = arrow;
        WriteAt(1, ed.DemarkRow, attr, ed.Ruler.substr(ed.Buf.HOffset - 1, 80));
    }
}

void ShowPosition() {
    uint8_t attr = Cfg().MessageAttr;
    WriteAt(StatusColumn::TopNumber, MessageLine, attr, NumberField(LineNumber(ed.Buf, ed.Buf.TopLine)));
    WriteAt(StatusColumn::CurNumber, MessageLine, attr, NumberField(LineNumber(ed.Buf, ed.Buf.CurLine)));
    WriteAt(StatusColumn::TopNumber, KeyBar, attr, NumberField(CursorColumn()));
    WriteAt(StatusColumn::RowNumber, KeyBar, attr, NumberField(WhereY()).substr(0, 2));
}

void RefreshScreen(ScreenPart part) {
    uint8_t attr = Cfg().MessageAttr;
    if (part == ScreenPart::Both || part == ScreenPart::Text) {
        DrawActiveWindow();
        if (ed.ScreenMode != ScreenModeKind::FullScreen) {
            DrawWindow(ed.OtherWin.Top, ed.OtherWin.Bottom, ed.OtherWin.Left, ed.OtherWin.Right,
                       ed.SecBuf.HOffset, ed.SecBuf.TopLine, ed.SecBuf.BlockMarked);
            DrawDemarkLine();
        }
    }
    if (part == ScreenPart::Both || part == ScreenPart::Status) {
        ScrollRect(1, MessageLine, ScreenColumns, KeyBar, 0, attr);
        WriteAt(1, KeyBar, attr, KeyBarText);
        ShowFileName(attr);
        WriteAt(StatusColumn::Labels, MessageLine, attr, "Tos=    Cp=     ");
        WriteAt(StatusColumn::Labels, KeyBar, attr, KeyBarLabels);
        WriteAt(StatusColumn::ModeText, MessageLine, attr, ed.Buf.ModeText + " ");
        WriteAt(StatusColumn::Lock, KeyBar, attr, ed.WindowLock ? "Lk" : "  ");
    }
}

void DeclareKeyBarRest() {
    Pc().SetKeyBarRest({{1, KeyBarText},
                        {StatusColumn::Labels, KeyBarLabels.substr(0, LabelLength)},
                        {StatusColumn::Labels + static_cast<int>(RowLabelAt), KeyBarLabels.substr(RowLabelAt, LabelLength)}});
}

void SetModeCursor() { SetCursorKind(ed.Buf.InsertMode ? CursorLine : CursorHalfBlock); }

void WriteFileNameBack() {
    ShowFileName(Cfg().MessageAttr);
    WriteAt(NameLength + 1, MessageLine, Cfg().MessageAttr, std::string(28, ' '));
}

void ShowFileName(uint8_t attribute) {
    WriteFitted(1, MessageLine, attribute, ed.Buf.FileName, NameLength, Cut::AtStart);
}

int CursorColumn() { return WhereX() - ed.Win.Left + ed.Buf.HOffset - 1; }

std::string NumberField(long n) {
    std::string digits = std::to_string(n);
    return Padded(digits.substr(0, 4), 4);
}

std::string BuildRuler() {
    std::string ruler = " ";
    for (int k = 1; k <= 24; ++k) {
        std::string number = std::to_string(10 * k);
        ruler += "---+---" + std::string(3 - number.size(), ' ') + number;
    }
    return ruler;
}

void SetHOffset(int hoffset) {
    ed.Buf.HOffset = hoffset;
    ed.Buf.HOffsetEnd = hoffset + ed.Win.Width();
}

}  // namespace morvane
