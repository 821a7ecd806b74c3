/*
 * Fills the secondary buffer in one pass over the strings, linking each new record to the one
 * before. The list must not be empty, because TopLine is set only by the first record.
 */
#include "support/second_file.h"

#include <algorithm>

#include "core/editor.h"
#include "core/linestore.h"
#include "ui/messages.h"

namespace morvane::testing {

void OpenSecondFile(const std::vector<std::string>& lines, const std::string& name, int cursorX,
                    int cursorY) {
    FileBuffer& b = ed.SecBuf;
    // Becomes the prev of the next record and, after the loop, the buffer's LastLine.
    LineRecord* last = nullptr;
    int number = 0;
    for (const std::string& text : lines) {
        LineRecord* line = NewLineRecord();
        line->length = static_cast<uint8_t>(text.size());
        std::copy(text.begin(), text.end(), line->characters);
        line->number = ++number;
        line->prev = last;
        if (last)
            last->next = line;
        else
            b.TopLine = line;
        last = line;
    }
    b.CurLine = b.TopLine;
    b.LastLine = last;
    b.FileName = Padded(name, NameLength);
    b.CursorX = cursorX;
    b.CursorY = cursorY;
}

}  // namespace morvane::testing
