// What the screen and keyboard toolkit is given and keeps: the PC it drives,
// the working settings, and the pop-ups' save stack. The editor above fills it
// in at start-up; the toolkit knows nothing of files or buffers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/host/workspace.h"

namespace morvane {

constexpr int MessageLine = 24;  // prompts, messages and the file name
constexpr int KeyBar = 25;       // the key help and the cursor's column and row

// The ConfigBlock as working settings.
struct Settings {
    int DirColumns, DirRows;  // directory browser: columns 1, 3 or 5, and rows of the list
    bool ExplodingBoxes;      // boxes grow from their centre when they open
    int MessagePause;         // milliseconds a message stands: twice MessageDelay
    int LinesPerPage;         // printer page length offered by default
    int TabWidth;             // columns between tab stops
    uint8_t FindWildcard;     // the character that matches any one character
    int CalcColumn, CalcRow, AsciiColumn, AsciiRow;  // where the calculator and ASCII table open
    uint8_t TextAttr, BlockAttr, MessageAttr, ByteEditAttr;  // text, marked block, status rows, byte-edit cell
    uint8_t HelpKeyAttr, HelpTextAttr, HelpFrameAttr;        // help pages
    uint8_t TitleBannerAttr, TitleTextAttr, TitleFrameAttr;  // title screen
    uint8_t AsciiHeadAttr, AsciiTextAttr, AsciiFrameAttr;    // ASCII table
    uint8_t ErrorAttr, ErrorBoxAttr, ErrorFrameAttr;         // refusals and the error box
    uint8_t CalcTextAttr, CalcKeyAttr, CalcFrameAttr;        // calculator
    uint8_t DirCursorAttr, DirTextAttr, DirFrameAttr;        // directory browser
};

// A screen rectangle, inclusive, in (column, row) from 1.
struct ScreenRect {
    int left, top, right, bottom;
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
    bool operator==(const ScreenRect&) const = default;
};

// A saved cell as the heap holds it: code and attribute, two bytes.
struct SavedCell {
    uint8_t ch;    // the character code
    uint8_t attr;  // the PC attribute byte
};

// One saved rectangle: where it stood and a heap copy of its cells.
struct SavedScreen {
    ScreenRect area{};           // the rectangle the copy covers
    SavedCell* cells = nullptr;  // area's cells row by row, taken from the heap
    size_t bytes = 0;            // the size of that heap block
    std::vector<size_t> ellipses;  // the copy's cells (row by row, from 0) that showed the ellipsis
};

struct ScreenSaveStack {
    static constexpr int Limit = 3;
    int depth = 0;                 // slots in use, innermost last
    SavedScreen slots[Limit] = {};  // the open pop-ups' saved rectangles
};

// How the editor looks at rest, put back after a message or a pop-up.
struct RestingState {
    void (*MessageLine)() = nullptr;  // writes the MessageLine's resting text
    void (*Cursor)() = nullptr;       // sets the cursor shape of the editing mode
};

struct Toolkit {
    Platform* platform = nullptr;  // the PC: screen cells, keyboard, speaker, clock
    std::unique_ptr<WorkSpace> Heap;  // the heap: line records and the pop-ups' screen copies
    Settings settings{};           // the working settings
    std::string ReleaseText;       // "Release ...", copied from the configuration area by the editor
    RestingState Resting;          // a hook: the resting look comes from buffers the toolkit knows nothing of
    CursorScanLines SavedCursorShape{};  // the user's cursor, put back on leaving
    ScreenSaveStack SaveStack;           // the open pop-ups, at most three
    void* ReserveBlock = nullptr;  // held back for the first pop-up while none is open
};

extern Toolkit tk;

// Shorthands for the platform (the PC and its services) and the settings.
inline Platform& Pc() { return *tk.platform; }
inline Settings& Cfg() { return tk.settings; }

}  // namespace morvane
