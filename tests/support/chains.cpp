/*
 * Builds linked line records by hand and fills the secondary buffer from them, without reading a
 * file. BuildChain makes and links the records, and OpenSecondFile hands the chain's two ends to
 * ed.SecBuf. NumberOf goes the other way, from a record to the buffer that holds it.
 */
#include "support/chains.h"

#include <algorithm>

#include "text/linestore.h"
#include "text/numbering.h"
#include "ui/messages.h"

namespace morvane::testing {

std::vector<LineRecord*> BuildChain(const std::vector<std::string>& lines) {
    std::vector<LineRecord*> chain;
    for (const std::string& text : lines) {
        LineRecord* line = NewLineRecord(ed.Text);
        // The length is kept in one byte, so a text may have at most 255 characters.
        line->length = static_cast<uint8_t>(text.size());
        std::copy(text.begin(), text.end(), line->characters);
        line->number = static_cast<int>(chain.size()) + 1;
        if (!chain.empty()) {
            line->prev = chain.back();
            chain.back()->next = line;
        }
        chain.push_back(line);
    }
    return chain;
}

int NumberOf(const LineRecord* line) {
    const LineRecord* first = line;
    while (first->prev) first = first->prev;
    // The chain's first record tells the buffer; a chain other than the active one is taken for
    // the secondary's.
    bool active = ed.Buf.TopLine && first == FirstLine(ed.Buf.TopLine);
    return LineNumber(active ? ed.Buf : ed.SecBuf, line);
}

void OpenSecondFile(const std::vector<std::string>& lines, const std::string& name, int cursorX,
                    int cursorY) {
    std::vector<LineRecord*> chain = BuildChain(lines);
    FileBuffer& b = ed.SecBuf;
    b.TopLine = b.CurLine = chain.front();
    b.LastLine = chain.back();
    ChainNumbered(b, b.LastLine);
    b.FileName = Padded(name, NameLength);
    b.CursorX = cursorX;
    b.CursorY = cursorY;
}

}  // namespace morvane::testing
