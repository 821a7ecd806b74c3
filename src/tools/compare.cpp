// The walk stops at the first pair of lines that differ and shows both on
// their windows' top rows; pressed again, it goes on behind them.
#include "tools/compare.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/editor.h"
#include "core/window.h"
#include "text/numbering.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace morvane {

namespace {

// Whether the file's lines that start at a and b hold the same text, however
// their records divide it behind soft ends.
bool SameText(const LineRecord* a, const LineRecord* b) {
    int i = 0, j = 0;  // the characters of a and of b compared
    for (;;) {
        for (; i == a->length && a->End() == LineEnd::Soft && a->next; i = 0) a = a->next;
        for (; j == b->length && b->End() == LineEnd::Soft && b->next; j = 0) b = b->next;
        bool aEnds = i == a->length, bEnds = j == b->length;
        if (aEnds || bEnds) return aEnds && bEnds;
        int n = std::min(a->length - i, b->length - j);
        if (std::memcmp(a->characters + i, b->characters + j, static_cast<size_t>(n)) != 0) return false;
        i += n;
        j += n;
    }
}

bool IsLast(const LineRecord* line) { return line->next == nullptr; }

// A walk over the file's lines of one buffer, counting the records it passes.
struct LineWalk {
    LineRecord* at;
    int32_t steps = 0;
    // To the last record of the line at stands in.
    void ToLineEnd() {
        for (; at->End() == LineEnd::Soft && at->next; at = at->next) ++steps;
    }
    void Next() {
        at = at->next;
        ++steps;
    }
};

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
    LineWalk a{ed.Buf.CurLine}, b{ed.SecBuf.CurLine};
    a.ToLineEnd();
    b.ToLineEnd();
    if (IsLast(a.at) || IsLast(b.at)) {
        Report(IsLast(a.at) && IsLast(b.at) ? "Files equal!" : "EOF reached");
        return;
    }
    for (;;) {
        a.Next();
        b.Next();
        if (!SameText(a.at, b.at)) {
            LineReached(ed.Buf, ed.Buf.CurLine, a.steps, a.at);
            LineReached(ed.SecBuf, ed.SecBuf.CurLine, b.steps, b.at);
            ShowDifference(a.at, b.at);
            return;
        }
        a.ToLineEnd();
        b.ToLineEnd();
        if (IsLast(a.at) || IsLast(b.at)) {
            Report(IsLast(a.at) && IsLast(b.at) ? "Files equal!" : "EOF reached - not equal");
            return;
        }
    }
}

}  // namespace morvane
