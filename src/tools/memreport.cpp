#include "tools/memreport.h"

#include <algorithm>

#include "core/editor.h"
#include "core/window.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace morvane {

namespace {

constexpr int SystemTextColumn = 24;

}  // namespace

// Figures are shown whole; the system's text moves right when the work
// space's would reach it, and the status fields it may cover are redrawn.
void MemoryReport() {
    uint8_t attr = Cfg().MessageAttr;
    std::string work = "Work Space Avail: " + std::to_string(tk.Heap->TotalFree() / 1024) + "K";
    std::string system = " **  DOS Space Avail: " + std::to_string(Pc().AvailableMemoryBytes() / 1024) + "K";
    int column = std::max(SystemTextColumn, static_cast<int>(work.size()) + 1);
    WriteAt(column, MessageLine, attr, system);
    ShowMessage(attr, work, AfterMessage::KeepText, Sound::Silent);
    RefreshScreen(ScreenPart::Status);
}

}  // namespace morvane
