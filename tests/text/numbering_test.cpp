// Line numbers after every kind of change of a chain: each line reads its true
// number, whether the keys come without a pause (the numbers are read while
// stale) or the time between keys has numbered everything.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "text/linestore.h"
#include "text/numbering.h"
#include "core/window.h"
#include "support/buffer_checks.h"
#include "support/session.h"
#include "support/text.h"

namespace morvane {
namespace {

using testing::NumberedLines;
using testing::Session;

constexpr int Lines = 600;

std::string Repeat(const std::string& keys, int times) { return testing::Repeat(keys + " ", times); }

// A block of whole lines first..last (as rows from the top of the file).
std::string MarkLines(int first, int last) {
    return "<C-PgUp> <C-Home> " + Repeat("<Down>", first - 1) + "<F9> s " + Repeat("<Down>", last - first + 1) +
           "<F9> e ";
}

struct Case {
    const char* name;
    std::string keys;
    int lines;     // lines in the file afterwards
    int tail = 0;  // characters after "line n" on each line of the file
};

const Case Cases[] = {
    {"EnterAtTheFirstLine", "<Enter>", Lines + 1},
    {"LongRunOfEnters", Repeat("<Enter>", 300), Lines + 300},
    {"EntersThenDeletesBelowThem", Repeat("<Enter>", 40) + Repeat("<Down>", 5) + Repeat("<C-y>", 30), Lines + 10},
    {"CtrlYAtTheFirstLine", Repeat("<C-y>", 3), Lines - 3},
    {"CtrlF2AtTheFirstLine", Repeat("<C-F2>", 3), Lines - 3},
    {"DelJoins", Repeat("<End> <Del>", 4), Lines - 4},
    {"DelJoinsBelowTheFirstLine", "<Down> " + Repeat("<End> <Del>", 4), Lines - 4},
    {"EnterAtTheLastLine", "<C-PgDn> <C-End> <Down> <End> <Enter> <Enter>", Lines + 2},
    {"DeleteTheLastLine", "<C-PgDn> <C-End> <Down> <C-y>", Lines - 1},
    {"TopThenBottomThenTop", "<Enter> <C-PgDn> <C-y> <C-PgUp> <Enter> <C-PgDn> <Enter>", Lines + 2},
    {"InsertsInTheMiddle", "<C-g> l 300 <Enter> " + Repeat("<Enter>", 5) + "<C-PgUp> <Enter>", Lines + 6},
    {"BlockCopyToTheTop", MarkLines(200, 299) + "<C-PgUp> <C-Home> <F9> c", Lines + 100},
    {"BlockCopyToTheEnd", MarkLines(10, 59) + "<C-PgDn> <C-End> <Down> <End> <Enter> <F9> c", Lines + 51},
    {"BlockMoveUp", MarkLines(400, 449) + "<C-PgUp> <C-Home> <Down> <F9> m", Lines},
    {"BlockMoveDown", MarkLines(5, 104) + "<C-PgDn> <F9> m", Lines},
    {"BlockDelete", MarkLines(100, 399) + "<F9> d", Lines - 300},
    {"BlockDeleteFromTheTop", MarkLines(1, 50) + "<F9> d", Lines - 50},
    {"WholeFileDeleted", MarkLines(1, Lines - 1) + "<C-PgDn> <C-End> <Down> <End> <F9> e <F9> d", 1},
    {"ReplaceSplittingLines", "<F8> R line <Enter> AG <Enter> lines!!!! <Enter>", 2 * Lines, 112},
};

class Numbering : public ::testing::TestWithParam<Case> {};

TEST_P(Numbering, EveryLineReadsItsPlace) {
    const Case& c = GetParam();
    for (bool idle : {false, true}) {
        SCOPED_TRACE(idle ? "numbered between keys" : "keys without a pause");
        Session s;
        s.pc.SetNeverIdle(!idle);
        std::vector<std::string> file = NumberedLines(Lines);
        for (std::string& line : file) line += std::string(static_cast<size_t>(c.tail), 'y');
        s.Open(file);
        s.Run(c.keys);
        ASSERT_EQ(static_cast<int>(s.Lines().size()), c.lines);
        // The ends first, as the status and Ctrl+PgDn read them, while still stale.
        EXPECT_EQ(LineNumber(ed.Buf, ed.Buf.LastLine), c.lines);
        EXPECT_EQ(LineNumber(ed.Buf, FirstLine(ed.Buf.TopLine)), 1);
        EXPECT_EQ(testing::ChainViolation(ed.Buf, "active"), "");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryChange, Numbering, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A long run of Enters at the top: the line after the run and the old lines
// beneath it read their new numbers, in either order, while the rest of the
// file still holds its old ones.
TEST(NumberingOnDemand, LineAfterARunOfInsertsAndTheOldLinesBelow) {
    Session s;
    s.pc.SetNeverIdle(true);
    s.Open(NumberedLines(Lines));
    s.Run(Repeat("<Enter>", 250));
    LineRecord* after = ed.Buf.CurLine->next;  // the old first line's text, line 252
    LineRecord* below = after;
    for (int k = 0; k < 100; ++k) below = below->next;
    EXPECT_EQ(LineNumber(ed.Buf, below), 352);
    EXPECT_EQ(LineNumber(ed.Buf, after), 252);
    EXPECT_EQ(LineNumber(ed.Buf, ed.Buf.CurLine), 251);
    EXPECT_TRUE(LineBefore(ed.Buf, after, below));
    EXPECT_FALSE(LineBefore(ed.Buf, below, after));
    EXPECT_NE(ed.Buf.Numbers.NumbersStaleFrom, nullptr) << "the keys renumbered the whole file";
    EXPECT_EQ(ed.Buf.LastLine->number, Lines) << "the last line was renumbered by the keys";
}

// Both buffers keep numbers of their own through F5 switches.
TEST(NumberingOnDemand, BothBuffers) {
    Session s;
    s.pc.SetNeverIdle(true);
    s.WriteFile("OTHER.TXT", testing::TextFile(NumberedLines(300)));
    s.Open(NumberedLines(Lines));
    s.Run(Repeat("<Enter>", 20) + "<F5> OTHER.TXT <Enter> " + Repeat("<C-y>", 7) + "<F5> " + Repeat("<C-y>", 3) +
          "<F5> <C-PgDn> <Enter>");
    EXPECT_EQ(LineNumber(ed.Buf, ed.Buf.LastLine), 300 - 7 + 1);
    EXPECT_EQ(LineNumber(ed.SecBuf, ed.SecBuf.LastLine), Lines + 20 - 3);
    EXPECT_EQ(testing::ChainViolation(ed.Buf, "active"), "");
    EXPECT_EQ(testing::ChainViolation(ed.SecBuf, "secondary"), "");
}

// The status line shows the numbers read on demand: Ctrl+PgDn after edits at
// the top shows the true last line.
TEST(NumberingOnDemand, StatusAfterCtrlPgDn) {
    Session s;
    s.pc.SetNeverIdle(true);
    s.Open(NumberedLines(Lines));
    s.Run(Repeat("<Enter>", 20) + Repeat("<C-F2>", 5) + "<Down> " + Repeat("<End> <Del>", 5) + "<C-PgDn> <C-End> <Down>");
    EXPECT_EQ(s.Row(24).substr(74, 4), NumberField(Lines + 20 - 5 - 5));
}

// The status row's numbers cost the same in any length of file: no key walks
// from the stale point to find a number, since the lines of both windows are
// always a few steps from a known line. Random keys over a file far longer than those few steps, with jumps
// (Ctrl+G, finds, the file's ends, the window lock) and block keys among them.
class WindowNumbersFuzz : public ::testing::TestWithParam<unsigned> {
protected:
    static constexpr int FileLines = 3000;

    std::string NextKeys() {
        static const char* const Keys[] = {
            "<Enter>", "<C-y>", "<C-F2>", "<End> <Del>", "<Down>", "<Up>", "<PgDn>", "<PgUp>",
            "<C-PgUp>", "<C-PgDn>", "<C-Home>", "<C-End>", "<F9> s", "<F9> e", "<F9> c", "<F9> m",
            "<F9> d", "<F7> F line 1 <Enter> <Enter>", "<F7> F line 29 <Enter> <Enter>", "<F5>", "<C-F10>", "<F6> h", "<F6> f",
        };
        std::uniform_int_distribution<size_t> pick(0, std::size(Keys));
        size_t k = pick(random_);
        if (k < std::size(Keys)) return Keys[k];
        std::uniform_int_distribution<int> line(1, FileLines);
        return "<C-g> l " + std::to_string(line(random_)) + " <Enter>";
    }

    std::mt19937 random_{GetParam()};
};

// The true numbers of the buffer's TopLine and CurLine, counted.
std::pair<int, int> CountedPlaces(const FileBuffer& b) {
    std::pair<int, int> places;
    int place = 0;
    for (const LineRecord* line = FirstLine(b.TopLine); line; line = line->next) {
        ++place;
        if (line == b.TopLine) places.first = place;
        if (line == b.CurLine) places.second = place;
    }
    return places;
}

// The stored number of every line of the buffer, to tell afterwards whether a
// reader walked from the stale point: that walk numbers the lines it passes,
// where a change numbers only the lines it puts in.
std::map<const LineRecord*, int32_t> StoredNumbers(const FileBuffer& b) {
    std::map<const LineRecord*, int32_t> stored;
    if (b.TopLine)
        for (const LineRecord* line = FirstLine(b.TopLine); line; line = line->next) stored[line] = line->number;
    return stored;
}

std::string Renumbered(const FileBuffer& b, const std::map<const LineRecord*, int32_t>& before,
                       const std::string& which) {
    if (!b.TopLine) return {};
    int place = 0;
    for (const LineRecord* line = FirstLine(b.TopLine); line; line = line->next) {
        ++place;
        auto old = before.find(line);
        if (old != before.end() && old->second != line->number)
            return which + " line " + std::to_string(place) + " renumbered from " + std::to_string(old->second);
    }
    return {};
}

TEST_P(WindowNumbersFuzz, WindowLinesReadNearKnownOnes) {
    constexpr int Keys = 600;
    Session s;
    s.WriteFile("OTHER.TXT", testing::TextFile(NumberedLines(FileLines)));
    s.Open(NumberedLines(FileLines));
    s.Run("<F5> OTHER.TXT <Enter> <F5>");
    std::string recent;
    for (int pressed = 0; pressed < Keys; ++pressed) {
        std::string keys = NextKeys();
        // No key here frees a line and takes a new one; F5 swaps the buffers.
        std::map<const LineRecord*, int32_t> active = StoredNumbers(ed.Buf), other = StoredNumbers(ed.SecBuf);
        s.Run(keys);
        bool swapped = keys == "<F5>";
        recent = (recent + " " + keys).substr(recent.size() > 300 ? 150 : 0);
        auto [top, cur] = CountedPlaces(ed.Buf);
        std::string context = "seed " + std::to_string(GetParam()) + ", key " + std::to_string(pressed) + ":" + recent;
        ASSERT_EQ(s.Row(MessageLine).substr(StatusColumn::TopNumber - 1, 4), NumberField(top)) << context;
        ASSERT_EQ(s.Row(MessageLine).substr(StatusColumn::CurNumber - 1, 4), NumberField(cur)) << context;
        ASSERT_EQ(Renumbered(ed.Buf, swapped ? other : active, "active"), "") << context;
        ASSERT_EQ(Renumbered(ed.SecBuf, swapped ? active : other, "secondary"), "") << context;
    }
    EXPECT_EQ(testing::ChainViolation(ed.Buf, "active"), "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, WindowNumbersFuzz, ::testing::Range(1u, 5u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
}  // namespace morvane
