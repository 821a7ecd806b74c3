// The rules a buffer keeps after every key, for the fuzz tests: each returns
// the first broken rule as a sentence starting with which buffer it is, or
// nothing. which names the buffer ("active", "secondary").
#pragma once

#include <string>

#include "core/editor.h"

namespace morvane::testing {

bool InChain(const LineRecord* line, const LineRecord* first);

// Links, numbering and line lengths of the whole chain; LastLine its end and
// CurLine in it. Every line's number is read and must be its place; the
// reading leaves the buffer's numbering as it was.
std::string ChainViolation(FileBuffer& b, const std::string& which);

// Whether a window may be wider than the text: only Ctrl+F6 widens one, side by side.
enum class Widening { Never, InVerticalSplit };

// The buffer's cursor (x, y), window and offset.
std::string PlaceViolation(const FileBuffer& b, const EditWindow& w, int x, int y, const std::string& which,
                           Widening widening);

// Every cell of the window shows the buffer's text.
std::string ScreenViolation(const FileBuffer& b, const EditWindow& w, const std::string& which);

}  // namespace morvane::testing
