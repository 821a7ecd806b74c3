/*
 * Edits the text of one line record in place, with 1-based columns over a 0-based array. The
 * functions that change text first cut the request down to what fits and return without effect
 * when nothing is left, so callers may ask for too much. Only length bounds the text; bytes behind
 * it keep old contents.
 */
#include "core/lineedit.h"

#include <algorithm>
#include <cstring>


namespace morvane {

namespace {

int Room(const LineRecord* line) { return ed.LineLength - line->length; }

}  // namespace

void PadLineTo(LineRecord* line, int length) {
    length = std::min(length, ed.LineLength);
    if (length <= line->length) return;
    std::memset(line->characters + line->length, ' ', static_cast<size_t>(length - line->length));
    line->length = static_cast<uint8_t>(length);
}

void InsertBlanks(LineRecord* line, int column, int count) {
    count = std::min(count, Room(line));
    if (count <= 0) return;
    uint8_t* at = line->characters + column - 1;
    // The tail moves first because the blanks overwrite its old place: with length 5, column 3 and
    // count 2, columns 3 to 5 go to 5 to 7.
    std::memmove(at + count, at, static_cast<size_t>(line->length - column + 1));
    std::memset(at, ' ', static_cast<size_t>(count));
    line->length = static_cast<uint8_t>(line->length + count);
}

void RemoveChars(LineRecord* line, int column, int count) {
    // With length 10, column 8 and count 5, only 3 are removed.
    count = std::min(count, line->length - column + 1);
    if (count <= 0) return;
    uint8_t* at = line->characters + column - 1;
    std::memmove(at, at + count, static_cast<size_t>(line->length - column + 1 - count));
    line->length = static_cast<uint8_t>(line->length - count);
}

void AppendChars(LineRecord* to, const LineRecord* from, int column, int count) {
    count = std::min({count, from->length - column + 1, Room(to)});
    if (count <= 0) return;
    std::memmove(to->characters + to->length, from->characters + column - 1, static_cast<size_t>(count));
    to->length = static_cast<uint8_t>(to->length + count);
}

int FirstNonBlank(const LineRecord* line) {
    int column = 1;
    while (column <= line->length && line->characters[column - 1] == ' ') ++column;
    return column;
}

int FindChar(const LineRecord* line, uint8_t ch) {
    const void* found = std::memchr(line->characters, ch, line->length);
    return found ? static_cast<int>(static_cast<const uint8_t*>(found) - line->characters) + 1 : 0;
}

}  // namespace morvane
