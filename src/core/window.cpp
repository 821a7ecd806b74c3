#include "core/window.h"

#include <algorithm>
#include <cstdlib>

#include "text/numbering.h"
#include "text/tabstops.h"
#include "platform/formats/filesmode.h"
#include "platform/terminal/scancodes.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace morvane {

namespace {

const std::string KeyBarText = "F1-Help  F5-SecF  F6-ScrM  F7-Find  F8-Repl  F9-Blck  ^F2-DltL";
const std::string KeyBarLabels = "Col=    Row=    ";
constexpr size_t LabelLength = 4;  // "Col=", "Row="
constexpr size_t RowLabelAt = 8;   // where "Row=" starts in the labels
const std::string TopLabel = "Tos=";
const std::string CurLabel = "Cp=";
constexpr size_t CurLabelLength = 3;  // "Cp="

constexpr MessageLineFields DosFields{StatusColumn::ModeText, StatusColumn::Labels,
                                     StatusColumn::CurNumber - static_cast<int>(CurLabelLength), NumberWidth,
                                     NameLength + 28};
// "Cp=" and its 8 digits end at the row's last column.
constexpr MessageLineFields UnixFields{52, 57, 70, 8, 51};

// The MessageLine from ModeText to the end of CurLine's number, with the two numbers' fields.
std::string MessageLineStatus(const std::string& top, const std::string& cur) {
    const MessageLineFields& f = StatusFields();
    std::string text = ed.Buf.ModeText;
    text.resize(static_cast<size_t>(f.TopLabel - f.ModeText), ' ');
    text += TopLabel + top;
    text.resize(static_cast<size_t>(f.CurLabel - f.ModeText), ' ');
    return text + CurLabel + cur;
}

// Cells from one tab stop to the next as the text shows them; 0 where a tab is one cell.
int ShownTabWidth() { return UnixNames() ? Cfg().TabWidth : 0; }

// The line's text as its cells show it.
std::string ShownText(const LineRecord* line) {
    if (ShownTabWidth() == 0) return std::string(reinterpret_cast<const char*>(line->characters), line->length);
    return ExpandedText(*line, ShownTabWidth());
}

// The ruler from shown column h on; past its end, nothing.
std::string RulerFrom(int h) {
    size_t from = std::min(static_cast<size_t>(h - 1), ed.Ruler.size());
    return ed.Ruler.substr(from, ScreenColumns);
}

// A held-down PgUp or PgDn makes the drawing of the page it replaces pointless.
bool PagingKeyWaiting() {
    auto key = Pc().PeekKey();
    return key && key->ch == 0 && (key->scan == Scan::PgUp || key->scan == Scan::PgDn);
}

// Cells from..to (1-based, inclusive) of a line's shown text, as far as it reaches.
std::string Slice(const std::string& shown, int from, int to) {
    if (from < 1) from = 1;
    int end = std::min<int>(to, static_cast<int>(shown.size()));
    if (end < from) return {};
    return shown.substr(static_cast<size_t>(from - 1), static_cast<size_t>(end - from + 1));
}

// A record whose file line goes on in the next record shows this mark in the
// column after its text, dark grey on the text's background, so that it is
// never taken for a character of the file.
const std::string SoftEndMark = "\xAF";  // the PC set's right guillemet
constexpr uint8_t SoftEndForeground = 0x08;  // dark grey

void DrawSoftEnd(int row, int left, int width, int h, const LineRecord* line, const std::string& shown) {
    int column = static_cast<int>(shown.size()) + 1 - h;  // the mark's place in the window, from 0
    if (line->End() != LineEnd::Soft || column < 0 || column >= width) return;
    uint8_t attr = static_cast<uint8_t>((Cfg().TextAttr & 0xF0) | SoftEndForeground);
    WriteAt(left + 1 + column, row, attr, SoftEndMark);
}

// A negative width counts as zero, because the cast to size_t would turn it into a huge length.
// Short text is filled up with zero characters, so that the row overwrites whatever stood there.
std::string PaddedRow(const std::string& text, int width) {
    std::string row = text.substr(0, static_cast<size_t>(std::max(width, 0)));
    row.resize(static_cast<size_t>(std::max(width, 0)), '\0');
    return row;
}

// The block's columns count text; the cells drawn are those of the characters marked.
void DrawBlockPart(int row, int left, int width, int h, const LineRecord* line, const std::string& shown) {
    const BlockMarks& b = ed.Text.Block;
    uint8_t attr = Cfg().BlockAttr;
    int sc = ShownColumn(line, b.StartColumn), ec = ShownColumn(line, b.EndColumn + 1) - 1;
    int end = static_cast<int>(shown.size());
    if (line == b.StartLine) {
        if (b.StartLine == b.EndLine) {
            if (ec < h) return;
            // A block right of the window must not spill into the next row.
            if (sc > h) {
                int room = width - (sc - h);
                if (room > 0) WriteAt(left + 1 + (sc - h), row, attr, Slice(shown, sc, ec).substr(0, room));
            } else {
                WriteAt(left + 1, row, attr, Slice(shown, h, ec).substr(0, width));
            }
        } else if (sc > h) {
            int room = width - (sc - h);
            if (room > 0) WriteAt(left + 1 + (sc - h), row, attr, PaddedRow(Slice(shown, sc, end), room));
        } else {
            WriteAt(left + 1, row, attr, PaddedRow(Slice(shown, h, end), width));
        }
    } else if (line == b.EndLine && ec >= h) {
        WriteAt(left + 1, row, attr, Slice(shown, h, ec).substr(0, width));
    }
}

// The buffer the block was marked in.
FileBuffer& BlockBuffer() { return ed.Text.Block.StartFile == ed.Buf.Identity ? ed.Buf : ed.SecBuf; }

// Whether a line lies between the block's first and last lines. Asked once for
// a window's first row; each row after it follows from the row before.
bool BetweenBlockLines(const LineRecord* line) {
    const BlockMarks& b = ed.Text.Block;
    FileBuffer& buffer = BlockBuffer();
    return LineBefore(buffer, b.StartLine, line) && LineBefore(buffer, line, b.EndLine);
}

bool NextBetweenBlockLines(const LineRecord* line, bool between) {
    const BlockMarks& b = ed.Text.Block;
    if (line == b.EndLine || line->next == b.EndLine) return false;
    if (line == b.StartLine) return LineBefore(BlockBuffer(), b.StartLine, b.EndLine);
    return between;
}

// The window as the state shows it now.
WindowView ViewOf(const FileBuffer& b, const EditWindow& w) {
    return {b.Identity, b.Revision, b.TopLine, b.HOffset, w, ed.Text.Block, b.BlockMarked};
}

// 1 when the top moved one line down since the window was drawn and nothing
// else changed, -1 when it moved one up, else 0: a one-line step scrolls the
// window's cells and draws the row that comes into view.
int RowsScrolled(const WindowView& shown, const WindowView& now) {
    WindowView unmoved = now;
    unmoved.TopLine = shown.TopLine;
    if (!shown.TopLine || !(unmoved == shown)) return 0;
    if (shown.TopLine->next == now.TopLine) return 1;
    if (shown.TopLine->prev == now.TopLine) return -1;
    return 0;
}

LineRecord* LineBelow(LineRecord* line, int rows) {
    for (; line && rows > 0; --rows) line = line->next;
    return line;
}

// The window's row of the one line changed since it was drawn, when nothing
// else changed; 0 when the window must be drawn whole or the line is not on it.
int OnlyChangedRow(const WindowView& shown, const WindowView& now, const FileBuffer& b) {
    WindowView unchanged = now;
    unchanged.Revision = shown.Revision;
    if (!shown.TopLine || !(unchanged == shown) || !b.OneLine || b.OneLineSince > shown.Revision) return 0;
    const LineRecord* line = b.TopLine;
    for (int row = now.Area.Top; row <= now.Area.Bottom && line; ++row, line = line->next)
        if (line == b.OneLine) return row;
    return 0;
}

// Draws what changed of a window since it was last drawn: the rows that a
// scroll brings into view, or all of them.
void DrawView(WindowView& shown, const FileBuffer& b, const EditWindow& w) {
    WindowView now = ViewOf(b, w);
    if (now == shown) return;
    int moved = RowsScrolled(shown, now);
    int changedRow = OnlyChangedRow(shown, now, b);
    bool complete;
    if (changedRow != 0) {
        complete = DrawWindow(changedRow, changedRow, w.Left, w.Right, b.HOffset,
                              LineBelow(b.TopLine, changedRow - w.Top), b.BlockMarked);
    } else if (moved != 0) {
        ScrollRect(w.Left + 1, w.Top, w.Right, w.Bottom, moved, Cfg().TextAttr);
        int rows = std::abs(moved);
        int first = moved > 0 ? w.Bottom - rows + 1 : w.Top;
        complete = DrawWindow(first, first + rows - 1, w.Left, w.Right, b.HOffset,
                              LineBelow(b.TopLine, first - w.Top), b.BlockMarked);
    } else {
        complete = DrawWindow(w.Top, w.Bottom, w.Left, w.Right, b.HOffset, b.TopLine, b.BlockMarked);
    }
    shown = complete ? now : WindowView{};
}

DemarkView DemarkNow() {
    bool vertical = ed.ScreenMode == ScreenModeKind::VerticalSplit;
    bool before = vertical ? ed.Buf.CursorX < ed.DemarkColumn : ed.Buf.CursorY < ed.DemarkRow;
    return {ed.ScreenMode, ed.DemarkRow, ed.DemarkColumn, ed.Buf.HOffset, before};
}

}  // namespace

bool DrawWindow(int top, int bottom, int left, int right, int h, LineRecord* line, bool shown) {
    int width = right - left;
    const BlockMarks& b = ed.Text.Block;
    bool marked = shown && b.StartLine && b.EndLine;
    bool inside = marked && line && BetweenBlockLines(line);
    int row = top;
    for (; row <= bottom && line; ++row, line = line->next) {
        if (PagingKeyWaiting()) return false;
        std::string text = ShownText(line);
        WriteAt(left + 1, row, inside ? Cfg().BlockAttr : Cfg().TextAttr,
                PaddedRow(Slice(text, h, static_cast<int>(text.size())), width));
        if (shown) DrawBlockPart(row, left, width, h, line, text);
        DrawSoftEnd(row, left, width, h, line, text);
        if (marked) inside = NextBetweenBlockLines(line, inside);
    }
    if (row <= bottom) ScrollRect(left + 1, row, right, bottom, 0, Cfg().TextAttr);
    if (ed.ScreenMode == ScreenModeKind::HorizontalSplit)
        WriteAt(1, ed.DemarkRow, Cfg().MessageAttr, RulerFrom(ed.Buf.HOffset));
    return true;
}

void DrawActiveWindow() {
    ed.Shown.Active = {};
    DrawView(ed.Shown.Active, ed.Buf, ed.Win);
}

namespace {

// The secondary buffer in the other window, while the screen is split.
void DrawOtherWindow() {
    if (ed.ScreenMode == ScreenModeKind::FullScreen) return;
    ed.Shown.Other = {};
    DrawView(ed.Shown.Other, ed.SecBuf, ed.OtherWin);
}

void DrawDemarkLine() {
    ed.Shown.Demark = DemarkNow();
    uint8_t attr = Cfg().MessageAttr;
    if (ed.ScreenMode == ScreenModeKind::VerticalSplit) {
        int c = ed.DemarkColumn;
        for (int row = 1; row <= EditAreaBottom; ++row) {
            bool arrowRow = row % 4 == 0 && row <= 20;
            char glyph = arrowRow ? (ed.Buf.CursorX < c ? '\x1B' : '\x1A') : '\xBA';
            WriteAt(c, row, attr, std::string(1, glyph));
        }
    } else if (ed.ScreenMode == ScreenModeKind::HorizontalSplit) {
        char arrow = ed.Buf.CursorY < ed.DemarkRow ? '\x18' : '\x19';
        for (size_t i = 5; i <= 235; i += 10) ed.Ruler[i - 1] = arrow;
        WriteAt(1, ed.DemarkRow, attr, RulerFrom(ed.Buf.HOffset));
    }
}

}  // namespace

const MessageLineFields& StatusFields() { return UnixNames() ? UnixFields : DosFields; }

void ShowModeText() { WriteAt(StatusFields().ModeText, MessageLine, Cfg().MessageAttr, ed.Buf.ModeText); }

void ShowPosition() {
    const MessageLineFields& f = StatusFields();
    uint8_t attr = Cfg().MessageAttr;
    std::string top = NumberField(LineNumber(ed.Buf, ed.Buf.TopLine), f.NumberWidth);
    std::string cur = NumberField(LineNumber(ed.Buf, ed.Buf.CurLine), f.NumberWidth);
    if (UnixNames()) {
        // Unix prompts take the whole row: the fields are drawn whole after
        // every command, so a prompt's leftovers never stay on them.
        WriteAt(f.ModeText, MessageLine, attr, MessageLineStatus(top, cur));
    } else {
        WriteAt(StatusColumn::TopNumber, MessageLine, attr, top);
        WriteAt(StatusColumn::CurNumber, MessageLine, attr, cur);
    }
    // The window lock moves the other window too; F5 finds its lines near known ones.
    if (ed.SecBuf.TopLine) WindowLinesKnown(ed.SecBuf);
    WriteAt(StatusColumn::TopNumber, KeyBar, attr, NumberField(CursorColumn()));
    WriteAt(StatusColumn::RowNumber, KeyBar, attr, NumberField(ed.Buf.CursorY).substr(0, 2));
}

void RefreshScreen(ScreenPart part) {
    uint8_t attr = Cfg().MessageAttr;
    if (part == ScreenPart::Both || part == ScreenPart::Text) {
        DrawActiveWindow();
        if (ed.ScreenMode != ScreenModeKind::FullScreen) {
            DrawOtherWindow();
            DrawDemarkLine();
        }
    }
    if (part == ScreenPart::Both || part == ScreenPart::Status) {
        ScrollRect(1, MessageLine, ScreenColumns, KeyBar, 0, attr);
        WriteAt(1, KeyBar, attr, KeyBarText);
        ShowFileName(attr);
        const MessageLineFields& f = StatusFields();
        if (UnixNames()) {
            std::string blank(f.NumberWidth, ' ');
            WriteAt(f.ModeText, MessageLine, attr, MessageLineStatus(blank, blank));
        } else {
            WriteAt(f.TopLabel, MessageLine, attr, "Tos=    Cp=     ");
            WriteAt(f.ModeText, MessageLine, attr, ed.Buf.ModeText + " ");
        }
        WriteAt(StatusColumn::Labels, KeyBar, attr, KeyBarLabels);
        WriteAt(StatusColumn::Lock, KeyBar, attr, ed.WindowLock ? "Lk" : "  ");
    }
}

void DrawWindows() {
    DrawView(ed.Shown.Active, ed.Buf, ed.Win);
    if (ed.ScreenMode != ScreenModeKind::FullScreen) {
        DrawView(ed.Shown.Other, ed.SecBuf, ed.OtherWin);
        if (!(DemarkNow() == ed.Shown.Demark)) DrawDemarkLine();
    }
    GotoXY(ed.Buf.CursorX, ed.Buf.CursorY);
}

void ForgetShownScreen() { ed.Shown = {}; }

void DrawFrame() {
    DrawWindows();
    ShowPosition();
}

void DeclareKeyBarRest() {
    Pc().SetKeyBarRest({{1, KeyBarText},
                        {StatusColumn::Labels, KeyBarLabels.substr(0, LabelLength)},
                        {StatusColumn::Labels + static_cast<int>(RowLabelAt), KeyBarLabels.substr(RowLabelAt, LabelLength)}});
}

void SetModeCursor() { SetCursorKind(ed.Buf.InsertMode ? CursorLine : CursorHalfBlock); }

void WriteFileNameBack() {
    ShowFileName(Cfg().MessageAttr);
    WriteAt(NameLength + 1, MessageLine, Cfg().MessageAttr, std::string(StatusFields().RestingEnd - NameLength, ' '));
}

void ShowFileName(uint8_t attribute) {
    WriteFitted(1, MessageLine, attribute, ed.Buf.FileName, NameLength, Cut::AtStart);
}

EditView ActiveView() { return {ed.Buf, ed.Win}; }
EditView OtherView() { return {ed.SecBuf, ed.OtherWin}; }

void PlaceCursor(EditView view, int column, int row) {
    view.Buf.CursorX = column;
    view.Buf.CursorY = row;
}

void PlaceCursor(int column, int row) { PlaceCursor(ActiveView(), column, row); }

void CursorToCurrentRow(EditView view) {
    int row = view.Win.Top;
    for (const LineRecord* l = view.Buf.TopLine; l && l != view.Buf.CurLine; l = l->next) ++row;
    view.Buf.CursorY = row;
}

void CursorToCurrentRow() { CursorToCurrentRow(ActiveView()); }

int CursorShownColumn(EditView view) { return view.Buf.CursorX - view.Win.Left + view.Buf.HOffset - 1; }

int CursorColumn(EditView view) { return TextColumnShown(view.Buf.CurLine, CursorShownColumn(view)); }

int CursorColumn() { return CursorColumn(ActiveView()); }

int ShownColumn(const LineRecord* line, int column) {
    if (ShownTabWidth() == 0 || !line) return column;
    return ShownColumnOf(*line, column, ShownTabWidth());
}

int TextColumnShown(const LineRecord* line, int shown) {
    if (ShownTabWidth() == 0 || !line) return shown;
    return TextColumnOf(*line, shown, ShownTabWidth());
}

void PlaceOnShownColumn(EditView view, int shown) {
    int h = view.Buf.HOffset;
    int width = view.Win.Width();
    if (shown < h)
        h = shown;
    else if (shown > h + width - 1)
        h = shown - width + 1;
    if (h != view.Buf.HOffset) SetHOffset(view, h);
    PlaceCursor(view, view.Win.Left + shown - h + 1, view.Buf.CursorY);
}

std::string NumberField(long n, size_t width) {
    std::string digits = std::to_string(n);
    return Padded(digits.substr(0, width), width);
}

// One blank and 24 groups of ten characters make 241, which bounds the HOffset that can index it.
std::string BuildRuler() {
    std::string ruler = " ";
    for (int k = 1; k <= 24; ++k) {
        std::string number = std::to_string(10 * k);
        ruler += "---+---" + std::string(3 - number.size(), ' ') + number;
    }
    return ruler;
}

void SetHOffset(EditView view, int hoffset) {
    view.Buf.HOffset = hoffset;
    view.Buf.HOffsetEnd = hoffset + view.Win.Width();
}

void SetHOffset(int hoffset) { SetHOffset(ActiveView(), hoffset); }

}  // namespace morvane
