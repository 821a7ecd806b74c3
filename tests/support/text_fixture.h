// A buffer of the text layer built from marked-up lines, and rendered back to
// them, so that a test of an edit reads as the text before and after it. No
// editor is started: the fixture owns its work space, its TextSpace and its
// FileBuffer, and every edit is given that buffer.
//
// The notation. Every mark stands between two characters, at a gap; gap g is
// the one after character g (gap 0 is the line's start):
//   |    the cursor: CurLine, and before the character on the cursor's column
//   [ ]  the block, shown (BlockMarked): [ before the character on
//        StartColumn, ] after the character on EndColumn (the last marked
//        one), so "ab[cd]e" marks c and d, and "]abc" is an EndColumn of 0
//   { }  the same marks when the block is not shown
//   *    a point the edits carry (text/marks.h's CarriedPoints)
//   ~    a column past the line's end, to reach a mark that stands there
// Several marks in one gap read in the order ] | * [ (a block that ends just
// before it starts reads "]["). The cursor must be given; every other mark may
// be left out. Render adds a line starting with "? " for everything the
// notation cannot show: a mark on a line outside the chain, a mark on no
// column, or a broken chain or numbering.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/workspace.h"
#include "text/buffer.h"
#include "text/marks.h"

namespace morvane::testing {

using Lines = std::vector<std::string>;

class TextFixture {
public:
    // The buffer's chain holds the lines, numbered; its TopLine is the first.
    explicit TextFixture(const Lines& marked, int lineLength = MinLineLength);
    TextFixture(const TextFixture&) = delete;
    TextFixture& operator=(const TextFixture&) = delete;

    FileBuffer& Buffer() { return buffer_; }
    TextSpace& Space() { return space_; }

    // The chain's line at that place now, counted from its first line.
    LineRecord* Line(int place);
    // The line's place in the chain; 0 when it is not in it.
    int Place(const LineRecord* line);
    int TopPlace() { return Place(buffer_.TopLine); }
    int CurPlace() { return Place(buffer_.CurLine); }
    void SetTop(int place) { buffer_.TopLine = Line(place); }

    // A record in no chain, holding text; no mark can stand on it.
    LineRecord* NewRecord(const std::string& text = "");
    // Records taken from the work space and not freed.
    int RecordsHeld() const;

    // The cursor's text column, which only the fixture keeps: the edits never
    // move it.
    int CursorColumn() const { return cursorColumn_; }
    const std::deque<TextPoint>& Points() const { return points_; }

private:
    std::unique_ptr<WorkSpace> heap_;
    TextSpace space_;
    FileBuffer buffer_;
    int cursorColumn_ = 1;
    std::deque<TextPoint> points_;          // the carried points, which must outlive their carriers
    std::deque<CarriedPoints> carriers_;    // one for each point, while the fixture lives
};

// The buffer's chain in the notation above.
Lines Render(TextFixture& t);

}  // namespace morvane::testing
