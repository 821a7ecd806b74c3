#include "app/closefile.h"

#include "core/editor.h"
#include "core/linestore.h"
#include "core/marks.h"
#include "core/screenmodes.h"
#include "core/bufferswap.h"
#include "core/window.h"
#include "files/saving.h"
#include "ui/screen.h"

namespace morvane {

namespace {

void CloseActiveFile() {
    Marks::Release(ed.Buf);
    FreeChain(ChainStart::AtFirstLine, ed.Buf.TopLine, ed.Buf.LastLine);
    ed.Buf.TopLine = ed.Buf.CurLine = ed.Buf.LastLine = nullptr;
    SwitchBuffer();
    ed.SecBuf = FileBuffer{};
    ToFullScreen();
    DrawActiveWindow();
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
