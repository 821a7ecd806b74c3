/*
 * Plays key scripts into an opened text and compares where the cursor and the window end up, which
 * messages and alarms appeared, and what the search remembers. A test opens its lines with Open,
 * runs Keys, then reads Now, Showed or Alarms; Keys starts the counts of messages and tones
 * afresh, so they cover the latest script alone. The search text carries over from one Keys call
 * to the next, which lets a later script repeat it with N or P.
 */
#include "search/find.h"

#include <string>
#include <vector>

#include "search/search_fixture.h"
#include "search/searchmemory.h"

namespace morvane {
namespace {

struct ScriptCase {
    const char* name;
    std::vector<std::string> lines;
    std::string keys;
    Where expected;
};

using FindTest = SearchTest;

std::vector<std::string> Numbered() {
    std::vector<std::string> lines;
    for (int i = 1; i <= 40; ++i) lines.push_back("filler " + std::to_string(i));
    lines[0] = "alpha one";
    lines[4] = "the beta line";
    lines[29] = "gamma";
    return lines;
}

TEST_F(FindTest, PlacesTheHitOnTheFirstOrSecondRow) {
    const ScriptCase cases[] = {
        {"forward starts right of the cursor",
         Numbered(),
         "<F7> F alpha <Enter> <Enter>",
         {1, 1, 1, 1, 1}},
        {"G starts at the first column of line 1",
         Numbered(),
         "<F7> F alpha <Enter> G <Enter>",
         {1, 5, 1, 1, 1}},
        {"a visible hit still goes to row 2",
         Numbered(),
         "<F7> F beta <Enter> <Enter>",
         {5, 8, 2, 4, 1}},
        {"a hit far down", Numbered(), "<F7> F gamma <Enter> <Enter>", {30, 5, 2, 29, 1}},
        {"a hit on the top line stays on row 1",
         Numbered(),
         "<F7> F alpha <Enter> G <Enter> <F7> F one <Enter> <Enter>",
         {1, 9, 1, 1, 1}},
        {"G from far down",
         Numbered(),
         "<F7> F gamma <Enter> <Enter> <F7> F beta <Enter> G <Enter>",
         {5, 8, 2, 4, 1}},
        {"G is used once",
         {"abc", "abc", "abc"},
         "<F7> F abc <Enter> G <Enter> <F7> N",
         {2, 3, 2, 1, 1}},
    };
    for (const ScriptCase& c : cases) {
        Open(c.lines);
        Keys(c.keys);
        EXPECT_EQ(Now(), c.expected) << c.name;
        EXPECT_EQ(search.FindOptions.find('G'), std::string::npos) << c.name;
        EXPECT_TRUE(MessageLineAtRest()) << c.name;
    }
}

TEST_F(FindTest, NextAndPriorRepeatTheLastSearch) {
    // The cursor on a hit's last character fixes where a repeat begins. In aaaa the first aa ends
    // at column 2, so N searches from column 3 and ends at 4; P then needs a hit ending left of 4
    // and finds columns 2 to 3.
    const ScriptCase cases[] = {
        {"next starts right of the hit",
         {"abcabc"},
         "<F7> F abc <Enter> G <Enter> <F7> N",
         {1, 6, 1, 1, 1}},
        {"prior ends left of the hit's end",
         {"abcabc"},
         "<F7> F abc <Enter> G <Enter> <F7> N <F7> P",
         {1, 3, 1, 1, 1}},
        {"next after an overlap", {"aaaa"}, "<F7> F aa <Enter> G <Enter> <F7> N", {1, 4, 1, 1, 1}},
        {"prior finds an overlapping hit",
         {"aaaa"},
         "<F7> F aa <Enter> G <Enter> <F7> N <F7> P",
         {1, 3, 1, 1, 1}},
        {"next goes on to the following line",
         {"xabc", "abc"},
         "<F7> F abc <Enter> <Enter> <F7> N",
         {2, 3, 2, 1, 1}},
        {"prior from column 1 goes to the line before",
         {"abc", "abc"},
         "<F7> F abc <Enter> G <Enter> <F7> N <Home> <F7> P",
         {1, 3, 1, 1, 1}},
        {"prior from a short line's end",
         {"abc abc", "x"},
         "<F7> F abc <Enter> G <Enter> <Down> <F7> P",
         {1, 7, 1, 1, 1}},
    };
    for (const ScriptCase& c : cases) {
        Open(c.lines);
        Keys(c.keys);
        EXPECT_EQ(Now(), c.expected) << c.name;
    }
}

TEST_F(FindTest, FoldsCaseAndHonoursTheWildcard) {
    struct Case {
        std::string line, text, options;
        int column;  // of the hit's last character; 0 when not found
    } cases[] = {
        {"xAbCx", "abc", "", 4},
        {"xAbCx", "abc", "C", 0},
        {"xABCx", "ABC", "c", 4},
        {"xabcx", "a?c", "", 4},
        {"abc", "a?c", "", 0},
        {"abc", "abc", "", 3},
        {"abc", "ABC", "C", 0},
        {"x abc", "<Space> abc", "", 5},
        {"ab\x1b"
         "c",
         "<Esc>", "", 3},
    };
    for (const Case& c : cases) {
        Open({c.line});
        // Esc at the text prompt is itself the search text and closes the prompt, so an Enter
        // after it would already answer the options.
        std::string end = c.text == "<Esc>" ? "" : " <Enter>";
        Keys("<F7> F " + c.text + end + " G" + c.options + " <Enter>");
        EXPECT_EQ(Now().column, c.column ? c.column : 1)
            << c.line << " / " << c.text << " / " << c.options;
        EXPECT_EQ(Alarms(), c.column ? 0 : 1) << c.line << " / " << c.text << " / " << c.options;
    }
}

TEST_F(FindTest, EscAtTheOptionsFoldsAndStartsAtTheCursor) {
    Open({"ABC abc"});
    // The options then hold no G, so the search starts at column 2, passes over ABC and ends at
    // column 7 instead of 3.
    Keys("<F7> F abc <Enter> <Esc>");
    EXPECT_EQ(search.FindOptions, "\x1b");
    EXPECT_EQ(Now(), (Where{1, 7, 1, 1, 1}));
}

TEST_F(FindTest, ScrollsTheHitIntoViewSideways) {
    struct Case {
        const char* name;
        int first;     // the hit's first column in a 160-character line
        bool forward;  // else found backwards from the line below
        // The window is 80 columns wide. Forward, it moves just far enough to show the hit's end
        // in column 80: 122 - 43 + 1. Backwards it moves one further, which gives 79, unless the
        // offset reaches its limit of 160 - 80 + 1 = 81.
        int hoffset, screenColumn;
    } cases[] = {
        {"visible", 78, true, 1, 80},
        {"one column beyond", 79, true, 2, 80},
        {"far right", 120, true, 43, 80},
        {"far right, backwards", 120, false, 44, 79},
        {"at the very end, backwards, as far as the window goes", 158, false, 81, 80},
    };
    for (const Case& c : cases) {
        std::string line(160, '.');
        line.replace(static_cast<size_t>(c.first - 1), 3, "abc");
        Open({"abc", line, "end"}, 160);
        Keys("<F7> F abc <Enter> G <Enter>");
        Keys(c.forward ? "<F7> N" : "<Down> <Down> <F7> P");
        EXPECT_EQ(Now(), (Where{2, c.first + 2, 2, 1, c.hoffset})) << c.name;
        EXPECT_EQ(WhereX(), c.screenColumn) << c.name;
        EXPECT_EQ(Row(2).substr(static_cast<size_t>(c.screenColumn - 3), 3), "abc") << c.name;
    }
}

TEST_F(FindTest, AHitLeftOfTheWindowStartsInItsFirstColumn) {
    std::string line(160, '.');
    line.replace(149, 3, "abc");
    line.replace(9, 3, "xyz");
    Open({line}, 160);
    // xyz lies left of the cursor, so this search fails, but it leaves xyz as the remembered text
    // for the P below. Offset 73 comes from abc ending at column 152: 152 - 80 + 1.
    Keys("<F7> F abc <Enter> <Enter> <F7> F xyz <Enter> <Enter>");
    EXPECT_EQ(Now(), (Where{1, 152, 1, 1, 73})) << "no hit right of the cursor";
    Keys("<F7> P");
    // Offset 10 is the hit's first column, so its end, column 12, shows in screen column 3.
    EXPECT_EQ(Now(), (Where{1, 12, 1, 1, 10}));
    EXPECT_EQ(WhereX(), 3);
}

TEST_F(FindTest, AFailedSearchChangesNothing) {
    Open(Numbered());
    Keys("<F7> F gamma <Enter> <Enter>");
    Where before = Now();
    Keys("<F7> F nowhere <Enter> <Enter>");
    EXPECT_EQ(Now(), before);
    EXPECT_TRUE(Showed("Text Not Found!             "));
    EXPECT_EQ(Alarms(), 1);
    EXPECT_EQ(MessagePauses(), 1);
    EXPECT_TRUE(MessageLineAtRest());
    Keys("<F7> F alpha <Enter> <Enter>");
    EXPECT_EQ(Now(), before) << "never wraps around to the start";
}

TEST_F(FindTest, RefusedSearchesAreReportedOnce) {
    struct Case {
        const char* name;
        std::string keys, message;
    } cases[] = {
        {"find next before any search", "<F7> N", "No string specified!        "},
        {"find prior before any search", "<F7> P", "No string specified!        "},
        {"an empty text", "<F7> F <Enter> <Enter>", "No string specified!        "},
        {"a pattern as wide as the window", "<F7> F abcdefghijkl <Enter> <Enter>",
         "Window too narrow!"},
    };
    for (const Case& c : cases) {
        Open({"abcdefghijkl abcdefghijkl"});
        ed.ScreenMode = ScreenModeKind::VerticalSplit;
        ed.Win.Right = 12;
        SetHOffset(1);
        Keys(c.keys);
        EXPECT_EQ(Now(), (Where{1, 1, 1, 1, 1})) << c.name;
        EXPECT_TRUE(Showed(c.message)) << c.name;
        EXPECT_FALSE(Showed("Text Not Found!")) << c.name;
        EXPECT_EQ(Alarms(), 1) << c.name;
        EXPECT_TRUE(MessageLineAtRest()) << c.name;
    }
    // Still in the narrow window and the text of the last case. The search starts at column 2, so
    // it finds the second copy, which begins at column 14 and whose eleventh character is at 24.
    Keys("<F7> F abcdefghijk <Enter> <Enter>");
    EXPECT_EQ(Now().column, 24) << "one column narrower than the window is searched";
}

TEST_F(FindTest, OnlyFNPAndF1CountAtTheOptionPrompt) {
    for (const char* keys : {"<F7> x", "<F7> <Down>", "<F7> <Esc>", "<F7> <Home>"}) {
        Open({"abc", "abc"});
        Keys("<F7> F abc <Enter> G <Enter>");
        Where before = Now();
        Keys(keys);
        EXPECT_EQ(Now(), before) << keys;
        EXPECT_EQ(Alarms(), 0) << keys;
        EXPECT_TRUE(Showed("Option (F,N,P,F1):          ")) << keys;
        EXPECT_TRUE(MessageLineAtRest()) << keys;
    }
}

TEST_F(FindTest, F1ShowsTheFindPageAndAsksAgain) {
    Open({"abc", "abc"});
    Keys("<F7> F abc <Enter> G <Enter>");
    std::string screen = Row(1) + Row(2);
    Keys("<F7> <F1> <Space> <F1> <Space> n");
    EXPECT_TRUE(ShowedAt(18, 12, "-- Replace next"));
    EXPECT_EQ(Now(), (Where{2, 3, 2, 1, 1}));
    EXPECT_TRUE(MessageLineAtRest());
    EXPECT_EQ(Row(1) + Row(2), screen);
}

TEST_F(FindTest, TellsWhatItIsDoing) {
    Open({"xabc", "abc", "abc"});
    Keys("<F7> F abc <Enter> <Enter>");
    EXPECT_EQ(FindOccurrence(SearchMode::Again), SearchOutcome::Found);
    EXPECT_EQ(Row(24).substr(0, 28), "Searching... Found!         ");
    search.FindOptions = "A";
    EXPECT_EQ(FindOccurrence(SearchMode::Again), SearchOutcome::Found);
    EXPECT_EQ(Row(24).substr(0, 28), "Searching...                ") << "option A keeps quiet";
}

}  // namespace
}  // namespace morvane
