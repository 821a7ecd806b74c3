// A buffer's history of changes, kept on the ordinary heap and never in the
// work space: each step holds the changes it made (not copies of whole lines)
// and where the cursor, the window and the block stood before and after it.
// text/recording.h writes the changes; text/undo.h keeps the steps and takes
// them back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace morvane {

// Where a buffer's view stood, its lines by number, so that the place holds
// after the records themselves have been freed and taken again.
struct ViewPlace {
    int32_t TopLine = 1;  // number of the line on the window's top row
    int32_t CurLine = 1;  // number of the line under the cursor
    int CursorX = 1;      // the cursor's screen column
    int CursorY = 1;      // the cursor's screen row
    int HOffset = 1;      // the text column in the window's first column
    int HOffsetEnd = 81;  // HOffset plus the window's width
};

// The block marks by line number; a line 0 is no line.
struct MarksPlace {
    int32_t StartLine = 0;  // number of the block's first line in the buffer StartFile names
    int StartColumn = 0;    // its first marked column
    int32_t EndLine = 0;    // number of the block's last line in the buffer EndFile names
    int EndColumn = 0;      // its last marked column
    int StartFile = 0;      // identity of the buffer the start was marked in
    int EndFile = 0;        // identity of the buffer the end was marked in
    int MarkedIn = 0;       // identity of the buffer that showed the block; 0 when neither did
};

// What a step is, for the joining of a run of typing into one.
enum class StepKind {
    Typing,  // characters typed or deleted within one line of the file: the next such key joins it
    Whole,   // any other command: a step of its own
};

// One command's changes of one buffer.
struct UndoStep {
    uint64_t Serial = 0;         // the command's number; a step of both buffers has it in both
    StepKind Kind = StepKind::Whole;  // whether the next typed key may join it
    int32_t TypedLine = 0;       // the first record of the file's line a typing step changed
    uint64_t LastCommand = 0;    // the serial of the last command whose changes it holds
    std::vector<uint8_t> Changes;  // the changes in order, as text/recording.h encodes them
    ViewPlace Before;            // this buffer's view before the step
    ViewPlace After;             // and after it
    MarksPlace MarksBefore;      // the block before the step
    MarksPlace MarksAfter;       // and after it
};

// What becomes of a change of the text.
enum class Recording {
    Off,        // no command runs: the change is not recorded, and what came before it cannot be undone
    On,         // a command runs: the change joins its step
    Replaying,  // an undo or redo makes it: it is the history's own
};

// The changes being recorded while a command runs.
struct OpenStep {
    Recording State = Recording::Off;  // whether a change now is recorded
    bool TooLarge = false;       // the changes passed what a step may keep; they are dropped
    std::vector<uint8_t> Changes;  // what the command changed so far
    ViewPlace Before;            // this buffer's view when the command began
    MarksPlace MarksBefore;      // the block when the command began
};

// How much history a buffer keeps; the oldest steps go first.
struct UndoLimits {
    size_t Bytes = size_t{64} << 20;  // what the changes of the steps may hold; a larger step is not kept
    size_t Steps = 10000;             // how many steps
};

struct UndoHistory {
    std::deque<UndoStep> Done;    // the steps that can be undone, the oldest first
    std::vector<UndoStep> Undone;  // the steps that can be redone, the next last
    size_t Bytes = 0;             // what the changes of Done and Undone hold
    uint64_t Base = 0;            // the serial of the text below the oldest step
    uint64_t SavedAt = 0;         // the serial of the text the disk holds
    bool Stale = false;           // the text changed unrecorded: the steps no longer fit it
    OpenStep Open;                // the command running now
};

}  // namespace morvane
