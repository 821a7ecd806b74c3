// File names in both modes: the rules, the mode's setting, and in unix mode
// long host paths on the command line, at the prompts, on the status row and
// in the directory browser.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/editor.h"
#include "files/filenames.h"
#include "platform/formats/filesmode.h"
#include "support/environment.h"
#include "support/session.h"
#include "support/test_names.h"
#include "tools/commandline.h"

namespace morvane {
namespace {

using testing::EnvironmentSetting;
using testing::Session;

struct NameRule {
    std::string name;
    bool dos;   // accepted as a DOS name
    bool unix;  // accepted as a host path
    friend void PrintTo(const NameRule& c, std::ostream* out) { *out << "\"" << c.name << "\""; }
};

class NameRules : public ::testing::TestWithParam<NameRule> {
protected:
    // The files mode is shared by the whole process. Without the reset, a test that ends in unix
    // mode would change the rules for those run after it.
    void TearDown() override { SetFilesMode(FileSystemMode::Dos); }
};

TEST_P(NameRules, EachModeJudgesByItsOwnRules) {
    SetFilesMode(FileSystemMode::Dos);
    EXPECT_EQ(CheckFileName(GetParam().name), GetParam().dos) << "as a DOS name";
    SetFilesMode(FileSystemMode::Unix);
    EXPECT_EQ(CheckFileName(GetParam().name), GetParam().unix) << "as a host path";
}

// The longest that one part of a host path may be. With one more n the path is refused, whether
// that part ends it or stands in the middle. A whole path may have 4095 characters but not 4096.
const std::string Component255(255, 'n');

// The explicit length in std::string("a\0b", 3) keeps the zero byte, which both modes refuse. As a
// host path, C:\WORK\NOTES.TXT is one plain name, since a backslash parts nothing there. The index
// keeps the test names distinct.
INSTANTIATE_TEST_SUITE_P(
    BothModes, NameRules,
    ::testing::Values(NameRule{"NOTES.TXT", true, true}, NameRule{"notes.txt", true, true},
                      NameRule{"/home/me/notes.txt", false, true}, NameRule{"~/notes.txt", false, true},
                      NameRule{"./a", false, true}, NameRule{"../a", false, true}, NameRule{"/", false, true},
                      NameRule{".profile", false, true}, NameRule{"My File.md", false, true},
                      NameRule{"*?:\\<>|\"", false, true}, NameRule{"caf\xc3\xa9", false, true},
                      NameRule{"C:\\WORK\\NOTES.TXT", true, true}, NameRule{"", false, false},
                      NameRule{std::string("a\0b", 3), false, false},
                      NameRule{"/tmp/" + Component255, false, true},
                      NameRule{"/tmp/" + Component255 + "n", false, false},
                      NameRule{"/tmp/" + Component255 + "n/x", false, false},
                      NameRule{std::string(4095, '/'), false, true},
                      NameRule{std::string(4096, '/'), false, false}),
    [](const auto& info) { return std::to_string(info.index + 1) + "_" + testing::TestName(info.param.name); });

// An unknown value gives nullopt rather than Dos, so that a mistyped setting can be reported
// instead of quietly meaning the default. Letter case counts.
TEST(FilesModeSetting, DosUnlessUnixIsAskedForAndNothingElse) {
    EXPECT_EQ(FilesModeFromSetting(""), FileSystemMode::Dos);
    EXPECT_EQ(FilesModeFromSetting("dos"), FileSystemMode::Dos);
    EXPECT_EQ(FilesModeFromSetting("unix"), FileSystemMode::Unix);
    EXPECT_EQ(FilesModeFromSetting("Unix"), std::nullopt);
    EXPECT_EQ(FilesModeFromSetting("linux"), std::nullopt);
}

// Run gives the exit status here, where other tests expect nullopt from an editor that is still
// running.
TEST(FilesModeSetting, AnUnknownValueStopsTheStartWithItsReason) {
    Session s;
    s.pc.SetEnvironment("MORVANE_FILES", "unx");
    EXPECT_EQ(s.Run(), 2);
    EXPECT_EQ(s.Shown(2), "MORVANE_FILES must be dos or unix");
    EXPECT_EQ(FilesMode(), FileSystemMode::Dos);
}

TEST(FilesModeSetting, DosNamesStayAsTheyWere) {
    Session s({"/tmp/notes.txt"});
    s.pc.SetEnvironment("MORVANE_FILES", "dos");
    ASSERT_EQ(s.Run(), std::nullopt);
    EXPECT_EQ(FilesMode(), FileSystemMode::Dos);
    EXPECT_FALSE(s.pc.Tones().empty()) << "\"Invalid file name!\" with the alarm";
    EXPECT_EQ(ed.Buf.TopLine, nullptr);
    EXPECT_EQ(s.pc.Text(1, 24, 16), "Enter Filename: ") << "a \"/\" is no DOS name: the prompt comes back";
}

// Cut to the longest name held, a refused path would pass the check: it is
// asked for again, never edited under the cut name.
TEST(UnixNameCheck, APathTooLongIsNeverEdited) {
    // Each turn adds 201 characters until the total passes HostPathMax, so the length of the whole
    // is the one reason for the refusal.
    std::string tooLong;
    while (tooLong.size() <= HostPathMax) tooLong += std::string(200, 'p') + "/";  // each part a name that fits
    Session s({tooLong});
    s.pc.SetEnvironment("MORVANE_FILES", "unix");
    ASSERT_EQ(s.Run("notes.txt <Enter>"), std::nullopt);
    EXPECT_FALSE(s.pc.Tones().empty()) << "\"Invalid file name!\" with the alarm";
    EXPECT_EQ(ed.Buf.FileName, "notes.txt") << "the name typed at the prompt that came back";
    EXPECT_EQ(s.Lines(), std::vector<std::string>{""});
}

// Both modes split the command at blanks into program and arguments; only the lookup differs.
// ./run.sh gets SearchPath as well, since a shell's search takes a name with a slash as a path.
TEST(ProgramLookup, UnixModeSearchesPathForANameAsAShellDoes) {
    Session s;
    ASSERT_EQ(s.Run(), std::nullopt);
    EXPECT_EQ(ChooseProgram("ls -l").call, (ProgramCall{"ls", {"-l"}, ProgramLookup::Exact}));
    SetFilesMode(FileSystemMode::Unix);
    EXPECT_EQ(ChooseProgram("ls -l").call, (ProgramCall{"ls", {"-l"}, ProgramLookup::SearchPath}));
    EXPECT_EQ(ChooseProgram("./run.sh").call, (ProgramCall{"./run.sh", {}, ProgramLookup::SearchPath}));
}

// A blank is typed as its own key: a script's blanks part its tokens.
std::string Typed(const std::string& text) {
    std::string keys;
    for (char ch : text) keys += ch == ' ' ? std::string(" <Space> ") : std::string(1, ch);
    return keys;
}

// Six characters more than the 28 columns the status row has for a name, so it is cut there, while
// a prompt can show it whole. LongFile is the same path without "~/", relative to the session's
// directory.
const std::string LongName = "~/dir with blank/Long File Name.md";  // 34 characters
const std::string LongFile = "dir with blank/Long File Name.md";
constexpr uint8_t Ellipsis = EllipsisStandIn;

// The character alone does not settle it: the mark is held as "~", which also begins names such as
// LongName. The glyph tells the two apart.
bool IsEllipsis(const HeadlessPlatform& pc, int column, int row) {
    return pc.At(column, row).glyph == CellGlyph::Ellipsis && pc.At(column, row).ch == Ellipsis;
}

// The session's folder is the home directory; it holds the long name's file.
class UnixNames : public ::testing::Test {
protected:
    UnixNames() : s({LongName}) {
        std::filesystem::create_directory(s.Directory() + "/dir with blank");
        s.WriteFile(LongFile, "first line\r\n");
        s.pc.SetEnvironment("MORVANE_FILES", "unix");
    }
    // Declared before s, so HOME is already set when the session is built. The session's directory
    // is known only afterwards, and SetUp then makes it the home.
    EnvironmentSetting home{"HOME", "/nonexistent"};
    Session s;
    void SetUp() override { setenv("HOME", s.Directory().c_str(), 1); }
};

// Of the 34 characters the last 27 are shown: the mark takes column 1 and the text columns 2 to
// 28.
TEST_F(UnixNames, TheCommandLineOpensAPathWithBlanksAndTheStatusRowShowsItsEnd) {
    ASSERT_EQ(s.Run(), std::nullopt);
    EXPECT_EQ(s.Lines(), std::vector<std::string>{"first line"});
    EXPECT_EQ(ed.Buf.FileName, LongName) << "held whole";
    EXPECT_TRUE(IsEllipsis(s.pc, 1, 24));
    EXPECT_EQ(s.pc.Text(2, 24, 27), LongName.substr(LongName.size() - 27));
    EXPECT_FALSE(IsEllipsis(s.pc, 28, 24));
}

TEST_F(UnixNames, LetterCaseCountsAndAMissingNameIsANewFile) {
    s.pc.SetEnvironment("MORVANE_FILES", "unix");
    ASSERT_EQ(s.Run("<F2> ~/dir <Space> with <Space> blank/long <Space> file <Space> name.md <Enter>"), std::nullopt);
    EXPECT_EQ(s.Lines(), std::vector<std::string>{""}) << "no case-blind lookup";
    EXPECT_EQ(ed.Buf.FileName, "~/dir with blank/long file name.md");
}

// 106 characters, through a directory with a long name.
std::string DeepName(const Session& s) {
    // The directory has to exist, because the host resolves "/../" by going through it. The path
    // still ends at LongFile, so opening that file shows that the name was held whole.
    std::filesystem::create_directory(s.Directory() + "/" + std::string(70, 'd'));
    return "~/" + std::string(70, 'd') + "/../" + LongFile;
}

// The prompt's 16 characters leave columns 17 to 80: one for the mark, 62 for the end of the path
// and the last for the cursor.
TEST_F(UnixNames, APromptShowsTheEndOfAPathLongerThanItsField) {
    std::string deep = DeepName(s);
    ASSERT_EQ(s.Run("<F2> " + Typed(deep)), std::nullopt);  // the prompt is still open
    EXPECT_EQ(s.pc.Text(1, 24, 16), "Enter Filename: ");
    EXPECT_TRUE(IsEllipsis(s.pc, 17, 24)) << "the start is cut off";
    EXPECT_EQ(s.pc.Text(18, 24, 62), deep.substr(deep.size() - 62));
    EXPECT_EQ(s.pc.CursorX(), 80) << "the cursor stands after the text, in the row's last cell";
}

// Backspace and the retyped d work on the end of the held name. Had it been cut to what the field
// shows, the file would not open.
TEST_F(UnixNames, APromptTakesAPathLongerThanItsFieldWhole) {
    std::string deep = DeepName(s);
    ASSERT_EQ(s.Run("<F2> " + Typed(deep) + " <BS> d <Enter>"), std::nullopt);
    EXPECT_EQ(s.Lines(), std::vector<std::string>{"first line"});
    EXPECT_EQ(ed.Buf.FileName, deep);
}

TEST_F(UnixNames, SaveFileOffersTheWholeName) {
    ASSERT_EQ(s.Run("x <F3>"), std::nullopt);  // the prompt is still open
    EXPECT_EQ(s.pc.Text(1, 24, 11 + LongName.size()), "Save file: " + LongName) << "it fits the row's room";
}

TEST_F(UnixNames, SaveFileSavesUnderTheWholeName) {
    ASSERT_EQ(s.Run("x <F3> <Enter>"), std::nullopt);
    EXPECT_EQ(s.ReadFile(LongFile), "xfirst line\r\n");
    EXPECT_FALSE(ed.Buf.Changed);
}

// The second <C-c> opens the prompt again, and its row from offset 17 on is the directory offered,
// written out in full without the ~ that was typed.
TEST_F(UnixNames, CtrlCChangesToAHostDirectoryAndOffersItNext) {
    ASSERT_EQ(s.Run("<C-c> ~/dir <Space> with <Space> blank <Enter> <C-c>"), std::nullopt);
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(s.Directory()) / "dir with blank");
    std::string offered = s.Shown(24).substr(17);
    EXPECT_EQ(offered, s.Directory() + "/dir with blank") << "the host path";
}

class UnixBrowser : public UnixNames {
protected:
    // Each file contains its own name, so the loaded text tells which one was picked.
    void Files(const std::vector<std::string>& names) {
        std::filesystem::create_directory(s.Directory() + "/list");
        for (const std::string& name : names) s.WriteFile("list/" + name, name + "\r\n");
    }
    std::string Cell(int row) const { return s.pc.Text(34, row, 15); }
};

// Byte order puts capitals first: B is 0x42, L 0x4C, a 0x61. The list begins on row 5 and has
// columns 34 to 48 for a name, so of the 17 characters of the long one 14 are shown and the mark
// fills column 48.
TEST_F(UnixBrowser, ListsEveryFileSortedByByteAndCutsLongNamesWithTheEllipsis) {
    Files({"b", "B", "a b", ".hidden", "Long File Name.md"});
    ASSERT_EQ(s.Run("<F2> <Enter> ~/list/ <Enter>"), std::nullopt);
    EXPECT_EQ(Cell(5), "B              ");
    EXPECT_EQ(Cell(6), "Long File Name~");
    EXPECT_TRUE(IsEllipsis(s.pc, 48, 6));
    EXPECT_EQ(Cell(7), "a b            ");
    EXPECT_EQ(Cell(8), "b              ");
    EXPECT_EQ(Cell(9), std::string(15, ' ')) << "four entries: \".hidden\" is for a pattern that begins with \".\"";
}

// B sorts first, so one Down selects the long name. The loaded name must come from the entry
// itself, not from its cut text on the screen.
TEST_F(UnixBrowser, APickLoadsTheWholeName) {
    Files({"B", "Long File Name.md"});
    ASSERT_EQ(s.Run("<F2> <Enter> ~/list/ <Enter> <Down> <Enter>"), std::nullopt);
    EXPECT_EQ(ed.Buf.FileName, "~/list/Long File Name.md");
    EXPECT_EQ(s.Lines(), std::vector<std::string>{"Long File Name.md"});
}

struct MaskCase {
    const char* mask;
    std::vector<std::string> listed;
    friend std::ostream& operator<<(std::ostream& out, const MaskCase& c) { return out << c.mask; }
};

class UnixMasks : public UnixBrowser, public ::testing::WithParamInterface<MaskCase> {};

// The row after the last expected entry must be blank, so an extra match fails too. Names may have
// at most 15 characters, because 15 - name.size() is unsigned.
TEST_P(UnixMasks, KeepTheirWildcardsAndMatchLetterCase) {
    Files({"notes.md", "NOTES.MD", "todo.md", ".config.md", "notes"});
    ASSERT_EQ(s.Run("<F2> <Enter> ~/list/" + std::string(GetParam().mask) + " <Enter>"), std::nullopt);
    size_t row = 5;
    for (const std::string& name : GetParam().listed) EXPECT_EQ(Cell(static_cast<int>(row++)), name + std::string(15 - name.size(), ' '));
    EXPECT_EQ(Cell(static_cast<int>(row)), std::string(15, ' ')) << "no more entries";
}

// "?OTES.*" takes NOTES.MD but not notes.md. A mask must itself begin with a dot to list
// .config.md, which is why "*" leaves it out.
INSTANTIATE_TEST_SUITE_P(
    Masks, UnixMasks,
    ::testing::Values(MaskCase{"*.md", {"notes.md", "todo.md"}}, MaskCase{"?OTES.*", {"NOTES.MD"}},
                      MaskCase{"notes*", {"notes", "notes.md"}}, MaskCase{".*", {".config.md"}},
                      MaskCase{"*", {"NOTES.MD", "notes", "notes.md", "todo.md"}}),
    [](const auto& info) { return std::to_string(info.index + 1) + "_" + testing::TestName(info.param.mask); });

}  // namespace
}  // namespace morvane
