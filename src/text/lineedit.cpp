// The edit layer's changes of text on one line.

#include "text/lineedit.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <optional>

#include "text/recording.h"

namespace morvane {

namespace {

using Marks::AtBlockStart;
using Marks::RemovedEnd;

int Room(const FileBuffer& buffer, const LineRecord* line) { return buffer.Space->LineLength - line->length; }

// count characters opened before column; the caller has checked the room.
uint8_t* Open(LineRecord* line, int column, int count) {
    // With ABCD, column 3 and count 2, CD moves from index 2 to 4 and the length becomes 6; the
    // opened bytes hold old text until the caller fills them. At length + 1 nothing moves.
    uint8_t* at = line->characters + column - 1;
    std::memmove(at + count, at, static_cast<size_t>(line->length - column + 1));
    line->length = static_cast<uint8_t>(line->length + count);
    return at;
}

// Checks no room: the caller must have kept the sum within LineLength.
void Append(LineRecord* to, const uint8_t* from, int count) {
    std::memcpy(to->characters + to->length, from, static_cast<size_t>(count));
    to->length = static_cast<uint8_t>(to->length + count);
}

void Pad(FileBuffer& buffer, LineRecord* line, int length) {
    // The limit comes before the test, so a length past LineLength fills the line and stops there.
    length = std::min(length, buffer.Space->LineLength);
    if (length <= line->length) return;
    LineChanged(buffer, line);
    std::memset(line->characters + line->length, ' ', static_cast<size_t>(length - line->length));
    line->length = static_cast<uint8_t>(length);
}

}  // namespace

void PadLineTo(FileBuffer& buffer, LineRecord* line, int length) {
    // Pad's own test is made here first, so that no LineChange is opened for a line already long
    // enough.
    if (std::min(length, buffer.Space->LineLength) <= line->length) return;
    LineChange change(buffer, line, line->length + 1);
    Pad(buffer, line, length);
    change.Record();
}

void TypeOver(FileBuffer& buffer, LineRecord* line, int column, uint8_t ch) {
    LineChange change(buffer, line, column);
    LineChanged(buffer, line);
    // Column 10 on a line of 4 fills 5 to 10 with blanks, and the next line replaces the last of
    // them. Pad stops at LineLength but the write does not, so column may not pass LineLength.
    Pad(buffer, line, column);
    line->characters[column - 1] = ch;
    change.Record();
}

void TypeIn(FileBuffer& buffer, LineRecord* line, int column, uint8_t ch) {
    if (Room(buffer, line) <= 0) return;
    LineChange change(buffer, line, column);
    LineChanged(buffer, line);
    Marks::Inserted(buffer, line, column, 1, AtBlockStart::Joins);
    *Open(line, column, 1) = ch;
    change.Record();
}

void InsertBlanks(FileBuffer& buffer, LineRecord* line, int column, int count, MarkUpkeep upkeep) {
    count = std::min(count, Room(buffer, line));
    if (count <= 0) return;
    LineChange change(buffer, line, column);
    LineChanged(buffer, line);
    if (upkeep == MarkUpkeep::Follow) Marks::Inserted(buffer, line, column, count, AtBlockStart::StandsBefore);
    std::memset(Open(line, column, count), ' ', static_cast<size_t>(count));
    change.Record();
}

void RemoveChars(FileBuffer& buffer, LineRecord* line, int column, int count, RemovedEnd end) {
    // Length 10, column 8 and count 5 leave 3; a column past the end leaves zero or less, and
    // nothing is recorded.
    count = std::min(count, line->length - column + 1);
    if (count <= 0) return;
    LineChange change(buffer, line, column);
    LineChanged(buffer, line);
    Marks::Removed(buffer, line, column, count, end);
    uint8_t* at = line->characters + column - 1;
    std::memmove(at, at + count, static_cast<size_t>(line->length - column + 1 - count));
    line->length = static_cast<uint8_t>(line->length - count);
    change.Record();
}

void TruncateLine(FileBuffer& buffer, LineRecord* line, int length, MarkUpkeep upkeep) {
    if (line->length <= length) return;
    LineChange change(buffer, line, length + 1);
    LineChanged(buffer, line);
    if (upkeep == MarkUpkeep::Follow) Marks::Removed(buffer, line, length + 1, line->length - length, RemovedEnd::Stays);
    // The characters cut off stay in memory; only the length says that they are gone.
    line->length = static_cast<uint8_t>(length);
    change.Record();
}

void ReplaceChars(FileBuffer& buffer, LineRecord* line, int column, int count, std::string_view text, MarkUpkeep upkeep) {
    ReplaceChars(buffer, line, column, count, text, nullptr, upkeep);
}

void ReplaceChars(FileBuffer& buffer, LineRecord* line, int column, int count, std::string_view text, LineRecord* spill,
                  MarkUpkeep upkeep) {
    LineChange change(buffer, line, column);
    std::optional<LineChange> spilled;
    // Text is only added to spill's end, so its change starts one past its present length, read
    // before Append moves it.
    if (spill) spilled.emplace(buffer, spill, spill->length + 1);
    if (spill)
        LinesChanged(buffer);
    else
        LineChanged(buffer, line);
    count = std::max(0, std::min(count, line->length - column + 1));
    int size = static_cast<int>(text.size());
    // With LineLength 120, a line of 118, column 100, count 4 and a text of 10, after is 15, total
    // 124, and joined takes 25 bytes. Of these 21 stay and fill the line, and 4 go to spill, or
    // are dropped without one.
    int after = line->length - (column - 1 + count);
    int total = column - 1 + size + after;
    uint8_t joined[2 * MaxLineLength];
    assert(total <= 2 * MaxLineLength);
    std::memcpy(joined, text.data(), text.size());
    // The tail is copied out before the line is rewritten, since the new text may land on it.
    std::memcpy(joined + size, line->characters + column - 1 + count, static_cast<size_t>(after));
    if (upkeep == MarkUpkeep::Follow) {
        if (count > 0) Marks::Removed(buffer, line, column, count, RemovedEnd::Stays);
        if (size > 0) Marks::Inserted(buffer, line, column, size, AtBlockStart::StandsBefore);
        // The last argument is the way from a column of line to its place on spill: with spill 5
        // long it is -115, and 121 - 115 is 6, the first column Append fills. It must be taken
        // before spill grows.
        if (spill && total > buffer.Space->LineLength) Marks::Split(buffer, line, buffer.Space->LineLength + 1, spill, spill->length - buffer.Space->LineLength);
    }
    // Cutting back to the characters before column makes Append write the joined text from column
    // on.
    line->length = static_cast<uint8_t>(column - 1);
    int kept = std::min(total, buffer.Space->LineLength) - line->length;
    Append(line, joined, kept);
    if (spill && total > buffer.Space->LineLength) Append(spill, joined + kept, total - buffer.Space->LineLength);
    change.Record();
    if (spilled) spilled->Record();
}

void FillNewLine(LineRecord* fresh, const LineRecord* from) {
    fresh->length = 0;
    Append(fresh, from->characters, from->length);
    fresh->SetEnd(from->End());
}

int FirstNonBlank(const LineRecord* line) {
    int column = 1;
    while (column <= line->length && line->characters[column - 1] == ' ') ++column;
    return column;
}

int FindChar(const LineRecord* line, uint8_t ch) {
    // The search is bounded by length, as bytes behind it may be left from a longer text.
    const void* found = std::memchr(line->characters, ch, line->length);
    return found ? static_cast<int>(static_cast<const uint8_t*>(found) - line->characters) + 1 : 0;
}

}  // namespace morvane
