/*
 * Turns the changes recorded during a command into undo steps and replays them backward or
 * forward. BeginCommand opens the recording in both buffers and EndCommand closes it, so the two
 * must bracket a command and get the same kind. Undo and Redo both run through Take, which replays
 * the top step and then moves it between Done and Undone. Serials drawn from the work space's
 * Commands counter tie this together: they pair the two halves of a command that changed both
 * buffers, show whether a run of typing is unbroken, and tell whether the text is the saved one.
 */
#include "text/undo.h"

#include <algorithm>
#include <utility>

#include "text/changelog.h"
#include "text/linestore.h"
#include "text/numbering.h"

namespace morvane {

namespace {

// A step costs its changes and its own record.
size_t Cost(const UndoStep& step) { return step.Changes.capacity() + sizeof(UndoStep); }

// A step's serial also names the text that stands once the step is done, and Base names the text
// with no step left to undo. Comparing the answer with SavedAt therefore tells whether the text
// differs from the saved one.
uint64_t Current(const UndoHistory& h) { return h.Done.empty() ? h.Base : h.Done.back().Serial; }

bool Open(const FileBuffer& buffer) { return buffer.TopLine != nullptr; }

ViewPlace PlaceOf(FileBuffer& b) {
    return {LineNumber(b, b.TopLine), LineNumber(b, b.CurLine), b.CursorX, b.CursorY, b.HOffset, b.HOffsetEnd};
}

// A number past the end gives the last line and one below 1 the first, so the buffer needs at
// least one line here.
LineRecord* LineNear(FileBuffer& b, int32_t number) {
    return LineAt(b, std::clamp(number, int32_t{1}, b.Numbers.LineCount));
}

void PutPlace(FileBuffer& b, const ViewPlace& p) {
    b.TopLine = LineNear(b, p.TopLine);
    b.CurLine = LineNear(b, p.CurLine);
    b.CursorX = p.CursorX;
    b.CursorY = p.CursorY;
    b.HOffset = p.HOffset;
    b.HOffsetEnd = p.HOffsetEnd;
}

// The buffer the identity names, when it holds a text.
FileBuffer* Holder(FileBuffer& a, FileBuffer& b, int identity) {
    for (FileBuffer* buffer : {&a, &b})
        if (buffer->Identity == identity && Open(*buffer)) return buffer;
    return nullptr;
}

int32_t NumberIn(FileBuffer& a, FileBuffer& b, const LineRecord* line, int identity) {
    FileBuffer* holder = Holder(a, b, identity);
    return line && holder ? LineNumber(*holder, line) : 0;
}

LineRecord* LineIn(FileBuffer& a, FileBuffer& b, int32_t number, int identity) {
    FileBuffer* holder = Holder(a, b, identity);
    return number > 0 && holder ? LineNear(*holder, number) : nullptr;
}

MarksPlace MarksOf(FileBuffer& a, FileBuffer& b) {
    const BlockMarks& m = a.Space->Block;
    int shown = a.BlockMarked ? a.Identity : b.BlockMarked ? b.Identity : 0;
    return {NumberIn(a, b, m.StartLine, m.StartFile), m.StartColumn, NumberIn(a, b, m.EndLine, m.EndFile),
            m.EndColumn, m.StartFile, m.EndFile, shown};
}

// An end of the block whose buffer no longer holds a text gets a null line, though its column and
// identity are still put back.
void PutMarks(FileBuffer& a, FileBuffer& b, const MarksPlace& p) {
    BlockMarks& m = a.Space->Block;
    m.StartLine = LineIn(a, b, p.StartLine, p.StartFile);
    m.EndLine = LineIn(a, b, p.EndLine, p.EndFile);
    m.StartColumn = p.StartColumn;
    m.EndColumn = p.EndColumn;
    m.StartFile = p.StartFile;
    m.EndFile = p.EndFile;
    a.BlockMarked = p.MarkedIn != 0 && p.MarkedIn == a.Identity;
    b.BlockMarked = p.MarkedIn != 0 && p.MarkedIn == b.Identity;
}

// Bytes counts the steps of both lists, so the cost of each dropped step has to come off before
// the list is cleared.
void DropRedo(UndoHistory& h) {
    for (const UndoStep& step : h.Undone) h.Bytes -= Cost(step);
    h.Undone.clear();
}

// Nothing before now can be undone.
void Forget(FileBuffer& b) {
    UndoHistory& h = b.History;
    h.Done.clear();
    h.Undone.clear();
    h.Bytes = 0;
    // A fresh serial, so that the SavedAt of an earlier text cannot match this one by chance: a
    // buffer with unsaved changes stays unequal to its saved state.
    h.Base = ++b.Space->Commands;
    h.Stale = false;
    if (!b.Changed) h.SavedAt = h.Base;
}

void Trim(FileBuffer& b) {
    UndoHistory& h = b.History;
    const UndoLimits& limits = b.Space->Limits;
    // The newest step stays even when it alone passes the limits. The text below the oldest step
    // left is the one the dropped step produced, so Base takes that step's serial: with steps 5, 7
    // and 9, dropping 5 makes Base 5.
    while (h.Done.size() > 1 && (h.Done.size() > limits.Steps || h.Bytes > limits.Bytes)) {
        h.Base = h.Done.front().Serial;
        h.Bytes -= Cost(h.Done.front());
        h.Done.pop_front();
    }
}

void Append(std::vector<uint8_t>& to, const std::vector<uint8_t>& from) { to.insert(to.end(), from.begin(), from.end()); }

// The number of the first record of the file's line that holds all of span:
// a key typed into a long line may change the records behind its soft ends
// too, and the run of keys is still one step. 0 when the span passes the
// line's last record.
int32_t RunHolding(FileBuffer& b, LineSpan span) {
    if (span.First == 0) return 0;
    LineRecord* line = LineAt(b, span.First);
    int32_t first = span.First;
    for (const LineRecord* l = line->prev; l && l->End() == LineEnd::Soft; l = l->prev) --first;
    // Every record of the span but the last must end soft. For a span 4..6 with records 3, 4 and 5
    // ending soft the answer is 3; if 5 ended in a line feed, the span would cover two lines of
    // the file and the answer would be 0.
    for (int32_t n = span.First; n < span.Last; ++n, line = line->next)
        if (line->End() != LineEnd::Soft) return 0;
    return first;
}

// The command's changes of b become a step, or join the one they continue.
void KeepChanges(FileBuffer& b, FileBuffer& other, CommandKind kind) {
    UndoHistory& h = b.History;
    OpenStep& o = h.Open;
    uint64_t serial = b.Space->Commands;
    // A move makes no step of its own. With no step to join, its changes cannot be undone and the
    // text becomes the new base. Otherwise LastCommand stays as it was, so a key typed after the
    // move starts a new step.
    if (kind == CommandKind::Moving) {
        if (h.Done.empty()) {
            Forget(b);
            return;
        }
        DropRedo(h);
        // The append may grow the vector's capacity, which Cost counts, so the old cost comes off
        // first and the new one goes on afterwards.
        h.Bytes -= Cost(h.Done.back());
        Append(h.Done.back().Changes, o.Changes);
        h.Bytes += Cost(h.Done.back());
        return;
    }
    DropRedo(h);
    int32_t typed = kind == CommandKind::Typing ? RunHolding(b, SpanChanged(o.Changes)) : 0;
    UndoStep* top = h.Done.empty() ? nullptr : &h.Done.back();
    // A key with serial 12 joins only a step whose LastCommand is 11. The saved step takes no more
    // keys: its serial would then name both the text on the disk and a longer one, and undo could
    // not tell them apart.
    bool joins = typed != 0 && top && top->Kind == StepKind::Typing && top->TypedLine == typed &&
                 top->LastCommand + 1 == serial && top->Serial != h.SavedAt;
    if (joins) {
        h.Bytes -= Cost(*top);
        Append(top->Changes, o.Changes);
    } else {
        h.Done.push_back(UndoStep{serial, typed ? StepKind::Typing : StepKind::Whole, typed, 0, std::move(o.Changes),
                                  o.Before, {}, o.MarksBefore, {}});
        top = &h.Done.back();
    }
    // A joined step keeps the Serial, Before and MarksBefore of its first key and takes only the
    // end state from the latest, so one undo takes back the whole run.
    top->LastCommand = serial;
    top->After = PlaceOf(b);
    top->MarksAfter = MarksOf(b, other);
    h.Bytes += Cost(*top);
    Trim(b);
}

// Records for the lines the replays put in, all taken before either starts.
bool TakeRecords(TextSpace& space, int64_t count, std::vector<LineRecord*>& fresh) {
    fresh.reserve(static_cast<size_t>(count));
    for (int64_t k = 0; k < count; ++k) {
        LineRecord* line = NewLineRecord(space);
        if (!line) {
            // The records already taken go back, so that Take can answer NoRoom before it has
            // touched a line of either buffer.
            for (LineRecord* taken : fresh) FreeLineRecord(space, taken);
            fresh.clear();
            return false;
        }
        fresh.push_back(line);
    }
    return true;
}

UndoStep* NextStep(FileBuffer& b, Replay direction) {
    UndoHistory& h = b.History;
    if (!Open(b) || h.Stale) return nullptr;
    if (direction == Replay::Backward) return h.Done.empty() ? nullptr : &h.Done.back();
    return h.Undone.empty() ? nullptr : &h.Undone.back();
}

// Bytes stays as it is, because it covers both lists. Pointers to the step are no longer good
// after this, so Take calls it last.
void MoveStep(UndoHistory& h, Replay direction) {
    if (direction == Replay::Backward) {
        h.Undone.push_back(std::move(h.Done.back()));
        h.Done.pop_back();
    } else {
        h.Done.push_back(std::move(h.Undone.back()));
        h.Undone.pop_back();
    }
}

UndoOutcome Take(FileBuffer& buffer, FileBuffer& other, Replay direction) {
    ++buffer.Space->Commands;  // a run of typing ends here
    if (buffer.History.Stale) Forget(buffer);
    UndoStep* step = NextStep(buffer, direction);
    if (!step) return UndoOutcome::Nothing;
    UndoStep* partner = NextStep(other, direction);
    // Equal serials mean one command changed both buffers, and both halves go together. A step of
    // some other command stays where it is.
    if (partner && partner->Serial != step->Serial) partner = nullptr;
    int64_t needed = LinesNeeded(step->Changes, direction) + (partner ? LinesNeeded(partner->Changes, direction) : 0);
    std::vector<LineRecord*> fresh;
    if (!TakeRecords(*buffer.Space, needed, fresh)) return UndoOutcome::NoRoom;
    bool forward = direction == Replay::Forward;
    for (auto [b, s] : {std::pair{&buffer, step}, std::pair{&other, partner}}) {
        if (!s) continue;
        b->History.Open.State = Recording::Replaying;
        ReplayChanges(*b, s->Changes, direction, fresh);
        b->History.Open.State = Recording::Off;
        // The view goes back only after the replay, because its line numbers are looked up in the
        // text as it now stands.
        PutPlace(*b, forward ? s->After : s->Before);
    }
    // The block may start or end in either buffer, so its lines can be found only once both texts
    // have been replayed.
    PutMarks(buffer, other, forward ? step->MarksAfter : step->MarksBefore);
    for (FileBuffer* b : {&buffer, &other}) {
        if (b == &other && !partner) continue;
        MoveStep(b->History, direction);
        // With SavedAt 7, undoing step 9 so that step 7 is on top clears Changed; undoing 7 as
        // well sets it again.
        b->Changed = Current(b->History) != b->History.SavedAt;
    }
    return UndoOutcome::Done;
}

}  // namespace

void BeginCommand(FileBuffer& active, FileBuffer& other, CommandKind kind) {
    for (FileBuffer* b : {&active, &other}) {
        // A command cut short (the end came in one of its waits) left its changes unfinished.
        if (b->History.Open.State == Recording::On) b->History.Stale = true;
        // The history goes on from the text as it stands, however it came to be so.
        if (b->History.Stale && Open(*b)) Forget(*b);
    }
    // Taken after the loop above, since Forget draws serials too: both buffers share this one, and
    // it is higher than a Base just set.
    uint64_t serial = ++active.Space->Commands;
    for (FileBuffer* b : {&active, &other}) {
        OpenStep& o = b->History.Open;
        o.State = Open(*b) ? Recording::On : Recording::Off;
        o.TooLarge = false;
        o.Changes.clear();
        // A move needs no state from before it, because its changes join a finished step.
        bool snapped = kind == CommandKind::Editing || (kind == CommandKind::Typing && b == &active);
        if (!Open(*b) || !snapped) continue;
        // Right after the last step's command the view and the block are as it left them:
        // a run of typed keys reads no line numbers for it.
        const auto& done = b->History.Done;
        if (!done.empty() && done.back().LastCommand + 1 == serial) {
            o.Before = done.back().After;
            o.MarksBefore = done.back().MarksAfter;
        } else {
            o.Before = PlaceOf(*b);
            o.MarksBefore = MarksOf(active, other);
        }
    }
}

bool EndCommand(FileBuffer& active, FileBuffer& other, CommandKind kind) {
    bool kept = true;
    for (FileBuffer* b : {&active, &other}) {
        UndoHistory& h = b->History;
        OpenStep& o = h.Open;
        o.State = Recording::Off;
        if (!Open(*b)) continue;
        if (h.Stale) {
            Forget(*b);
        } else if (o.TooLarge) {
            // Without this command's changes the older steps no longer fit the text, so they all
            // go, and the caller learns of it through the false answer.
            Forget(*b);
            kept = false;
        } else if (!o.Changes.empty()) {
            KeepChanges(*b, b == &active ? other : active, kind);
        }
        // The swap gives the memory back; clear would keep the capacity of a large command.
        std::vector<uint8_t>().swap(o.Changes);
        o.TooLarge = false;
        // While the buffer counts as unchanged, its newest step is the saved text, so undoing that
        // step marks the buffer Changed.
        if (!b->Changed) h.SavedAt = Current(h);
    }
    return kept;
}

UndoOutcome Undo(FileBuffer& buffer, FileBuffer& other) { return Take(buffer, other, Replay::Backward); }

UndoOutcome Redo(FileBuffer& buffer, FileBuffer& other) { return Take(buffer, other, Replay::Forward); }

uint64_t NextUndo(const FileBuffer& buffer) {
    const UndoHistory& h = buffer.History;
    return h.Stale || h.Done.empty() ? 0 : h.Done.back().Serial;
}

uint64_t NextRedo(const FileBuffer& buffer) {
    const UndoHistory& h = buffer.History;
    return h.Stale || h.Undone.empty() ? 0 : h.Undone.back().Serial;
}

size_t HistoryBytes(const FileBuffer& buffer) { return buffer.History.Bytes; }

}  // namespace morvane
