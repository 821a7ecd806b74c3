// Saves that fit a Linux system, in unix mode: a file with other hard links,
// or in a folder that takes no new file, is written in place after its text
// went to the backup; a file replaced keeps its extended attributes; the
// backup may be turned off; a load says what it may not do with a file.
// The SavingAsUser suite needs an ordinary user's limits (root may write
// anything) and runs as nobody from ./test.sh.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>

#include "support/screen_log.h"
#include "support/session.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::LoggedSession;
using testing::Session;

// Most tests here type "new" before the loaded "old" and save, so "newold" marks a completed save.
// Inode numbers then tell how it was done: the same number means written in place, another means a
// new file took the name. UnixSave and SavingAsUser switch to unix mode before the first run,
// while DosSave leaves the mode alone for contrast. SavingAsUser takes permissions away from files
// and folders, which has no effect on root, so it skips itself there.
const std::string Edit = "new <F3> <Enter>";

ino_t InodeOf(const std::string& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_ino;
}

std::string Attribute(const std::string& path, const char* name) {
    char value[64];
    // The size comes back without a terminator, so the string is built from it. A missing
    // attribute, or one longer than 64 bytes, gives an empty string.
    ssize_t size = getxattr(path.c_str(), name, value, sizeof value);
    return size < 0 ? "" : std::string(value, static_cast<size_t>(size));
}

class UnixSave : public ::testing::Test {
protected:
    void SetUp() override { s.pc.SetEnvironment("MORVANE_FILES", "unix"); }
    std::string Path(const std::string& name) const { return s.Directory() + "/" + name; }
    Session s{{"notes.txt"}};
};

TEST_F(UnixSave, AFileWithAnotherHardLinkIsWrittenInPlaceAndTheLinkFollows) {
    s.WriteFile("notes.txt", "old\n");
    // Both names now lead to one inode. Replacing the file would leave "other name" behind with
    // the old text.
    ASSERT_EQ(link(Path("notes.txt").c_str(), Path("other name").c_str()), 0);
    ino_t before = InodeOf(Path("notes.txt"));
    ASSERT_EQ(s.Run(Edit), std::nullopt);
    ASSERT_FALSE(ed.Buf.Changed);
    EXPECT_EQ(s.ReadFile("notes.txt"), "newold\n");
    EXPECT_EQ(s.ReadFile("other name"), "newold\n") << "the second name sees the save";
    EXPECT_EQ(InodeOf(Path("notes.txt")), before);
    EXPECT_EQ(s.ReadFile("notes.txt~"), "old\n") << "the old text went to the backup first";
    // The cursor still stands after "new", so the X lands in the middle: "newXold".
    ASSERT_EQ(s.Run("X <F3> <Enter>"), std::nullopt);
    EXPECT_EQ(s.ReadFile("other name"), "newXold\n");
    EXPECT_EQ(s.ReadFile("notes.txt~"), "newold\n") << "the second save's backup holds the first save";
}

// A replacing file, made after a rename to the backup or beside the file it
// takes the place of, carries the old file's extended attributes.
TEST_F(UnixSave, AReplacedFileKeepsItsExtendedAttributes) {
    // The first case saves the file under its own name, the second over another file that exists;
    // the same session runs both, so the second writes the text of the first with "new" typed once
    // more.
    struct Case {
        const char* name;
        const char* keys;
        const char* saved;
    };
    const Case cases[] = {
        {"notes.txt", Edit.c_str(), "notes.txt"},
        {"other.txt", "new <F3> other.txt <Enter>", "other.txt"},
    };
    s.WriteFile("notes.txt", "old\n");
    ASSERT_EQ(s.Run(), std::nullopt);
    for (const Case& c : cases) {
        if (!s.Exists(c.saved)) s.WriteFile(c.saved, "theirs\n");
        // Flag 0 creates the attribute or replaces it; the four bytes are stored without a
        // terminator.
        if (setxattr(Path(c.saved).c_str(), "user.origin", "kept", 4, 0) != 0)
            GTEST_SKIP() << "this file system takes no user attributes";
        ino_t before = InodeOf(Path(c.saved));
        ASSERT_EQ(s.Run(c.keys), std::nullopt);
        // Without this check a save in place would pass as well, since the attributes stay with
        // the inode.
        EXPECT_NE(InodeOf(Path(c.saved)), before) << c.name << ": a new file";
        EXPECT_EQ(Attribute(Path(c.saved), "user.origin"), "kept") << c.name;
    }
}

TEST_F(UnixSave, BackupNoneRemovesTheBackupOnceTheSaveCompletes) {
    s.WriteFile("notes.txt", "old\n");
    s.WriteFile("linked.txt", "old\n");
    // The second name makes linked.txt a file that is written in place, so both ways of saving are
    // tried without a backup.
    ASSERT_EQ(link(Path("linked.txt").c_str(), Path("second").c_str()), 0);
    s.pc.SetEnvironment("MORVANE_BACKUP", "none");
    ASSERT_EQ(s.Run(Edit), std::nullopt);
    EXPECT_EQ(s.ReadFile("notes.txt"), "newold\n");
    EXPECT_FALSE(s.Exists("notes.txt~"));
    ASSERT_EQ(s.Run("<F2> linked.txt <Enter> " + Edit), std::nullopt);
    EXPECT_EQ(s.ReadFile("second"), "newold\n");
    EXPECT_FALSE(s.Exists("linked.txt~")) << "in place too";
    s.pc.SetEnvironment("MORVANE_BACKUP", "");
    ASSERT_EQ(s.Run("X <F3> <Enter>"), std::nullopt);
    EXPECT_EQ(s.ReadFile("linked.txt~"), "newold\n") << "unset, the backup stays";
}

TEST(DosSave, AFileWithAnotherHardLinkIsReplacedAsBefore) {
    Session s({"NOTES.TXT"});
    s.WriteFile("NOTES.TXT", "old\r\n");
    ASSERT_EQ(link((s.Directory() + "/NOTES.TXT").c_str(), (s.Directory() + "/SECOND.TXT").c_str()), 0);
    ASSERT_EQ(s.Run(Edit), std::nullopt);
    EXPECT_EQ(s.ReadFile("NOTES.TXT"), "newold\r\n");
    // SECOND.TXT keeps the old inode and its text, because in this mode a new file takes the name
    // NOTES.TXT.
    EXPECT_EQ(s.ReadFile("SECOND.TXT"), "old\r\n");
    EXPECT_EQ(s.ReadFile("NOTES.BCK"), "old\r\n");
}

class SavingAsUser : public ::testing::Test {
protected:
    void SetUp() override {
        if (geteuid() == 0) GTEST_SKIP() << "root may write and read any file";
        s.pc.SetEnvironment("MORVANE_FILES", "unix");
        fs::create_directory(Path("locked"));
        fs::create_directory(Path("home"));
        // A backup that goes to the home folder then stays inside the test's own directory.
        s.pc.SetEnvironment("HOME", Path("home"));
    }
    // Entries of a folder without write permission cannot be deleted, so it is given back before
    // the session goes away.
    void TearDown() override { chmod(Path("locked").c_str(), 0755); }
    std::string Path(const std::string& name) const { return s.session.Directory() + "/" + name; }

    LoggedSession s{{"locked/notes.txt"}};
};

TEST_F(SavingAsUser, AReadOnlyFolderIsWrittenInPlaceWithTheBackupAtHome) {
    s.session.WriteFile("locked/notes.txt", "old\n");
    // 0555 forbids creating, renaming and deleting in the folder, but not writing to a file
    // already there. That rules out a replacement and a backup beside the file, and leaves writing
    // in place.
    ASSERT_EQ(chmod(Path("locked").c_str(), 0555), 0);
    ino_t before = InodeOf(Path("locked/notes.txt"));
    ASSERT_EQ(s.Run(Edit), std::nullopt);
    EXPECT_FALSE(ed.Buf.Changed);
    EXPECT_EQ(s.session.ReadFile("locked/notes.txt"), "newold\n");
    EXPECT_EQ(InodeOf(Path("locked/notes.txt")), before);
    EXPECT_EQ(s.session.ReadFile("home/notes.txt~"), "old\n");
    EXPECT_FALSE(s.session.Exists("locked/notes.txt~"));
}

TEST_F(SavingAsUser, AReadOnlyFileSaysSoOnceAtLoad) {
    s.session.WriteFile("locked/notes.txt", "old\n");
    // Here the folder stays writable and the file does not, the reverse of the test before.
    ASSERT_EQ(chmod(Path("locked/notes.txt").c_str(), 0444), 0);
    ASSERT_EQ(s.Run(), std::nullopt);
    EXPECT_NE(s.pc.Showing(1, MessageLine, "File is read-only"), nullptr);
}

TEST_F(SavingAsUser, AFileThatMayNotBeReadIsNotLoadedAsNew) {
    s.session.WriteFile("locked/notes.txt", "mine\n");
    s.session.WriteFile("secret.txt", "theirs\n");
    // 0200 lets the owner write but not read. The file exists, so treating the failed read as a
    // missing file would offer an empty buffer that could be saved over it.
    ASSERT_EQ(chmod(Path("secret.txt").c_str(), 0200), 0);
    ASSERT_EQ(s.Run("<F2> " + Path("secret.txt") + " <Enter>"), std::nullopt);
    EXPECT_NE(s.pc.Showing(1, MessageLine, "File access denied"), nullptr);
    EXPECT_EQ(ed.Buf.FileName, "locked/notes.txt") << "the current file stays";
    EXPECT_EQ(s.session.Lines(), std::vector<std::string>{"mine"});
    // The key bar would say this if the unreadable file had been taken for a new one.
    EXPECT_EQ(s.pc.Showing(28, KeyBar, "New File..."), nullptr);
}

}  // namespace
}  // namespace morvane
