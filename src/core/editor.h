// The editor's state: the two buffers, their windows and the screen mode, in
// one place. Commands act on the active buffer and window, as the names say;
// the text layer below is given the buffer it works on.
#pragma once

#include <string>

#include "platform/platform.h"
#include "text/buffer.h"
#include "ui/toolkit.h"

namespace morvane {

struct EditWindow {
    int Top = 1;      // first screen row
    int Bottom = 23;  // last screen row
    int Left = 0;     // the column just left of the first text column
    int Right = 80;   // last screen column
    int Width() const { return Right - Left; }
};

enum class ScreenModeKind { FullScreen, HorizontalSplit, VerticalSplit };

constexpr int EditAreaBottom = 23;  // the last row of the text; MessageLine and KeyBar follow

struct Editor {
    // Both buffers share the text space, whose records come from the toolkit's heap.
    Editor() {
        Text.Heap = &tk.Heap;
        Buf.Space = SecBuf.Space = &Text;
    }
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    TextSpace Text;     // the line length, the work space and the block, shared by both buffers
    FileBuffer Buf;     // the active buffer
    FileBuffer SecBuf;  // the secondary buffer
    EditWindow Win;       // the active window
    EditWindow OtherWin;  // the secondary buffer's window while the screen is split
    ScreenModeKind ScreenMode = ScreenModeKind::FullScreen;  // one window, or two split either way
    int DemarkRow = 12;     // the row of the horizontal demark line
    int DemarkColumn = 40;  // the column of the vertical demark line
    bool WindowLock = false;  // movement commands are repeated in the other file

    bool QuitFlag = false;   // the last file has been closed; the main loop ends

    std::string Ruler;  // the column ruler of the horizontal demark line, 241 characters
};

extern Editor ed;

// A fresh editor and toolkit on this platform, as before start-up.
void ResetEditor(Platform& platform);

}  // namespace morvane
