#include "text/recording.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "text/changelog.h"
#include "text/numbering.h"

namespace morvane {

namespace {

// Whether a change now goes into the history; one made while no command runs
// leaves the history stale.
bool Recorded(FileBuffer& buffer) {
    UndoHistory& h = buffer.History;
    if (h.Open.State == Recording::Off) h.Stale = true;
    return h.Open.State == Recording::On && !h.Open.TooLarge;
}

// The change joins the command's step, unless the step has grown past what a
// step may keep: its changes are then dropped, and the edit goes on.
template <typename Write>
void Append(FileBuffer& buffer, Write write) {
    OpenStep& open = buffer.History.Open;
    try {
        write(open.Changes);
    } catch (const std::bad_alloc&) {
        open.TooLarge = true;
    }
    if (open.Changes.size() > buffer.Space->Limits.Bytes) open.TooLarge = true;
    if (open.TooLarge) std::vector<uint8_t>().swap(open.Changes);
}

std::string_view Chars(const uint8_t* at, int count) {
    return {reinterpret_cast<const char*>(at), static_cast<size_t>(count)};
}

}  // namespace

LineChange::LineChange(FileBuffer& buffer, const LineRecord* line, int column)
    : buffer_(buffer), line_(line), column_(std::min(column, line->length + 1)) {
    if (!Recorded(buffer)) return;
    number_ = LineNumber(buffer, line);
    count_ = line->length - column_ + 1;
    end_ = line->End();
    std::memcpy(before_, line->characters + column_ - 1, static_cast<size_t>(count_));
}

void LineChange::Record() {
    if (number_ == 0 || buffer_.History.Open.TooLarge) return;
    const uint8_t* after = line_->characters + column_ - 1;
    int afterCount = line_->length - column_ + 1;
    int same = 0;
    while (same < count_ && same < afterCount && before_[same] == after[same]) ++same;
    int taken = count_ - same, put = afterCount - same;
    while (taken > 0 && put > 0 && before_[same + taken - 1] == after[same + put - 1]) --taken, --put;
    EndChange end{end_, line_->End()};
    if (taken == 0 && put == 0 && end.before == end.after) return;
    Append(buffer_, [&](std::vector<uint8_t>& log) {
        AppendTextChange(log, number_, column_ + same, Chars(before_ + same, taken), Chars(after + same, put), end);
    });
}

void RecordLinesInserted(FileBuffer& buffer, const LineRecord* first, const LineRecord* last, int32_t count) {
    if (!Recorded(buffer)) return;
    int32_t number = LineNumber(buffer, first);
    // An edit of the run's last line comes next, as a rule: its number is at hand.
    LineReached(buffer, first, count - 1, last);
    Append(buffer, [&](std::vector<uint8_t>& log) { AppendLinesInserted(log, number, first, count); });
}

void RecordLinesRemoving(FileBuffer& buffer, const LineRecord* first, int32_t count) {
    if (!Recorded(buffer)) return;
    int32_t number = LineNumber(buffer, first);
    Append(buffer, [&](std::vector<uint8_t>& log) { AppendLinesRemoved(log, number, first, count); });
}

void TextReplaced(FileBuffer& buffer) { buffer.History.Stale = true; }

}  // namespace morvane
