// What a save keeps of the file it replaces: its mode, its owner and group,
// and a symbolic link, whose target receives the text.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "support/temp_dir.h"
#include "support/limits.h"
#include "support/session.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::Session;

// Each test puts files into a temporary folder, lets Start load NOTES.TXT and overwrite its first
// line in the shared buffer ed.Buf, saves with F3 and Enter, and then inspects the disk. Modes,
// owners and links have to be in place before the load. SavingThroughLink does all of this in
// SetUp, so its tests begin with a changed buffer. StatOf uses lstat, so a link is reported as
// itself and not as its target.
struct stat StatOf(const std::string& path) {
    struct stat info {};
    lstat(path.c_str(), &info);
    return info;
}

class SavingKeeps : public ::testing::Test {
protected:
    // A fixed mask makes creation modes predictable: 0666 without the bits of 027 is 0640. The
    // mask belongs to the whole process, so TearDown gives the old one back.
    void SetUp() override { previousMask_ = umask(027); }
    void TearDown() override { umask(previousMask_); }
    void Start() {
        ASSERT_EQ(s.Run(), std::nullopt);
        // The text goes straight into the line record without a key being typed, so the length and
        // the Changed flag are set by hand.
        std::memcpy(ed.Buf.TopLine->characters, "new", 3);
        ed.Buf.TopLine->length = 3;
        ed.Buf.Changed = true;
    }
    std::string Path(const std::string& name) const { return s.Directory() + "/" + name; }

    Session s;
    mode_t previousMask_;
};

TEST_F(SavingKeeps, TheOldFilesMode) {
    s.WriteFile("NOTES.TXT", "old\r\n");
    // chmod ignores the mask, and 0600 differs from the 0640 of a new file, so a mode that is not
    // carried over shows.
    chmod(Path("NOTES.TXT").c_str(), 0600);
    Start();
    EXPECT_EQ(s.Run("<F3> <Enter>"), std::nullopt);
    EXPECT_EQ(s.ReadFile("NOTES.TXT"), "new\r\n");
    EXPECT_EQ(StatOf(Path("NOTES.TXT")).st_mode & 07777, 0600u) << "not readable by everyone";
    EXPECT_EQ(StatOf(Path("NOTES.BCK")).st_mode & 07777, 0600u);
}

TEST_F(SavingKeeps, CreationsModeForANewFile) {
    Start();
    EXPECT_EQ(s.Run("<F3> <Enter>"), std::nullopt);
    EXPECT_EQ(StatOf(Path("NOTES.TXT")).st_mode & 07777, 0640u) << "0666 under the mask 027";
}

TEST_F(SavingKeeps, OwnerAndGroupWhereTheyMayBeSet) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    constexpr uid_t Nobody = 65534;
    s.WriteFile("NOTES.TXT", "old\r\n");
    // Files that root creates normally belong to root, so a replacing file has this owner only if
    // the save sets it.
    ASSERT_EQ(chown(Path("NOTES.TXT").c_str(), Nobody, Nobody), 0);
    Start();
    EXPECT_EQ(s.Run("<F3> <Enter>"), std::nullopt);
    EXPECT_EQ(StatOf(Path("NOTES.TXT")).st_uid, Nobody);
    EXPECT_EQ(StatOf(Path("NOTES.TXT")).st_gid, Nobody);
}

// The backup stands beside the link, under the name the editor shows for it.
class SavingThroughLink : public SavingKeeps {
protected:
    void SetUp() override {
        SavingKeeps::SetUp();
        fs::create_directory(Path("REAL"));
        s.WriteFile("REAL/target.txt", "old\r\n");
        // The link's text is relative and resolves from the link's own folder; ExpectLinkKept
        // compares it literally, so a save may not rewrite it as a full path.
        fs::create_symlink("REAL/target.txt", Path("NOTES.TXT"));
        Start();
    }
    void ExpectLinkKept() {
        EXPECT_TRUE(S_ISLNK(StatOf(Path("NOTES.TXT")).st_mode));
        EXPECT_EQ(fs::read_symlink(Path("NOTES.TXT")), "REAL/target.txt");
    }
};

TEST_F(SavingThroughLink, TargetReceivesTheText) {
    EXPECT_EQ(s.Run("<F3> <Enter>"), std::nullopt);
    ExpectLinkKept();
    EXPECT_EQ(s.ReadFile("REAL/target.txt"), "new\r\n");
    EXPECT_TRUE(S_ISREG(StatOf(Path("NOTES.BCK")).st_mode));
    EXPECT_EQ(s.ReadFile("NOTES.BCK"), "old\r\n");
    // One entry means that neither a backup nor a temporary file was left beside the target.
    EXPECT_EQ(std::distance(fs::directory_iterator(Path("REAL")), fs::directory_iterator()), 1);

    // The second save finds a backup already there and must replace it: NOTES.BCK moves on from
    // "old" to "new".
    std::memcpy(ed.Buf.TopLine->characters, "NEW", 3);
    ed.Buf.Changed = true;
    EXPECT_EQ(s.Run("<F3> <Enter>"), std::nullopt);
    ExpectLinkKept();
    EXPECT_EQ(s.ReadFile("REAL/target.txt"), "NEW\r\n");
    EXPECT_EQ(s.ReadFile("NOTES.BCK"), "new\r\n");
}

TEST_F(SavingThroughLink, FailedSavePutsTheTargetBack) {
    // The line and its CR LF need 102 bytes where the disk takes 50, so the write fails part-way
    // and Y asks for the old file back.
    std::memset(ed.Buf.TopLine->characters, 'x', 100);
    ed.Buf.TopLine->length = 100;
    {
        testing::FullDisk disk(50);
        EXPECT_EQ(s.Run("<F3> <Enter> <Esc> <Wait> Y <Enter>"), std::nullopt);
    }
    EXPECT_TRUE(ed.Buf.Changed);
    ExpectLinkKept();
    EXPECT_EQ(s.ReadFile("REAL/target.txt"), "old\r\n");
    EXPECT_FALSE(fs::exists(Path("NOTES.BCK")));
}

// A backup name that is a link once had its target erased and the file
// renamed to where it pointed: the link itself goes, whatever it points to.
TEST_F(SavingKeeps, ABackupLinkIsErasedItselfNeverItsTarget) {
    fs::create_directory(Path("ELSEWHERE"));
    s.WriteFile("ELSEWHERE/victim.txt", "victim\r\n");
    for (const char* target : {"ELSEWHERE/victim.txt", "ELSEWHERE/nothing.txt"}) {
        s.WriteFile("NOTES.TXT", "old\r\n");
        fs::remove(Path("NOTES.BCK"));
        // The first pass links to a file that exists, the second to one that does not. A save that
        // followed the link would damage victim.txt in the first and create nothing.txt in the
        // second.
        fs::create_symlink(target, Path("NOTES.BCK"));
        // Written behind the running editor: loaded again before it is saved over.
        if (target != std::string("ELSEWHERE/victim.txt")) s.Run("<F2> NOTES.TXT <Enter>");
        Start();
        EXPECT_EQ(s.Run("<F3> <Enter>"), std::nullopt) << target;
        EXPECT_FALSE(ed.Buf.Changed) << target;
        EXPECT_TRUE(S_ISREG(StatOf(Path("NOTES.BCK")).st_mode)) << target;
        EXPECT_EQ(s.ReadFile("NOTES.BCK"), "old\r\n") << target;
        EXPECT_EQ(s.ReadFile("NOTES.TXT"), "new\r\n") << target;
        EXPECT_EQ(s.ReadFile("ELSEWHERE/victim.txt"), "victim\r\n") << target;
        EXPECT_FALSE(fs::exists(Path("ELSEWHERE/nothing.txt"))) << target;
    }
}

// A target on another file system: its previous version is copied beside the
// link, then the target is written anew.
TEST_F(SavingKeeps, LinkToAnotherFileSystem) {
    // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
    std::string pattern = "/dev/shm/morvane-link-XXXXXX";
    if (!mkdtemp(pattern.data())) GTEST_SKIP() << "no /dev/shm here";
    std::string target = pattern + "/target.txt";
    std::ofstream(target, std::ios::binary) << "old\r\n";
    // A rename cannot cross file systems, which is the case wanted here; with equal device numbers
    // the test would prove nothing about it.
    if (StatOf(target).st_dev == StatOf(s.Directory()).st_dev) {
        fs::remove_all(pattern);
        GTEST_SKIP() << "/dev/shm is on the same file system";
    }
    fs::create_symlink(target, Path("NOTES.TXT"));
    Start();
    EXPECT_EQ(s.Run("<F3> <Enter>"), std::nullopt);
    EXPECT_FALSE(ed.Buf.Changed);
    EXPECT_TRUE(S_ISLNK(StatOf(Path("NOTES.TXT")).st_mode));
    EXPECT_EQ(testing::TempDir::Get(target), "new\r\n");
    EXPECT_EQ(s.ReadFile("NOTES.BCK"), "old\r\n");
    fs::remove_all(pattern);
}

}  // namespace
}  // namespace morvane
