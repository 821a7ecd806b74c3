#include "tools/directory.h"

#include "tools/browser.h"

#include "core/window.h"
#include "platform/platform.h"
#include "ui/popup.h"
#include "ui/screen.h"

namespace morvane {

// The browser leaves the insert cursor; the editing mode's own comes back.
void DisplayDirectory() {
    if (SaveScreen(1, 1, ScreenColumns, ScreenRows)) {
        DirectoryBrowser();
        RestoreScreen();
    }
    SetModeCursor();
}

}  // namespace morvane
