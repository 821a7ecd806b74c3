// Brings a terminal up to date with the 80 x 25 cells: remembers the frame the
// terminal last received and produces the bytes for what has changed since.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/terminal/capabilities.h"
#include "platform/terminal/palette.h"
#include "platform/platform.h"
#include "platform/terminal/rowscroll.h"

namespace morvane {

enum class CursorStyle { Hidden, Underline, Block };

// Hidden when switched off or start below end; a one- or two-line cursor is
// the underline, anything taller the block.
CursorStyle StyleOfScanLines(const CursorScanLines& shape);

struct RenderSettings {
    ColourMode colours = ColourMode::Sixteen;
    bool utf8 = true;
    CursorControl cursor = CursorControl::Decscusr;
    ScrollControl scroll = ScrollControl::None;
};

class Renderer {
public:
    explicit Renderer(const RenderSettings& settings);

    // Wrap large frames in the terminal's synchronized-output mode.
    void SetSynchronized(bool on) { synchronized_ = on; }
    // The terminal's contents and modes are unknown: the next frame is a full one.
    void Invalidate();
    // How many of the rows the terminal shows, from the top; the rest are
    // never drawn. Moving rows is left to a terminal that shows them all.
    void SetRows(int rows);
    // The bytes that make the terminal show cells with the cursor at
    // (column, row) in the given style; empty when nothing changed.
    std::string Frame(const ScreenCells& cells, int column, int row, CursorStyle style);

private:
    struct Position {
        int column, row;
        bool operator==(const Position&) const = default;
    };
    std::string ChangedCells(const ScreenCells& cells);
    void ScrollRows(std::string& out, const RowScroll& scroll, std::array<bool, ScreenRows>& whole);
    bool ShiftRow(std::string& out, const ScreenCells& cells, int row);
    void DrawRun(std::string& out, const ScreenCells& cells, int row, int first, int last);
    void DrawGlyph(std::string& out, Cell cell);
    void MoveTo(std::string& out, Position to);
    void PlaceCursor(std::string& out, Position to, CursorStyle style);
    void ShapeCursor(std::string& out, CursorStyle style);

    RenderSettings settings_;
    std::array<std::string, 256> sgr_;
    std::array<std::string, 256> glyph_;
    std::array<char, 256> lineDrawing_{};

    ScreenCells last_{};
    int rows_ = ScreenRows;
    bool valid_ = false;
    bool synchronized_ = false;
    const std::string* sgrSent_ = nullptr;
    std::optional<Position> at_;  // the terminal's cursor, when known
    std::optional<bool> visible_;
    std::optional<CursorStyle> shape_;
    bool lineDrawingOn_ = false;
};

// Colours for the normal screen: cells in the plain attribute show in the
// terminal's own colours, the others in theirs.
struct TextColours {
    ColourMode mode;  // how attributes are rendered
    uint8_t plain;    // the attribute that stands for the terminal's own colours
};

// The screen's text for the normal screen after leaving: the rows up to the
// last one that is not blank, trailing blanks cut, each ended by CR LF. In
// colours, only blanks in the plain attribute count as blank, and every row
// ends in the terminal's own colours.
std::string PlainText(const ScreenCells& cells, bool utf8, std::optional<TextColours> colours = std::nullopt);

}  // namespace morvane
