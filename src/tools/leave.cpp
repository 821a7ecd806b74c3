/*
 * Wipes the screen from the middle outwards, writes a farewell, puts the stored cursor shape back
 * and ends the program through Exit.
 */
#include "tools/leave.h"

#include "core/editor.h"
#include "ui/screen.h"

namespace morvane {

void LeaveEditor() {
    Platform& pc = Pc();
    SetCursorKind(CursorNone);
    uint8_t plain = pc.StartupAttr();
    // The cleared area grows from columns 11..70, rows 10..16 to columns 1..80, rows 1..25.
    for (int i = 10; i >= 1; --i)
        for (int j = 2; j >= 1; --j) {
            ScrollRect(i + j - 1, i, 82 - i - j, 26 - i, 0, plain);
            pc.Delay(10);
        }
    pc.ConsoleClear();
    pc.ConsoleLineEnd();
    WriteAt(1, 1, 0x1F, "Asta La Vista Baby!  ");
    StoreCursorShape(CursorStore::Restore);
    pc.Exit(0);
}

}  // namespace morvane
