// A paste from the terminal goes into the text as it came and is one step:
// the text and the cursor after the paste and after one undo, in both file
// modes; a paste into a prompt's field; a paste the work space cannot hold.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/editor.h"
#include "platform/formats/filesmode.h"
#include "support/screen_log.h"
#include "support/session.h"
#include "support/shown_buffer.h"
#include "support/text.h"
#include "search/searchmemory.h"
#include "text/linestore.h"
#include "text/undo.h"
#include "ui/toolkit.h"

namespace morvane {
namespace {

using testing::Repeat;
using testing::Session;
using testing::Shown;

struct PasteCase {
    const char* name;
    std::vector<std::string> file;   // the file's lines
    const char* setup;               // keys before the paste
    std::string bytes;               // what the terminal sends between the paste markers
    std::vector<std::string> after;  // Shown() after the paste
};

const std::string Long = Repeat("x", 130);  // more than the line length of 120

const PasteCase PasteCases[] = {
    {"NoAutoIndent", {"  ab"}, "<End>", "\ndef f():\n    return 1\n", {"top 1", "  ab", "def f():", "    return 1", "|"}},
    {"TabsStayTabs", {"ab"}, "<Right>", "\tx\t", {"top 1", "a\tx\t|b"}},
    {"EachLineEndIsOne", {"ab"}, "<Right>", "1\r\n2\n3\r4\n\r5", {"top 1", "a1", "2", "3", "4", "", "5|b"}},
    {"ControlsAreCharacters", {"ab"}, "<Right>", "\x03\x19\x08\x7f\x1b[A\xe2\x99\xa5",
     {"top 1", "a\x03\x19\x08\x7f\x1b[A\x03|b"}},
    {"PastDeepIndentation", {"        x"}, "<End>", "\n\n", {"top 1", "        x", "", "|"}},
    {"LongLineGoesOnANewLine", {"ab"}, "<Right>", Long, {"top 1", "a" + Repeat("x", 119), Repeat("x", 11) + "|b"}},
    {"LongLineAfterALineEnd", {"ab"}, "<End>", "\n" + Repeat("z", 250),
     {"top 1", "ab", Repeat("z", 120), Repeat("z", 120), Repeat("z", 10) + "|"}},
    {"PastTheLineEnd", {"ab"}, "<End> <Right> <Right>", "c", {"top 1", "ab  c|"}},
    {"OverwriteTakesThePlaceOfCharacters", {"abcdef"}, "<Ins> <Right>", "XY\nZ", {"top 1", "aXY", "Z|ef"}},
    {"OverwriteLongLine", {"ab"}, "<Ins> <Right>", Long, {"top 1", "a" + Repeat("x", 119), Repeat("x", 11) + "|"}},
    {"BlockFollowsItsCharacters", {"abcd"}, "<Right> <F9> s <Right> <Right> <F9> e <Home>", "1\n2",
     {"top 1", "1", "2|a[bc]d"}},
};

class PasteTest : public ::testing::TestWithParam<std::tuple<PasteCase, FileSystemMode>> {};

TEST_P(PasteTest, LandsAsItCameAndOneUndoTakesItOut) {
    const auto& [c, mode] = GetParam();
    Session s;
    s.pc.SetEnvironment(FilesModeVariable, mode == FileSystemMode::Unix ? "unix" : "dos");
    s.Open(c.file);
    s.Run(c.setup);
    std::vector<std::string> before = Shown();
    s.pc.AddPaste(c.bytes);
    s.Run();
    EXPECT_EQ(Shown(), c.after) << "after the paste";
    EXPECT_TRUE(ed.Buf.Changed);
    s.Run("<A-BS>");
    EXPECT_EQ(Shown(), before) << "after undo";
    EXPECT_EQ(NextUndo(ed.Buf), 0u) << "the paste was one step";
}

INSTANTIATE_TEST_SUITE_P(Pastes, PasteTest,
                         ::testing::Combine(::testing::ValuesIn(PasteCases),
                                            ::testing::Values(FileSystemMode::Dos, FileSystemMode::Unix)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == FileSystemMode::Unix ? "_unix" : "_dos");
                         });

// A paste longer than the window leaves the cursor on the window's last text
// row, the window scrolled as Enter scrolls it.
TEST(PasteWindow, ScrollsToTheCursor) {
    Session s;
    s.Open({"a"});
    std::string lines;
    for (int n = 0; n < 30; ++n) lines += "\n" + std::to_string(n);
    s.pc.AddPaste(lines);
    s.Run();
    EXPECT_EQ(ed.Buf.CursorY, ed.Win.Bottom - 1);
    EXPECT_EQ(testing::LineText(ed.Buf.CurLine), "29a");
    EXPECT_EQ(Shown()[0], "top 10");
}

// The field takes the first line as typed: the proposed text goes, the field's
// width is the limit, and nothing after the line end is taken, Enter included.
TEST(PastePrompt, FillsTheFieldUpToItsWidthAndStopsAtALineEnd) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* expected;
    };
    for (const Case& c : {Case{"line end", "beta\rgamma\n", "beta"},
                          Case{"width", "abcdefghijklmnopqrst", "abcdefghijklmno"},
                          Case{"controls", "a\tb\x03" "c", "abc"}}) {
        Session s;
        s.Open({"alpha beta"});
        s.pc.AddKeys("<F7> F");
        s.pc.AddPaste(c.bytes);
        s.Run("<Enter> <Enter>");
        EXPECT_EQ(search.FindText, c.expected) << c.name;
        EXPECT_EQ(s.Lines(), std::vector<std::string>{"alpha beta"}) << c.name << ": nothing went into the text";
    }
}

// No room for the next line: the box, the lines that went in stay, and one
// undo takes them out.
TEST(PasteMemory, FullStopsWithTheBoxAndWhatWentInCanBeUndone) {
    testing::LoggedSession s;
    s.Open({"xy"});
    s.Run("<Right>");
    for (size_t size = size_t{1} << 24; size >= LineBlockSize(ed.Text); size /= 2)
        while (tk.Heap->Allocate(size)) {
        }
    while (tk.Heap->Allocate(LineBlockSize(ed.Text))) {
    }
    s.pc.AddPaste("ab\ncd\nef");
    s.Run("<Esc>");
    EXPECT_NE(s.pc.Showing(26, 8, "Memory Full-Function Terminated!"), nullptr);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"top 1", "xab|y"})) << "the first line went in";
    s.Run("<A-BS>");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"top 1", "x|y"}));
    EXPECT_FALSE(ed.Buf.Changed);
}

}  // namespace
}  // namespace morvane
