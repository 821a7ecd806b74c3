// Blocks over the soft ends of a long line, in unix mode: copied or moved
// within the file and into the other one, both files saved byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "support/session.h"
#include "support/text.h"

namespace morvane {
namespace {

using testing::Repeat;
using testing::Session;

// 300 characters whose every run of 36 differs, so that a piece out of place shows.
std::string MakeLong() {
    const std::string cycle = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string text;
    for (size_t k = 0; k < 300; ++k) text += cycle[k % cycle.size()];
    return text;
}

const std::string Long = MakeLong();
std::string Part(size_t from, size_t to) { return Long.substr(from, to - from); }

// Rows 2, 3 and 4 are the records of Long: 120, 120 and 60 characters.
const std::string LongFile = "# top\n" + Long + "\nend\n";
const std::string OtherFile = "ab\ncd\n";

struct Spot {
    int line, column;
};

std::string GoTo(Spot spot) {
    return "<C-PgUp> <Home> " + Repeat("<Down> ", spot.line - 1) + Repeat("<Right> ", spot.column - 1);
}

enum class Target { ThisFile, OtherFile };

struct BlockCase {
    const char* name;
    Spot start, end;  // F9 S and F9 E: the block ends before end
    Target target;
    Spot at;
    const char* keys;  // F9's option, and what follows it
    std::string longSaved, otherSaved;
};

void PrintTo(const BlockCase& c, std::ostream* out) { *out << c.name; }

const BlockCase Cases[] = {
    // The last record grows past its end: the rest goes on behind a soft end.
    {"WithinARecordIntoTheLastRecord", {2, 1}, {2, 81}, Target::ThisFile, {4, 61}, "c",
     "# top\n" + Long + Part(0, 80) + "\nend\n", OtherFile},
    {"AcrossASoftEnd", {2, 101}, {3, 21}, Target::ThisFile, {1, 3}, "c",
     "# " + Part(100, 140) + "top\n" + Long + "\nend\n", OtherFile},
    {"AcrossASoftEndUndone", {2, 101}, {3, 21}, Target::ThisFile, {1, 3}, "c <A-BS>", LongFile, OtherFile},
    // The block's first line ends hard, and the full record it goes into runs on.
    {"ALineEndIntoAFullRecord", {4, 1}, {5, 4}, Target::ThisFile, {2, 80}, "c",
     "# top\n" + Part(0, 79) + Part(240, 300) + "\nend" + Part(79, 300) + "\nend\n", OtherFile},
    {"ALineEndIntoAFullRecordUndone", {4, 1}, {5, 4}, Target::ThisFile, {2, 80}, "c <A-BS>", LongFile, OtherFile},
    // The cursor stops on a record's last column: the block ends a character short of it.
    {"TwoRecordsIntoTheLastRecord", {2, 1}, {3, 120}, Target::ThisFile, {4, 30}, "c",
     "# top\n" + Part(0, 269) + Part(0, 239) + Part(269, 300) + "\nend\n", OtherFile},
    {"TheWholeRunWithItsEnd", {1, 6}, {4, 61}, Target::ThisFile, {5, 4}, "c",
     "# top\n" + Long + "\nend\n" + Long + "\n", OtherFile},
    {"MovedWithinTheLine", {2, 1}, {2, 41}, Target::ThisFile, {4, 61}, "m",
     "# top\n" + Part(40, 300) + Part(0, 40) + "\nend\n", OtherFile},
    {"MovedPastTheLastRecordsEnd", {3, 1}, {3, 81}, Target::ThisFile, {4, 61}, "m",
     "# top\n" + Part(0, 120) + Part(200, 300) + Part(120, 200) + "\nend\n", OtherFile},
    {"MovedUndone", {3, 1}, {3, 81}, Target::ThisFile, {4, 61}, "m <A-BS>", LongFile, OtherFile},
    {"IntoTheOtherFile", {2, 101}, {4, 11}, Target::OtherFile, {1, 2}, "c", LongFile,
     "a" + Part(100, 250) + "b\ncd\n"},
    {"TheWholeLineIntoTheOtherFile", {2, 1}, {5, 1}, Target::OtherFile, {2, 1}, "c", LongFile,
     "ab\n" + Long + "\ncd\n"},
    {"MovedIntoTheOtherFile", {2, 101}, {4, 11}, Target::OtherFile, {1, 2}, "m",
     "# top\n" + Part(0, 100) + Part(250, 300) + "\nend\n", "a" + Part(100, 250) + "b\ncd\n"},
};

class BlockOverSoftEnds : public ::testing::TestWithParam<BlockCase> {};

TEST_P(BlockOverSoftEnds, SavesBothFilesByteForByte) {
    const BlockCase& c = GetParam();
    Session s({"long.txt"});
    s.pc.SetEnvironment("MORVANE_FILES", "unix");
    s.WriteFile("long.txt", LongFile);
    s.WriteFile("other.txt", OtherFile);
    // other.txt goes aside, long.txt is the active file
    ASSERT_EQ(s.Run("<F5> other.txt <Enter> <F5>"), std::nullopt);
    std::string keys = GoTo(c.start) + "<F9> s " + GoTo(c.end) + "<F9> e ";
    if (c.target == Target::OtherFile) keys += "<F5> ";
    keys += GoTo(c.at) + "<F9> " + c.keys;
    ASSERT_EQ(s.Run(keys + " <F3> <Enter> <F5> <F3> <Enter>"), std::nullopt);
    EXPECT_EQ(s.ReadFile("long.txt"), c.longSaved);
    EXPECT_EQ(s.ReadFile("other.txt"), c.otherSaved);
}

INSTANTIATE_TEST_SUITE_P(Blocks, BlockOverSoftEnds, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane
