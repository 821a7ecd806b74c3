// A loaded file for find and replace key scripts, with the messages shown on
// the MessageLine at every pause kept for checking.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/editor.h"
#include "core/window.h"
#include "support/alarms.h"
#include "support/file_test.h"
#include "support/screen_log.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "text/numbering.h"

namespace morvane {

// Where the cursor and the window stand.
struct Where {
    int line, column, row, top, hoffset;
    bool operator==(const Where&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Where& w) {
    return out << "{line " << w.line << ", column " << w.column << ", row " << w.row << ", top "
               << w.top << ", hoffset " << w.hoffset << "}";
}

class SearchTest : public testing::FileTest<testing::LoggedSession> {
protected:
    // Runs a script; messages, tones and pauses are counted from here.
    void Keys(const std::string& script) {
        Opened().pc.frames.clear();
        tonesBefore_ = Opened().pc.Tones().size();
        delaysBefore_ = Opened().pc.Delays().size();
        Opened().Run(script);
    }

    static Where Now() {
        return {LineNumber(ed.Buf, ed.Buf.CurLine), CursorColumn(), WhereY(), LineNumber(ed.Buf, ed.Buf.TopLine),
                ed.Buf.HOffset};
    }
    std::vector<std::string> Lines() const { return Opened().session.Lines(); }

    // A message stood at column 1 of row 24 at some pause or key read.
    bool Showed(const std::string& message) const { return ShowedAt(1, 24, message); }
    bool ShowedAt(int column, int row, const std::string& text) const {
        return Opened().pc.Showing(column, row, text) != nullptr;
    }
    // Key reads and pauses during which the MessageLine began with text.
    int TimesShown(const std::string& text) const {
        int count = 0;
        for (const ScreenCells& frame : Opened().pc.frames) {
            std::string shown;
            for (size_t i = 0; i < text.size(); ++i)
                shown.push_back(static_cast<char>(frame[23 * ScreenColumns + i].ch));
            count += shown == text;
        }
        return count;
    }
    // Two-tone alarms sounded since the script began.
    int Alarms() const { return testing::Alarms(Opened().pc, tonesBefore_); }
    // Pauses of one message each since the script began.
    int MessagePauses() const { return testing::MessagePauses(Opened().pc, delaysBefore_); }
    bool MessageLineAtRest() const {
        return Opened().pc.Row(24).substr(0, 2 * NameLength) == Padded("NOTES.TXT", 2 * NameLength);
    }
    std::string Row(int row) const { return Opened().pc.Row(row); }

private:
    size_t tonesBefore_ = 0, delaysBefore_ = 0;
};

}  // namespace morvane
