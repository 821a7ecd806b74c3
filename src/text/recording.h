// What the edit layer tells the buffer's history of each change, as it makes
// it (text/changelog.h holds the format). While no command runs a change is
// not recorded, and the history no longer fits the text.
#pragma once

#include <cstdint>

#include "text/buffer.h"

namespace morvane {

// A change of one line's text from a column on, and of its end: made between the two calls.
class LineChange {
public:
    LineChange(FileBuffer& buffer, const LineRecord* line, int column);
    // The change is done: what differs goes into the history.
    void Record();

private:
    FileBuffer& buffer_;      // whose history
    const LineRecord* line_;  // the line that changes
    int column_;              // the first column that may change
    int32_t number_ = 0;      // the line's number
    int count_ = 0;           // characters kept in before_
    LineEnd end_ = LineEnd::Lf;  // the line's end before the change
    uint8_t before_[MaxLineLength];  // the line's characters from column_ on, before the change
};

// The count lines first..last have just been linked into the buffer.
void RecordLinesInserted(FileBuffer& buffer, const LineRecord* first, const LineRecord* last, int32_t count);
// The count lines from first on are about to leave the buffer.
void RecordLinesRemoving(FileBuffer& buffer, const LineRecord* first, int32_t count);

// The buffer holds a new text: no step before it can be undone.
void TextReplaced(FileBuffer& buffer);

}  // namespace morvane
