/*
 * Holds two ways of reading a file into line records against each other, one in order and one in
 * parallel. Each case gives the bytes and the lines they must yield; the reading in order is
 * checked against the case, and the parallel one against the reading in order. Each case is
 * combined with each split of the parallel work, first with ample room and then with room for one
 * to four records. SetUp must set the line length and write TEXT.TXT before a test reads the
 * chain.
 */
#include "files/reading/inorder.h"
#include "files/reading/parallel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/chain_reading.h"
#include "support/session.h"

namespace morvane {
namespace {

using testing::ChainRead;
using testing::Reader;
using testing::Split;
using testing::ReadChain;
using testing::Session;

struct ReadingCase {
    const char* name;
    std::string bytes;
    int lineLength;
    // Holds at least one line even for an empty file, which reads as a single empty line.
    std::vector<std::string> lines;
    bool truncated;
    bool cutAtCtrlZ = false;  // bytes follow the Ctrl-Z that ends the reading
};

std::string Repeated(char c, size_t n) { return std::string(n, c); }

// Lines of 0 to 29 characters ended by CR or CR LF, some beginning with a
// line feed (after a CR LF, so that it is text); the last without a line end.
std::string MixedLines(int count, std::vector<std::string>& lines) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        std::string line = Repeated(static_cast<char>('a' + i % 26), static_cast<size_t>(i % 30));
        // The line before this one has i % 3 == 1 and so ends in CR LF, which is why the line feed
        // counts as text. After a lone CR it would be taken as part of the line end.
        if (i % 3 == 2) line.insert(0, "\n");
        lines.push_back(line);
        text += line;
        // The last line gets no end. Four lines give an empty one with CR, b with CR LF, a line
        // feed and cc with CR LF, then ddd.
        if (i + 1 < count) text += i % 3 == 0 ? "\r" : "\r\n";
    }
    return text;
}

// Expected lines and bytes come out of the same loop, so the two agree for the same count.
std::vector<std::string> MixedExpected(int count) {
    std::vector<std::string> lines;
    MixedLines(count, lines);
    return lines;
}

std::string MixedText(int count) {
    std::vector<std::string> unused;
    return MixedLines(count, unused);
}

// A line end closes a line and opens no new one at the end of the file: a with two line ends gives
// a and one empty line, not two. MixedText leaves its last line open, so CtrlZBehindManyLines adds
// a CR LF before the Ctrl-Z. A line of exactly lineLength characters is not truncated.
const ReadingCase Cases[] = {
    {"CrLfLines", "ab\r\ncd\r\n", 120, {"ab", "cd"}, false},
    {"LastLineWithoutEnd", "ab\r\ncd", 120, {"ab", "cd"}, false},
    {"EmptyFile", "", 120, {""}, false},
    {"OnlyCtrlZ", "\x1a", 120, {""}, false},
    {"CtrlZInALine", "AB\x1a" "CD\r\n", 120, {"AB"}, false, true},
    {"CtrlZAfterALineEnd", "AB\r\n\x1a" "CD\r\n", 120, {"AB"}, false, true},
    {"CtrlZLastByte", "AB\r\nCD\x1a", 120, {"AB", "CD"}, false},
    {"CtrlZThenCtrlZ", "AB\r\n\x1a\x1a", 120, {"AB"}, false, true},
    // With room for two records the room ends just before the Ctrl-Z.
    {"CtrlZRightBehindTwoLines", "AB\r\nCD\r\n\x1a" "EF", 120, {"AB", "CD"}, false, true},
    {"CtrlZInALongLine", Repeated('v', 300) + "\x1a" "rest", 120, {Repeated('v', 120)}, true, true},
    {"CtrlZBehindManyLines", MixedText(60) + "\r\n\x1a" + MixedText(5), 120, MixedExpected(60), false, true},
    {"TwoLineEndsAtTheEnd", "a\r\n\r\n", 120, {"a", ""}, false},
    {"CarriageReturnsOnly", "a\rb\r\r", 120, {"a", "b", ""}, false},
    {"LineFeedIsText", "a\nb\r\n\nc", 120, {"a\nb", "\nc"}, false},
    {"LongLineCut", Repeated('x', 300) + "\r\nnext\r\n", 80, {Repeated('x', 80), "next"}, true},
    {"LineOfLineLength", Repeated('y', 80) + "\r\n", 80, {Repeated('y', 80)}, false},
    {"LineBeyond255", Repeated('z', 256) + "\r\nnext", 240, {Repeated('z', 240), "next"}, true},
    {"LongLastLineCut", "a\r\n" + Repeated('w', 1000), 120, {"a", Repeated('w', 120)}, true},
    {"ManyMixedLines", MixedText(500), 120, MixedExpected(500), false},
    {"LineFeedEndsTheFile", "x\r-\nxyz\r\n", 120, {"x", "-\nxyz"}, false},
};

// GoogleTest finds this function through the namespace of the type and names the case in a failure
// instead of dumping its bytes.
void PrintTo(const ReadingCase& c, std::ostream* out) { *out << c.name; }

// Windows so small that lines, line ends and Ctrl-Z fall across their edges.
const Split Splits[] = {
    {"OnePartTwoBytes", {1, 2}},
    {"ThreePartsFiveBytes", {3, 5}},
    {"FourPartsSixteenBytes", {4, 16}},
    {"TwoParts255Bytes", {2, 255}},
    {"AsLoading", LoadParallelism},
};

class LineReading : public ::testing::TestWithParam<std::tuple<ReadingCase, Split>> {
protected:
    void SetUp() override {
        const ReadingCase& c = std::get<0>(GetParam());
        ed.Text.LineLength = c.lineLength;
        session.WriteFile("TEXT.TXT", c.bytes);
    }
    Session session;
};

TEST_P(LineReading, BothReadersGiveTheFilesLines) {
    const ReadingCase& c = std::get<0>(GetParam());
    Parallelism how = std::get<1>(GetParam()).how;
    // The room of 1 MiB leaves about 2,000 bytes for each of the 500 lines in ManyMixedLines, so
    // memory is not what ends the reading here.
    std::optional<ChainRead> inOrder = ReadChain("TEXT.TXT", Reader::InOrder, 1 << 20);
    std::optional<ChainRead> parallel = ReadChain("TEXT.TXT", Reader::Parallel, 1 << 20, how);
    // Both results must be there before they are dereferenced below.
    ASSERT_TRUE(inOrder && parallel);
    EXPECT_EQ(inOrder->lines, c.lines);
    EXPECT_EQ(inOrder->truncated, c.truncated);
    EXPECT_EQ(inOrder->cutAtFileEnd, c.cutAtCtrlZ);
    EXPECT_TRUE(inOrder->sound);
    EXPECT_EQ(*parallel, *inOrder);
}

// With room for only a few records, both stop before the same line.
TEST_P(LineReading, BothStopWhereMemoryEnds) {
    Parallelism how = std::get<1>(GetParam()).how;
    // The size is that of a record with room for a full line, whatever the line's real length, so
    // each pass of the loop offers room for one more record.
    size_t record = WorkSpace::Footprint(offsetof(LineRecord, characters) + size_t(ed.Text.LineLength));
    for (size_t records = 1; records <= 4; ++records) {
        std::optional<ChainRead> inOrder = ReadChain("TEXT.TXT", Reader::InOrder, records * record);
        std::optional<ChainRead> parallel = ReadChain("TEXT.TXT", Reader::Parallel, records * record, how);
        ASSERT_TRUE(inOrder);
        if (records == 1) {
            // This is the one size at which the parallel reader must decline and return nothing;
            // from two records on it has to deliver the same chain as the other.
            EXPECT_FALSE(parallel) << "no room behind the first record: the reading in order does it";
            continue;
        }
        ASSERT_TRUE(parallel);
        EXPECT_EQ(*parallel, *inOrder) << records << " records";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LineReading, ::testing::Combine(::testing::ValuesIn(Cases), ::testing::ValuesIn(Splits)),
                         [](const auto& info) {
                             // Names must be unique and free of blanks, so case and split are
                             // joined as in CrLfLines_OnePartTwoBytes.
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace morvane
