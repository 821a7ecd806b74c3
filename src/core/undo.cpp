/*
 * Ties the undo steps to the two buffers and their views. BeginStep and EndStep bracket a command;
 * UndoCommand and RedoCommand pass their function to TakeStep, which refits the views when it
 * succeeds and shows a notice otherwise.
 */
#include "core/undo.h"

#include <algorithm>

#include "core/editor.h"
#include "core/lineroom.h"
#include "core/window.h"
#include "text/numbering.h"
#include "ui/messages.h"

namespace morvane {

namespace {

const char* const NothingToUndo = "Nothing to undo!";
const char* const NothingToRedo = "Nothing to redo!";
const char* const TooLargeToUndo = "Too large to undo!";

// A view put back where it stood, in a window that may have changed since:
// the cursor stays inside it, on its line's row.
void FitToWindow(EditView v) {
    FileBuffer& b = v.Buf;
    int rows = LineNumber(b, b.CurLine) - LineNumber(b, b.TopLine);
    // A cursor line above TopLine or below the window becomes the top line: with Top 1 and Bottom
    // 24, rows 0 to 23 keep TopLine.
    if (rows < 0 || rows > v.Win.Bottom - v.Win.Top) {
        b.TopLine = b.CurLine;
        rows = 0;
    }
    SetHOffset(v, b.HOffset);
    // rows already lies within the window here, so only the column needs clamping.
    PlaceCursor(v, std::clamp(b.CursorX, v.Win.Left + 1, v.Win.Right), v.Win.Top + rows);
}

void Tell(const char* text) {
    ShowMessage(Cfg().MessageAttr, Padded(text, NameLength), AfterMessage::RestoreLine, Sound::Alarm);
}

void TakeStep(UndoOutcome (*take)(FileBuffer&, FileBuffer&), const char* nothing) {
    switch (take(ed.Buf, ed.SecBuf)) {
        case UndoOutcome::Done:
            FitToWindow(ActiveView());
            // Without a secondary file TopLine is null and there are no lines to count.
            if (ed.SecBuf.TopLine) FitToWindow(OtherView());
            break;
        case UndoOutcome::Nothing:
            Tell(nothing);
            break;
        case UndoOutcome::NoRoom:
            ShowNoRoom(NoRoomNotice::FunctionTerminated);
            break;
    }
}

}  // namespace

void BeginStep(CommandKind kind) { BeginCommand(ed.Buf, ed.SecBuf, kind); }

void EndStep(CommandKind kind) {
    if (!EndCommand(ed.Buf, ed.SecBuf, kind)) Tell(TooLargeToUndo);
}

void UndoCommand() { TakeStep(Undo, NothingToUndo); }

void RedoCommand() { TakeStep(Redo, NothingToRedo); }

}  // namespace morvane
