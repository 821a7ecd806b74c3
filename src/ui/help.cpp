#include "ui/help.h"

#include <string>

#include "core/config.h"
#include "core/editor.h"
#include "ui/boxes.h"
#include "ui/keyboard.h"
#include "ui/screen.h"
#include "ui/screensave.h"

namespace morvane {

namespace {

const std::string PressAnyKey = "Press any key to continue...";
const std::string Separator(80, '\xCD');

uint8_t InkAttr(HelpInk ink) { return ink == HelpInk::Key ? Cfg().HelpKeyAttr : Cfg().HelpTextAttr; }

void WriteTexts(const HelpPage& p) {
    WriteAt(p.titleColumn, p.titleRow, Cfg().HelpKeyAttr, p.title);
    for (const HelpText& t : p.texts) WriteAt(t.column, t.row, InkAttr(t.ink), t.text);
}

// The press-any-key line hangs below page 1 in a small frame of its own.
void FinishFirstPage() {
    const Settings& s = Cfg();
    WriteAt(68, 23, s.HelpTextAttr, VersionText());
    OpenBox(1, 1, 80, 24, s.HelpFrameAttr, false, 0);
    ScrollRect(1, 25, 80, 25, 0, 0);
    WriteAt(24, 24, s.HelpKeyAttr, "  " + PressAnyKey + "  ");
    OpenBox(24, 23, 56, 25, s.HelpFrameAttr, false, 0);
}

void WriteBottomLine(const HelpPage& p) {
    WriteAt(p.left + (p.right - p.left) / 2 - 16, p.bottom, Cfg().HelpKeyAttr,
            "[ " + PressAnyKey + " ]");
}

}  // namespace

void ShowHelp(int page) {
    if (page < 1 || page > HelpPageCount) return;
    const HelpPage& p = HelpPageLayout(page);
    if (!SaveScreen(p.left, p.top, p.right, p.bottom)) return;
    SetCursorKind(CursorNone);
    OpenBox(p.left, p.top, p.right, p.bottom, Cfg().HelpFrameAttr, true, Cfg().HelpTextAttr);
    if (page == 1) WriteAt(1, 5, Cfg().HelpFrameAttr, Separator);
    WriteTexts(p);
    if (page == 1)
        FinishFirstPage();
    else
        WriteBottomLine(p);
    ReadKeyCode();
    RestoreScreen(p.left, p.top, p.right, p.bottom);
    SetModeCursor();
}

void HelpCommand() { ShowHelp(1); }

}  // namespace morvane
