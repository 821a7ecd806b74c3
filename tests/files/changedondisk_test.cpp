// A save under the file's own name when another program changed the file
// since the load or the editor's last write: the question, and what each
// answer leaves on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "support/screen_log.h"
#include "support/session.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::LoggedSession;
using testing::Session;

const std::string Question = "File changed on disk - overwrite (y/n)?";
const std::string Loaded = "one\r\ntwo\r\n";
// Loaded with one x typed at its start. A row of ChangeCases whose last value equals this is a row
// where the save must go through.
const std::string Edited = "xone\r\ntwo\r\n";

enum class Change { None, Append, ReplaceByRename, Truncate, Delete };

struct ChangeCase {
    const char* name;
    Change change;
    const char* answer;
    bool asked;
    std::optional<std::string> after;  // NOTES.TXT afterwards; nothing: gone
    // GoogleTest prints a failing parameter through this operator; without it the message would
    // show the raw bytes of the struct.
    friend std::ostream& operator<<(std::ostream& out, const ChangeCase& c) { return out << c.name; }
};

// Must stay below Loaded, since globals of one file are initialised in order of definition.
// Neither text may equal Edited, because the test tells a completed save by the content alone.
const std::string Appended = Loaded + "three\r\n";
const std::string Replacement = "other program\r\n";

// An empty string as the last value means the file is there with no bytes, while nullopt means it
// is gone.
const ChangeCase ChangeCases[] = {
    {"Unchanged", Change::None, "", false, Edited},
    {"AppendedYes", Change::Append, "y", true, Edited},
    {"AppendedNo", Change::Append, "n", true, Appended},
    {"ReplacedByRenameYes", Change::ReplaceByRename, "Y", true, Edited},
    {"ReplacedByRenameNo", Change::ReplaceByRename, "N", true, Replacement},
    {"TruncatedNo", Change::Truncate, "n", true, ""},
    {"TruncatedOtherKeyIsNo", Change::Truncate, "<Esc>", true, ""},
    {"DeletedYes", Change::Delete, "y", true, Edited},
    {"DeletedNo", Change::Delete, "n", true, std::nullopt},
};

void ChangeBehind(const Session& s, Change change) {
    switch (change) {
        case Change::None: break;
        case Change::Append: s.WriteFile("NOTES.TXT", Appended); break;
        // The rename puts a different file under the old name instead of writing into the old one.
        // The bare names work only while the current directory is the one the session writes to.
        case Change::ReplaceByRename:
            s.WriteFile("NEW.TMP", Replacement);
            fs::rename("NEW.TMP", "NOTES.TXT");
            break;
        case Change::Truncate: fs::resize_file("NOTES.TXT", 0); break;
        case Change::Delete: fs::remove("NOTES.TXT"); break;
    }
}

class ChangedOnDisk : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangedOnDisk, AskedAndAnswered) {
    const ChangeCase& c = GetParam();
    LoggedSession s;
    s.session.WriteFile("NOTES.TXT", Loaded);
    ASSERT_EQ(s.Run("x"), std::nullopt);
    // The change has to fall between the two runs: after the load and the typed x, before the
    // save.
    ChangeBehind(s.session, c.change);
    ASSERT_EQ(s.Run(std::string("<F3> <Enter> ") + c.answer), std::nullopt);
    EXPECT_EQ(s.pc.Showing(1, 24, Question) != nullptr, c.asked);
    // An empty optional never equals a string, so DeletedNo counts as not saved, just like the
    // rows that keep the other program's text.
    bool saved = c.after == Edited;
    EXPECT_EQ(ed.Buf.Changed, !saved);
    EXPECT_EQ(s.session.Lines().front(), "xone") << "the text stays in memory";
    // Stops the test on a mismatch, so that the file is read below only when it exists.
    ASSERT_EQ(s.session.Exists("NOTES.TXT"), c.after.has_value());
    if (c.after) {
        EXPECT_EQ(s.session.ReadFile("NOTES.TXT"), *c.after);
    }
    if (!saved) {
        EXPECT_FALSE(s.session.Exists("NOTES.BCK")) << "an answer of no touches nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangedOnDisk, ::testing::ValuesIn(ChangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The editor's own writes are no change: neither a second save nor one after
// a yes asks again; a change after the save does.
TEST(ChangedOnDiskOwnWrites, OnlyAnotherProgramsChangeAsks) {
    LoggedSession s;
    s.session.WriteFile("NOTES.TXT", Loaded);
    // The cursor stays behind the x across the first save, so y lands after it and xone becomes
    // xyone. The backup then holds what the first save wrote, which is Edited.
    ASSERT_EQ(s.Run("x <F3> <Enter> y <F3> <Enter>"), std::nullopt);
    EXPECT_FALSE(s.pc.Showing(1, 24, Question));
    EXPECT_EQ(s.session.ReadFile("NOTES.TXT"), "xyone\r\ntwo\r\n");
    EXPECT_EQ(s.session.ReadFile("NOTES.BCK"), Edited);
    s.session.WriteFile("NOTES.TXT", Appended);
    // The z stays in memory only. After the n the file keeps the other program's text, and the
    // backup is still the one from the second save.
    ASSERT_EQ(s.Run("z <F3> <Enter> n"), std::nullopt);
    EXPECT_TRUE(s.pc.Showing(1, 24, Question));
    EXPECT_EQ(s.session.ReadFile("NOTES.TXT"), Appended);
    EXPECT_EQ(s.session.ReadFile("NOTES.BCK"), Edited);
}

// A save under another name never asks: it replaces nothing of the file's.
TEST(ChangedOnDiskOwnWrites, AnotherNameIsNotAsked) {
    LoggedSession s;
    s.session.WriteFile("NOTES.TXT", Loaded);
    ASSERT_EQ(s.Run("x"), std::nullopt);
    s.session.WriteFile("NOTES.TXT", Appended);
    // NOTES.TXT differs from what was loaded, so a save under its own name would ask here; the new
    // name alone makes the difference.
    ASSERT_EQ(s.Run("<F3> OTHER.TXT <Enter>"), std::nullopt);
    EXPECT_FALSE(s.pc.Showing(1, 24, Question));
    EXPECT_EQ(s.session.ReadFile("OTHER.TXT"), Edited);
    EXPECT_EQ(s.session.ReadFile("NOTES.TXT"), Appended);
}

}  // namespace
}  // namespace morvane
