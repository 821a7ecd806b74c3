// Masks: which names a pattern matches, and what an answer at the mask prompt
// stands for.
#include <gtest/gtest.h>

#include <ostream>

#include "support/test_names.h"
#include "tools/dirmask.h"

namespace morvane {
namespace {

// One pattern held against one file name. The order is that of the call, with the pattern first.
struct MatchCase {
    const char* name;
    const char* pattern;
    const char* file;
    bool matches;
    friend std::ostream& operator<<(std::ostream& out, const MatchCase& c) { return out << c.name; }
};

class MaskMatch : public ::testing::TestWithParam<MatchCase> {};

// The expected value may be false, so the table holds the names a pattern must refuse as well as
// those it must take.
TEST_P(MaskMatch, Decides) { EXPECT_EQ(MaskMatches(GetParam().pattern, GetParam().file), GetParam().matches); }

INSTANTIATE_TEST_SUITE_P(
    Patterns, MaskMatch,
    ::testing::Values(MatchCase{"EmptyMatchesAll", "", "x.y.z", true},
                      MatchCase{"StarDotStarMatchesNoExtension", "*.*", "README", true},
                      MatchCase{"ExtensionIgnoresCase", "*.TXT", "notes.txt", true},
                      MatchCase{"ExtensionMustMatch", "*.TXT", "notes.doc", false},
                      MatchCase{"SplitAtTheLastDot", "*.GZ", "archive.tar.gz", true},
                      MatchCase{"NamePartKeepsItsDots", "ARCHIVE.*", "archive.tar.gz", false},
                      MatchCase{"StarAloneWantsNoExtension", "*", "notes.txt", false},
                      MatchCase{"StarAloneTakesNamesWithout", "*", "README", true},
                      MatchCase{"QuestionIsExactlyOne", "A?.TXT", "AB.TXT", true},
                      MatchCase{"QuestionNeedsACharacter", "A?.TXT", "A.TXT", false},
                      MatchCase{"StarWithinTheName", "N*S.TXT", "NOTES.TXT", true},
                      MatchCase{"StarMatchesNothing", "NOTES*.TXT", "NOTES.TXT", true},
                      MatchCase{"StarDoesNotCrossTheDot", "N*", "NOTES.TXT", false},
                      MatchCase{"EmptyExtensionWanted", "NOTES.", "NOTES", true},
                      MatchCase{"EightDotThreeOfTheEmptyAnswer", "????????.???", "LONGERNAME.TXT", false}),
    testing::ByName{});

// An answer at the prompt, the three strings it is turned into, and the default offered the next
// time.
struct AnswerCase {
    const char* name;
    const char* answer;
    // In order: the drive or directory in front, the pattern to match, and the text that is
    // remembered.
    MaskChoice choice;
    const char* nextDefault;
    friend std::ostream& operator<<(std::ostream& out, const AnswerCase& c) { return out << c.name; }
};

class MaskAnswer : public ::testing::TestWithParam<AnswerCase> {};

// The fields are compared one by one, so a failure names the one that is wrong. The next default
// is worked out from the stored text and not from the answer.
TEST_P(MaskAnswer, StandsFor) {
    MaskChoice choice = ChooseMask(GetParam().answer);
    EXPECT_EQ(choice.prefix, GetParam().choice.prefix);
    EXPECT_EQ(choice.pattern, GetParam().choice.pattern);
    EXPECT_EQ(choice.stored, GetParam().choice.stored);
    EXPECT_EQ(MaskDefault(choice.stored), GetParam().nextDefault);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, MaskAnswer,
    ::testing::Values(AnswerCase{"Empty", "", {"", "*.*", "????????.???"}, ""},
                      AnswerCase{"Directory", "C:\\DOCS\\", {"C:\\DOCS\\", "*.*", "C:\\DOCS\\*.*"}, "C:\\DOCS\\*.*"},
                      AnswerCase{"Drive", "A:", {"A:", "*.*", "A:*.*"}, "A:*.*"},
                      AnswerCase{"DriveAndPattern", "c:*.TXT", {"c:", "*.TXT", "c:*.TXT"}, "c:*.TXT"},
                      AnswerCase{"PatternOnly", "*.TXT", {"", "*.TXT", "*.TXT"}, "*.TXT"},
                      AnswerCase{"RelativeDirectory", "..\\SRC\\*.C", {"..\\SRC\\", "*.C", "..\\SRC\\*.C"}, "..\\SRC\\*.C"},
                      AnswerCase{"LongDirectoryCutTo28", "C:\\A2345678901234567890123\\",
                                 {"C:\\A2345678901234567890123\\", "*", "C:\\A2345678901234567890123\\*"},
                                 "C:\\A2345678901234567890123\\*"}),
    testing::ByName{});

}  // namespace
}  // namespace morvane
