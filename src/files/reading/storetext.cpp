/*
 * Works out how many records a line needs and fills them one piece at a time.
 */
#include "files/reading/storetext.h"

#include <algorithm>
#include <cstring>

#include "core/editor.h"

namespace morvane {

size_t RecordsOfLine(const TextFormat& format, size_t size) {
    const size_t length = static_cast<size_t>(ed.Text.LineLength);
    // With a LineLength of 100, 250 characters take (250 + 99) / 100 = 3 records; an empty line
    // still takes one.
    return format.wholeLines && size > length ? (size + length - 1) / length : 1;
}

bool StoreText(const TextFormat& format, LineRecord* line, const uint8_t* text, size_t size, LineEnd end,
               size_t piece) {
    const size_t length = static_cast<size_t>(ed.Text.LineLength);
    size_t from = piece * length;
    bool last = piece + 1 == RecordsOfLine(format, size);
    line->SetEnd(last ? end : LineEnd::Soft);
    line->length = static_cast<uint8_t>(std::min(size - from, length));
    if (line->length > 0) std::memcpy(line->characters, text + from, line->length);
    // False comes only from a cut line, whose single record is its last.
    return !last || size - from <= length;
}

}  // namespace morvane
