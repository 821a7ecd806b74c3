// Two files in the editor: NOTES.TXT loaded first, OTHER.TXT opened with F5,
// and short ways to read both buffers and their windows.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/editor.h"
#include "core/window.h"
#include "support/screen_log.h"
#include "support/session.h"
#include "support/text.h"
#include "ui/screen.h"

namespace morvane {

class TwoFilesTest : public ::testing::Test {
protected:
    // Lines prefix1 .. prefixN.
    static std::vector<std::string> Numbered(const std::string& prefix, int count) {
        std::vector<std::string> lines;
        for (int i = 1; i <= count; ++i) lines.push_back(prefix + std::to_string(i));
        return lines;
    }

    // NOTES.TXT alone, at the given line length.
    void OpenFirst(const std::vector<std::string>& first, int lineLength = 120) {
        session_.reset();  // one editor at a time
        session_ = std::make_unique<testing::LoggedSession>(
            std::vector<std::string>{"NOTES.TXT", std::to_string(lineLength)});
        S().WriteFile("NOTES.TXT", testing::TextFile(first));
        S().WriteFile("OTHER.TXT", "");
        ASSERT_EQ(session_->Run(), std::nullopt);
    }

    // NOTES.TXT, then OTHER.TXT by F5: OTHER.TXT is active, NOTES.TXT secondary.
    void Open(const std::vector<std::string>& first, const std::vector<std::string>& second,
              int lineLength = 120) {
        OpenFirst(first, lineLength);
        S().WriteFile("OTHER.TXT", testing::TextFile(second));
        Keys("<F5> OTHER.TXT <Enter>");
    }

    void Keys(const std::string& script) { ASSERT_EQ(session_->Run(script), std::nullopt) << script; }
    // The files of the session's directory.
    testing::Session& S() { return session_->session; }
    testing::ScreenLogPlatform& Pc() { return session_->pc; }
    std::string Row(int row) const { return session_->pc.Row(row); }
    // Whether text stood at (column, row) at a pause or key read since the last call.
    bool Showed(int column, int row, const std::string& text) {
        bool shown = session_->pc.Showing(column, row, text) != nullptr;
        session_->pc.frames.clear();
        return shown;
    }

    static std::string Name(const FileBuffer& b) { return b.FileName.substr(0, b.FileName.find(' ')); }
    static std::string Text(const LineRecord* line) { return testing::LineText(line); }
    static std::vector<std::string> Lines(const FileBuffer& b) {
        std::vector<std::string> lines;
        const LineRecord* line = b.TopLine;
        while (line->prev) line = line->prev;
        for (; line; line = line->next) lines.push_back(Text(line));
        return lines;
    }

    // A screen row's text from column on, without the empty cells after it.
    std::string Shown(int row, int column = 1, int length = ScreenColumns) const {
        std::string text = session_->pc.Text(column, row, length);
        while (!text.empty() && (text.back() == '\0' || text.back() == ' ')) text.pop_back();
        return text;
    }

    // The line on the given row of a window, from its TopLine.
    static const LineRecord* LineOnRow(const FileBuffer& b, const EditWindow& w, int row) {
        const LineRecord* line = b.TopLine;
        for (int r = w.Top; r < row && line; ++r) line = line->next;
        return line;
    }

    static bool SameWindow(const EditWindow& a, const EditWindow& b) {
        return a.Top == b.Top && a.Bottom == b.Bottom && a.Left == b.Left && a.Right == b.Right;
    }

private:
    std::unique_ptr<testing::LoggedSession> session_;
};

}  // namespace morvane
