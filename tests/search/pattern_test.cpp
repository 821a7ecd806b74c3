/*
 * Tests LineMatcher, which looks for a pattern in one line of bytes, from a column onwards or back
 * from an end column. Columns count from 1, both directions return the column where the hit
 * starts, and 0 means none. Tables pin the edge cases first. Then random lines are run through the
 * matcher and through Reference, a slow, plain version of the same rules, and the answers must
 * agree.
 */
#include "search/pattern.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace morvane {
namespace {

// The pointer reaches into `text` and is good only while that string lives; a temporary lasts to
// the end of the full expression, which is enough for a call.
const uint8_t* Bytes(const std::string& text) {
    return reinterpret_cast<const uint8_t*>(text.data());
}
// Signed, so that differences such as line size minus pattern size may go below zero without
// wrapping.
int Size(const std::string& text) { return static_cast<int>(text.size()); }

// With `fold` set, the patterns are given in upper case already, because folding applies to the
// line.
struct Case {
    const char* name;
    std::string line, pattern;
    bool fold;
    int column;  // Forward: first start; Backward: last end
    int expected;
};

int RunForward(const Case& c) {
    return LineMatcher(c.pattern, c.fold, '?').Forward(Bytes(c.line), Size(c.line), c.column);
}
int RunBackward(const Case& c) {
    return LineMatcher(c.pattern, c.fold, '?').Backward(Bytes(c.line), Size(c.line), c.column);
}

// 55 characters, with `the` starting at columns 1, 32 and 49 and `end` at 53.
const std::string Long = "the quick brown fox jumps over the lazy dog and the end";

// A wildcard counts only if the line is longer than the pattern or holds the pattern literally:
// `A?C` fails on `abc` but is found in `a?c`. A wildcard also needs a real character to stand on,
// so `?Q?` fails when `q` ends the line and starts at 19 once a `z` follows it.
TEST(LineMatcherTest, Forward) {
    const Case cases[] = {
        {"wildcard inside a longer line", "xabcx", "A?C", true, 1, 2},
        {"wildcard never in a line of its own length", "abc", "A?C", true, 1, 0},
        {"unless the line holds it literally", "a?c", "A?C", true, 1, 1},
        {"plain pattern in a line of its own length", "abc", "ABC", true, 1, 1},
        {"folding finds any case", "xAbC", "ABC", true, 1, 2},
        {"observed case does not", "ABC abc", "abc", false, 1, 5},
        {"observed case, no match", "ABC AbC", "abc", false, 1, 0},
        {"only a..z fold: @ is not `", "`", "@", true, 1, 0},
        {"only a..z fold: [ is not {", "{[", "[", true, 1, 2},
        {"only ASCII folds", "\xE1\xC1", "\xC1", true, 1, 2},
        {"starts at or after the column", "abcabc", "ABC", true, 2, 4},
        {"hit at the start column", "abcabc", "ABC", true, 4, 4},
        {"never past the line's end", "abcab", "ABC", true, 2, 0},
        {"column past the end", "abc", "A", true, 9, 0},
        {"column below 1 counts as 1", "abc", "A", true, -3, 1},
        {"line shorter than the pattern", "ab", "ABC", true, 1, 0},
        {"all wildcards in a longer line", "abcd", "??", true, 2, 2},
        {"leading wildcard", "zzzzzzzzzzzzabcd", "?BC", true, 1, 13},
        {"lone literal between wildcards", "zzzzzzzzzzzzzzzzzzzq", "?Q?", true, 1, 0},
        {"lone literal, room after it", "zzzzzzzzzzzzzzzzzzzqz", "?Q?", true, 1, 19},
        {"far in a long line", Long, "THE END", true, 1, 49},
        {"second of three in a long line", Long, "THE", true, 2, 32},
        {"across an eight-byte chunk boundary", "0123456xy9abcdefxyz", "XY", true, 9, 17},
        {"last possible start", Long, "END", true, 1, 53},
        {"control characters match themselves",
         "ab\x1b"
         "c",
         "\x1b", true, 1, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(RunForward(c), c.expected) << c.name;
}

// The column limits where a hit may end, not where it starts. In the long line `the` at 32 ends at
// 34, so a limit of 33 skips it and gives 1, while 50 shuts out the one at 49 to 51 and gives 32.
TEST(LineMatcherTest, Backward) {
    const Case cases[] = {
        {"rightmost ending at or before the column", "abcabc", "ABC", true, 6, 4},
        {"one left of a hit's end skips it", "abcabc", "ABC", true, 5, 1},
        {"overlapping from the left", "aaaa", "AA", true, 3, 2},
        {"end column beyond the line is its end", "xabc", "ABC", true, 200, 2},
        {"end column 0 finds nothing", "abc", "A", true, 0, 0},
        {"wildcard in a line of its own length", "abc", "A?C", true, 3, 0},
        {"wildcard in a longer line", "abcd", "A?C", true, 4, 1},
        {"observed case", "abcABC", "abc", false, 6, 1},
        {"first of three in a long line", Long, "THE", true, 33, 1},
        {"second of three in a long line", Long, "THE", true, 50, 32},
        {"at the very start of a long line", Long, "THE QUICK", true, 55, 1},
        {"all wildcards", "abcd", "??", true, 3, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(RunBackward(c), c.expected) << c.name;
}

TEST(LineMatcherTest, WildcardIsTheConfiguredCharacter) {
    std::string line = "xa?cx";
    EXPECT_EQ(LineMatcher("A*C", true, '*').Forward(Bytes("xabcx"), 5, 1), 2);
    // With `*` configured, `?` is an ordinary character and matches only itself.
    EXPECT_EQ(LineMatcher("A?C", true, '*').Forward(Bytes(line), Size(line), 1), 2);
    EXPECT_EQ(LineMatcher("A?C", true, '*').Forward(Bytes("xabcx"), 5, 1), 0);
}

// The rules taken literally: fold a copy, pre-check, then every candidate in turn.
struct Reference {
    std::string pattern;
    bool fold;
    char wildcard = '?';

    // Expects a line already folded. For `A?C`, the line `ABC` is turned away, being no longer
    // than the pattern and not holding it literally, while `XABC` goes on to the candidates.
    bool Examined(const std::string& line) const {
        return line.find(pattern) != std::string::npos ||
               (pattern.find(wildcard) != std::string::npos && line.size() > pattern.size());
    }
    // Checks no bounds: callers keep `start` at 1 or more and the pattern's end within the line.
    bool At(const std::string& line, int start) const {
        for (size_t i = 0; i < pattern.size(); ++i)
            if (pattern[i] != wildcard && pattern[i] != line[start - 1 + i]) return false;
        return true;
    }
    // The line comes by value, so folding changes only this copy.
    int Forward(std::string line, int from) const {
        if (fold) line = FoldUpper(line);
        if (!Examined(line)) return 0;
        // For a line of 5 and a pattern of 3 the last start tried is 3; a line shorter than the
        // pattern gives no round.
        for (int s = std::max(from, 1); s + Size(pattern) - 1 <= Size(line); ++s)
            if (At(line, s)) return s;
        return 0;
    }
    int Backward(std::string line, int to) const {
        if (fold) line = FoldUpper(line);
        if (!Examined(line)) return 0;
        // `e` is the hit's last column, so the first match met is the rightmost one allowed, and a
        // limit of 0 ends the loop at once.
        for (int e = std::min(to, Size(line)); e - Size(pattern) + 1 >= 1; --e)
            if (At(line, e - Size(pattern) + 1)) return e - Size(pattern) + 1;
        return 0;
    }
};

TEST(LineMatcherTest, AgreesWithTheLiteralRulesOnRandomLines) {
    std::mt19937 random(11);
    // Few characters make matches frequent. @ and ` differ by 32, just as A and a do, so folding
    // more than letters would show up here.
    const std::string alphabet = "aAbB? @`";
    auto text = [&](int most) {
        std::string s(std::uniform_int_distribution<int>(0, most)(random), ' ');
        for (char& c : s)
            c = alphabet[std::uniform_int_distribution<size_t>(0, alphabet.size() - 1)(random)];
        return s;
    };
    for (int round = 0; round < 20000; ++round) {
        std::string pattern = text(5);
        if (pattern.empty()) continue;
        bool fold = round % 2 == 0;
        if (fold) pattern = FoldUpper(pattern);
        std::string line = text(40);
        // Lines have at most 40 characters, so 0 to 42 also covers columns before and behind the
        // line.
        int column = std::uniform_int_distribution<int>(0, 42)(random);
        // One matcher serves both directions, so the forward search must leave nothing behind that
        // alters the backward one.
        LineMatcher matcher(pattern, fold, '?');
        Reference reference{pattern, fold};
        ASSERT_EQ(matcher.Forward(Bytes(line), Size(line), column), reference.Forward(line, column))
            << "forward '" << pattern << "' in '" << line << "' from " << column;
        ASSERT_EQ(matcher.Backward(Bytes(line), Size(line), column),
                  reference.Backward(line, column))
            << "backward '" << pattern << "' in '" << line << "' to " << column;
    }
}

}  // namespace
}  // namespace morvane
