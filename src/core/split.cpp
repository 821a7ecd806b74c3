/*
 * Exchanges the active file with the secondary one by swapping state in place, so that code
 * working on ed.Buf and ed.Win acts on the other file without knowing of the switch. SwitchBuffer
 * swaps the buffer fields, the cursor and the window bounds, then redraws what depends on them.
 */
#include "core/split.h"

#include <utility>

#include "core/editor.h"
#include "core/window.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace morvane {

namespace {

// Swaps the line pointers, not the text. CursorX and CursorY are left out because ExchangeCursor
// trades them against the live cursor.
void ExchangeBuffers() {
    FileBuffer& a = ed.Buf;
    FileBuffer& b = ed.SecBuf;
    std::swap(a.CurLine, b.CurLine);
    std::swap(a.TopLine, b.TopLine);
    std::swap(a.LastLine, b.LastLine);
    std::swap(a.HOffset, b.HOffset);
    std::swap(a.HOffsetEnd, b.HOffsetEnd);
    std::swap(a.InsertMode, b.InsertMode);
    std::swap(a.ModeText, b.ModeText);
    std::swap(a.Changed, b.Changed);
    std::swap(a.Kept, b.Kept);
    std::swap(a.LoadedInPart, b.LoadedInPart);
    std::swap(a.BlockMarked, b.BlockMarked);
    std::swap(a.FileName, b.FileName);
    std::swap(a.BackupName, b.BackupName);
}

void ExchangeCursor() {
    int x = WhereX(), y = WhereY();
    GotoXY(ed.SecBuf.CursorX, ed.SecBuf.CursorY);
    ed.SecBuf.CursorX = x;
    ed.SecBuf.CursorY = y;
}

void ExchangeWindows() {
    if (ed.ScreenMode == ScreenModeKind::VerticalSplit) {
        std::swap(ed.Win.Left, ed.OtherWin.Left);
        std::swap(ed.Win.Right, ed.OtherWin.Right);
    } else if (ed.ScreenMode == ScreenModeKind::HorizontalSplit) {
        std::swap(ed.Win.Top, ed.OtherWin.Top);
        std::swap(ed.Win.Bottom, ed.OtherWin.Bottom);
    }
}

}  // namespace

void SwitchBuffer() {
    // A null TopLine means no secondary file; returning here leaves both buffers unswapped.
    if (!ed.SecBuf.TopLine) {
        ShowMessage(Cfg().MessageAttr, Padded("Secondary file not loaded!", NameLength), false, true);
        WriteAt(1, 24, Cfg().MessageAttr, ed.Buf.FileName);
        return;
    }
    ExchangeBuffers();
    ExchangeCursor();
    ExchangeWindows();
    SetModeCursor();
    if (ed.ScreenMode == ScreenModeKind::FullScreen) DrawActiveWindow();
    WriteAt(59, 24, Cfg().MessageAttr, ed.Buf.ModeText);
    // Must follow ExchangeCursor, since the arrows depend on the cursor's side.
    DrawDemarkLine();
    ShowPosition();
    WriteAt(1, 24, Cfg().MessageAttr, ed.Buf.FileName);
}

}  // namespace morvane
