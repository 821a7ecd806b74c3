// Each buffer's history of steps: what a command changed becomes a step
// (a run of typing on one line joins into one), undo takes the last step
// back and puts the text, the block and the view where they stood before it,
// redo does it again. A step of a command that changed both buffers (a block
// moved between them) is in both histories and goes back in both.
#pragma once

#include <cstdint>

#include "text/buffer.h"

namespace morvane {

// What a command's changes become.
enum class CommandKind {
    Typing,   // a typed character, Backspace or Del: joins the run of typing before it on the same line
    Editing,  // any other command: a step of its own
    Moving,   // a move: what it changes (trailing blanks) joins the step before
};

// Before a command: both buffers record what it changes, from where they stand.
void BeginCommand(FileBuffer& active, FileBuffer& other, CommandKind kind);
// After it: what each buffer recorded becomes its step. False when a step was
// too large to keep: the history before it is gone.
bool EndCommand(FileBuffer& active, FileBuffer& other, CommandKind kind);

enum class UndoOutcome {
    Done,     // the step went back (or was done again)
    Nothing,  // there was no step
    NoRoom,   // the lines it puts back do not fit in the work space: nothing changed
};
// The buffer's last step taken back; other is the other buffer, which holds the
// block's lines when the block is there.
UndoOutcome Undo(FileBuffer& buffer, FileBuffer& other);
// The step last taken back done again.
UndoOutcome Redo(FileBuffer& buffer, FileBuffer& other);

// The serial of the step Undo or Redo would take; 0 when there is none.
uint64_t NextUndo(const FileBuffer& buffer);
uint64_t NextRedo(const FileBuffer& buffer);
// What the history holds: the changes of its steps and the steps themselves.
size_t HistoryBytes(const FileBuffer& buffer);

}  // namespace morvane
