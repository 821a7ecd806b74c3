/*
 * Checks how DOS names are turned into host paths and back, against real files in a temporary
 * directory. The fixture lays out a few names in mixed case, and the tests type them in other
 * cases, through links and from the root. A name that resolves gives a path and code 0, one that
 * does not gives an empty path and code 3. The last test needs no files and covers the mapping of
 * host errors to DOS codes.
 */
#include "platform/dospath.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "support/temp_dir.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

class DosPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Relative paths work here because dir, a member, is constructed before SetUp and has made
        // its directory the current one.
        fs::create_directories("Work/Sub");
        testing::TempDir::Put("Work/Notes.TXT", "n");
        testing::TempDir::Put("plain.txt", "p");
    }
    testing::TempDir dir;
};

struct PathCase {
    const char* dosName;
    const char* path;
    int code;
};

TEST_F(DosPathTest, ResolvesNamesAgainstWhatExists) {
    // Existing parts take their spelling from the disk. A missing last part is allowed and stays
    // as typed, so work\New.Txt becomes Work/New.Txt, but a missing directory, a drive other than
    // C or a forward slash gives code 3.
    const PathCase cases[] = {
        {"Work\\Notes.TXT", "Work/Notes.TXT", 0},
        {"WORK\\NOTES.TXT", "Work/Notes.TXT", 0},
        {"work\\notes.txt", "Work/Notes.TXT", 0},
        {"work\\New.Txt", "Work/New.Txt", 0},
        {"c:work\\sub\\", "Work/Sub", 0},
        {"C:PLAIN.TXT", "plain.txt", 0},
        {"C:", ".", 0},
        {".\\WORK\\..\\Plain.Txt", "./Work/../plain.txt", 0},
        {"work\\\\sub", "Work/Sub", 0},
        {"\\", "/", 0},
        {"c:\\", "/", 0},
        {"missing\\x.txt", "", 3},
        {"work\\missing\\x.txt", "", 3},
        {"plain.txt\\x", "", 3},
        {"D:\\x.txt", "", 3},
        {"d:x.txt", "", 3},
        {"1:x.txt", "", 3},
        {"", "", 3},
        {"work/notes.txt", "", 3},
    };
    for (const PathCase& c : cases) {
        HostPath host = ResolveDosPath(c.dosName);
        EXPECT_EQ(host.path, c.path) << c.dosName;
        EXPECT_EQ(host.code, c.code) << c.dosName;
    }
    // The length is given because a plain literal would end at the zero and test just a.
    EXPECT_EQ(ResolveDosPath(std::string("a\0b", 3)).code, 3);
}

// Expects the temporary directory directly under /tmp, as the typed name is built from its last
// part alone.
TEST_F(DosPathTest, AbsoluteNamesIgnoreCaseFromTheRoot) {
    std::string typed = "C:\\TMP\\" + dir.Path().filename().string() + "\\WORK\\NOTES.TXT";
    for (char& c : typed) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    HostPath host = ResolveDosPath(typed);
    EXPECT_EQ(host.code, 0);
    EXPECT_EQ(host.path, (dir.Path() / "Work/Notes.TXT").string());
}

// Needs a file system that tells case apart, or the two directories would be one.
TEST_F(DosPathTest, AnExactMatchWinsOverOtherCases) {
    fs::create_directory("dup");
    fs::create_directory("DUP");
    EXPECT_EQ(ResolveDosPath("dup").path, "dup");
    EXPECT_EQ(ResolveDosPath("DUP").path, "DUP");
}

TEST_F(DosPathTest, CurrentDirectoryIsShownWithBackslashes) {
    std::string expected = dir.Path().string();
    for (char& c : expected)
        if (c == '/') c = '\\';
    EXPECT_EQ(CurrentDirectoryName(), "C:" + expected);
    ASSERT_EQ(chdir("/"), 0);
    EXPECT_EQ(CurrentDirectoryName(), "C:\\");
}

TEST_F(DosPathTest, DiskSpellingTakesTheCaseOfWhatExists) {
    // The result keeps its backslashes. NEW.TXT does not exist and stays as typed behind the
    // corrected Work, and behind a missing directory nothing changes.
    const std::pair<const char*, const char*> cases[] = {
        {"work\\notes.txt", "Work\\Notes.TXT"},
        {".\\PLAIN.TXT", ".\\plain.txt"},
        {"WORK\\NEW.TXT", "Work\\NEW.TXT"},
        {"missing\\x.txt", "missing\\x.txt"},
    };
    for (auto [typed, spelled] : cases) EXPECT_EQ(DiskSpelling(typed), spelled) << typed;
    std::string absolute = "C:\\TMP\\" + dir.Path().filename().string() + "\\PLAIN.TXT";
    EXPECT_EQ(DiskSpelling(absolute), "C:\\tmp\\" + dir.Path().filename().string() + "\\plain.txt");
}

TEST_F(DosPathTest, FinalTargetFollowsLinksEvenToAMissingEnd) {
    fs::create_symlink("Work/Notes.TXT", "one");
    fs::create_symlink("one", "two");
    fs::create_symlink("nowhere.txt", "Work/dangling");
    // A link to itself, so following it never reaches a file.
    fs::create_symlink("loop", "loop");
    EXPECT_EQ(FinalTarget("two"), "Work/Notes.TXT");
    EXPECT_EQ(FinalTarget("Work/dangling"), "Work/nowhere.txt") << "relative to the link's directory";
    EXPECT_EQ(FinalTarget("plain.txt"), "plain.txt");
    EXPECT_EQ(FinalTarget("loop"), "loop") << "a loop ends where the hops run out";
}

TEST_F(DosPathTest, SameHostFileThroughPathsCaseAndLinks) {
    fs::create_symlink("plain.txt", "alias");
    EXPECT_TRUE(SameHostFile("PLAIN.TXT", ".\\work\\..\\plain.txt"));
    EXPECT_TRUE(SameHostFile("alias", "plain.txt"));
    EXPECT_FALSE(SameHostFile("plain.txt", "work\\notes.txt"));
    EXPECT_FALSE(SameHostFile("missing.txt", "missing.txt")) << "only an existing file";
}

// The second argument is the answer for errors without a code of their own: EIO gives 100 or 101,
// as passed in, while ENOSPC gives 101 even with 100 passed.
TEST(DosResultCodeTest, MapsHostErrors) {
    const std::pair<int, int> cases[] = {
        {ENOENT, 2}, {ENOTDIR, 3}, {EMFILE, 4},    {ENFILE, 4},   {EACCES, 5},   {EPERM, 5},
        {EISDIR, 5}, {EEXIST, 5},  {EROFS, 150},   {ENOSPC, 101}, {EDQUOT, 101}, {EFBIG, 101},
        {EIO, 100},
    };
    for (auto [hostError, code] : cases) EXPECT_EQ(DosResultCode(hostError, 100), code) << hostError;
    EXPECT_EQ(DosResultCode(EIO, 101), 101);
}

}  // namespace
}  // namespace morvane
