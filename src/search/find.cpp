#include "search/find.h"

#include <algorithm>

#include "core/editor.h"
#include "text/linestore.h"
#include "text/numbering.h"
#include "core/window.h"
#include "search/options.h"
#include "search/pattern.h"
#include "search/searchmemory.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace morvane {

namespace {

constexpr int TextWidth = 15, OptionWidth = 4;

struct Hit {
    LineRecord* line = nullptr;
    int column = 0;     // the hit's first column
    int32_t steps = 0;  // lines from the scan's first line to the hit's, negative going back
};

void AskSearchText() {
    uint8_t attr = Cfg().MessageAttr;
    search.FindText = InputLine("Find: ", search.FindText, 1, MessageLine, TextWidth, attr);
    search.FindOptions =
        FoldUpper(InputLine("Option (C,A,P,G): ", search.FindOptions, 1, MessageLine, OptionWidth, attr));
    search.SearchPattern = HasOption('C') ? search.FindText : FoldUpper(search.FindText);
}

constexpr int SearchLookAhead = 8;  // records; the walk reads the text too

Hit ScanForward(const LineMatcher& matcher, LineRecord* line, int from) {
    std::ptrdiff_t ahead = PrefetchDistance(ed.Text, WalkDirection::Forward, SearchLookAhead);
    for (int32_t steps = 0; line; line = line->next, from = 1, ++steps) {
        PrefetchAhead(line, ahead, RecordPart::LinksAndText);
        if (int column = matcher.Forward(line->characters, line->length, from))
            return {line, column, steps};
    }
    return {};
}

Hit ScanBackward(const LineMatcher& matcher, LineRecord* line, int to) {
    std::ptrdiff_t ahead = PrefetchDistance(ed.Text, WalkDirection::Backward, SearchLookAhead);
    for (int32_t steps = 0; line; line = line->prev, to = MaxLineLength, --steps) {
        PrefetchAhead(line, ahead, RecordPart::LinksAndText);
        if (int column = matcher.Backward(line->characters, line->length, to))
            return {line, column, steps};
    }
    return {};
}

Hit SearchFrom(LineRecord* line) {
    LineMatcher matcher(search.SearchPattern, !HasOption('C'), Cfg().FindWildcard);
    int cursor = CursorColumn();
    if (!search.SearchForward) return ScanBackward(matcher, line, cursor - 1);
    int from = cursor + 1;
    if (HasOption('G')) {
        from = 1;
        DropOption('G');
    }
    return ScanForward(matcher, line, from);
}

// Sideways, a hit right of the window ends at its last visible column going
// forward and one column before it going backward (as far as the window can
// scroll); a hit left of the window starts in its first column.
void ScrollHitIntoView(int first, int last) {
    int width = ed.Win.Width(), hoffset = ed.Buf.HOffset;
    if (last > hoffset + width - 1) {
        int end = search.SearchForward ? last : last + 1;
        SetHOffset(std::min(end - width + 1, ed.Text.LineLength - width + 1));
    } else if (first < hoffset) {
        SetHOffset(first);
    }
}

// The hit's line goes to the window's top row when it is the top line or the
// first line, else to the second row below its predecessor.
void PlaceHit(const Hit& hit, int length) {
    FileBuffer& b = ed.Buf;
    int last = ShownColumn(hit.line, hit.column + length - 1);
    ScrollHitIntoView(ShownColumn(hit.line, hit.column), last);
    int row = ed.Win.Top;
    if (hit.line == b.TopLine || !hit.line->prev) {
        b.TopLine = hit.line;
    } else {
        b.TopLine = hit.line->prev;
        ++row;
    }
    b.CurLine = hit.line;
    PlaceCursor(ed.Win.Left + last - b.HOffset + 1, row);
}

}  // namespace

SearchOutcome FindOccurrence(SearchMode mode) {
    LineRecord* line = ed.Buf.CurLine;
    if (mode == SearchMode::AskTexts) {
        AskSearchText();
        if (HasOption('G')) line = FirstLine(line);
    }
    uint8_t attr = Cfg().MessageAttr;
    int length = static_cast<int>(search.SearchPattern.size());
    if (length == 0) {
        ReportNoString();
        return SearchOutcome::Refused;
    }
    if (ed.ScreenMode == ScreenModeKind::VerticalSplit && length >= ed.Win.Width()) {
        ShowMessage(attr, "Window too narrow!", AfterMessage::KeepText, Sound::Alarm);
        return SearchOutcome::Refused;
    }
    WriteAt(1, MessageLine, attr, "Searching...                ");
    Hit hit = SearchFrom(line);
    if (!hit.line) return SearchOutcome::NotFound;
    if (!HasOption('A')) WriteAt(14, MessageLine, attr, "Found!");
    LineReached(ed.Buf, line, hit.steps, hit.line);
    PlaceHit(hit, length);
    return SearchOutcome::Found;
}

void SearchCommand() {
    SearchMode mode = ChooseSearchMode("Option (F,N,P,F1):          ", 'F');
    SearchOutcome outcome = mode == SearchMode::Cancelled ? SearchOutcome::Refused : FindOccurrence(mode);
    if (outcome == SearchOutcome::NotFound)
        ShowMessage(Cfg().MessageAttr, "Text Not Found!             ", AfterMessage::RestoreLine, Sound::Alarm);
    WriteFileNameBack();
}

}  // namespace morvane
