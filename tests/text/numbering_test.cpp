// Line numbers after every kind of change of a chain: each line reads its true
// number, whether the keys come without a pause (the numbers are read while
// stale) or the time between keys has numbered everything.
#include <gtest/gtest.h>

#include <string>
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

}  // namespace
}  // namespace morvane
