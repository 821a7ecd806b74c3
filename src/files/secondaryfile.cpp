// The active file steps aside into the secondary buffer while the new one
// loads; a cancelled prompt puts it back as it was.
#include "files/secondaryfile.h"

#include <utility>

#include "core/editor.h"
#include "core/lineroom.h"
#include "text/linestore.h"
#include "core/bufferswap.h"
#include "core/window.h"
#include "files/loading.h"
#include "ui/screen.h"

namespace morvane {

namespace {

// The secondary buffer is empty: the exchange leaves the active one without lines.
void ExchangeWithEmpty() { std::swap(ed.Buf, ed.SecBuf); }

}  // namespace

void SecondaryFile() {
    if (ed.SecBuf.TopLine) {
        SwitchBuffer();
        return;
    }
    if (!CanAllocateLine(NoRoomNotice::PartialFile)) return;
    ExchangeWithEmpty();  // the file aside keeps its cursor
    if (LoadFile()) return;
    ExchangeWithEmpty();
    ed.SecBuf = EmptyBuffer(ed.Text);
    SetModeCursor();
    RefreshScreen(ScreenPart::Status);
}

}  // namespace morvane
