// A loaded file to edit with key scripts, and short ways to read the result.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/editor.h"
#include "core/window.h"
#include "support/session.h"
#include "ui/screen.h"

namespace morvane {

class EditingTest : public ::testing::Test {
protected:
    // NOTES.TXT holding lines, loaded at the given line length.
    void Open(const std::vector<std::string>& lines, int lineLength = 120) {
        session_.reset();  // one editor at a time: a session resets it when it goes
        session_ = std::make_unique<testing::Session>(
            std::vector<std::string>{"NOTES.TXT", std::to_string(lineLength)});
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        session_->WriteFile("NOTES.TXT", text);
        session_->Run();
    }

    void Keys(const std::string& script) { session_->Run(script); }
    testing::Session& S() { return *session_; }
    std::vector<std::string> Lines() const { return session_->Lines(); }
    int Column() const { return CursorColumn(); }
    int Row() const { return WhereY(); }
    int CurNumber() const { return ed.Buf.CurLine->number; }
    int TopNumber() const { return ed.Buf.TopLine->number; }

    // The line numbered n of the active buffer.
    static LineRecord* Line(int n) {
        LineRecord* line = ed.Buf.CurLine;
        while (line->number < n) line = line->next;
        while (line->number > n) line = line->prev;
        return line;
    }

    // A screen row without the empty cells after its text.
    std::string Shown(int row) const {
        std::string text = session_->Row(row);
        while (!text.empty() && (text.back() == '\0' || text.back() == ' ')) text.pop_back();
        return text;
    }

    static std::string Repeat(const std::string& key, int times) {
        std::string script;
        for (int i = 0; i < times; ++i) script += key + " ";
        return script;
    }

private:
    std::unique_ptr<testing::Session> session_;
};

}  // namespace morvane
