#include "search/replace.h"

#include <algorithm>

#include "core/editor.h"
#include "text/lineedit.h"
#include "core/lineroom.h"
#include "text/linestore.h"
#include "core/window.h"
#include "search/options.h"
#include "search/searchmemory.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace morvane {

namespace {

constexpr int TextWidth = 15;

struct Series {
    int answer;  // the last answer key; the command's own letter at first
};

// The cursor on text column `column` of CurLine, on screen row `row`; a column
// right of the window scrolls it sideways to the window's last column.
void PutCursor(int column, int row) {
    int shown = ShownColumn(ed.Buf.CurLine, column);
    int width = ed.Win.Width();
    if (shown > ed.Buf.HOffset + width - 1) SetHOffset(shown - width + 1);
    PlaceCursor(ed.Win.Left + shown - ed.Buf.HOffset + 1, row);
}

// A replacement never moves the block marks, even inside the block.
void ReplaceInPlace(LineRecord* line, int start, int length, const std::string& text) {
    ReplaceChars(ed.Buf, line, start, length, text, MarkUpkeep::Stay);
    PutCursor(start + static_cast<int>(text.size()) - 1, ed.Buf.CursorY);
}

int LeadingBlanks(const LineRecord* line) {
    int k = 0;
    while (k < line->length && line->characters[k] == ' ') ++k;
    return k;
}

// The line keeps LineLength characters of the replaced text; the rest goes to
// a new line after it, indented like it as far as the new line has room, or,
// where long lines are kept whole, to a record behind a soft end. The
// cursor goes to the replacement's last character, on whichever line that is;
// the block marks stay where they were.
bool ReplaceSplitting(LineRecord* line, int start, int length, const std::string& text) {
    if (!CanAllocateLine(NoRoomNotice::FunctionTerminated)) return false;
    int before = start - 1;
    int pushed = line->length - length + static_cast<int>(text.size()) - ed.Text.LineLength;
    LineBreak made = OverflowBreak();
    // a soft end's record goes on with the line's own text, unindented
    int indent = made == LineBreak::Soft ? 0 : std::min(LeadingBlanks(line), ed.Text.LineLength - pushed);

    InsertLineAfter(ed.Buf, made);
    LineRecord* added = ed.Buf.CurLine;
    PadLineTo(ed.Buf, added, indent);
    ReplaceChars(ed.Buf, line, start, length, text, added, MarkUpkeep::Stay);

    int end = before + static_cast<int>(text.size());  // the replacement's last column
    if (end <= ed.Text.LineLength) {
        ed.Buf.CurLine = line;
        PutCursor(end, ed.Buf.CursorY);
        return true;
    }
    int row = ed.Buf.CursorY;
    if (row < ed.Win.Bottom - 1)
        ++row;
    else
        ed.Buf.TopLine = ed.Buf.TopLine->next;
    SetHOffset(1);
    PutCursor(indent + end - ed.Text.LineLength, row);
    return true;
}

// Replaces the hit under the cursor (its last character) after asking for the
// text when it asked for the texts and, with option P, for the user's consent.
void ReplaceOne(SearchMode mode, Series& series) {
    if (mode == SearchMode::AskTexts)
        search.ReplaceText =
            InputLine("Replace With: ", search.ReplaceText, 1, MessageLine, TextWidth, Cfg().MessageAttr);
    const std::string& text = search.ReplaceText;
    if (text.empty()) {
        ReportNoString();
        return;
    }
    series.answer = 'Y';
    if (HasOption('P')) {
        WriteAt(1, MessageLine, Cfg().MessageAttr, "Replace(Y/N)?               ");
        series.answer = ReadKeyCode();
    }
    if (KeyLetter(series.answer) != 'Y') return;
    LineRecord* line = ed.Buf.CurLine;
    int length = static_cast<int>(search.SearchPattern.size());
    int start = CursorColumn() - length + 1;
    bool fits = static_cast<int>(text.size()) <= ed.Text.LineLength - (line->length - length);
    if (fits)
        ReplaceInPlace(line, start, length, text);
    else if (!ReplaceSplitting(line, start, length, text))
        return;
    ed.Buf.Changed = true;
}

bool GoesOn(int answer) {
    char letter = KeyLetter(answer);
    return letter == 'Y' || letter == 'N';
}

void ReplaceSeries(Series& series) {
    bool found;
    do {
        found = FindOccurrence(SearchMode::Again) == SearchOutcome::Found;
        if (found) {
            if (HasOption('P')) DrawWindows();  // each hit shows before its question
            ReplaceOne(SearchMode::Again, series);
        }
    } while (found && GoesOn(series.answer));
}

}  // namespace

SearchOutcome ReplaceOccurrences(SearchMode mode) {
    Series series{'R'};
    SearchOutcome outcome = FindOccurrence(mode);
    if (outcome != SearchOutcome::Found) return outcome;
    DrawFrame();  // the hit shows before its question
    ReplaceOne(mode, series);
    if (mode == SearchMode::AskTexts && HasOption('A')) ReplaceSeries(series);
    return outcome;
}

void ReplaceCommand() {
    SearchMode mode = ChooseSearchMode("Option (R,N,P,F1):          ", 'R');
    SearchOutcome outcome = mode == SearchMode::Cancelled ? SearchOutcome::Refused : ReplaceOccurrences(mode);
    if (outcome == SearchOutcome::NotFound)
        ShowMessage(Cfg().MessageAttr, "Text Not Replaced           ", AfterMessage::RestoreLine, Sound::Alarm);
    WriteFileNameBack();
}

}  // namespace morvane
