/*
 * Draws a help page from its table as a pop-up and takes it down at the next key. ShowHelp hands
 * RunPopUp a drawing function and a handler that closes on whatever key comes. The frame goes
 * first, since it clears its inside, then the texts, then the closing line, which differs for page
 * 1.
 */
#include "ui/help.h"

#include "ui/helppages.h"

#include <string>

#include "ui/boxes.h"
#include "ui/popup.h"
#include "ui/screen.h"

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
    // The texts already stand here, so both frames keep their inside; the small one follows its
    // line and covers that line's leading blank at column 24.
    const Settings& s = Cfg();
    WriteAt(68, 23, s.HelpTextAttr, tk.ReleaseText);
    OpenBox(1, 1, 80, 24, s.HelpFrameAttr, BoxFill::KeepInside, 0);
    ScrollRect(1, 25, 80, 25, 0, 0);
    WriteAt(24, 24, s.HelpKeyAttr, "  " + PressAnyKey + "  ");
    OpenBox(24, 23, 56, 25, s.HelpFrameAttr, BoxFill::KeepInside, 0);
}

void WriteBottomLine(const HelpPage& p) {
    // The line is 32 characters, hence 16 for half: page 2 gives 9 + 27 - 16 = column 20.
    WriteAt(p.left + (p.right - p.left) / 2 - 16, p.bottom, Cfg().HelpKeyAttr,
            "[ " + PressAnyKey + " ]");
}

}  // namespace

void ShowHelp(int page) {
    if (page < 1 || page > HelpPageCount) return;
    const HelpPage& p = HelpPageLayout(page);
    auto draw = [&] {
        SetCursorKind(CursorNone);
        OpenBox(p.left, p.top, p.right, p.bottom, Cfg().HelpFrameAttr, BoxFill::Clear, Cfg().HelpTextAttr);
        if (page == 1) WriteAt(1, 5, Cfg().HelpFrameAttr, Separator);
        WriteTexts(p);
        if (page == 1)
            FinishFirstPage();
        else
            WriteBottomLine(p);
    };
    if (!RunPopUp({p.left, p.top, p.right, p.bottom}, draw, [](int) { return PopUpStep::Close; })) return;
    // The pop-up puts back cells, not the cursor shape that draw has hidden.
    if (tk.Resting.Cursor) tk.Resting.Cursor();
}

void HelpCommand() { ShowHelp(1); }

}  // namespace morvane
