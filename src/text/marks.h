// The places that follow the text, in one place: the block marks and the
// points an operation carries while it runs. The edit layer (text/lineedit.h)
// tells them what each change of text did in a buffer; none of these changes
// any text, and nothing is left on a record that is freed.
#pragma once

#include <initializer_list>

#include "text/buffer.h"

namespace morvane {

// While it lives, every edit carries these points along with the characters
// they stand on, as it does the block marks. The points must outlive it.
class CarriedPoints {
public:
    CarriedPoints(TextSpace& space, std::initializer_list<TextPoint*> points);
    ~CarriedPoints();
    CarriedPoints(const CarriedPoints&) = delete;
    CarriedPoints& operator=(const CarriedPoints&) = delete;

private:
    CarriedList& list_;  // the list the points joined
    int count_;          // how many points this one added
};

}  // namespace morvane

namespace morvane::Marks {

// Text put in at the block's first column: typed text joins the block, the
// text of every other edit stands before it.
enum class AtBlockStart { Joins, StandsBefore };
// count characters opened at column of line.
void Inserted(FileBuffer& buffer, const LineRecord* line, int column, int count, AtBlockStart atStart);

// What an end mark on a removed character does: Backspace leaves it on the
// column; Del moves it back onto the character before, onto the line above
// from column 1; the block shift moves it back too, but column 0 (the line
// break before its line) is as far as it goes.
enum class RemovedEnd { Stays, StepsBack, StepsBackOnItsLine };
// count characters removed from column of line on; called before the removal.
void Removed(FileBuffer& buffer, LineRecord* line, int column, int count, RemovedEnd end);

// old was split before column into old and line, the moved text shifted right
// by shift columns.
void Split(FileBuffer& buffer, const LineRecord* old, int column, LineRecord* line, int shift);

// The first count columns of next move up behind line's text; called before
// they move.
void Joined(FileBuffer& buffer, LineRecord* line, const LineRecord* next, int count);

// The lines first..last are about to be taken out of their chain: marks on
// them move to the nearest line that stays, and a block wholly inside goes.
// Carried points on them go to column 1 of the line after them, or before
// them when none follows.
void LinesDeleted(FileBuffer& buffer, LineRecord* first, LineRecord* last);

// The buffer's chain is about to be freed: a block in it goes.
void Release(FileBuffer& buffer);

}  // namespace morvane::Marks
