/*
 * Exchanges the active and the secondary buffer along with their window edges, so that code
 * working on ed.Buf then works on the other file. A second call restores the first arrangement, as
 * DeleteBlock needs.
 */
#include "core/bufferswap.h"

#include <utility>

#include "core/editor.h"
#include "core/window.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace morvane {

namespace {

void ExchangeWindows() {
    if (ed.ScreenMode == ScreenModeKind::VerticalSplit) {
        // Only the edges along the split change places; full screen changes none.
        std::swap(ed.Win.Left, ed.OtherWin.Left);
        std::swap(ed.Win.Right, ed.OtherWin.Right);
    } else if (ed.ScreenMode == ScreenModeKind::HorizontalSplit) {
        std::swap(ed.Win.Top, ed.OtherWin.Top);
        std::swap(ed.Win.Bottom, ed.OtherWin.Bottom);
    }
}

}  // namespace

void SwitchBuffer() {
    // A null TopLine means no secondary file: nothing is swapped.
    if (!ed.SecBuf.TopLine) {
        ShowMessage(Cfg().MessageAttr, Padded("Secondary file not loaded!", NameLength), AfterMessage::KeepText,
                    Sound::Alarm);
        ShowFileName(Cfg().MessageAttr);
        return;
    }
    std::swap(ed.Buf, ed.SecBuf);
    ExchangeWindows();
    // Split, each window keeps what it shows; full, the one window still
    // shows the other file's text.
    if (ed.ScreenMode != ScreenModeKind::FullScreen) std::swap(ed.Shown.Active, ed.Shown.Other);
    SetModeCursor();
    ShowModeText();
    ShowFileName(Cfg().MessageAttr);
}

}  // namespace morvane
