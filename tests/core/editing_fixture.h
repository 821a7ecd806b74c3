// A loaded file to edit with key scripts, and short ways to read the result.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/editor.h"
#include "core/window.h"
#include "support/file_test.h"
#include "support/session.h"
#include "support/text.h"
#include "ui/screen.h"
#include "text/numbering.h"

namespace morvane {

// The helpers work on the session from Opened() but read positions from the global ed, so they
// describe whichever buffer is active at that moment.
class EditingTest : public testing::FileTest<testing::Session> {
protected:
    void Keys(const std::string& script) { Opened().Run(script); }
    testing::Session& S() { return Opened(); }
    std::vector<std::string> Lines() const { return Opened().Lines(); }
    // This is the column in the text, with sideways scrolling counted in, unlike the screen column
    // from WhereX().
    int Column() const { return CursorColumn(); }
    int Row() const { return ed.Buf.CursorY; }
    int CurNumber() const { return LineNumber(ed.Buf, ed.Buf.CurLine); }
    int TopNumber() const { return LineNumber(ed.Buf, ed.Buf.TopLine); }
    // Gives the record itself, so it can be stored in a block mark or compared with one.
    static LineRecord* Line(int n) { return testing::LineNumbered(n); }
    std::string Shown(int row) const { return Opened().Shown(row); }
};

using testing::Repeat;

}  // namespace morvane
