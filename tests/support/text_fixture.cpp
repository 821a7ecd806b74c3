/*
 * Builds a chain of line records from marked-up strings and writes its state back as strings. The
 * constructor parses each string, links its record behind the previous one and turns the marks
 * into columns on the buffer, the block and the carried points; the chain is declared numbered
 * last. Render reads those same fields after an edit, so it shows what the edit did to them,
 * except for the cursor's column, which comes from the fixture. Wrong notation is reported with
 * ADD_FAILURE, which does not stop the constructor, so each such case also falls back to something
 * usable.
 */
#include "support/text_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "support/buffer_checks.h"
#include "text/linestore.h"
#include "text/numbering.h"

namespace morvane::testing {

namespace {

constexpr size_t HeapBytes = size_t{1} << 20;  // room for every chain a test builds
constexpr size_t MostLines = 10000;            // more than any test builds: a longer chain runs in a circle

constexpr char CursorMark = '|';
constexpr char ShownStart = '[';
constexpr char ShownEnd = ']';
constexpr char HiddenStart = '{';
constexpr char HiddenEnd = '}';
constexpr char PointMark = '*';
constexpr char PastEnd = '~';

struct PlacedMark {
    char mark;
    int gap;  // after character gap of its line
};

struct MarkedLine {
    std::string text;
    std::vector<PlacedMark> marks;
};

// A mark's gap is the number of characters and '~' read before it. "ab~~[~]" gives the text "ab"
// with '[' at gap 4 and ']' at gap 5, which is a block on column 5 alone.
MarkedLine Parse(const std::string& marked) {
    MarkedLine line;
    int pastEnd = 0;
    for (char c : marked) {
        int gap = static_cast<int>(line.text.size()) + pastEnd;
        switch (c) {
            case CursorMark:
            case ShownStart:
            case ShownEnd:
            case HiddenStart:
            case HiddenEnd:
            case PointMark:
                line.marks.push_back({c, gap});
                break;
            case PastEnd:
                ++pastEnd;
                break;
            default:
                // Characters are stored without the '~' before them, so in "a~b" the b would be
                // character 2 while the marks behind it count from 3.
                if (pastEnd) ADD_FAILURE() << "text after " << PastEnd << " in \"" << marked << "\"";
                line.text += c;
        }
    }
    return line;
}

// The order of marks in one gap: an end before the cursor, the cursor before
// a start, as the user marks a block.
int Rank(char mark) {
    switch (mark) {
        case ShownEnd:
        case HiddenEnd:
            return 0;
        case CursorMark:
            return 1;
        case PointMark:
            return 2;
        default:
            return 3;
    }
}

struct LineMark {
    const LineRecord* line;
    PlacedMark at;
};

}  // namespace

TextFixture::TextFixture(const Lines& marked, int lineLength) : heap_(std::make_unique<WorkSpace>(HeapBytes)) {
    space_.Heap = &heap_;
    space_.LineLength = lineLength;
    buffer_.Space = &space_;
    Lines lines = marked;
    if (lines.empty()) {
        ADD_FAILURE() << "a buffer holds at least one line";
        lines = {std::string(1, CursorMark)};
    }
    bool cursorSet = false, shown = false, hidden = false;
    BlockMarks& block = space_.Block;
    LineRecord* last = nullptr;
    for (const std::string& text : lines) {
        MarkedLine parsed = Parse(text);
        if (static_cast<int>(parsed.text.size()) > lineLength) {
            ADD_FAILURE() << "\"" << text << "\" is longer than " << lineLength;
            // Cut after the failure is reported, so that the record gets no more characters than
            // the line length it is made for.
            parsed.text.resize(static_cast<size_t>(lineLength));
        }
        LineRecord* line = NewRecord(parsed.text);
        line->number = last ? last->number + 1 : 1;
        if (last) {
            last->next = line;
            line->prev = last;
        } else {
            buffer_.TopLine = line;
        }
        last = line;
        for (const PlacedMark& m : parsed.marks) {
            switch (m.mark) {
                case CursorMark:
                    if (cursorSet) ADD_FAILURE() << "a second cursor in \"" << text << "\"";
                    cursorSet = true;
                    buffer_.CurLine = line;
                    cursorColumn_ = m.gap + 1;
                    break;
                case ShownStart:
                case HiddenStart:
                    block.StartLine = line;
                    block.StartColumn = m.gap + 1;
                    block.StartFile = buffer_.Identity;
                    (m.mark == ShownStart ? shown : hidden) = true;
                    break;
                case ShownEnd:
                case HiddenEnd:
                    block.EndLine = line;
                    // An end stands behind its character, so its gap is already the column, while
                    // a start or the cursor needs one more: in "a[bc]d" the start at gap 1 gives
                    // column 2 and the end at gap 3 gives column 3.
                    block.EndColumn = m.gap;
                    block.EndFile = buffer_.Identity;
                    (m.mark == ShownEnd ? shown : hidden) = true;
                    break;
                case PointMark:
                    if (points_.size() == CarriedList::Most) {
                        ADD_FAILURE() << "more than " << CarriedList::Most << " carried points";
                        break;
                    }
                    // The carrier keeps a pointer to this element. A deque leaves its elements
                    // where they are when it grows at the end; a vector could move them and leave
                    // earlier carriers with dangling pointers.
                    points_.push_back({line, m.gap + 1});
                    carriers_.emplace_back(space_, std::initializer_list<TextPoint*>{&points_.back()});
                    break;
            }
        }
    }
    if (!cursorSet) {
        ADD_FAILURE() << "no cursor (" << CursorMark << ") in the text";
        buffer_.CurLine = buffer_.TopLine;
    }
    if (shown && hidden) ADD_FAILURE() << "a block both shown and not shown";
    // A hidden block has its places in the block marks like a shown one; this flag alone tells the
    // two apart.
    buffer_.BlockMarked = shown;
    buffer_.LastLine = last;
    ChainNumbered(buffer_, last);
}

// Counts from the first line of the chain and not from TopLine, so scrolling the window does not
// change the answer. A place past the end fails the test and answers null; a place below 1 fails
// it and answers the first line.
LineRecord* TextFixture::Line(int place) {
    LineRecord* line = FirstLine(buffer_.LastLine);
    for (int n = 1; line && n < place; ++n) line = line->next;
    if (!line || place < 1) ADD_FAILURE() << "the chain has no line " << place;
    return line;
}

// Compares addresses and reads nothing through the line, so null or a record outside the chain
// simply answers 0.
int TextFixture::Place(const LineRecord* line) {
    int place = 1;
    for (const LineRecord* l = FirstLine(buffer_.LastLine); l; l = l->next, ++place)
        if (l == line) return place;
    return 0;
}

LineRecord* TextFixture::NewRecord(const std::string& text) {
    LineRecord* line = NewLineRecord(space_);
    std::copy(text.begin(), text.end(), line->characters);
    line->length = static_cast<uint8_t>(text.size());
    return line;
}

// Divides the bytes in use by what one line block takes, so the count holds while line blocks are
// all that is taken from this work space.
int TextFixture::RecordsHeld() const {
    return static_cast<int>((heap_->Size() - heap_->TotalFree()) / WorkSpace::Footprint(LineBlockSize(space_)));
}

Lines Render(TextFixture& t) {
    FileBuffer& b = t.Buffer();
    const BlockMarks& block = b.Space->Block;
    std::vector<LineMark> marks;
    marks.push_back({b.CurLine, {CursorMark, t.CursorColumn() - 1}});
    for (const TextPoint& p : t.Points()) marks.push_back({p.line, {PointMark, p.column - 1}});
    if (block.StartLine) marks.push_back({block.StartLine, {b.BlockMarked ? ShownStart : HiddenStart, block.StartColumn - 1}});
    if (block.EndLine) marks.push_back({block.EndLine, {b.BlockMarked ? ShownEnd : HiddenEnd, block.EndColumn}});
    // The order matters only between marks in the same gap, since the gap itself is matched below.
    // Being stable, the sort keeps carried points in one gap in the order they were listed.
    std::stable_sort(marks.begin(), marks.end(),
                     [](const LineMark& x, const LineMark& y) { return Rank(x.at.mark) < Rank(y.at.mark); });

    Lines rendered, faults;
    std::vector<bool> placed(marks.size(), false);
    for (const LineRecord* line = FirstLine(b.LastLine); line; line = line->next) {
        if (rendered.size() == MostLines) {
            faults.push_back("? the chain does not end");
            break;
        }
        // The line is drawn out to its farthest mark: with the text "ab" and a point on column 5,
        // end becomes 4 and the result is "ab~~*".
        int end = line->length;
        for (const LineMark& m : marks)
            if (m.line == line) end = std::max(end, m.at.gap);
        std::string text;
        for (int gap = 0; gap <= end; ++gap) {
            for (size_t k = 0; k < marks.size(); ++k)
                if (marks[k].line == line && marks[k].at.gap == gap) {
                    text += marks[k].at.mark;
                    placed[k] = true;
                }
            if (gap < line->length)
                text += static_cast<char>(line->characters[gap]);
            else if (gap < end)
                text += PastEnd;
        }
        rendered.push_back(text);
    }
    // A mark is left over when its line is not in the chain or its gap is negative, as a
    // StartColumn of 0 gives gap -1 and is reported as before column 0.
    for (size_t k = 0; k < marks.size(); ++k) {
        if (placed[k]) continue;
        bool inChain = t.Place(marks[k].line) != 0;
        faults.push_back(std::string("? ") + marks[k].at.mark +
                         (inChain ? " before column " + std::to_string(marks[k].at.gap + 1)
                                  : " on a line outside the chain"));
    }
    if (b.BlockMarked && !block.StartLine && !block.EndLine) faults.push_back("? BlockMarked without a block");
    if (t.Place(b.TopLine) == 0)
        faults.push_back("? TopLine outside the chain");
    else if (std::string broken = ChainViolation(b, "the"); !broken.empty())
        faults.push_back("? " + broken);
    // The faults go behind the text, so the rendered lines keep their places when compared with
    // the expected ones.
    rendered.insert(rendered.end(), faults.begin(), faults.end());
    return rendered;
}

}  // namespace morvane::testing
