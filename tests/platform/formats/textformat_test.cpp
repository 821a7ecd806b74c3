#include "platform/formats/textformat.h"

#include <gtest/gtest.h>

#include <string>

namespace morvane {
namespace {

size_t Stop(const std::string& text) {
    return DosText.TextBeforeStop(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

size_t LineEnds(const std::string& text) {
    return DosText.CountLineEnds(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// The scan goes sixteen bytes at a time: a stop must be found in every lane
// and in the bytes after the last whole block.
TEST(TextFormat, AScanStopsAtCrOrCtrlZWhereverItFalls) {
    for (size_t position = 0; position < 40; ++position) {
        for (char stop : {'\r', '\x1a'}) {
            std::string text = std::string(position, 'a') + stop + std::string(20, 'b') + stop;
            EXPECT_EQ(Stop(text), position) << position << ' ' << int(stop);
            EXPECT_EQ(Stop(text.substr(0, position)), position) << "no stop in " << position;
        }
        std::string feeds = std::string(position, 'a') + "\n" + std::string(20, 'b');
        EXPECT_EQ(Stop(feeds), feeds.size()) << "a line feed is text, " << position;
    }
}

// Each lane adds up to 255 hits before it is emptied into the total.
TEST(TextFormat, CountsEveryCarriageReturnAndNothingElse) {
    for (size_t size : {0, 1, 15, 16, 17, 4079, 4080, 4081, 4096, 10000}) {
        EXPECT_EQ(LineEnds(std::string(size, '\r')), size) << size;
        std::string mixed;
        for (size_t i = 0; i < size; ++i) mixed += "\r\n\x1a"[i % 3];
        EXPECT_EQ(LineEnds(mixed), (size + 2) / 3) << size;
    }
}

TEST(TextFormat, ALineIsTakenInOnePieceOf255) {
    struct Case {
        size_t held, more, taken;
    };
    for (Case c : {Case{0, 10, 10}, Case{0, 255, 255}, Case{0, 300, 255}, Case{250, 10, 5}, Case{255, 1, 0}})
        EXPECT_EQ(TakenOfLine(c.held, c.more), c.taken) << c.held << '+' << c.more;
}

}  // namespace
}  // namespace morvane
