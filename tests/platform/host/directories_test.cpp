// Erasing one listed entry: exactly the name given, a link and not its target,
// and what cannot or need not be erased.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "platform/host/directories.h"
#include "support/temp_dir.h"

namespace morvane {
namespace {

using testing::TempDir;
namespace fs = std::filesystem;

// In every case the directory holds FILE.TXT, its link LINK.TXT, a link to
// nothing, a FIFO and a subdirectory.
struct EraseCase {
    const char* name;
    const char* entry;
    EraseOutcome outcome;
    bool entryStays;
    friend std::ostream& operator<<(std::ostream& out, const EraseCase& c) { return out << c.name; }
};

class EraseHostEntryTest : public ::testing::TestWithParam<EraseCase> {
protected:
    void SetUp() override {
        TempDir::Put("FILE.TXT", "kept");
        fs::create_symlink("FILE.TXT", "LINK.TXT");
        fs::create_symlink("NOWHERE", "DANGLING");
        mkfifo("FIFO", 0600);
        fs::create_directory("SUB");
    }
    TempDir dir_;
};

TEST_P(EraseHostEntryTest, ErasesExactlyTheEntry) {
    const EraseCase& c = GetParam();
    EXPECT_EQ(EraseHostEntry(dir_.Path().string(), c.entry), c.outcome);
    EXPECT_EQ(fs::exists(fs::symlink_status(c.entry)), c.entryStays);
    if (std::string(c.entry) != "FILE.TXT") {
        EXPECT_EQ(TempDir::Get("FILE.TXT"), "kept");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, EraseHostEntryTest,
    ::testing::Values(EraseCase{"RegularFile", "FILE.TXT", EraseOutcome::Erased, false},
                      EraseCase{"LinkWithoutItsTarget", "LINK.TXT", EraseOutcome::Erased, false},
                      EraseCase{"LinkToNothing", "DANGLING", EraseOutcome::Erased, false},
                      EraseCase{"OtherCaseIsNotTheFile", "file.txt", EraseOutcome::Gone, false},
                      EraseCase{"Missing", "NOSUCH", EraseOutcome::Gone, false},
                      EraseCase{"Fifo", "FIFO", EraseOutcome::Refused, true},
                      EraseCase{"Directory", "SUB", EraseOutcome::Refused, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane
