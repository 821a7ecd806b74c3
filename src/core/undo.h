// The undo and redo commands on the active file, and the bracket that makes
// each command's changes a step of the histories (text/undo.h).
#pragma once

#include "text/undo.h"

namespace morvane {

// Before and after every command but undo and redo themselves. A step too
// large to keep is said once on the MessageLine.
void BeginStep(CommandKind kind);
void EndStep(CommandKind kind);

void UndoCommand();
void RedoCommand();

}  // namespace morvane
