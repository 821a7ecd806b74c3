/*
 * Closes the active file and brings the other one forward, or sets the quit flag when no second
 * file is open; both wait until ChangesSettled agrees.
 */
#include "app/closefile.h"

#include "core/editor.h"
#include "text/linestore.h"
#include "text/marks.h"
#include "core/screenmodes.h"
#include "core/bufferswap.h"
#include "core/window.h"
#include "files/saving.h"
#include "ui/screen.h"

namespace morvane {

namespace {

void CloseActiveFile() {
    Marks::Release(ed.Buf);
    FreeChain(ed.Text, ChainStart::AtFirstLine, ed.Buf.TopLine, ed.Buf.LastLine);
    ed.Buf.TopLine = ed.Buf.CurLine = ed.Buf.LastLine = nullptr;
    SwitchBuffer();
    // The emptied buffer is the second one only after the switch.
    ed.SecBuf = EmptyBuffer(ed.Text);
    ToFullScreen();
}

}  // namespace

void CloseOrQuit() {
    if (!ChangesSettled()) return;
    if (ed.SecBuf.TopLine)
        CloseActiveFile();
    else
        ed.QuitFlag = true;
}

}  // namespace morvane
