// Tab moves the cursor; Ctrl+F4 turns the tab characters of the file into blanks.
#include "core/tabs.h"

#include <string>
#include <string_view>

#include "core/editor.h"
#include "core/typing.h"
#include "platform/formats/filesmode.h"
#include "text/tabstops.h"
#include "text/lineedit.h"
#include "text/linestore.h"
#include "core/window.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace morvane {

namespace {

constexpr int TabStop = 8;
constexpr std::string_view TabBlanks = "        ";  // TabStop of them

// false when the line is too long to take the blanks of its remaining tabs.
bool ExpandLineTabs(LineRecord* line) {
    for (int p; (p = FindChar(line, '\t')) > 0;) {
        if (line->length >= ed.Text.LineLength - TabStop) return false;
        // The marks keep their columns, though the text under them moves.
        ReplaceChars(ed.Buf, line, p, 1, TabBlanks.substr(static_cast<size_t>((p - 1) % TabStop)), MarkUpkeep::Stay);
        ed.Buf.Changed = true;
    }
    return true;
}

bool StartsFileLine(const LineRecord* line) { return !line->prev || line->prev->End() != LineEnd::Soft; }

// The first record of the file line a record belongs to.
const LineRecord* FileLineStart(const LineRecord* line) {
    while (!StartsFileLine(line)) line = line->prev;
    return line;
}

bool StartsWithTab(const LineRecord* line) { return line->length > 0 && line->characters[0] == TabCharacter; }

bool Indented(const LineRecord* line) {
    return line->length > 0 && (line->characters[0] == ' ' || line->characters[0] == TabCharacter);
}

// Whether the Tab key types a tab on the cursor's line.
bool TabsIndent() {
    if (!UnixNames()) return false;
    if (StartsWithTab(FileLineStart(ed.Buf.CurLine))) return true;
    for (const LineRecord* line = FirstLine(ed.Buf.TopLine); line; line = line->next)
        if (StartsFileLine(line) && Indented(line)) return StartsWithTab(line);
    return false;
}

}  // namespace

void TabRight() {
    if (TabsIndent()) {
        TypeChar(TabCharacter);
        return;
    }
    const EditWindow& w = ed.Win;
    int tab = Cfg().TabWidth;
    int x = ed.Buf.CursorX, y = ed.Buf.CursorY;
    if (x + tab - 1 < w.Right) {
        PlaceCursor(x + tab, y);
        return;
    }
    for (int i = 0; i < tab; ++i) {
        if (x < w.Right)
            ++x;
        else if (ed.Buf.HOffset + w.Width() <= ed.Text.LineLength)
            SetHOffset(ed.Buf.HOffset + 1);
    }
    PlaceCursor(x, y);
}

void ExpandTabs() {
    WriteAt(1, MessageLine, Cfg().MessageAttr, "Expanding tabs..." + std::string(28, ' '));
    bool overflow = false;
    for (LineRecord* line = FirstLine(ed.Buf.TopLine); line; line = line->next)
        if (!ExpandLineTabs(line)) overflow = true;
    DrawFrame();  // the text expanded shows while the message stands
    if (overflow) ShowMessage(Cfg().MessageAttr, "Line size exceeded - some tabs not removed!", AfterMessage::RestoreLine, Sound::Alarm);
    WriteFileNameBack();
}

}  // namespace morvane
