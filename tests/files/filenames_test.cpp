/*
 * Runs CheckFileName over two tables of names, one to be accepted and one to be refused, and
 * checks TrimmedName on names padded with blanks. Each NameCase becomes a test of its own through
 * TEST_P, listed under Accepted/FileNames or Refused/FileNames, with CaseName supplying the last
 * part of its name. The plain tests at the end need no table and stand under FileNames alone.
 */
#include <gtest/gtest.h>

#include "files/filenames.h"
#include "support/test_names.h"

namespace morvane {
namespace {

struct NameCase {
    std::string name;
    bool accepted;
    // GoogleTest finds this by the argument's type and prints it for a failed case; the quotes
    // make an empty name or a trailing blank visible.
    friend void PrintTo(const NameCase& c, std::ostream* out) { *out << "\"" << c.name << "\""; }
};

class FileNames : public ::testing::TestWithParam<NameCase> {};

// Names lose their punctuation as test names, so the place in the list keeps them apart.
std::string CaseName(const ::testing::TestParamInfo<NameCase>& info) {
    // The index starts at 0 in each list, so the first name of either gets the prefix 1_.
    // GoogleTest needs the names within one list to be unique.
    return std::to_string(info.index + 1) + "_" + testing::TestName(info.param.name);
}

TEST_P(FileNames, CheckFileName) {
    EXPECT_EQ(CheckFileName(GetParam().name), GetParam().accepted) << GetParam().name;
}

// The limit of eight characters applies in front of a dot: ABCDEFGH.TXT passes, and so does
// ABCDEFGHIJKL, which has no dot. An extension may be longer than three characters or empty.
INSTANTIATE_TEST_SUITE_P(
    Accepted, FileNames,
    ::testing::Values(NameCase{"NOTES.TXT", true}, NameCase{"c:\\work\\notes.txt", true},
                      NameCase{"ABCDEFGH.TXT", true}, NameCase{"ABCDEFGHIJKL", true},
                      NameCase{"NOTES.TEXT", true}, NameCase{"NOTES.TXT.OLD", true},
                      NameCase{"C:\\DIR\\MY-FILE.TXT", true}, NameCase{"\\NOTES.TXT", true},
                      NameCase{".\\NOTES.TXT", true}, NameCase{"..\\NOTES.TXT", true},
                      NameCase{"A!#$%&-@.1_", true}, NameCase{"z:x", true},
                      NameCase{"C:NOTES.TXT", true}, NameCase{"C:\\A.B\\C.D", true},
                      NameCase{"NOTES.", true}, NameCase{"12345678.123", true},
                      // judged by the first 28 characters: the blank at 29 is not seen
                      NameCase{std::string(28, 'A') + " B", true}),
    CaseName);

// Several names are near twins of accepted ones. ABCDEFGHI.TXT has nine characters before its dot,
// and a hyphen is refused in a directory though it passes in the file's own name. With 27 letters
// the blank is character 28, still inside the part that is judged.
INSTANTIATE_TEST_SUITE_P(
    Refused, FileNames,
    ::testing::Values(NameCase{"", false}, NameCase{"1:NOTES.TXT", false},
                      NameCase{"AB:NOTES", false}, NameCase{"C:", false},
                      NameCase{"C:\\WORK\\", false}, NameCase{".PROFILE", false},
                      NameCase{"ABCDEFGHI.TXT", false}, NameCase{"MY FILE.TXT", false},
                      NameCase{"C:\\MY-DIR\\FILE.TXT", false}, NameCase{"NOTES*.TXT", false},
                      NameCase{"NOTE?.TXT", false}, NameCase{"DIR/NOTES.TXT", false},
                      NameCase{"NOT\xC9S.TXT", false}, NameCase{"NOTES.TXT ", false},
                      NameCase{"C:\\WO RK\\A.TXT", false}, NameCase{"C:A:B", false},
                      NameCase{"A\\B:C", false}, NameCase{"C:\\D\\.TXT", false},
                      NameCase{"N\tOTES", false}, NameCase{std::string(27, 'A') + " B", false},
                      NameCase{"\\", false}),
    CaseName);

TEST(FileNames, NameIsNotChanged) {
    std::string name = "c:\\work\\notes.txt";
    EXPECT_TRUE(CheckFileName(name));
    EXPECT_EQ(name, "c:\\work\\notes.txt");
}

TEST(FileNames, TrimmedNameStopsAtFirstBlank) {
    // Nine characters and 19 blanks make 28, the full width of a padded name.
    EXPECT_EQ(TrimmedName("NOTES.TXT" + std::string(19, ' ')), "NOTES.TXT");
    EXPECT_EQ(TrimmedName("NOTES.TXT"), "NOTES.TXT");
    EXPECT_EQ(TrimmedName(std::string(28, ' ')), "");
}

}  // namespace
}  // namespace morvane
