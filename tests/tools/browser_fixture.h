// The editor started on NOTES.TXT in a temporary directory that then holds
// only the files a browser test makes, and readers for the browser's screen.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/screen_log.h"

namespace morvane::testing {

class BrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        s.session.WriteFile("NOTES.TXT", "notes\r\n");
        ASSERT_EQ(s.Run(), std::nullopt);
        std::filesystem::remove(Path("NOTES.TXT"));
        Cfg().ExplodingBoxes = false;
    }

    std::string Path(const std::string& name) const { return s.session.Directory() + "/" + name; }
    void Files(const std::vector<std::string>& names) const {
        for (const std::string& name : names) s.session.WriteFile(name, "text of " + name);
    }
    // Files F01 to Fn.
    void NumberedFiles(int n) const {
        for (int i = 1; i <= n; ++i) s.session.WriteFile((i < 10 ? "F0" : "F") + std::to_string(i), "x");
    }
    void Layout(int columns, int rows) const {
        Cfg().DirColumns = columns;
        Cfg().DirRows = rows;
    }

    // The highlighted entry's name as the screen shows it; "" when none is.
    std::string Highlighted() const {
        for (int row = 5; row < MessageLine; ++row)
            for (int column = 1; column <= ScreenColumns; ++column) {
                if (s.pc.AttrAt(column, row) != Cfg().DirCursorAttr) continue;
                std::string name;
                while (column <= ScreenColumns && s.pc.AttrAt(column, row) == Cfg().DirCursorAttr)
                    name += static_cast<char>(s.pc.At(column++, row).ch);
                return name;
            }
        return "";
    }
    // A list cell's name, without the blanks that fill its field.
    std::string Cell(int column, int row) const {
        std::string text = s.pc.Text(column, row, 15);
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }

    LoggedSession s;
};

}  // namespace morvane::testing
