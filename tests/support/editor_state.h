// What undo puts back, read from both buffers whatever their order: each
// text with its view, and the block; compared whole and printed when it
// differs.
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/editor.h"

namespace morvane::testing {

struct ViewState {
    std::vector<std::string> lines;  // the text
    int topLine = 0;                 // TopLine's place in the chain
    int curLine = 0;                 // CurLine's place
    int cursorX = 0;                 // the buffer's cursor
    int cursorY = 0;
    int hoffset = 0;                 // its window's first text column
    bool operator==(const ViewState&) const = default;
};

struct MarksState {
    int startLine = 0;    // the block's start line's place in the buffer StartFile names; 0 none
    int startColumn = 0;  // its column
    int endLine = 0;      // the end line's place in the buffer EndFile names
    int endColumn = 0;    // its column
    int startFile = 0;    // the identities, as set
    int endFile = 0;
    int shownIn = 0;      // the identity of the buffer showing the block; 0 none
    bool operator==(const MarksState&) const = default;
};

// Both buffers' views by identity.
std::map<int, ViewState> CaptureViews();
// One buffer's.
ViewState CaptureView(const FileBuffer& b);
MarksState CaptureMarks();

std::ostream& operator<<(std::ostream& out, const ViewState& v);
std::ostream& operator<<(std::ostream& out, const MarksState& m);

}  // namespace morvane::testing
