// Random sequences of saves, some failing half-way, some failing to create
// their file: after every step the last complete version is on disk, byte for
// byte, under the file's name or its backup name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <random>

#include "text/linestore.h"
#include "support/limits.h"
#include "support/session.h"
#include "ui/popup.h"

namespace morvane {
namespace {

using testing::FullDisk;
using testing::Limit;
using testing::Session;

// Each scenario loads about 3000 lines and then takes 40 random steps. A step edits the top line,
// marks the buffer changed and lets Run send the keys of a save, with a limit in force if it is to
// fail. The test keeps the last complete version in a string, moves it on only after a successful
// save of a wholly loaded buffer, and looks for it under both names after each step. The editor's
// state in ed carries over from step to step, so failures build on one another.
enum class Step { Save, FailThenRestore, FailThenKeep, CannotCreate };

const char* StepName(Step step) {
    switch (step) {
        case Step::Save: return "save";
        case Step::FailThenRestore: return "disk full, Y";
        case Step::FailThenKeep: return "disk full, N";
        case Step::CannotCreate: return "no descriptor";
    }
    return "";
}

struct Scenario {
    const char* name;
    const char* fileName;
    const char* backupName;
    bool smallWorkSpace;  // the file loads in part: no save is a complete version
    unsigned seed;
    bool ctrlZInside = false;  // a Ctrl-Z in a line ends the load early: in part as well
    const char* filesMode = "dos";  // MORVANE_FILES
    // Either cause leaves the buffer without the end of the file; SetUp checks that the editor's
    // own LoadedInPart flag agrees.
    bool InPart() const { return smallWorkSpace || ctrlZInside; }
    friend std::ostream& operator<<(std::ostream& out, const Scenario& scenario) { return out << scenario.name; }
};

std::string TextOf(int lines) {
    std::string text;
    for (int n = 0; n < lines; ++n) text += "loaded line " + std::to_string(n) + std::string(60, '.') + "\r\n";
    return text;
}

// What a complete save of the buffer writes.
std::string BufferBytes() {
    std::string bytes;
    for (const LineRecord* line = FirstLine(ed.Buf.TopLine); line; line = line->next)
        bytes += testing::LineText(line) + "\r\n";
    return bytes;
}

class SavingInvariant : public ::testing::TestWithParam<Scenario> {
protected:
    void SetUp() override {
        if (GetParam().ctrlZInside) loaded.insert(loaded.size() / 2, "\x1A");
        s.pc.SetEnvironment("MORVANE_FILES", GetParam().filesMode);
        s.WriteFile(GetParam().fileName, loaded);
        // Beyond the reserve there is room for 60 line blocks, far too few for 3000 lines. The
        // work space has to be exchanged before the run that loads the file.
        if (GetParam().smallWorkSpace) tk.Heap = std::make_unique<WorkSpace>(ReserveBlockSize + 60 * LineBlockSize(ed.Text));
        ASSERT_EQ(s.Run(GetParam().smallWorkSpace ? "<Esc>" : ""), std::nullopt);
        ASSERT_EQ(ed.Buf.LoadedInPart, GetParam().InPart());
    }

    // Keys of one step; the write fails past a third of what a save writes.
    void Run(Step step) {
        // Taken from the buffer as it is now, since one loaded in part writes less. With the whole
        // text and "edit 0" on top, a save writes 232823 bytes and the limit is 77607.
        rlim_t capacity = BufferBytes().size() / 3;
        switch (step) {
            case Step::Save: s.Run("<F3> <Enter>"); break;
            case Step::FailThenRestore: {
                // The limit lasts to the end of this block: it covers the answer to the question
                // too, and is gone before the test reads the files.
                FullDisk disk(capacity);
                s.Run("<F3> <Enter> <Esc> <Wait> Y <Enter>");
                break;
            }
            case Step::FailThenKeep: {
                FullDisk disk(capacity);
                s.Run("<F3> <Enter> <Esc> <Wait> N <Enter>");
                break;
            }
            case Step::CannotCreate: {
                // dup returns the lowest free descriptor. If that is 5, a limit of 5 allows 0 to
                // 4, which are all taken, so the next open fails while open files go on working.
                int lowestFree = dup(0);
                close(lowestFree);
                Limit noFiles(RLIMIT_NOFILE, static_cast<rlim_t>(lowestFree));
                s.Run("<F3> <Enter> <Esc>");
                break;
            }
        }
    }

    Session s{{GetParam().fileName}};
    std::string loaded = TextOf(3000);
};

TEST_P(SavingInvariant, CompleteVersionAlwaysOnDisk) {
    std::mt19937 random(GetParam().seed);
    std::string complete = loaded;
    std::string history;
    for (int n = 0; n < 40; ++n) {
        std::string edit = "edit " + std::to_string(n);
        ed.Buf.TopLine->length = static_cast<uint8_t>(edit.size());
        std::memcpy(ed.Buf.TopLine->characters, edit.data(), edit.size());
        ed.Buf.Changed = true;
        // The generator's sequence is fixed by the standard, so a seed repeats the same steps
        // everywhere. The 4 must match the number of Step values.
        Step step = static_cast<Step>(random() % 4);
        history += std::string(" / ") + StepName(step);
        Run(step);
        bool saved = !ed.Buf.Changed;
        ASSERT_EQ(saved, step == Step::Save) << history;
        // A buffer loaded in part never becomes the complete version, so there the original text
        // must outlive all 40 steps.
        if (saved && !GetParam().InPart()) complete = BufferBytes();
        bool kept = s.ReadFile(GetParam().fileName) == complete || s.ReadFile(GetParam().backupName) == complete;
        ASSERT_TRUE(kept) << "after" << history;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, SavingInvariant,
    ::testing::Values(Scenario{"WholeFile1", "NOTES.TXT", "NOTES.BCK", false, 1},
                      Scenario{"WholeFile2", "NOTES.TXT", "NOTES.BCK", false, 2},
                      Scenario{"WholeFile3", "NOTES.TXT", "NOTES.BCK", false, 3},
                      Scenario{"LoadedInPart1", "NOTES.TXT", "NOTES.BCK", true, 4},
                      Scenario{"LoadedInPart2", "NOTES.TXT", "NOTES.BCK", true, 5},
                      Scenario{"CtrlZInALine1", "NOTES.TXT", "NOTES.BCK", false, 8, true},
                      Scenario{"CtrlZInALine2", "NOTES.TXT", "NOTES.BCK", false, 9, true},
                      Scenario{"OwnBackupName1", "NOTES.BCK", "NOTES.BCK", false, 6},
                      Scenario{"OwnBackupName2", "NOTES.BCK", "NOTES.BCK", false, 7},
                      Scenario{"UnixWholeFile1", "notes.txt", "notes.txt~", false, 8, false, "unix"},
                      Scenario{"UnixWholeFile2", "notes.txt", "notes.txt~", false, 9, false, "unix"},
                      Scenario{"UnixLoadedInPart", "notes.txt", "notes.txt~", true, 10, false, "unix"},
                      Scenario{"UnixBackupOfABackup", "notes.txt~", "notes.txt~~", false, 11, false, "unix"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane
