// The notation of the text fixture: what a marked text sets in the buffer,
// and that every text renders back as it was written.
#include <gtest/gtest.h>

#include <string>

#include "support/test_names.h"
#include "support/text_fixture.h"
#include "text/linestore.h"

namespace morvane {
namespace {

using testing::Lines;
using testing::TextFixture;

// Builds buffers from marked texts and checks the records, cursor, block and points that the marks
// set, then goes the other way and has Render write a buffer back as marked text. The round trips
// send the same lines through both directions, so a mark that the two treat differently shows up
// as a changed line. The last tests damage a finished buffer by hand and expect Render to add
// lines that begin with a question mark and tell what is off.
std::string Text(const LineRecord* line) { return {line->characters, line->characters + line->length}; }

TEST(TextFixture, MarksSetTheBufferAndTheBlock) {
    TextFixture t({"ab|c[de", "f]g", "h"});
    FileBuffer& b = t.Buffer();
    const BlockMarks& block = t.Space().Block;
    EXPECT_EQ(Text(t.Line(1)), "abcde");
    EXPECT_EQ(Text(t.Line(2)), "fg");
    EXPECT_EQ(b.TopLine, t.Line(1));
    EXPECT_EQ(b.LastLine, t.Line(3));
    EXPECT_EQ(b.CurLine, t.Line(1));
    // Marks take up no column: two characters stand before the bar, so the cursor is on 3, and the
    // bar is not counted for the bracket after c, which gives 4. The block's end is the last
    // column inside it, so "f]g" ends on 1.
    EXPECT_EQ(t.CursorColumn(), 3);
    EXPECT_EQ(block.StartLine, t.Line(1));
    EXPECT_EQ(block.StartColumn, 4);
    EXPECT_EQ(block.EndLine, t.Line(2));
    EXPECT_EQ(block.EndColumn, 1);
    EXPECT_EQ(block.StartFile, b.Identity);
    EXPECT_EQ(block.EndFile, b.Identity);
    EXPECT_TRUE(b.BlockMarked);
    EXPECT_EQ(b.Numbers.LineCount, 3);
    EXPECT_EQ(t.RecordsHeld(), 3);
}

TEST(TextFixture, PastTheEndAndHiddenMarks) {
    TextFixture t({"}ab~~|", "c{d*"}, MaxLineLength);
    const BlockMarks& block = t.Space().Block;
    EXPECT_EQ(t.Space().LineLength, MaxLineLength);
    EXPECT_EQ(Text(t.Line(1)), "ab");
    // Two characters and two tildes come before the bar, so the cursor is on 2 + 2 + 1 = 5 while
    // the record holds just "ab".
    EXPECT_EQ(t.CursorColumn(), 5);
    EXPECT_EQ(block.EndLine, t.Line(1));
    EXPECT_EQ(block.EndColumn, 0) << "the block ends with the line break before its line";
    EXPECT_EQ(block.StartLine, t.Line(2));
    EXPECT_EQ(block.StartColumn, 2);
    EXPECT_FALSE(t.Buffer().BlockMarked);
    ASSERT_EQ(t.Points().size(), 1u);
    EXPECT_EQ(t.Points()[0].line, t.Line(2));
    EXPECT_EQ(t.Points()[0].column, 3);
    EXPECT_EQ(t.Space().Carried.count, 1) << "the fixture carries its points";
}

struct RoundTrip {
    const char* name;
    Lines text;
    friend void PrintTo(const RoundTrip& c, std::ostream* out) { *out << c.name; }
};

class TextFixtureRendering : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(TextFixtureRendering, GivesBackWhatItWasBuiltFrom) {
    TextFixture t(GetParam().text);
    EXPECT_EQ(Render(t), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextFixtureRendering,
    ::testing::Values(RoundTrip{"OneEmptyLine", {"|"}}, RoundTrip{"EmptyLines", {"", "|", ""}},
                      RoundTrip{"ABlockOverALineBreak", {"ab|c[de", "f]g"}},
                      RoundTrip{"TheCursorJustAfterTheBlock", {"a[b]|c"}},
                      RoundTrip{"AnEndJustBeforeTheStart", {"ab]|[c"}},
                      RoundTrip{"AnEndBeforeItsLine", {"|a", "]b", "[c"}},
                      RoundTrip{"AHiddenBlock", {"|a{b", "c}"}},
                      RoundTrip{"MarksPastTheEnd", {"|ab~~[~]"}},
                      RoundTrip{"CarriedPoints", {"|**a", "b~*"}}),
    testing::ByName());

TEST(TextFixture, RenderTellsWhatTheNotationCannotShow) {
    TextFixture t({"|ab[c]"});
    LineRecord* stray = t.NewRecord("x");
    // The stray record is not linked into the chain, so no line of the text can carry the closing
    // bracket.
    t.Space().Block.EndLine = stray;
    t.Space().Block.StartColumn = 0;
    EXPECT_EQ(Render(t), (Lines{"|abc", "? ] on a line outside the chain", "? [ before column 0"}));
    t.Buffer().TopLine = stray;
    EXPECT_EQ(Render(t).back(), "? TopLine outside the chain");
}

TEST(TextFixture, RenderTellsABrokenChain) {
    TextFixture t({"|a", "b", "c"});
    t.Line(3)->prev = t.Line(1);
    EXPECT_EQ(Render(t).back(), "? the prev link of line 3");
    // The link is mended first because the check reads the last line of the rendering, which must
    // now come from the wrong number.
    t.Line(3)->prev = t.Line(2);
    t.Line(2)->number = 5;
    EXPECT_EQ(Render(t).back(), "? the line 2 stores 5 before the stale ones");
}

}  // namespace
}  // namespace morvane
