/*
 * Turns the editor's record pointers into plain places and texts, so that a state captured earlier
 * can still be compared after the records have changed. CaptureViews files each loaded buffer
 * under its Identity, so it makes no difference which of the two is active. CaptureMarks finds the
 * buffers by the identities kept in the marks, then the lines by walking their chains.
 */
#include "support/editor_state.h"

#include "support/session.h"
#include "text/linestore.h"

namespace morvane::testing {

namespace {

// Counts along the chain instead of reading line->number, so the third record gives 3 whatever
// number it carries. A null line, or one not in this buffer, gives 0.
int Place(const FileBuffer& b, const LineRecord* line) {
    if (!line || !b.TopLine) return 0;
    int place = 1;
    for (const LineRecord* l = FirstLine(b.TopLine); l; l = l->next, ++place)
        if (l == line) return place;
    return 0;
}

const FileBuffer* ByIdentity(int identity) {
    for (const FileBuffer* b : {&ed.Buf, &ed.SecBuf})
        if (b->TopLine && b->Identity == identity) return b;
    return nullptr;
}

// A mark whose identity belongs to no loaded buffer gives 0, the same as a mark with no line.
int PlaceIn(int identity, const LineRecord* line) {
    const FileBuffer* b = ByIdentity(identity);
    return b ? Place(*b, line) : 0;
}

}  // namespace

ViewState CaptureView(const FileBuffer& b) {
    ViewState v;
    for (const LineRecord* l = FirstLine(b.TopLine); l; l = l->next) v.lines.push_back(LineText(l));
    v.topLine = Place(b, b.TopLine);
    v.curLine = Place(b, b.CurLine);
    v.cursorX = b.CursorX;
    v.cursorY = b.CursorY;
    v.hoffset = b.HOffset;
    return v;
}

std::map<int, ViewState> CaptureViews() {
    std::map<int, ViewState> views;
    for (const FileBuffer* b : {&ed.Buf, &ed.SecBuf})
        if (b->TopLine) views[b->Identity] = CaptureView(*b);
    return views;
}

MarksState CaptureMarks() {
    const BlockMarks& m = ed.Text.Block;
    // If both buffers have BlockMarked set, the active one is reported.
    int shown = ed.Buf.BlockMarked ? ed.Buf.Identity : ed.SecBuf.BlockMarked ? ed.SecBuf.Identity : 0;
    return {PlaceIn(m.StartFile, m.StartLine), m.StartColumn, PlaceIn(m.EndFile, m.EndLine), m.EndColumn,
            m.StartFile, m.EndFile, shown};
}

std::ostream& operator<<(std::ostream& out, const ViewState& v) {
    out << "top " << v.topLine << ", line " << v.curLine << ", cursor " << v.cursorX << "," << v.cursorY
        << ", offset " << v.hoffset << ", " << v.lines.size() << " lines:";
    for (const std::string& line : v.lines) out << "\n  [" << line << "]";
    return out;
}

std::ostream& operator<<(std::ostream& out, const MarksState& m) {
    return out << "start " << m.startLine << ":" << m.startColumn << " in " << m.startFile << ", end " << m.endLine
               << ":" << m.endColumn << " in " << m.endFile << ", shown in " << m.shownIn;
}

}  // namespace morvane::testing
