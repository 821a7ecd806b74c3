// A loaded file for the pop-up tools, distinct colours so that a cell's
// attribute tells who wrote it, and ways to compare whole screens.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/editor.h"
#include "core/window.h"
#include "files/loading.h"
#include "support/screen_log.h"
#include "ui/popup.h"
#include "ui/screen.h"

namespace morvane::testing {

// Colours no two of which are alike.
constexpr uint8_t TextColour = 0x1F, MessageColour = 0x50, ErrorColour = 0x4E, ByteEditColour = 0x70;
constexpr uint8_t AsciiHead = 0x39, AsciiText = 0x3B, AsciiFrame = 0x31;
constexpr uint8_t CalcText = 0x5B, CalcKey = 0x57, CalcFrame = 0x5D;

inline void UseDistinctColours() {
    Settings& s = Cfg();
    s.TextAttr = TextColour;
    s.MessageAttr = MessageColour;
    s.ErrorAttr = ErrorColour;
    s.ByteEditAttr = ByteEditColour;
    s.AsciiHeadAttr = AsciiHead;
    s.AsciiTextAttr = AsciiText;
    s.AsciiFrameAttr = AsciiFrame;
    s.CalcTextAttr = CalcText;
    s.CalcKeyAttr = CalcKey;
    s.CalcFrameAttr = CalcFrame;
}

// The first cells that differ, as "(column,row) got/want" for a readable failure.
inline std::string Differences(const ScreenCells& got, const ScreenCells& want) {
    std::string report;
    int shown = 0;
    for (size_t i = 0; i < got.size() && shown < 8; ++i) {
        if (got[i] == want[i]) continue;
        char line[96];
        std::snprintf(line, sizeof line, "(%zu,%zu) got %02X/%02X want %02X/%02X\n", i % 80 + 1, i / 80 + 1,
                      got[i].ch, got[i].attr, want[i].ch, want[i].attr);
        report += line;
        ++shown;
    }
    return report;
}

// Characters of a row of a logged screen.
inline std::string FrameText(const ScreenCells& frame, int column, int row, int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += static_cast<char>(frame[(row - 1) * ScreenColumns + column - 1 + i].ch);
    return text;
}

// The editor on NOTES.TXT, its key reads logged, at rest in the main loop.
class ToolTest : public ::testing::Test {
protected:
    void Open(const std::vector<std::string>& lines, int lineLength = 120) {
        session_.reset();  // one editor at a time
        session_ = std::make_unique<LoggedSession>(std::vector<std::string>{"NOTES.TXT", std::to_string(lineLength)});
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        session_->session.WriteFile("NOTES.TXT", text);
        session_->session.WriteFile("OTHER.TXT", "the secondary file\r\nits second line\r\n");
        session_->Run();
        UseDistinctColours();
        RefreshScreen(ScreenPart::Both);
        session_->Run();
    }
    void SetUp() override { Open({"first line of the text", "second line", "", "fourth line"}); }

    // Runs keys until the script runs out, inside a pop-up or not.
    void Keys(const std::string& script) { session_->Run(script); }
    ScreenLogPlatform& Pc() { return session_->pc; }
    const ScreenCells& Screen() { return session_->pc.Cells(); }
    std::string Text(int column, int row, int length) { return session_->pc.Text(column, row, length); }
    uint8_t Attr(int column, int row) { return session_->pc.AttrAt(column, row); }
    std::vector<std::string> Lines() { return session_->session.Lines(); }

    // The screen split across at row 12: OTHER.TXT above, NOTES.TXT below as the secondary file.
    void SplitScreen() {
        std::swap(ed.Buf, ed.SecBuf);
        ed.SecBuf.CursorX = 1;
        ed.SecBuf.CursorY = 13;
        ed.ScreenMode = ScreenModeKind::HorizontalSplit;
        ed.DemarkRow = 12;
        ed.Win = EditWindow{1, 11, 0, 80};
        ed.OtherWin = EditWindow{13, 23, 0, 80};
        Pc().AddKeys("OTHER.TXT <Enter>");
        ASSERT_TRUE(LoadFile());
        Keys("");
        ASSERT_EQ(Text(1, 1, 18), "the secondary file");
        ASSERT_EQ(Text(1, 13, 22), "first line of the text");
        ASSERT_EQ(Text(1, 12, 4), " ---") << "the demark line";
    }

    std::unique_ptr<LoggedSession> session_;
};

}  // namespace morvane::testing
