/*
 * Drives the editor through scripted keys and checks what a save leaves on disk, in ed.Buf and on
 * the recorded screens. A test puts NOTES.TXT into the session's directory, starts the editor,
 * alters the first line in memory and plays keys such as F3; prompts and boxes are looked up
 * afterwards among the screens shown. Derived fixtures add the failures: a file that cannot be
 * created, and a disk that fills half-way. A text must be loaded before it is edited, and the
 * limits on disk space and descriptors hold only while the keys run, so later checks and saves are
 * free of them.
 */
#include <gtest/gtest.h>
#include <strings.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <memory>

#include "core/window.h"
#include "ui/messages.h"
#include "text/linestore.h"
#include "platform/host/textfile.h"
#include "support/limits.h"
#include "support/screen_log.h"
#include "support/session.h"
#include "ui/screen.h"
#include "ui/popup.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::LineText;
using testing::FullDisk;
using testing::Limit;
using testing::LoggedSession;

// The record keeps its length in one byte, so text must stay below 256 characters: 256 would be
// stored as 0 while the copy still moved all the bytes.
void SetText(LineRecord* line, const std::string& text) {
    line->length = static_cast<uint8_t>(text.size());
    std::memcpy(line->characters, text.data(), text.size());
}

// Sorted because a directory iterator gives its entries in no fixed order, and callers compare the
// whole list.
std::vector<std::string> DirectoryEntries(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

class Saving : public ::testing::Test {
protected:
    // Run without keys starts the editor and gives nullopt as long as it has not ended with an
    // exit status. A failing ASSERT leaves only this helper, not the test that called it.
    void Load(const std::string& bytes) {
        s.session.WriteFile("NOTES.TXT", bytes);
        ASSERT_EQ(s.Run(), std::nullopt);
    }
    // An edit in memory, as typing would leave it.
    void Edit(const std::string& firstLine) {
        SetText(ed.Buf.TopLine, firstLine);
        ed.Buf.Changed = true;
    }
    std::string File(const std::string& name) const { return s.session.ReadFile(name); }
    bool Exists(const std::string& name) const { return s.session.Exists(name); }
    // Boxes are centred on column 42, with half the length rounded down: the 14 characters of
    // "Path not found" begin at column 35, the 19 of "Too many files open" at 33.
    bool BoxShowed(const std::string& text) const {
        return s.pc.Showing(42 - static_cast<int>(text.size()) / 2, 8, text) != nullptr;
    }

    LoggedSession s;
};

// The last line is loaded without a line end and saved with one, so the output can differ from the
// input even in lines nobody touched. The backup keeps the old bytes as they were.
TEST_F(Saving, F3WritesCrLfAndKeepsPreviousVersion) {
    Load("a\r\nc");
    Edit("A\nb");
    EXPECT_EQ(s.Run("<F3> <Enter>"), std::nullopt);
    EXPECT_EQ(File("NOTES.TXT"), "A\nb\r\nc\r\n") << "a line feed in the text is written as it is";
    EXPECT_EQ(File("NOTES.BCK"), "a\r\nc");
    EXPECT_FALSE(ed.Buf.Changed);
    EXPECT_EQ(s.pc.Row(24).substr(0, 56), Padded(ed.Buf.FileName, NameLength) + std::string(28, ' '));
}

TEST_F(Saving, PromptOffersFileName) {
    Load("a\r\n");
    PlaceCursor(3, 1);
    EXPECT_EQ(s.Run("<F3> <Enter>"), std::nullopt);
    EXPECT_TRUE(s.pc.Showing(1, 24, "Save file: NOTES.TXT" + std::string(20, ' ')));
    EXPECT_EQ(s.pc.CursorX(), 3) << "the cursor is put back";
    EXPECT_EQ(s.pc.CursorY(), 1);
}

// Three saves walk through the backup's life: with no old file there is none, then the old file
// becomes the backup, then a newer one takes its place.
TEST_F(Saving, NewFileGetsBackupFromSecondSaveOn) {
    ASSERT_EQ(s.Run(), std::nullopt);
    EXPECT_EQ(s.Run("<F3> <Enter>"), std::nullopt);
    EXPECT_EQ(File("NOTES.TXT"), "\r\n") << "one empty line is two bytes";
    EXPECT_FALSE(Exists("NOTES.BCK"));
    Edit("second");
    EXPECT_EQ(s.Run("<F3> <Enter>"), std::nullopt);
    EXPECT_EQ(File("NOTES.TXT"), "second\r\n");
    EXPECT_EQ(File("NOTES.BCK"), "\r\n");
    Edit("third");
    EXPECT_EQ(s.Run("<F3> <Enter>"), std::nullopt);
    EXPECT_EQ(File("NOTES.BCK"), "second\r\n") << "the older backup is gone";
    EXPECT_EQ(DirectoryEntries(s.session.Directory()), (std::vector<std::string>{"NOTES.BCK", "NOTES.TXT"}));
}

// Saving elsewhere leaves the buffer its own name and counts as saved, although NOTES.TXT still
// holds the old text. OTHER.TXT did not exist, so there is nothing to back up.
TEST_F(Saving, UnderAnotherName) {
    Load("old\r\n");
    Edit("new");
    EXPECT_EQ(s.Run("<F3> OTHER.TXT <Enter>"), std::nullopt);
    EXPECT_EQ(File("OTHER.TXT"), "new\r\n");
    EXPECT_EQ(File("NOTES.TXT"), "old\r\n");
    EXPECT_FALSE(Exists("NOTES.BCK"));
    EXPECT_FALSE(Exists("OTHER.BCK"));
    EXPECT_FALSE(ed.Buf.Changed);
    EXPECT_EQ(ed.Buf.FileName, "NOTES.TXT");
}

// A name that differs only in letter case must count as the same file. Otherwise the save would
// make no backup, and a case-sensitive file system would end up with both spellings.
TEST_F(Saving, OwnNameInOtherLetterCase) {
    Load("old\r\n");
    Edit("new");
    EXPECT_EQ(s.Run("<F3> notes.txt <Enter>"), std::nullopt);
    EXPECT_EQ(File("NOTES.BCK"), "old\r\n");
    std::vector<std::string> names = DirectoryEntries(s.session.Directory());
    ASSERT_EQ(names.size(), 2u);
    std::string saved = names[0] == "NOTES.BCK" ? names[1] : names[0];
    EXPECT_EQ(strcasecmp(saved.c_str(), "NOTES.TXT"), 0) << saved;
    EXPECT_EQ(File(saved), "new\r\n");
}

TEST_F(Saving, EscWritesNothing) {
    Load("old\r\n");
    Edit("new");
    EXPECT_EQ(s.Run("<F3> x <Esc>"), std::nullopt);
    EXPECT_EQ(File("NOTES.TXT"), "old\r\n");
    EXPECT_EQ(DirectoryEntries(s.session.Directory()), std::vector<std::string>{"NOTES.TXT"});
    EXPECT_TRUE(ed.Buf.Changed);
    EXPECT_EQ(s.pc.Row(24).substr(0, 56), Padded(ed.Buf.FileName, NameLength) + std::string(28, ' '));
}

// The output file cannot be created: the editor reports it and goes on.
class SavingCreationFails : public Saving {
protected:
    // Expects the state that loading "old" and editing to "new" leave. The state is checked before
    // the second save, because that save clears Changed.
    void ExpectNothingLost(const std::string& box) {
        EXPECT_TRUE(BoxShowed(box)) << box;
        EXPECT_TRUE(ed.Buf.Changed);
        EXPECT_EQ(s.session.Lines(), std::vector<std::string>{"new"});
        EXPECT_EQ(ed.Buf.FileName, "NOTES.TXT");
        EXPECT_EQ(File("NOTES.TXT"), "old\r\n");
        EXPECT_FALSE(ed.QuitFlag);
        EXPECT_EQ(s.Run("<F3> SAFE.TXT <Enter>"), std::nullopt) << "and can save elsewhere";
        EXPECT_EQ(File("SAFE.TXT"), "new\r\n");
        EXPECT_FALSE(ed.Buf.Changed);
    }
};

TEST_F(SavingCreationFails, MissingDirectory) {
    Load("old\r\n");
    Edit("new");
    EXPECT_EQ(s.Run("<F3> NODIR\\X.TXT <Enter> <Esc>"), std::nullopt);
    ExpectNothingLost("Path not found");
    EXPECT_FALSE(Exists("NOTES.BCK"));
}

// Root may write into any directory: run as the user nobody instead, for as
// long as the object lives, in a directory that user owns.
class Unprivileged {
public:
    explicit Unprivileged(const fs::path& directory) {
        if (geteuid() != 0) return;
        constexpr uid_t Nobody = 65534;
        // Ownership goes first, since after the switch the process may no longer give files away.
        // The group id -1 leaves the group as it is.
        EXPECT_EQ(chown(directory.c_str(), Nobody, static_cast<gid_t>(-1)), 0);
        for (const auto& entry : fs::recursive_directory_iterator(directory))
            EXPECT_EQ(chown(entry.path().c_str(), Nobody, static_cast<gid_t>(-1)), 0);
        // Only the effective id changes; the real id stays root, which lets the destructor switch
        // back.
        switched_ = seteuid(Nobody) == 0;
    }
    ~Unprivileged() {
        if (switched_) {
            EXPECT_EQ(seteuid(0), 0);
        }
    }
    bool Refused() const { return geteuid() == 0; }

private:
    bool switched_ = false;
};

// NOTES.TXT must exist before the Unprivileged object hands it over, and RO is made after the
// switch, so it belongs to the user the editor then runs as. Read and execute without write let
// the path be followed but no entry be added.
TEST_F(SavingCreationFails, DirectoryWithoutWritePermission) {
    Load("old\r\n");
    Edit("new");
    Unprivileged user(s.session.Directory());
    if (user.Refused()) GTEST_SKIP() << "running as root, and could not become the user nobody";
    fs::create_directory(fs::path(s.session.Directory()) / "RO");
    fs::permissions(fs::path(s.session.Directory()) / "RO", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(s.Run("<F3> RO\\X.TXT <Enter> <Esc>"), std::nullopt);
    fs::permissions(fs::path(s.session.Directory()) / "RO", fs::perms::owner_all);
    ExpectNothingLost("File access denied");
    EXPECT_FALSE(Exists("RO/X.TXT"));
}

TEST_F(SavingCreationFails, BackupTakenByThisSaveGetsItsNameBack) {
    Load("old\r\n");
    Edit("new");
    {
        // No descriptor left: the rename to the backup name works, the creation does not.
        int lowestFree = dup(0);
        // dup took the lowest free number, so the numbers below it are all in use. With 3
        // returned, a limit of 3 allows only 0 to 2, and the next open fails.
        close(lowestFree);
        Limit noFiles(RLIMIT_NOFILE, static_cast<rlim_t>(lowestFree));
        EXPECT_EQ(s.Run("<F3> <Enter> <Esc>"), std::nullopt);
    }
    // The limit ended with the block, because these checks open files themselves.
    EXPECT_FALSE(Exists("NOTES.BCK"));
    ExpectNothingLost("Too many files open");
}

// A save that runs out of disk space half-way.
class SavingDiskFull : public Saving {
protected:
    // The lines come to 265,890 bytes, just over four times the 65,536 of Capacity. Shortening the
    // first one changes little, so the save has to run out of space part of the way. A failed
    // ASSERT here keeps the test body from running.
    void SetUp() override {
        for (int n = 0; n < 3000; ++n) previous += "previous version, line " + std::to_string(n) + std::string(60, '.') + "\r\n";
        ASSERT_GT(previous.size(), 4 * Capacity);
        Load(previous);
        Edit("edited");
    }
    std::optional<int> SaveOnFullDisk(const std::string& keys) {
        FullDisk disk(Capacity);
        return s.Run(keys);
    }
    // Holds after either answer: the question concerns the files on disk, while the edited text in
    // memory stays unsaved.
    void ExpectQuestionAndTextKept() {
        EXPECT_TRUE(BoxShowed("Caution: *** Disk Error ***"));
        const std::string question = "Do you want to restore file from BCK (Y/N):   ";
        const ScreenCells* asked = s.pc.Showing(1, 24, question);
        ASSERT_TRUE(asked);
        EXPECT_EQ(testing::FrameAttr(*asked, 1, 24), Cfg().ErrorAttr);
        EXPECT_TRUE(ed.Buf.Changed);
        EXPECT_EQ(LineText(ed.Buf.TopLine), "edited");
        EXPECT_EQ(s.session.Lines().size(), 3000u);
        EXPECT_FALSE(ed.QuitFlag);
    }
    static constexpr rlim_t Capacity = 64 * 1024;
    std::string previous;
};

// Esc closes the error box. The <Wait> is needed because keys already waiting when the question
// comes up are thrown away.
TEST_F(SavingDiskFull, YesPutsPreviousVersionBack) {
    EXPECT_EQ(SaveOnFullDisk("<F3> <Enter> <Esc> <Wait> Y <Enter>"), std::nullopt);
    ExpectQuestionAndTextKept();
    EXPECT_EQ(File("NOTES.TXT"), previous);
    EXPECT_FALSE(Exists("NOTES.BCK"));
    EXPECT_FALSE(s.pc.Showing(1, 24, "Latest version of file is "));
}

// The question's 46 cells and 120 letters make 166, more than two rows of 80 from row 24 on. The
// answer is no Y, so the backup stays.
TEST_F(SavingDiskFull, AnAnswerRunningPastTheScreenEndLeavesTheWindowDrawnAgain) {
    // The answer's echo wraps at the screen's edge and, past the last row, scrolls the screen.
    EXPECT_EQ(SaveOnFullDisk("<F3> <Enter> <Esc> <Wait> " + std::string(120, 'n') + " <Enter>"), std::nullopt);
    EXPECT_EQ(File("NOTES.BCK"), previous);
    const LineRecord* line = ed.Buf.TopLine;
    for (int row = 1; row <= EditAreaBottom; ++row, line = line->next)
        EXPECT_EQ(s.pc.Text(1, row, 6), LineText(line).substr(0, 6)) << "row " << row;
}

TEST_F(SavingDiskFull, TypedAheadKeysAreDiscarded) {
    EXPECT_EQ(SaveOnFullDisk("<F3> <Enter> <Esc> N <Enter> <Wait> Y <Enter>"), std::nullopt);
    EXPECT_EQ(File("NOTES.TXT"), previous) << "the N typed ahead did not answer";
}

TEST_F(SavingDiskFull, NoNamesTheBackup) {
    EXPECT_EQ(SaveOnFullDisk("<F3> <Enter> <Esc> <Wait> n <Enter>"), std::nullopt);
    ExpectQuestionAndTextKept();
    EXPECT_EQ(File("NOTES.BCK"), previous);
    const ScreenCells* told = s.pc.Showing(1, 24, "Latest version of file is NOTES.BCK");
    ASSERT_TRUE(told);
    EXPECT_EQ(testing::FrameAttr(*told, 1, 24), Cfg().ErrorAttr);
    EXPECT_EQ(s.pc.Row(24).substr(0, 56), Padded(ed.Buf.FileName, NameLength) + std::string(28, ' '));
}

TEST_F(SavingDiskFull, EmptyAnswerIsNoYes) {
    EXPECT_EQ(SaveOnFullDisk("<F3> <Enter> <Esc> <Wait> <Enter>"), std::nullopt);
    EXPECT_EQ(File("NOTES.BCK"), previous);
    EXPECT_TRUE(ed.Buf.Changed);
}

// BIG.TXT is new, so this save renamed nothing and Y just drops the half-written file. Moving
// NOTES.BCK over NOTES.TXT would replace the good file with an unrelated older one.
TEST_F(SavingDiskFull, RestoreAfterSaveUnderAnotherNameKeepsGoodFile) {
    s.session.WriteFile("NOTES.BCK", "older backup\r\n");
    EXPECT_EQ(SaveOnFullDisk("<F3> BIG.TXT <Enter> <Esc> <Wait> Y <Enter>"), std::nullopt);
    ExpectQuestionAndTextKept();
    EXPECT_EQ(File("NOTES.TXT"), previous) << "the good file under the target name stands";
    EXPECT_EQ(File("NOTES.BCK"), "older backup\r\n");
    EXPECT_FALSE(Exists("BIG.TXT"));
}

TEST_F(SavingDiskFull, NoAfterSaveUnderAnotherNameSaysNothingOfBackup) {
    EXPECT_EQ(SaveOnFullDisk("<F3> BIG.TXT <Enter> <Esc> <Wait> N <Enter>"), std::nullopt);
    ExpectQuestionAndTextKept();
    EXPECT_EQ(File("NOTES.TXT"), previous);
    EXPECT_FALSE(s.pc.Showing(1, 24, "Latest version of file is "));
}

TEST_F(SavingDiskFull, NoBackupNamedWhenThereWasNone) {
    ASSERT_TRUE(fs::remove(fs::path(s.session.Directory()) / "NOTES.TXT"));
    // y: the file went behind the editor's back, and the user agrees to write it anew.
    EXPECT_EQ(SaveOnFullDisk("<F3> <Enter> y <Esc> <Wait> N <Enter>"), std::nullopt);
    ExpectQuestionAndTextKept();
    EXPECT_FALSE(Exists("NOTES.BCK"));
    EXPECT_FALSE(s.pc.Showing(1, 24, "Latest version of file is ")) << "no file holds it";
}

// F4 saves on its way out. When that save fails the quit is called off, even with the old file put
// back, because the edits exist only in memory.
TEST_F(SavingDiskFull, QuitIsRefusedAfterFailedSave) {
    EXPECT_EQ(SaveOnFullDisk("<F4> y <Enter> <Esc> <Wait> Y <Enter>"), std::nullopt);
    EXPECT_TRUE(s.pc.Showing(1, 24, "Changes not saved...        "));
    EXPECT_EQ(File("NOTES.TXT"), previous);
    EXPECT_FALSE(ed.QuitFlag);
}

// The second failed save once erased the backup the first had named.
TEST_F(SavingDiskFull, SecondFailedSaveLeavesTheNamedBackup) {
    // After the first N, NOTES.TXT is the half-written file and NOTES.BCK the complete one. The
    // usual rename in the next save would put the fragment over the complete version.
    EXPECT_EQ(SaveOnFullDisk("<F3> <Enter> <Esc> <Wait> N <Enter>"), std::nullopt);
    EXPECT_EQ(SaveOnFullDisk("<F3> <Enter> <Esc> <Wait> N <Enter>"), std::nullopt);
    EXPECT_EQ(File("NOTES.BCK"), previous);
    EXPECT_EQ(s.Run("<F3> <Enter>"), std::nullopt);
    EXPECT_FALSE(ed.Buf.Changed);
    EXPECT_EQ(File("NOTES.BCK"), previous) << "the complete version, not the half-written file";
    EXPECT_EQ(File("NOTES.TXT").substr(0, 8), "edited\r\n");
}

// A file loaded in part: the second save once erased the only complete copy.
TEST_F(Saving, FileLoadedInPartKeepsItsCompleteCopy) {
    std::string whole;
    for (int n = 1; n <= 2000; ++n) whole += "line " + std::to_string(n) + "\r\n";
    s.session.WriteFile("NOTES.TXT", whole);
    // Room for about 100 line blocks against 2000 lines makes the load stop early; the Esc below
    // closes the box that reports it.
    tk.Heap = std::make_unique<WorkSpace>(ReserveBlockSize + 100 * LineBlockSize(ed.Text));
    ASSERT_EQ(s.Run("<Esc>"), std::nullopt);
    ASSERT_TRUE(ed.Buf.LoadedInPart);
    // Normally the second save turns the first one's output into the backup. Here that output is
    // only part of the text, so the backup has to stay the same through all three.
    for (const char* edit : {"first", "second", "third"}) {
        Edit(edit);
        EXPECT_EQ(s.Run("<F3> <Enter>"), std::nullopt);
        EXPECT_EQ(File("NOTES.BCK"), whole) << edit;
        EXPECT_EQ(File("NOTES.TXT").substr(0, 5), std::string(edit).substr(0, 5));
    }
}

// Named as its own backup and loaded in part: no save may replace the only complete copy.
TEST(SavingOwnBackupName, LoadedInPartIsNotReplaced) {
    std::string whole;
    for (int n = 1; n <= 2000; ++n) whole += "line " + std::to_string(n) + "\r\n";
    LoggedSession own({"NOTES.BCK"});
    own.session.WriteFile("NOTES.BCK", whole);
    tk.Heap = std::make_unique<WorkSpace>(ReserveBlockSize + 100 * LineBlockSize(ed.Text));
    ASSERT_EQ(own.Run("<Esc>"), std::nullopt);
    ed.Buf.Changed = true;
    // The backup name of NOTES.BCK is NOTES.BCK itself, so the complete text has no second place
    // to go and the save is refused.
    EXPECT_EQ(own.Run("<F3> <Enter> <Esc>"), std::nullopt);
    EXPECT_TRUE(own.pc.Showing(42 - 9, 8, "File access denied"));
    EXPECT_TRUE(ed.Buf.Changed);
    EXPECT_EQ(own.session.ReadFile("NOTES.BCK"), whole);
}

// A new file named as its own backup has nothing to protect: it is created as any new file.
TEST(SavingOwnBackupName, NewFileIsCreatedAsAnyOther) {
    LoggedSession own({"NOTES.BCK"});
    ASSERT_EQ(own.Run(), std::nullopt);
    EXPECT_EQ(own.Run("<F3> <Enter>"), std::nullopt);
    EXPECT_EQ(own.session.ReadFile("NOTES.BCK"), "\r\n");
    EXPECT_EQ(DirectoryEntries(own.session.Directory()), std::vector<std::string>{"NOTES.BCK"});
}

volatile sig_atomic_t terminations = 0;
// Replaces SIGTERM's default action, so that the test process survives the signal and can count
// it.
void CountTermination(int) { terminations = terminations + 1; }
// Installed for SIGXFSZ, which the system sends when a write would pass the file size limit. It
// makes the SIGTERM arrive at exactly that write.
void TerminateNow(int) { std::raise(SIGTERM); }

// A SIGTERM that comes while the save writes, here at the very write that
// fails: the previous version is put back without a question, then the
// signal takes effect.
TEST_F(SavingDiskFull, EndingSignalPutsBackWithoutAsking) {
    // Creating a file now gets that over with; done during the save, it would replace the
    // TerminateNow handler set below.
    TextFile first;  // the file layer ignores SIGXFSZ from its first creation on
    first.Assign("FIRST.TXT");
    first.Rewrite();
    first.Close();
    terminations = 0;
    auto previousTerm = std::signal(SIGTERM, CountTermination);
    {
        FullDisk disk(Capacity);
        auto previousSize = std::signal(SIGXFSZ, TerminateNow);
        EXPECT_EQ(s.Run("<F3> <Enter>"), std::nullopt);
        std::signal(SIGXFSZ, previousSize);
    }
    std::signal(SIGTERM, previousTerm);
    EXPECT_EQ(terminations, 1) << "once the file was put back";
    EXPECT_FALSE(s.pc.Showing(1, 24, "Do you want to restore file from BCK (Y/N):"));
    EXPECT_EQ(File("NOTES.TXT"), previous);
    EXPECT_FALSE(Exists("NOTES.BCK"));
    EXPECT_TRUE(ed.Buf.Changed);
}

}  // namespace
}  // namespace morvane
