// Ctrl+F10: the window lock; the main loop repeats the locked moves.
#include "core/windowlock.h"

#include "core/editor.h"
#include "core/window.h"
#include "ui/screen.h"

namespace morvane {

void ToggleLock() {
    ed.WindowLock = !ed.WindowLock;
    WriteAt(StatusColumn::Lock, KeyBar, Cfg().MessageAttr, ed.WindowLock ? "Lk" : "  ");
}

}  // namespace morvane
