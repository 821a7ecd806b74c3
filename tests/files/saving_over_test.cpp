// A save under the name of another file that exists, in both files modes: no
// backup guards that file, so whatever fails, it stays whole; a save that
// completes replaces it, keeping its mode, its owner and a link to it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/limits.h"
#include "support/screen_log.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::FullDisk;
using testing::LoggedSession;

struct OverCase {
    const char* setting;  // MORVANE_FILES
    const char* name;     // the loaded file
    const char* other;    // the file the save writes over
    const char* lineEnd;  // of the loaded file, which the save keeps
};

void PrintTo(const OverCase& c, std::ostream* out) { *out << c.setting; }

const OverCase Modes[] = {
    {"dos", "NOTES.TXT", "OTHER.TXT", "\r\n"},
    {"unix", "notes.txt", "other.txt", "\n"},
};

struct stat StatOf(const std::string& path) {
    struct stat info {};
    lstat(path.c_str(), &info);
    return info;
}

class SavingOverAnotherFile : public ::testing::TestWithParam<OverCase> {
protected:
    SavingOverAnotherFile() { s.pc.SetEnvironment("MORVANE_FILES", GetParam().setting); }

    // The loaded text is far larger than the disk's room; the other file is not.
    void Start() {
        for (int n = 0; n < 3000; ++n) loaded += "loaded line " + std::to_string(n) + std::string(60, '.') + GetParam().lineEnd;
        ASSERT_GT(loaded.size(), 3 * Capacity);
        s.session.WriteFile(GetParam().name, loaded);
        ASSERT_EQ(s.Run(), std::nullopt);
        std::memcpy(ed.Buf.TopLine->characters, "new", 3);
        ed.Buf.TopLine->length = 3;
        ed.Buf.Changed = true;
    }
    std::string Path(const std::string& name) const { return s.session.Directory() + "/" + name; }
    std::string SaveKeys() const { return "<F3> " + std::string(GetParam().other) + " <Enter>"; }
    // What a complete save of the edited text writes.
    std::string Edited() const { return "new" + loaded.substr(loaded.find(GetParam().lineEnd)); }
    std::vector<std::string> Entries(const std::string& directory) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Only the two files stand in the folder: no backup, nothing left half-written beside them.
    void ExpectOnlyTheTwoFiles(const std::string& directory) const {
        std::vector<std::string> two{GetParam().name, GetParam().other};
        std::sort(two.begin(), two.end());
        EXPECT_EQ(Entries(directory), two);
    }

    static constexpr rlim_t Capacity = 64 * 1024;
    const std::string otherText = std::string("other file") + GetParam().lineEnd;
    std::string loaded;
    LoggedSession s{{GetParam().name}};
};

// Y once erased the other file, N left a fragment in its place.
TEST_P(SavingOverAnotherFile, StaysWholeWhenTheDiskFillsWhateverTheAnswer) {
    ASSERT_NO_FATAL_FAILURE(Start());
    s.session.WriteFile(GetParam().other, otherText);
    for (const char* answer : {"N", "Y", ""}) {
        {
            FullDisk disk(Capacity);
            EXPECT_EQ(s.Run(SaveKeys() + " <Esc> <Wait> " + answer + " <Enter>"), std::nullopt);
        }
        EXPECT_TRUE(s.pc.Showing(1, 24, "Do you want to restore file from BCK (Y/N):")) << answer;
        EXPECT_EQ(s.session.ReadFile(GetParam().other), otherText) << answer;
        EXPECT_TRUE(s.session.ReadFile(GetParam().name) == loaded) << answer;
        EXPECT_TRUE(ed.Buf.Changed) << answer;
        ExpectOnlyTheTwoFiles(s.session.Directory());
    }
    EXPECT_EQ(s.Run(SaveKeys()), std::nullopt);
    EXPECT_FALSE(ed.Buf.Changed) << "with room, the same save completes";
    EXPECT_TRUE(s.session.ReadFile(GetParam().other) == Edited());
    ExpectOnlyTheTwoFiles(s.session.Directory());
}

TEST_P(SavingOverAnotherFile, KeepsItsModeAndOwner) {
    constexpr uid_t Nobody = 65534;
    ASSERT_NO_FATAL_FAILURE(Start());
    s.session.WriteFile(GetParam().other, otherText);
    ASSERT_EQ(chmod(Path(GetParam().other).c_str(), 0604), 0);
    bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(chown(Path(GetParam().other).c_str(), Nobody, Nobody), 0);
    }
    EXPECT_EQ(s.Run(SaveKeys()), std::nullopt);
    ASSERT_FALSE(ed.Buf.Changed);
    struct stat info = StatOf(Path(GetParam().other));
    EXPECT_EQ(info.st_mode & 07777, 0604u);
    if (root) {
        EXPECT_EQ(info.st_uid, Nobody);
        EXPECT_EQ(info.st_gid, Nobody);
    }
}

TEST_P(SavingOverAnotherFile, ThroughALinkWritesItsTargetAndTheLinkStays) {
    ASSERT_NO_FATAL_FAILURE(Start());
    fs::create_directory(Path("REAL"));
    s.session.WriteFile("REAL/target.txt", otherText);
    fs::create_symlink("REAL/target.txt", Path(GetParam().other));
    {
        FullDisk disk(Capacity);
        EXPECT_EQ(s.Run(SaveKeys() + " <Esc> <Wait> N <Enter>"), std::nullopt);
    }
    EXPECT_EQ(s.session.ReadFile("REAL/target.txt"), otherText) << "the failed save left the target whole";
    EXPECT_EQ(Entries(Path("REAL")), std::vector<std::string>{"target.txt"});
    EXPECT_EQ(s.Run(SaveKeys()), std::nullopt);
    ASSERT_FALSE(ed.Buf.Changed);
    EXPECT_TRUE(fs::is_symlink(Path(GetParam().other)));
    EXPECT_TRUE(s.session.ReadFile("REAL/target.txt") == Edited());
    EXPECT_EQ(Entries(Path("REAL")), std::vector<std::string>{"target.txt"});
}

// Writing beside a file is no way round its permissions.
TEST_P(SavingOverAnotherFile, AFileTheUserMayNotWriteIsNotReplaced) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
    ASSERT_NO_FATAL_FAILURE(Start());
    s.session.WriteFile(GetParam().other, otherText);
    ASSERT_EQ(chmod(Path(GetParam().other).c_str(), 0444), 0);
    EXPECT_EQ(s.Run(SaveKeys() + " <Esc>"), std::nullopt);
    EXPECT_TRUE(ed.Buf.Changed);
    EXPECT_EQ(s.session.ReadFile(GetParam().other), otherText);
}

INSTANTIATE_TEST_SUITE_P(Modes, SavingOverAnotherFile, ::testing::ValuesIn(Modes),
                         [](const auto& info) { return std::string(info.param.setting); });

}  // namespace
}  // namespace morvane
