#include "app/closefile.h"

#include "core/editor.h"
#include "core/linestore.h"
#include "core/marks.h"
#include "core/split.h"
#include "core/window.h"
#include "files/saving.h"
#include "ui/screen.h"

namespace morvane {

namespace {

// The remaining window becomes the whole edit area, the cursor keeping its place in it.
void ToFullScreen() {
    int x = WhereX(), y = WhereY();
    if (ed.ScreenMode == ScreenModeKind::HorizontalSplit && y > ed.DemarkRow) y -= ed.DemarkRow;
    if (ed.ScreenMode == ScreenModeKind::VerticalSplit && x > ed.DemarkColumn) x -= ed.DemarkColumn;
    ed.Win = EditWindow{};
    ed.OtherWin = EditWindow{};
    ed.ScreenMode = ScreenModeKind::FullScreen;
    SetHOffset(ed.Buf.HOffset);
    GotoXY(x, y);
    DrawActiveWindow();
}

void CloseActiveFile() {
    Marks::Release(ed.Buf);
    FreeChain(ChainStart::AtFirstLine, ed.Buf.TopLine, ed.Buf.LastLine);
    ed.Buf.TopLine = ed.Buf.CurLine = ed.Buf.LastLine = nullptr;
    SwitchBuffer();
    ed.SecBuf = FileBuffer{};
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
