// The walk stops at the first pair of lines that differ and shows both on
// their windows' top rows; pressed again, it goes on behind them.
#include "tools/compare.h"

#include <cstring>
#include <string>

#include "core/editor.h"
#include "core/window.h"
#include "text/numbering.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace morvane {

namespace {

bool SameText(const LineRecord* a, const LineRecord* b) {
    return a->length == b->length && std::memcmp(a->characters, b->characters, a->length) == 0;
}

bool IsLast(const LineRecord* line) { return line->next == nullptr; }

void Report(const std::string& text) {
    ShowMessage(Cfg().MessageAttr, text, AfterMessage::RestoreLine, Sound::Alarm);
}

void ShowDifference(LineRecord* a, LineRecord* b) {
    ed.Buf.CurLine = ed.Buf.TopLine = a;
    ed.SecBuf.CurLine = ed.SecBuf.TopLine = b;
    ed.SecBuf.CursorX = ed.OtherWin.Left + 1;
    ed.SecBuf.CursorY = ed.OtherWin.Top;
    PlaceCursor(ed.Win.Left + 1, ed.Win.Top);
    DrawWindows();  // both lines show while the message stands
    Report("Record not equal");
}

}  // namespace

void CompareFiles() {
    if (!ed.SecBuf.TopLine) {
        Report("Secondary file not loaded!  ");
        return;
    }
    LineRecord* a = ed.Buf.CurLine;
    LineRecord* b = ed.SecBuf.CurLine;
    if (IsLast(a) || IsLast(b)) {
        Report(IsLast(a) && IsLast(b) ? "Files equal!" : "EOF reached");
        return;
    }
    for (int32_t steps = 1;; ++steps) {
        a = a->next;
        b = b->next;
        if (!SameText(a, b)) {
            LineReached(ed.Buf, ed.Buf.CurLine, steps, a);
            LineReached(ed.SecBuf, ed.SecBuf.CurLine, steps, b);
            ShowDifference(a, b);
            return;
        }
        if (IsLast(a) || IsLast(b)) {
            Report(IsLast(a) && IsLast(b) ? "Files equal!" : "EOF reached - not equal");
            return;
        }
    }
}

}  // namespace morvane
