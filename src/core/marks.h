// The block marks' upkeep, in one place: each edit of the text tells the marks
// what it did, and the marks stay on the characters they marked. None of these
// changes any text; a mark never stays on a record that is freed.
#pragma once

#include "core/editor.h"

namespace morvane::Marks {

// count characters opened at column of line.
void Inserted(const LineRecord* line, int column, int count);

// What an end mark on a removed character does: Backspace leaves it on the
// column, Del moves it back onto the character before.
enum class RemovedEnd { Stays, StepsBack };
// count characters removed from column of line on; called before the removal.
void Removed(LineRecord* line, int column, int count, RemovedEnd end);

// old was split before column into old and line, the moved text shifted right
// by shift columns.
void Split(const LineRecord* old, int column, LineRecord* line, int shift);

// The first count columns of next move up behind line's text; called before
// they move.
void Joined(LineRecord* line, const LineRecord* next, int count);

// The lines first..last are about to be taken out of their chain: marks on
// them move to the nearest line that stays, and a block wholly inside goes.
void LinesDeleted(LineRecord* first, LineRecord* last);

// The buffer's chain is about to be freed: a block in it goes.
void Release(const FileBuffer& buffer);

}  // namespace morvane::Marks
