// F6: full screen, or the two files one above the other or side by side.
#include "core/screenmodes.h"

#include "core/demark.h"

#include <algorithm>

#include "core/editor.h"
#include "core/window.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/optionprompt.h"
#include "ui/screen.h"

namespace morvane {

namespace {

constexpr int ScreenModeHelpPage = 4;
constexpr int DefaultDemarkRow = 12;
constexpr int DefaultDemarkColumn = 40;
// A vertical split needs a text column left of the cursor's column.
constexpr int SplitColumnMin = DemarkColumnMin + 1;

// A window widened to the whole width must not scroll past LineLength; the
// text under the cursor stays under it.
void FitHOffset(FileBuffer& b, const EditWindow& w, int& x) {
    int most = std::max(1, ed.Text.LineLength - w.Width() + 1);
    if (b.HOffset > most) {
        x = std::min(x + b.HOffset - most, w.Right);
        b.HOffset = most;
    }
    b.HOffsetEnd = b.HOffset + w.Width();
}

// A cursor of the lower or right window in full-screen coordinates.
void Unsplit(int& x, int& y) {
    if (ed.ScreenMode == ScreenModeKind::HorizontalSplit && y > ed.DemarkRow) y -= ed.DemarkRow;
    if (ed.ScreenMode == ScreenModeKind::VerticalSplit && x > ed.DemarkColumn) x -= ed.DemarkColumn;
}

// The first column of the window's second row, or of its top row when the
// TopLine is the last line.
void PlaceOnSecondRow(FileBuffer& b, const EditWindow& w, int& x, int& y) {
    bool second = b.TopLine->next != nullptr;
    b.CurLine = second ? b.TopLine->next.get() : b.TopLine;
    x = w.Left + 1;
    y = second ? w.Top + 1 : w.Top;
    FitHOffset(b, w, x);
}

void Split(ScreenModeKind mode, const EditWindow& active, const EditWindow& other) {
    ed.ScreenMode = mode;
    ed.Win = active;
    ed.OtherWin = other;
    int x, y;
    PlaceOnSecondRow(ed.Buf, ed.Win, x, y);
    PlaceOnSecondRow(ed.SecBuf, ed.OtherWin, ed.SecBuf.CursorX, ed.SecBuf.CursorY);
    PlaceCursor(x, y);
}

void SplitHorizontally() {
    int y = ed.Buf.CursorY;
    ed.DemarkRow = y >= DemarkRowMin && y <= DemarkRowMax ? y : DefaultDemarkRow;
    Split(ScreenModeKind::HorizontalSplit, EditWindow{1, ed.DemarkRow - 1, 0, ScreenColumns},
          EditWindow{ed.DemarkRow + 1, EditAreaBottom, 0, ScreenColumns});
}

void SplitVertically() {
    int x = ed.Buf.CursorX;
    ed.DemarkColumn = x >= SplitColumnMin && x <= DemarkColumnMax ? x : DefaultDemarkColumn;
    Split(ScreenModeKind::VerticalSplit, EditWindow{1, EditAreaBottom, 0, ed.DemarkColumn - 1},
          EditWindow{1, EditAreaBottom, ed.DemarkColumn, ScreenColumns});
}

void ChangeMode(char letter) {
    if (letter == 'F' && ed.ScreenMode != ScreenModeKind::FullScreen) {
        ToFullScreen();
    } else if (letter == 'H' && ed.ScreenMode != ScreenModeKind::HorizontalSplit) {
        SplitHorizontally();
    } else if (letter == 'V' && ed.ScreenMode != ScreenModeKind::VerticalSplit) {
        SplitVertically();
    }
}

}  // namespace

void ScreenModeCommand() {
    char letter = KeyLetter(AskOption(Padded("Option (F,H,V,F1):", NameLength), ScreenModeHelpPage));
    if (letter == 'F' || letter == 'H' || letter == 'V') {
        if (ed.SecBuf.TopLine)
            ChangeMode(letter);
        else
            ShowMessage(Cfg().MessageAttr, Padded("Secondary file not loaded!", NameLength),
                        AfterMessage::KeepText, Sound::Alarm);
    }
    ShowFileName(Cfg().MessageAttr);
}

void ToFullScreen() {
    int x = ed.Buf.CursorX, y = ed.Buf.CursorY;
    Unsplit(x, y);
    Unsplit(ed.SecBuf.CursorX, ed.SecBuf.CursorY);
    ed.Win = EditWindow{};
    ed.OtherWin = EditWindow{};
    ed.ScreenMode = ScreenModeKind::FullScreen;
    // Neither the second window nor the demark line is on the screen.
    ed.Shown.Other = {};
    ed.Shown.Demark = {};
    FitHOffset(ed.Buf, ed.Win, x);
    FitHOffset(ed.SecBuf, ed.OtherWin, ed.SecBuf.CursorX);
    PlaceCursor(x, y);
}

}  // namespace morvane
