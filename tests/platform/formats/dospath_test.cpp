/*
 * Checks how DOS names are resolved to host paths and spelled back as they stand on disk, how
 * links are followed to their end, and how errno values become result codes. The fixture builds a
 * small tree of mixed-case names, and the tests then use mostly relative names, so they need the
 * process to be in that temporary directory. Results are compared as text, so case and separators
 * count as much as the file that is meant.
 */
#include "platform/formats/dospath.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "support/io_result.h"
#include "support/temp_dir.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

class DosPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories("Work/Sub");
        testing::TempDir::Put("Work/Notes.TXT", "n");
        testing::TempDir::Put("plain.txt", "p");
    }
    // As a member it is constructed before SetUp runs, so the relative paths there already land in
    // the temporary directory.
    testing::TempDir dir;
};

struct PathCase {
    const char* dosName;
    const char* path;
    IOResult code;
};

TEST_F(DosPathTest, ResolvesNamesAgainstWhatExists) {
    const PathCase cases[] = {
        {"Work\\Notes.TXT", "Work/Notes.TXT", IOResult::Ok},
        {"WORK\\NOTES.TXT", "Work/Notes.TXT", IOResult::Ok},
        {"work\\notes.txt", "Work/Notes.TXT", IOResult::Ok},
        {"work\\New.Txt", "Work/New.Txt", IOResult::Ok},
        {"c:work\\sub\\", "Work/Sub", IOResult::Ok},
        {"C:PLAIN.TXT", "plain.txt", IOResult::Ok},
        {"C:", ".", IOResult::Ok},
        {".\\WORK\\..\\Plain.Txt", "./Work/../plain.txt", IOResult::Ok},
        {"work\\\\sub", "Work/Sub", IOResult::Ok},
        {"\\", "/", IOResult::Ok},
        {"c:\\", "/", IOResult::Ok},
        {"missing\\x.txt", "", IOResult::PathNotFound},
        {"work\\missing\\x.txt", "", IOResult::PathNotFound},
        {"plain.txt\\x", "", IOResult::PathNotFound},
        {"D:\\x.txt", "", IOResult::PathNotFound},
        {"d:x.txt", "", IOResult::PathNotFound},
        {"1:x.txt", "", IOResult::PathNotFound},
        {"", "", IOResult::PathNotFound},
        {"work/notes.txt", "", IOResult::PathNotFound},
    };
    for (const PathCase& c : cases) {
        HostPath host = ResolveDosPath(c.dosName);
        EXPECT_EQ(host.path, c.path) << c.dosName;
        EXPECT_EQ(host.code, c.code) << c.dosName;
    }
    // The explicit length keeps the zero byte inside the string; built from the literal alone it
    // would end after the a.
    EXPECT_EQ(ResolveDosPath(std::string("a\0b", 3)).code, IOResult::PathNotFound);
}

TEST_F(DosPathTest, AbsoluteNamesIgnoreCaseFromTheRoot) {
    // The name is put together below \TMP, so the temporary directory has to lie directly in /tmp.
    std::string typed = "C:\\TMP\\" + dir.Path().filename().string() + "\\WORK\\NOTES.TXT";
    for (char& c : typed) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    HostPath host = ResolveDosPath(typed);
    EXPECT_EQ(host.code, IOResult::Ok);
    EXPECT_EQ(host.path, (dir.Path() / "Work/Notes.TXT").string());
}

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
    // The root's path is itself a separator, so it must not gain a second one after the drive.
    ASSERT_EQ(chdir("/"), 0);
    EXPECT_EQ(CurrentDirectoryName(), "C:\\");
}

TEST_F(DosPathTest, DiskSpellingTakesTheCaseOfWhatExists) {
    // Unlike ResolveDosPath, a missing directory is no failure here: parts that are not found stay
    // as typed, so WORK\NEW.TXT becomes Work\NEW.TXT.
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

TEST(DosResultCodeTest, MapsHostErrors) {
    const std::pair<int, IOResult> cases[] = {
        {ENOENT, IOResult::FileNotFound},     {ENOTDIR, IOResult::PathNotFound},
        {EMFILE, IOResult::TooManyOpenFiles}, {ENFILE, IOResult::TooManyOpenFiles},
        {EACCES, IOResult::AccessDenied},     {EPERM, IOResult::AccessDenied},
        {EISDIR, IOResult::AccessDenied},     {EEXIST, IOResult::AccessDenied},
        {EROFS, IOResult::WriteProtected},    {ENOSPC, IOResult::WriteError},
        {EDQUOT, IOResult::WriteError},       {EFBIG, IOResult::WriteError},
        {EIO, IOResult::ReadError},
    };
    for (auto [hostError, code] : cases)
        EXPECT_EQ(DosResultCode(hostError, IOResult::ReadError), code) << hostError;
    // EIO has no fixed code and yields the second argument: ReadError in the table's last row,
    // WriteError here. ENOSPC gives WriteError even though the table passes ReadError.
    EXPECT_EQ(DosResultCode(EIO, IOResult::WriteError), IOResult::WriteError);
}

}  // namespace
}  // namespace morvane
