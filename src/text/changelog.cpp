#include "text/changelog.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "text/linestore.h"
#include "text/numbering.h"

namespace morvane {

namespace {

enum class ChangeKind : uint8_t { Text = 1, LinesInserted = 2, LinesRemoved = 3 };

// Each change: kind, line number, then its body, then the size of the whole
// change, so that the one before it starts where that size says.
constexpr size_t TailSize = sizeof(uint32_t);

template <typename T>
void Put(std::vector<uint8_t>& log, T value) {
    uint8_t bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    log.insert(log.end(), bytes, bytes + sizeof(T));
}

template <typename T>
T Get(const uint8_t*& at) {
    T value;
    std::memcpy(&value, at, sizeof(T));
    at += sizeof(T);
    return value;
}

void PutBytes(std::vector<uint8_t>& log, std::string_view bytes) { log.insert(log.end(), bytes.begin(), bytes.end()); }

void Begin(std::vector<uint8_t>& log, ChangeKind kind, int32_t line) {
    log.push_back(static_cast<uint8_t>(kind));
    Put(log, line);
}

void Finish(std::vector<uint8_t>& log, size_t start) { Put(log, static_cast<uint32_t>(log.size() - start + TailSize)); }

void AppendLines(std::vector<uint8_t>& log, ChangeKind kind, int32_t line, const LineRecord* first, int32_t count) {
    size_t start = log.size();
    Begin(log, kind, line);
    Put(log, count);
    const LineRecord* l = first;
    for (int32_t k = 0; k < count; ++k, l = l->next) {
        log.push_back(static_cast<uint8_t>(l->End()));
        log.push_back(l->length);
        PutBytes(log, {reinterpret_cast<const char*>(l->characters), l->length});
    }
    Finish(log, start);
}

// One change as read from the log.
struct Change {
    ChangeKind kind;        // which of the three
    int32_t line;           // the number of the line it starts at
    int column;             // Text: the column from which the characters differ
    std::string_view taken;  // Text: the characters there before
    std::string_view put;    // Text: the characters there after
    EndChange end;           // Text: the line's end before and after
    int32_t count;           // Lines: how many lines
    const uint8_t* texts;    // Lines: each line's end, length and characters
};

Change Read(const uint8_t* at) {
    Change c{};
    c.kind = static_cast<ChangeKind>(*at++);
    c.line = Get<int32_t>(at);
    if (c.kind == ChangeKind::Text) {
        c.column = *at++;
        int taken = *at++, put = *at++;
        c.end.before = static_cast<LineEnd>(*at++);
        c.end.after = static_cast<LineEnd>(*at++);
        c.taken = {reinterpret_cast<const char*>(at), static_cast<size_t>(taken)};
        c.put = {reinterpret_cast<const char*>(at + taken), static_cast<size_t>(put)};
    } else {
        c.count = Get<int32_t>(at);
        c.texts = at;
    }
    return c;
}

// The text at column gives way to text.
void Splice(FileBuffer& buffer, LineRecord* line, int column, size_t count, std::string_view text) {
    LineChanged(buffer, line);
    uint8_t* at = line->characters + column - 1;
    size_t after = static_cast<size_t>(line->length - (column - 1)) - count;
    std::memmove(at + text.size(), at + count, after);
    std::memcpy(at, text.data(), text.size());
    line->length = static_cast<uint8_t>(line->length - count + text.size());
}

void Fill(LineRecord* line, const uint8_t*& text) {
    line->SetEnd(static_cast<LineEnd>(*text++));
    line->length = *text++;
    std::memcpy(line->characters, text, line->length);
    text += line->length;
}

// The lines come back so that the first of them is numbered at.
void PutLines(FileBuffer& buffer, const Change& c, std::vector<LineRecord*>& fresh, size_t& used) {
    const uint8_t* text = c.texts;
    LineRecord* first = fresh[used];
    LineRecord* last = first;
    // Before the file's first line no line can be named to link after: the
    // new records go after it and the texts move down by one line.
    LineRecord* after = c.line == 1 ? FirstLine(buffer.LastLine) : LineAt(buffer, c.line - 1);
    uint8_t firstText[MaxLineLength + 2];
    if (c.line == 1) {
        firstText[0] = static_cast<uint8_t>(after->End());
        firstText[1] = after->length;
        std::memcpy(firstText + 2, after->characters, after->length);
        LineChanged(buffer, after);
        Fill(after, text);
    }
    for (int32_t k = 0; k < c.count; ++k) {
        LineRecord* line = fresh[used++];
        if (k > 0) {
            last->next = line;
            line->prev = last;
        }
        last = line;
        if (c.line == 1 && k == c.count - 1) {
            const uint8_t* moved = firstText;
            Fill(line, moved);
        } else {
            Fill(line, text);
        }
    }
    LinkAfter(buffer, after, first, last, c.count);
    buffer.TopLine = buffer.CurLine = after;
}

void TakeLines(FileBuffer& buffer, const Change& c) {
    LineRecord* first = LineAt(buffer, c.line);
    LineRecord* last = first;
    for (int32_t k = 1; k < c.count; ++k) last = last->next;
    LineRecord* stays = first->prev ? first->prev.get() : last->next.get();
    buffer.TopLine = buffer.CurLine = stays;
    UnlinkLines(buffer, first, last, c.count);
    FreeChain(*buffer.Space, ChainStart::AtLine, first, last);
}

void Apply(FileBuffer& buffer, const Change& c, Replay direction, std::vector<LineRecord*>& fresh, size_t& used) {
    bool forward = direction == Replay::Forward;
    switch (c.kind) {
        case ChangeKind::Text: {
            LineRecord* line = LineAt(buffer, c.line);
            Splice(buffer, line, c.column, (forward ? c.taken : c.put).size(), forward ? c.put : c.taken);
            line->SetEnd(forward ? c.end.after : c.end.before);
            buffer.TopLine = buffer.CurLine = line;
            break;
        }
        case ChangeKind::LinesInserted:
            forward ? PutLines(buffer, c, fresh, used) : TakeLines(buffer, c);
            break;
        case ChangeKind::LinesRemoved:
            forward ? TakeLines(buffer, c) : PutLines(buffer, c, fresh, used);
            break;
    }
}

// The changes in the order the replay takes them.
std::vector<const uint8_t*> Starts(const std::vector<uint8_t>& log, Replay direction) {
    std::vector<const uint8_t*> starts;
    for (size_t end = log.size(); end > 0;) {
        const uint8_t* tail = log.data() + end - TailSize;
        end -= Get<uint32_t>(tail);
        starts.push_back(log.data() + end);
    }
    if (direction == Replay::Forward) std::reverse(starts.begin(), starts.end());
    return starts;
}

}  // namespace

void AppendTextChange(std::vector<uint8_t>& log, int32_t line, int column, std::string_view removed,
                      std::string_view inserted, EndChange end) {
    assert(column <= MaxLineLength + 1 && removed.size() <= MaxLineLength && inserted.size() <= MaxLineLength);
    size_t start = log.size();
    Begin(log, ChangeKind::Text, line);
    log.push_back(static_cast<uint8_t>(column));
    log.push_back(static_cast<uint8_t>(removed.size()));
    log.push_back(static_cast<uint8_t>(inserted.size()));
    log.push_back(static_cast<uint8_t>(end.before));
    log.push_back(static_cast<uint8_t>(end.after));
    PutBytes(log, removed);
    PutBytes(log, inserted);
    Finish(log, start);
}

void AppendLinesInserted(std::vector<uint8_t>& log, int32_t line, const LineRecord* first, int32_t count) {
    AppendLines(log, ChangeKind::LinesInserted, line, first, count);
}

void AppendLinesRemoved(std::vector<uint8_t>& log, int32_t line, const LineRecord* first, int32_t count) {
    AppendLines(log, ChangeKind::LinesRemoved, line, first, count);
}

LineSpan SpanChanged(const std::vector<uint8_t>& log) {
    LineSpan span;
    // Lines put in after a change may have moved its line down by as many.
    int32_t putLater = 0;
    // Asked after every typed key: the changes are read from the last back, in place.
    for (size_t end = log.size(); end > 0;) {
        const uint8_t* tail = log.data() + end - TailSize;
        end -= Get<uint32_t>(tail);
        Change c = Read(log.data() + end);
        if (c.kind == ChangeKind::LinesRemoved) return {};
        int32_t last = c.kind == ChangeKind::Text ? c.line : c.line + c.count - 1;
        span.First = span.First == 0 ? c.line : std::min(span.First, c.line);
        span.Last = std::max(span.Last, last + putLater);
        if (c.kind == ChangeKind::LinesInserted) putLater += c.count;
    }
    return span;
}

int64_t LinesNeeded(const std::vector<uint8_t>& log, Replay direction) {
    ChangeKind putting = direction == Replay::Forward ? ChangeKind::LinesInserted : ChangeKind::LinesRemoved;
    int64_t needed = 0;
    for (const uint8_t* start : Starts(log, direction)) {
        Change c = Read(start);
        if (c.kind == putting) needed += c.count;
    }
    return needed;
}

void ReplayChanges(FileBuffer& buffer, const std::vector<uint8_t>& log, Replay direction,
                   std::vector<LineRecord*>& fresh) {
    size_t used = 0;
    for (const uint8_t* start : Starts(log, direction)) Apply(buffer, Read(start), direction, fresh, used);
    fresh.erase(fresh.begin(), fresh.begin() + static_cast<std::ptrdiff_t>(used));
}

}  // namespace morvane
