/*
 * Drives replace through key scripts and compares the resulting text, the cursor, the Changed flag
 * and the messages. Tables of ScriptCase go through ExpectCases, which opens a new text for each
 * case, so checks written after it see the state of the last case alone. The line length given to
 * Open decides whether a longer replacement fits in place or splits the line, which is why the
 * tests of splitting use 80 and lines at or near that length.
 */
#include <string>
#include <vector>

#include "text/linestore.h"
#include "search/search_fixture.h"
#include "support/text.h"
#include "text/numbering.h"

namespace morvane {
namespace {

using testing::Repeat;

using Text = std::vector<std::string>;

struct ScriptCase {
    const char* name;
    Text before;
    std::string keys;
    Text after;
    Where cursor;
};

class ReplaceTest : public SearchTest {
protected:
    template <size_t N>
    void ExpectCases(const ScriptCase (&cases)[N], int lineLength = 120) {
        for (const ScriptCase& c : cases) {
            Open(c.before, lineLength);
            Keys(c.keys);
            EXPECT_EQ(Lines(), c.after) << c.name;
            EXPECT_EQ(Now(), c.cursor) << c.name;
            EXPECT_TRUE(MessageLineAtRest()) << c.name;
        }
    }
};

TEST_F(ReplaceTest, ReplacesOneOccurrence) {
    // The cursor ends on the last character put in: x at column 2 of yxy becomes abc in columns 2
    // to 4, hence column 4. N and P reuse both remembered texts without the G, so the second b
    // goes to column 3.
    const ScriptCase cases[] = {
        {"shorter: the cursor on its last character",
         {"xabcx"},
         "<F8> R abc <Enter> G <Enter> x <Enter>",
         {"xxx"},
         {1, 2, 1, 1, 1}},
        {"longer: the cursor on its last character",
         {"yxy"},
         "<F8> R x <Enter> G <Enter> abc <Enter>",
         {"yabcy"},
         {1, 4, 1, 1, 1}},
        {"case folded, replacement taken as typed",
         {"one TWO two"},
         "<F8> R two <Enter> <Enter> aB <Enter>",
         {"one aB two"},
         {1, 6, 1, 1, 1}},
        {"next with the remembered texts",
         {"a a a"},
         "<F8> R a <Enter> G <Enter> b <Enter> <F8> N",
         {"b b a"},
         {1, 3, 1, 1, 1}},
        {"prior with the remembered texts",
         {"a a a", "z"},
         "<F8> R a <Enter> G <Enter> b <Enter> <Down> <F8> P",
         {"b a b", "z"},
         {1, 5, 1, 1, 1}},
        {"Esc at the replacement is the text",
         {"abc"},
         "<F8> R b <Enter> G <Enter> <Esc>",
         {"a\x1b"
          "c"},
         {1, 2, 1, 1, 1}},
        {"only the next one without A",
         {"a a"},
         "<F8> R a <Enter> G <Enter> b <Enter>",
         {"b a"},
         {1, 1, 1, 1, 1}},
    };
    ExpectCases(cases);
    EXPECT_TRUE(ed.Buf.Changed);
}

TEST_F(ReplaceTest, AskingFirst) {
    // P among the options asks before replacing and, unlike G, stays in force for the repeat: the
    // Y after N answers a new question. A declined hit leaves the cursor on its end, column 3, so
    // N goes on from column 4.
    const ScriptCase cases[] = {
        {"n keeps it and the cursor on its end",
         {"abc abc"},
         "<F8> R abc <Enter> GP <Enter> X <Enter> n",
         {"abc abc"},
         {1, 3, 1, 1, 1}},
        {"the next one starts right of a declined hit",
         {"abc abc"},
         "<F8> R abc <Enter> GP <Enter> X <Enter> n <F8> N Y",
         {"abc X"},
         {1, 5, 1, 1, 1}},
        {"an extended key is no yes",
         {"abc"},
         "<F8> R abc <Enter> GP <Enter> X <Enter> <Right>",
         {"abc"},
         {1, 3, 1, 1, 1}},
    };
    ExpectCases(cases);
    EXPECT_FALSE(ed.Buf.Changed);
    EXPECT_FALSE(Showed("Text Not Replaced"));
}

TEST_F(ReplaceTest, ReplaceAllNeverFeedsOnItsInsertions) {
    // The search goes on behind the inserted text. In bab the a at column 2 becomes ba in columns
    // 2 to 3, and the a now at column 3 is not looked at again; otherwise a replacement that
    // contains the search text would be replaced without end. The last case has no G and so keeps
    // the a at column 1.
    const ScriptCase cases[] = {
        {"search text inside the replacement",
         {"aXa", "a", "bab"},
         "<F8> R a <Enter> AG <Enter> ba <Enter>",
         {"baXba", "ba", "bbab"},
         {3, 3, 2, 2, 1}},
        {"doubling",
         {"aaa"},
         "<F8> R a <Enter> AG <Enter> aa <Enter>",
         {"aaaaaa"},
         {1, 6, 1, 1, 1}},
        {"shrinking",
         {"abab ab"},
         "<F8> R ab <Enter> AG <Enter> a <Enter>",
         {"aa a"},
         {1, 4, 1, 1, 1}},
        {"from the cursor on",
         {"a a", "a"},
         "<F8> R a <Enter> A <Enter> b <Enter>",
         {"a b", "b"},
         {2, 1, 2, 1, 1}},
    };
    ExpectCases(cases);
}

TEST_F(ReplaceTest, AskingThroughASeries) {
    struct Case {
        const char* answers;
        int questions;
        const char* after;
    } cases[] = {
        {"<Esc> <Esc>", 2, "a a a a"},  // the first answer never ends the series
        {"y y <Esc>", 3, "b b a a"},
        {"n Y N y", 4, "a b a b"},
        {"y <Esc>", 2, "b a a a"},
    };
    for (const Case& c : cases) {
        Open({"a a a a"});
        Keys(std::string("<F8> R a <Enter> AGP <Enter> b <Enter> ") + c.answers);
        // Counts the key reads that had the question on the MessageLine. In "y y <Esc>" the Esc at
        // the third question ends the series, so the fourth a is not asked about.
        EXPECT_EQ(TimesShown("Replace(Y/N)?               "), c.questions) << c.answers;
        EXPECT_EQ(Lines(), Text{c.after}) << c.answers;
        EXPECT_TRUE(MessageLineAtRest()) << c.answers;
    }
}

// Replacing keeps the block marks on their lines and columns, in place and
// through a split alike.
TEST_F(ReplaceTest, LeavesTheBlockMarksWhereTheyWere) {
    const std::string a76 = Repeat("a", 76);
    const struct {
        const char* name;
        Text before;
        const char* replacement;
        Text after;
    } cases[] = {
        {"longer", {"xx q yy", "z"}, "QQQ", {"xx QQQ yy", "z"}},
        {"shorter", {"xx qqq yy", "z"}, "Q", {"xx Q yy", "z"}},
        {"split", {a76 + " q", "z"}, "QQQQQ", {a76 + " QQQ", "QQ", "z"}},
    };
    for (const auto& c : cases) {
        Open(c.before, 80);
        BlockMarks& b = ed.Text.Block;
        b.StartLine = b.EndLine = ed.Buf.TopLine;
        b.StartColumn = 2;
        b.EndColumn = 79;
        ed.Buf.BlockMarked = true;
        std::string from = c.before[0].find("qqq") != std::string::npos ? "qqq" : "q";
        Keys("<F8> R " + from + " <Enter> G <Enter> " + c.replacement + " <Enter>");
        ASSERT_EQ(Lines(), c.after) << c.name;
        EXPECT_EQ(b.StartLine, testing::LineNumbered(1)) << c.name;
        EXPECT_EQ(b.EndLine, testing::LineNumbered(1)) << c.name;
        EXPECT_EQ(b.StartColumn, 2) << c.name;
        EXPECT_EQ(b.EndColumn, 79) << c.name;
        EXPECT_TRUE(ed.Buf.BlockMarked) << c.name;
    }
}

TEST_F(ReplaceTest, SplitsALineThatWouldGrowTooLong) {
    const std::string a72 = Repeat("a", 72);
    // The lines start out full, at 80 characters. In the first case q grows by 4, so the last 4
    // characters, "QQ a", move to a new line behind 4 blanks, and the cursor follows the
    // replacement's end to column 6 there. In the third, 14 characters are pushed, and as 78
    // blanks and 14 characters exceed 80, the indentation shrinks to 66.
    const ScriptCase cases[] = {
        {"the pushed characters go to a new line behind the indentation",
         {"    " + a72 + " q a", "next"},
         "<F8> R q <Enter> G <Enter> QQQQQ <Enter>",
         {"    " + a72 + " QQQ", "    QQ a", "next"},
         {2, 6, 2, 1, 1}},
        {"the replacement's end stays on the line",
         {"    q" + Repeat("a", 75)},
         "<F8> R q <Enter> G <Enter> QQQQQ <Enter>",
         {"    QQQQQ" + Repeat("a", 71), "    aaaa"},
         {1, 9, 1, 1, 1}},
        {"an indentation that does not fit shrinks",
         {Repeat(" ", 78) + "ab"},
         "<F8> R b <Enter> G <Enter> xxxxxxxxxxxxxxx <Enter>",
         {Repeat(" ", 78) + "ax", Repeat(" ", 66) + Repeat("x", 14)},
         {2, 80, 2, 1, 1}},
    };
    ExpectCases(cases, 80);
    EXPECT_EQ(LineNumber(ed.Buf, ed.Buf.CurLine), 2);
    // The last case splits the only line, so LastLine has to move on to the new record.
    EXPECT_EQ(LineNumber(ed.Buf, ed.Buf.LastLine), 2);
}

TEST_F(ReplaceTest, ReplaceAllThroughSplitsReplacesEachOriginalOnce) {
    Open({Repeat("a-", 40), Repeat("-a", 40), "a"}, 80);
    // <Lt> types the < that would otherwise open a key name. Each hit adds 2 characters, so a line
    // with 40 hits grows from 80 to 160 and pushes hits not yet replaced on to new lines.
    Keys("<F8> R a <Enter> AG <Enter> <Lt> a> <Enter>");
    std::string joined;
    int number = 0;
    for (LineRecord* line = FirstLine(ed.Buf.CurLine); line; line = line->next) {
        EXPECT_EQ(LineNumber(ed.Buf, line), ++number);
        EXPECT_LE(line->length, 80);
    }
    for (const std::string& line : Lines()) joined += line;
    // These lines have no indentation to repeat, so the joined pieces give the plain text, in
    // which a hit missed or replaced twice would show.
    EXPECT_EQ(joined, Repeat("<a>-", 40) + Repeat("-<a>", 40) + "<a>");
    EXPECT_EQ(Row(24).substr(74, 4), NumberField(LineNumber(ed.Buf, ed.Buf.CurLine))) << "shown renumbered";
}

TEST_F(ReplaceTest, TheCursorStaysVisibleRightOfTheWindow) {
    std::string line(100, '.');
    line.replace(77, 3, "abc");
    Open({line}, 160);
    Keys("<F8> R abc <Enter> <Enter> abcdefgh <Enter>");
    // abc ends at column 80, just visible at offset 1. The 8 new characters start at column 78 and
    // end at 85, so the window moves to 85 - 80 + 1 = 6.
    EXPECT_EQ(Now(), (Where{1, 85, 1, 1, 6}));
    EXPECT_EQ(WhereX(), 80);
    EXPECT_EQ(Row(1).substr(72, 8), "abcdefgh");
}

TEST_F(ReplaceTest, Messages) {
    struct Case {
        const char* name;
        std::string keys, message;
        int alarms;
    } cases[] = {
        {"nothing found", "<F8> R zzz <Enter> <Enter>", "Text Not Replaced           ", 1},
        {"next before any search", "<F8> N", "No string specified!        ", 1},
        {"empty replacement", "<F8> R abc <Enter> <Enter> <Enter>", "No string specified!        ",
         1},
        {"next before any replacement", "<F7> F abc <Enter> <Enter> <F8> N",
         "No string specified!        ", 1},
        {"all with an empty replacement: one more search", "<F8> R abc <Enter> A <Enter> <Enter>",
         "No string specified!        ", 2},
    };
    for (const Case& c : cases) {
        Open({"xabc abc abc abc"});
        Keys(c.keys);
        EXPECT_TRUE(Showed(c.message)) << c.name;
        EXPECT_EQ(Alarms(), c.alarms) << c.name;
        EXPECT_EQ(MessagePauses(), c.alarms) << c.name;
        EXPECT_EQ(Lines(), Text{"xabc abc abc abc"}) << c.name;
        EXPECT_EQ(Showed("Text Not Replaced"), c.message[0] == 'T') << c.name;
        EXPECT_TRUE(MessageLineAtRest()) << c.name;
    }
    // Read after the last case: its first search ends at column 4, and the one more search goes on
    // to the abc in columns 6 to 8.
    EXPECT_EQ(Now().column, 8) << "the hit is still found and shown";
}

TEST_F(ReplaceTest, MemoryShortWhenSplittingLeavesTheLine) {
    std::string line = Repeat("a", 79) + "q";
    Open({line}, 80);
    // Takes what the heap still gives, from 16 MiB down by halves while a block could hold a line,
    // so that the split gets no new record. The line is full at 80, and QQ for q would need one.
    for (size_t size = size_t{1} << 24; size >= LineBlockSize(ed.Text); size /= 2)
        while (tk.Heap->Allocate(size)) {
        }
    Keys("<F8> R q <Enter> G <Enter> QQ <Enter> <Esc>");
    EXPECT_TRUE(ShowedAt(26, 8, "Memory Full-Function Terminated!"));
    EXPECT_EQ(Lines(), Text{line});
    EXPECT_FALSE(ed.Buf.Changed);
    EXPECT_EQ(Now().column, 80);
}

}  // namespace
}  // namespace morvane
