// A loaded file for find and replace key scripts, with the messages shown on
// the MessageLine at every pause kept for checking.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/editor.h"
#include "core/window.h"
#include "support/screen_log.h"
#include "ui/messages.h"
#include "ui/screen.h"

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

class SearchTest : public ::testing::Test {
protected:
    void Open(const std::vector<std::string>& lines, int lineLength = 120) {
        log_.reset();  // the old session gives the editor back first
        log_ = std::make_unique<testing::LoggedSession>(
            std::vector<std::string>{"NOTES.TXT", std::to_string(lineLength)});
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        log_->session.WriteFile("NOTES.TXT", text);
        log_->Run();
    }

    // Runs a script; messages, tones and pauses are counted from here.
    void Keys(const std::string& script) {
        log_->pc.frames.clear();
        tonesBefore_ = log_->pc.Tones().size();
        delaysBefore_ = log_->pc.Delays().size();
        log_->Run(script);
    }

    static Where Now() {
        return {ed.Buf.CurLine->number, CursorColumn(), WhereY(), ed.Buf.TopLine->number,
                ed.Buf.HOffset};
    }
    std::vector<std::string> Lines() const { return log_->session.Lines(); }

    // A message stood at column 1 of row 24 at some pause or key read.
    bool Showed(const std::string& message) const { return ShowedAt(1, 24, message); }
    bool ShowedAt(int column, int row, const std::string& text) const {
        return log_->pc.Showing(column, row, text) != nullptr;
    }
    // Key reads and pauses during which the MessageLine began with text.
    int TimesShown(const std::string& text) const {
        int count = 0;
        for (const ScreenCells& frame : log_->pc.frames) {
            std::string shown;
            for (size_t i = 0; i < text.size(); ++i)
                shown.push_back(static_cast<char>(frame[23 * ScreenColumns + i].ch));
            count += shown == text;
        }
        return count;
    }
    // Two-tone alarms sounded since the script began.
    int Alarms() const {
        const auto& tones = log_->pc.Tones();
        int count = 0;
        for (size_t i = tonesBefore_; i + 1 < tones.size(); ++i)
            if (tones[i].hertz == 666 && tones[i].milliseconds == 80 && tones[i + 1].hertz == 500 &&
                tones[i + 1].milliseconds == 40)
                ++count;
        return count;
    }
    // Pauses of one message each since the script began.
    int MessagePauses() const {
        const auto& delays = log_->pc.Delays();
        int count = 0;
        for (size_t i = delaysBefore_; i < delays.size(); ++i)
            count += delays[i] == Cfg().MessagePause;
        return count;
    }
    bool MessageLineAtRest() const {
        return log_->pc.Row(24).substr(0, 2 * NameLength) == Padded("NOTES.TXT", 2 * NameLength);
    }
    std::string Row(int row) const { return log_->pc.Row(row); }

private:
    std::unique_ptr<testing::LoggedSession> log_;
    size_t tonesBefore_ = 0, delaysBefore_ = 0;
};

}  // namespace morvane
