// The name at "Save file: ": judged as at loading, stored as typed, and for a
// file that exists spelled as it is on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "support/screen_log.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::LoggedSession;

std::vector<std::string> Entries(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

class SaveName : public ::testing::Test {
protected:
    void Load(const std::string& typedName) {
        s.session.WriteFile("NOTES.TXT", "old\r\n");
        ASSERT_EQ(s.Run(typedName + " <Enter>"), std::nullopt) << "at the first prompt";
        std::copy_n("new", 3, ed.Buf.TopLine->characters);
        ed.Buf.TopLine->length = 3;
        ed.Buf.Changed = true;
    }
    LoggedSession s{{}};
};

struct RefusedName {
    const char* name;
    std::string keys;  // typed over the offered name
    friend std::ostream& operator<<(std::ostream& out, const RefusedName& refused) { return out << refused.name; }
};

class SaveNameRefused : public SaveName, public ::testing::WithParamInterface<RefusedName> {};

// "NOTES OLD.TXT" once wrote NOTES, "\x82.TXT" (an e with acute accent) ".TXT",
// and "*.TXT" a file of that name; an empty name ended the program.
TEST_P(SaveNameRefused, PromptComesBackAndNothingIsWritten) {
    Load("NOTES.TXT");
    s.session.WriteFile("NOTES", "unrelated\r\n");
    EXPECT_EQ(s.Run("<F3> " + GetParam().keys + " <Enter> GOOD.TXT <Enter>"), std::nullopt);
    EXPECT_TRUE(s.pc.Showing(1, 24, "Invalid file name!" + std::string(28, ' ')));
    EXPECT_EQ(Entries(s.session.Directory()), (std::vector<std::string>{"GOOD.TXT", "NOTES", "NOTES.TXT"}));
    EXPECT_EQ(s.session.ReadFile("NOTES"), "unrelated\r\n");
    EXPECT_EQ(s.session.ReadFile("GOOD.TXT"), "new\r\n") << "the prompt came back for another name";
}

INSTANTIATE_TEST_SUITE_P(
    Names, SaveNameRefused,
    ::testing::Values(RefusedName{"Blank", "NOTES <Space> OLD.TXT"}, RefusedName{"Star", "*.TXT"},
                      RefusedName{"QuestionMark", "A?.TXT"}, RefusedName{"AccentedLetter", "\x82.TXT"},
                      RefusedName{"LetterThenAccent", "A\x82.TXT"},
                      RefusedName{"Empty", "<BS> <BS> <BS> <BS> <BS> <BS> <BS> <BS> <BS>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveName, EscAfterRefusalCancels) {
    Load("NOTES.TXT");
    EXPECT_EQ(s.Run("<F3> *.TXT <Enter> <Esc>"), std::nullopt);
    EXPECT_TRUE(ed.Buf.Changed);
    EXPECT_EQ(Entries(s.session.Directory()), std::vector<std::string>{"NOTES.TXT"});
}

// A name picked in the browser that begins with Esc once made F3 and Enter
// write nothing and say nothing, as if the prompt had been left with Esc.
TEST_F(SaveName, PickedNameBeginningWithEscIsRefused) {
    s.session.WriteFile("NOTES.TXT", "old\r\n");
    s.session.WriteFile("\x1b" "ESC.TXT", "esc\r\n");
    ASSERT_EQ(s.Run("NOTES.TXT <Enter> <F2> <Enter> <Enter> <Enter>"), std::nullopt);
    ASSERT_EQ(ed.Buf.FileName.substr(0, 8), "\x1b" "ESC.TXT") << "picked in the browser";
    EXPECT_EQ(s.Run("x <F3> <Enter>"), std::nullopt);
    EXPECT_TRUE(s.pc.Showing(1, 24, "Invalid file name!" + std::string(28, ' ')));
    EXPECT_EQ(s.Run("<Esc>"), std::nullopt);
    EXPECT_TRUE(ed.Buf.Changed);
    EXPECT_EQ(s.session.ReadFile("\x1b" "ESC.TXT"), "esc\r\n");
    EXPECT_EQ(Entries(s.session.Directory()), (std::vector<std::string>{"\x1b" "ESC.TXT", "NOTES.TXT"}));
}

struct Spelling {
    const char* name;
    const char* loadedAs;
    const char* savedAs;  // typed over the offered name; nothing keeps it
    const char* written;  // the entry that holds the text
    std::vector<std::string> entries;
    friend std::ostream& operator<<(std::ostream& out, const Spelling& spelling) { return out << spelling.name; }
};

class SaveSpelling : public SaveName, public ::testing::WithParamInterface<Spelling> {};

// The file once vanished: notes.txt was created and NOTES.TXT became the backup.
TEST_P(SaveSpelling, OwnFileKeepsItsSpellingOnDisk) {
    Load(GetParam().loadedAs);
    EXPECT_EQ(s.Run(std::string("<F3> ") + GetParam().savedAs + " <Enter>"), std::nullopt);
    EXPECT_FALSE(ed.Buf.Changed);
    EXPECT_EQ(Entries(s.session.Directory()), GetParam().entries);
    EXPECT_EQ(s.session.ReadFile(GetParam().written), "new\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Names, SaveSpelling,
    ::testing::Values(Spelling{"LoadedInOtherCase", "notes.txt", "", "NOTES.TXT", {"NOTES.TXT", "notes.BCK"}},
                      Spelling{"AnsweredInOtherCase", "NOTES.TXT", "NoTeS.tXt", "NOTES.TXT", {"NOTES.BCK", "NOTES.TXT"}},
                      Spelling{"AnsweredWithAPath", "NOTES.TXT", ".\\NOTES.TXT", "NOTES.TXT", {"NOTES.BCK", "NOTES.TXT"}},
                      Spelling{"NewFileAsTyped", "new.txt", "", "new.txt", {"NOTES.TXT", "new.txt"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane
