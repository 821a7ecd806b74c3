#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/textfile.h"
#include "support/io_result.h"
#include "support/temp_dir.h"

namespace morvane {
namespace {

using Lines = std::vector<std::string>;

Lines NextLines(const std::string& dosName) {
    TextFile file;
    file.Assign(dosName);
    file.Reset();
    EXPECT_EQ(file.TakeResult(), IOResult::Ok);
    Lines lines;
    while (!file.Eof()) {
        std::span<const uint8_t> text = file.NextLine();
        lines.emplace_back(text.begin(), text.end());
    }
    file.Close();
    return lines;
}

// Lines are handed out in place while they lie in the read buffer and put
// together when they cross a refill: a line end on either side of a refill,
// or split by it, or a line much longer than 255 characters across it, reads
// the same. Filler lines of 100 bytes bring the ends near the 64 KiB mark.
TEST(TextFileNextLine, LinesAroundARefillReadTheSame) {
    testing::TempDir dir;
    const std::string filler = std::string(98, 'f') + "\r\n";
    for (const char* end : {"\r\n", "\r"}) {
        for (size_t length : {30, 33, 34, 35, 36, 37, 400}) {
            std::string text;
            for (int i = 0; i < 655; ++i) text += filler;
            std::string line(length, 'x');
            line[0] = 'a';
            text += line + end + "after" + end + "\nlast" + end;
            for (int i = 0; i < 700; ++i) text += filler;  // the refill overwrites the whole buffer
            testing::TempDir::Put("r.txt", text);
            Lines lines = NextLines("r.txt");
            std::string where = std::to_string(length) + ::testing::PrintToString(end);
            ASSERT_EQ(lines.size(), 1358u) << where;
            EXPECT_EQ(lines[654], filler.substr(0, 98)) << where;
            EXPECT_EQ(lines[655], line.substr(0, 255)) << where;
            EXPECT_EQ(lines[656], "after") << where;
            EXPECT_EQ(lines[657], std::string(end) == "\r" ? "last" : "\nlast") << where;
            EXPECT_EQ(lines[658], filler.substr(0, 98)) << where;
        }
    }
}

}  // namespace
}  // namespace morvane
