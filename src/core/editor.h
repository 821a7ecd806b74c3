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
    bool operator==(const EditWindow&) const = default;
};

enum class ScreenModeKind { FullScreen, HorizontalSplit, VerticalSplit };

constexpr int EditAreaBottom = 23;  // the last row of the text; MessageLine and KeyBar follow

// What a window showed when it was last drawn whole, so that the frame draws
// it again only when the state it shows has changed.
struct WindowView {
    BufferIdentity Buffer = 0;            // whose text; 0 when nothing is drawn
    uint64_t Revision = 0;                // that text's revision then
    const LineRecord* TopLine = nullptr;  // the line on the top row
    int HOffset = 0;                      // the text column in the first column
    EditWindow Area;                      // the window's rows and columns
    BlockMarks Block;                     // the block then
    bool BlockMarked = false;             // whether the window showed the block
    bool operator==(const WindowView&) const = default;
};

// What the demark line showed when it was last drawn.
struct DemarkView {
    ScreenModeKind Mode = ScreenModeKind::FullScreen;  // the split it divided; none yet in full screen
    int Row = 0;               // its row, in the horizontal split
    int Column = 0;            // its column, in the vertical split
    int HOffset = 0;           // the ruler's offset: the active buffer's
    bool CursorBefore = false;  // the arrows point up or left: the cursor is above or left of it
    bool operator==(const DemarkView&) const = default;
};

// What the screen shows of the state.
struct ScreenShown {
    WindowView Active;  // the active window
    WindowView Other;   // the other window, while the screen is split
    DemarkView Demark;  // the demark line, while the screen is split
};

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
    ScreenShown Shown;  // what the windows showed when last drawn
};

extern Editor ed;

// A fresh editor and toolkit on this platform, as before start-up.
void ResetEditor(Platform& platform);

}  // namespace morvane
