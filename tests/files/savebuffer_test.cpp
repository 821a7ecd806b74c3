// The save as a plan: what it returns and leaves on disk for each way it can
// end, called directly, with the restore question answered by the test.
#include "files/savebuffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "support/io_result.h"
#include "support/limits.h"
#include "support/session.h"

namespace morvane {
namespace {

using testing::FullDisk;
using testing::Session;

// What a file on disk holds after the save.
enum class Holds { Nothing, Previous, Edited, HalfWritten, Directory };

struct SaveCase {
    const char* name;
    const char* saveName;      // the answer at the prompt
    bool fullDisk;             // the disk fills up part-way
    bool restoreAnswer;        // the answer to the restore question, if it is asked
    SaveResult result;
    IOResult code;
    // Expected only when a save under the file's own name fails and the restore is declined:
    // NOTES.TXT is then half written and NOTES.BCK holds the complete earlier version.
    bool latestUnderBackupName;
    bool asked;                // the restore question came
    Holds file;                // NOTES.TXT
    Holds backup;              // NOTES.BCK
    Holds target;              // the save name, when it is not NOTES.TXT
};

void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

// Only a save over NOTES.TXT itself makes NOTES.BCK, so the rows with another name expect no
// backup. Where the save name is NOTES.TXT, the target column repeats the file column, because the
// test checks the save name in every row.
const SaveCase Cases[] = {
    {"OwnName", "NOTES.TXT", false, false, SaveResult::Saved, IOResult::Ok, false, false, Holds::Edited,
     Holds::Previous, Holds::Edited},
    // written under the spelling on disk: no second file
    {"OwnNameInOtherCase", "notes.txt", false, false, SaveResult::Saved, IOResult::Ok, false, false, Holds::Edited,
     Holds::Previous, Holds::Nothing},
    {"AnotherName", "OTHER.TXT", false, false, SaveResult::Saved, IOResult::Ok, false, false, Holds::Previous,
     Holds::Nothing, Holds::Edited},
    {"MissingDirectory", "NODIR\\X.TXT", false, false, SaveResult::KeptAsItWas, IOResult::PathNotFound, false, false,
     Holds::Previous, Holds::Nothing, Holds::Nothing},
    {"DirectoryInTheWay", "SUB", false, false, SaveResult::KeptAsItWas, IOResult::AccessDenied, false, false,
     Holds::Previous, Holds::Nothing, Holds::Directory},
    {"DiskErrorRestored", "NOTES.TXT", true, true, SaveResult::Failed, IOResult::WriteError, false, true,
     Holds::Previous, Holds::Nothing, Holds::Previous},
    {"DiskErrorKeptUnderBackup", "NOTES.TXT", true, false, SaveResult::Failed, IOResult::WriteError, true, true,
     Holds::HalfWritten, Holds::Previous, Holds::HalfWritten},
    {"DiskErrorUnderAnotherNameRestored", "OTHER.TXT", true, true, SaveResult::Failed, IOResult::WriteError, false,
     true, Holds::Previous, Holds::Nothing, Holds::Nothing},
    {"DiskErrorUnderAnotherNameKept", "OTHER.TXT", true, false, SaveResult::Failed, IOResult::WriteError, false, true,
     Holds::Previous, Holds::Nothing, Holds::HalfWritten},
};

class SavePlan : public ::testing::TestWithParam<SaveCase> {
protected:
    void SetUp() override {
        // The lines come to 265,890 bytes, just above the 262,144 that four times Capacity makes.
        // Fewer or shorter lines would fail the assertion below. The size makes sure that a save
        // on the limited disk stops part-way.
        for (int n = 0; n < 3000; ++n) previous += "previous version, line " + std::to_string(n) + std::string(60, '.') + "\r\n";
        ASSERT_GT(previous.size(), 4 * Capacity);
        s.WriteFile("NOTES.TXT", previous);
        ASSERT_EQ(s.Run(), std::nullopt);
        std::filesystem::create_directory(std::filesystem::path(s.Directory()) / "SUB");
        // The first loaded line has 84 characters, so six fit into its storage, and the length
        // alone cuts off the rest. Changed is set by hand because this edit does not go through
        // the editor's keys.
        std::memcpy(ed.Buf.TopLine->characters, "edited", 6);
        ed.Buf.TopLine->length = 6;
        ed.Buf.Changed = true;
    }
    void ExpectHolds(const std::string& name, Holds holds) {
        if (holds == Holds::Nothing) {
            EXPECT_FALSE(s.Exists(name)) << name;
            return;
        }
        if (holds == Holds::Directory) {
            EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(s.Directory()) / name)) << name;
            return;
        }
        ASSERT_TRUE(s.Exists(name)) << name;
        std::string bytes = s.ReadFile(name);
        if (holds == Holds::Previous) {
            EXPECT_EQ(bytes, previous) << name;
            return;
        }
        EXPECT_EQ(bytes.substr(0, 8), "edited\r\n") << name;
        // The size of a complete edited file: the first line's 84 characters are replaced by six,
        // which gives 265,890 - 84 + 6 = 265,812 bytes. A half-written file also begins with the
        // edited line, so only its size tells the two apart.
        size_t whole = previous.size() - previous.find("\r\n") + 6;
        if (holds == Holds::Edited) {
            EXPECT_EQ(bytes.size(), whole) << name << " written whole";
        } else if (holds == Holds::HalfWritten) {
            EXPECT_LT(bytes.size(), whole) << name;
        }
    }
    static constexpr rlim_t Capacity = 64 * 1024;
    Session s;
    std::string previous;
};

TEST_P(SavePlan, ReturnsWhatHappenedAndLeavesTheDiskSo) {
    const SaveCase& c = GetParam();
    int asked = 0;
    // Counts its calls, so the test sees both a question that should not have come and one asked
    // twice.
    auto question = [&] {
        ++asked;
        return c.restoreAnswer;
    };
    // The limit exists only in the cases that want it, and it is lifted as soon as the save
    // returns, before the results are checked.
    std::optional<FullDisk> disk;
    if (c.fullDisk) disk.emplace(Capacity);
    SaveOutcome outcome = SaveBuffer(ed.Buf, c.saveName, question);
    disk.reset();
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(outcome.code, c.code);
    EXPECT_EQ(outcome.latestUnderBackupName, c.latestUnderBackupName);
    EXPECT_EQ(asked, c.asked ? 1 : 0);
    // Changed has to survive a refused save as well as a failed one, since in both the edited text
    // has not been saved.
    EXPECT_EQ(ed.Buf.Changed, c.result != SaveResult::Saved) << "only a save clears the changes";
    EXPECT_EQ(ed.Buf.FileName, "NOTES.TXT") << "a save never renames the buffer";
    ExpectHolds("NOTES.TXT", c.file);
    ExpectHolds("NOTES.BCK", c.backup);
    ExpectHolds(c.saveName, c.target);
    // A save aimed at the directory SUB must not put anything inside it.
    EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::path(s.Directory()) / "SUB"));
}

INSTANTIATE_TEST_SUITE_P(Cases, SavePlan, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The second save after a kept disk error writes over the half-written file
// and leaves the complete version under the backup name.
TEST_F(SavePlan, AfterAKeptDiskErrorTheBackupStays) {
    {
        // The limit ends with this block, so the second save has room. Declining the restore
        // leaves NOTES.TXT half written and the earlier version only in NOTES.BCK.
        FullDisk disk(Capacity);
        ASSERT_EQ(SaveBuffer(ed.Buf, "NOTES.TXT", [] { return false; }).result, SaveResult::Failed);
    }
    // Making a fresh backup from NOTES.TXT at this point would replace the complete earlier
    // version with the half-written one.
    SaveOutcome again = SaveBuffer(ed.Buf, "NOTES.TXT", [] { return false; });
    EXPECT_EQ(again.result, SaveResult::Saved);
    ExpectHolds("NOTES.TXT", Holds::Edited);
    ExpectHolds("NOTES.BCK", Holds::Previous);
}

}  // namespace
}  // namespace morvane
