#include "platform/terminal/renderer.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "platform/terminal/glyphs.h"
#include "platform/terminal/rowscroll.h"

namespace morvane {
namespace {

// Rewriting a few unchanged cells is cheaper than another cursor move.
constexpr int BridgeGap = 4;
// Frames this long may reach the terminal in pieces: draw them unseen.
constexpr size_t LargeFrame = 512;
// Moving cells costs up to two cursor moves and two controls, some 20 bytes:
// a shorter stretch is as cheap to rewrite.
constexpr int ShiftStretch = 24;

const char* const SyncBegin = "\x1b[?2026h";
const char* const SyncEnd = "\x1b[?2026l";
const char* const ShowCursor = "\x1b[?25h";
const char* const HideCursor = "\x1b[?25l";
const char* const InsertCell = "\x1b[@";
const char* const DeleteCell = "\x1b[P";
const char* const WholeScreenRegion = "\x1b[r";
const char* const ResetRendition = "\x1b[0m";

bool IsBlankCode(uint8_t code) { return code == 0 || code == 32 || code == 255; }

// A row whose change is a stretch of its cells moved one column, as typing or
// deleting in insert mode does: the column whose cell leaves the stretch and
// the one where its new cell comes.
struct RowShift {
    int gone, fresh;
};

std::optional<RowShift> FindShift(const Cell* now, const Cell* was) {
    int first = 0;
    int last = ScreenColumns - 1;
    while (first < last && now[first] == was[first]) ++first;
    while (last > first && now[last] == was[last]) --last;
    if (last - first < ShiftStretch) return std::nullopt;
    if (std::equal(now + first + 1, now + last + 1, was + first)) return RowShift{last, first};
    if (std::equal(now + first, now + last, was + first + 1)) return RowShift{first, last};
    return std::nullopt;
}

// Cells are plain bytes: rows compare as memory, the common case by far.
static_assert(std::has_unique_object_representations_v<Cell>);
bool SameRow(const ScreenCells& a, const ScreenCells& b, int row) {
    size_t start = static_cast<size_t>(row * ScreenColumns);
    return std::memcmp(&a[start], &b[start], ScreenColumns * sizeof(Cell)) == 0;
}

std::string ShapeControl(CursorControl control, CursorStyle style) {
    bool block = style == CursorStyle::Block;
    switch (control) {
        case CursorControl::Decscusr: return block ? "\x1b[1 q" : "\x1b[3 q";
        case CursorControl::LinuxConsole: return block ? "\x1b[?4c" : "\x1b[?2c";
        default: return "";
    }
}

}  // namespace

CursorStyle StyleOfScanLines(const CursorScanLines& shape) {
    if (shape.hidden || shape.start > shape.end) return CursorStyle::Hidden;
    return shape.end - shape.start <= 1 ? CursorStyle::Underline : CursorStyle::Block;
}

Renderer::Renderer(const RenderSettings& settings) : settings_(settings) {
    for (int code = 0; code < 256; ++code) {
        auto byte = static_cast<uint8_t>(code);
        sgr_[code] = AttributeSgr(byte, settings.colours);
        glyph_[code] = settings.utf8 ? Utf8Glyph(byte) : std::string(1, AsciiGlyph(byte));
        if (!settings.utf8) lineDrawing_[code] = LineDrawingGlyph(byte);
    }
}

void Renderer::Invalidate() {
    valid_ = false;
    sgrSent_ = nullptr;
    at_.reset();
    visible_.reset();
    shape_.reset();
    lineDrawingOn_ = false;
}

void Renderer::SetRows(int rows) {
    rows_ = std::clamp(rows, 1, ScreenRows);
    Invalidate();
}

std::string Renderer::Frame(const ScreenCells& cells, int column, int row, CursorStyle style) {
    std::string out = ChangedCells(cells);
    bool large = out.size() > LargeFrame;
    std::string hide;
    if (large && !synchronized_ && visible_.value_or(true)) {
        hide = HideCursor;
        visible_ = false;
    }
    Position cursor{std::clamp(column, 1, ScreenColumns), std::clamp(row, 1, rows_)};
    PlaceCursor(out, cursor, style);
    if (large && synchronized_) return SyncBegin + out + SyncEnd;
    return out.empty() ? out : hide + out;
}

std::string Renderer::ChangedCells(const ScreenCells& cells) {
    std::string out;
    if (!valid_) {
        out = settings_.utf8 ? "\x1b[0m\x1b[H\x1b[2J" : "\x1b[0m\x1b(B\x1b[H\x1b[2J";
        at_ = Position{1, 1};
    }
    std::array<bool, ScreenRows> whole{};
    if (valid_ && settings_.scroll == ScrollControl::Region && rows_ == ScreenRows) {
        if (std::optional<RowScroll> scroll = FindRowScroll(cells, last_)) ScrollRows(out, *scroll, whole);
    }
    auto changed = [&](int row, int column) {
        size_t i = static_cast<size_t>(row * ScreenColumns + column);
        return !valid_ || whole[static_cast<size_t>(row)] || cells[i] != last_[i];
    };
    for (int row = 0; row < rows_; ++row) {
        bool known = valid_ && !whole[static_cast<size_t>(row)];
        if (known && SameRow(cells, last_, row)) continue;
        if (known && ShiftRow(out, cells, row)) continue;
        for (int column = 0; column < ScreenColumns; ++column) {
            if (!changed(row, column)) continue;
            int last = column;
            for (int next = column + 1; next < ScreenColumns && next - last <= BridgeGap; ++next)
                if (changed(row, next)) last = next;
            DrawRun(out, cells, row, column, last);
            column = last;
        }
    }
    if (lineDrawingOn_) {
        out += "\x1b(B";
        lineDrawingOn_ = false;
    }
    last_ = cells;
    valid_ = true;
    return out;
}

// Lines deleted at the top of the region pull the rest up, lines inserted there
// push them down. The region is set even when it ends on the screen's last row:
// a taller terminal would move its rows below ours too. The opened lines take
// the background in use where the terminal erases with it, across its whole
// width: the default one, as beyond the cells after a full frame. They are
// drawn whole all the same, as tmux erases in its own default. Setting or
// resetting the region homes the cursor.
void Renderer::ScrollRows(std::string& out, const RowScroll& scroll, std::array<bool, ScreenRows>& whole) {
    out += ResetRendition;
    sgrSent_ = nullptr;
    out += "\x1b[";
    out += std::to_string(scroll.top + 1);
    out += ';';
    out += std::to_string(scroll.bottom + 1);
    out += 'r';
    at_ = Position{1, 1};
    MoveTo(out, Position{1, scroll.top + 1});
    int count = std::abs(scroll.count);
    out += "\x1b[";
    if (count > 1) out += std::to_string(count);
    out += scroll.count > 0 ? 'M' : 'L';
    out += WholeScreenRegion;
    at_ = Position{1, 1};
    ApplyRowScroll(last_, scroll);
    for (int row = FirstOpenedRow(scroll); row <= LastOpenedRow(scroll); ++row)
        whole[static_cast<size_t>(row)] = true;
}

// Deleting the leaving cell pulls the rest of the row left, inserting a blank
// pushes it back; at the row's end neither is needed.
bool Renderer::ShiftRow(std::string& out, const ScreenCells& cells, int row) {
    size_t start = static_cast<size_t>(row * ScreenColumns);
    std::optional<RowShift> shift = FindShift(&cells[start], &last_[start]);
    if (!shift) return false;
    if (shift->gone + 1 < ScreenColumns) {
        MoveTo(out, Position{shift->gone + 1, row + 1});
        out += DeleteCell;
    }
    if (shift->fresh + 1 < ScreenColumns) {
        MoveTo(out, Position{shift->fresh + 1, row + 1});
        out += InsertCell;
    }
    DrawRun(out, cells, row, shift->fresh, shift->fresh);
    return true;
}

void Renderer::DrawRun(std::string& out, const ScreenCells& cells, int row, int first, int last) {
    MoveTo(out, Position{first + 1, row + 1});
    for (int column = first; column <= last; ++column) {
        Cell cell = cells[static_cast<size_t>(row * ScreenColumns + column)];
        const std::string& sgr = sgr_[cell.attr];
        if (sgrSent_ == nullptr || *sgrSent_ != sgr) {
            out += sgr;
            sgrSent_ = &sgr;
        }
        DrawGlyph(out, cell);
    }
    // The cursor rests on the last column once it is written.
    if (last + 1 < ScreenColumns) at_ = Position{last + 2, row + 1};
    else at_.reset();
}

void Renderer::DrawGlyph(std::string& out, Cell cell) {
    if (HidesText(cell.attr, settings_.colours)) cell = Cell{32, cell.attr};
    if (cell.glyph == CellGlyph::Ellipsis && settings_.utf8) {
        if (lineDrawingOn_) out += "\x1b(B";
        lineDrawingOn_ = false;
        out += EllipsisGlyph;
        return;
    }
    char drawing = lineDrawing_[cell.ch];
    if (drawing != 0 && !lineDrawingOn_) out += "\x1b(0";
    if (drawing == 0 && lineDrawingOn_) out += "\x1b(B";
    lineDrawingOn_ = drawing != 0;
    if (drawing != 0) out += drawing;
    else out += glyph_[cell.ch];
}

void Renderer::MoveTo(std::string& out, Position to) {
    if (at_ == to) return;
    out += "\x1b[";
    if (to.row > 1 || to.column > 1) out += std::to_string(to.row);
    if (to.column > 1) {
        out += ';';
        out += std::to_string(to.column);
    }
    out += "H";
    at_ = to;
}

void Renderer::PlaceCursor(std::string& out, Position to, CursorStyle style) {
    if (style != CursorStyle::Hidden) MoveTo(out, to);
    ShapeCursor(out, style);
}

void Renderer::ShapeCursor(std::string& out, CursorStyle style) {
    if (style == CursorStyle::Hidden) {
        if (visible_ != false) out += HideCursor;
        visible_ = false;
        return;
    }
    if (shape_ != style) out += ShapeControl(settings_.cursor, style);
    shape_ = style;
    if (visible_ != true) out += ShowCursor;
    visible_ = true;
}

namespace {

std::string PlainGlyph(const Cell& cell, bool utf8) {
    if (!utf8) return std::string(1, AsciiGlyph(cell.ch));
    return cell.glyph == CellGlyph::Ellipsis ? EllipsisGlyph : Utf8Glyph(cell.ch);
}

}  // namespace

std::string PlainText(const ScreenCells& cells, bool utf8, std::optional<TextColours> colours) {
    auto blank = [&](const Cell& cell) { return IsBlankCode(cell.ch) && (!colours || cell.attr == colours->plain); };
    std::string out;
    std::string pending;  // blank rows are written only when text follows them
    for (int row = 0; row < ScreenRows; ++row) {
        const Cell* begin = &cells[static_cast<size_t>(row * ScreenColumns)];
        const Cell* end = begin + ScreenColumns;
        while (end > begin && blank(*(end - 1))) --end;
        if (end == begin) {
            pending += "\r\n";
            continue;
        }
        out += pending;
        pending.clear();
        std::optional<uint8_t> shown;  // the attribute in force; none: the terminal's own
        for (const Cell* cell = begin; cell < end; ++cell) {
            std::optional<uint8_t> wanted;
            if (colours && cell->attr != colours->plain) wanted = cell->attr;
            if (wanted != shown) out += wanted ? AttributeSgr(*wanted, colours->mode) : ResetRendition;
            shown = wanted;
            out += PlainGlyph(*cell, utf8);
        }
        if (shown) out += ResetRendition;
        out += "\r\n";
    }
    return out;
}

}  // namespace morvane
