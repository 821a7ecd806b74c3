// The saving guarantees in both modes: the old file's mode, a link that stays
// a link with the backup beside it, and only regular files replaced.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "support/session.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::Session;

// The same three guarantees are tested once per row of Modes, which pairs a files mode with the
// names and line end that belong to it. The fixture sets the mode before any run, each test
// prepares the disk and then runs the editor to load, and Edit changes the loaded line directly so
// that F3 has something to save.
struct FilesMode {
    const char* setting;  // MORVANE_FILES
    const char* name;     // the file's name as given
    const char* backup;   // its backup's
    const char* lineEnd;  // of the loaded file, which the save keeps
};

void PrintTo(const FilesMode& m, std::ostream* out) { *out << m.setting; }

const FilesMode Modes[] = {
    {"dos", "NOTES.TXT", "NOTES.BCK", "\r\n"},
    {"unix", "notes.txt", "notes.txt~", "\n"},
};

class SavingInEachMode : public ::testing::TestWithParam<FilesMode> {
protected:
    // The session exists by now but has not run, so the editor starts with this setting.
    SavingInEachMode() { s.pc.SetEnvironment("MORVANE_FILES", GetParam().setting); }
    std::string Path(const std::string& name) const { return s.Directory() + "/" + name; }
    std::string Line(const std::string& text) const { return text + GetParam().lineEnd; }
    // Needs a run before it, because it writes into the line that the load produced.
    void Edit() {
        std::memcpy(ed.Buf.TopLine->characters, "new", 3);
        ed.Buf.TopLine->length = 3;
        ed.Buf.Changed = true;
    }
    Session s{{GetParam().name}};
};

TEST_P(SavingInEachMode, TheOldFilesModeIsKept) {
    s.WriteFile(GetParam().name, Line("old"));
    // Set explicitly, since the mode WriteFile leaves depends on the mask of whoever runs the
    // tests.
    chmod(Path(GetParam().name).c_str(), 0600);
    ASSERT_EQ(s.Run(), std::nullopt);
    Edit();
    s.Run("<F3> <Enter>");
    EXPECT_EQ(s.ReadFile(GetParam().name), Line("new"));
    struct stat info {};
    stat(Path(GetParam().name).c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(s.ReadFile(GetParam().backup), Line("old"));
}

TEST_P(SavingInEachMode, ALinkStaysALinkAndItsBackupStandsBesideIt) {
    fs::create_directory(Path("REAL"));
    s.WriteFile("REAL/target.txt", Line("old"));
    fs::create_symlink("REAL/target.txt", Path(GetParam().name));
    ASSERT_EQ(s.Run(), std::nullopt);
    Edit();
    s.Run("<F3> <Enter>");
    EXPECT_TRUE(fs::is_symlink(Path(GetParam().name)));
    EXPECT_EQ(s.ReadFile("REAL/target.txt"), Line("new"));
    EXPECT_EQ(s.ReadFile(GetParam().backup), Line("old"));
    // Renaming the link itself would have made the backup a link to the text just saved.
    EXPECT_FALSE(fs::is_symlink(Path(GetParam().backup)));
}

TEST_P(SavingInEachMode, AFifoIsNeverReplaced) {
    ASSERT_EQ(mkfifo(Path(GetParam().name).c_str(), 0600), 0);
    // The typed x sets Changed; a save that is refused has to leave it set.
    ASSERT_EQ(s.Run("x"), std::nullopt);
    s.Run("<F3> <Enter> <Esc>");
    EXPECT_TRUE(ed.Buf.Changed);
    struct stat info {};
    // lstat looks at the entry itself without opening it, as opening a FIFO could block.
    lstat(Path(GetParam().name).c_str(), &info);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_FALSE(s.Exists(GetParam().backup));
}

INSTANTIATE_TEST_SUITE_P(Modes, SavingInEachMode, ::testing::ValuesIn(Modes),
                         [](const auto& info) { return std::string(info.param.setting); });

}  // namespace
}  // namespace morvane
