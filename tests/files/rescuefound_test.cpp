// Where a save and a rescue go, and which rescue a load names: the file's own
// directory however the current one changed, names after the file itself,
// and only rescues recorded for this file.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <ostream>

#include "files/rescue.h"
#include "platform/formats/dospath.h"
#include "support/screen_log.h"
#include "support/session.h"
#include "support/temp_dir.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::LoggedSession;

// Ctrl+C into a folder that holds a namesake: the loaded file keeps its save and its rescue.
TEST(LoadedFilePlace, ChangeOfDirectoryMovesNeitherSaveNorRescue) {
    LoggedSession s;
    fs::path home = s.session.Directory();
    fs::create_directory(home / "B");
    s.session.WriteFile("NOTES.TXT", "a\r\n");
    s.session.WriteFile("B/NOTES.TXT", "b\r\n");
    ASSERT_EQ(s.Run("x <C-C> B <Enter> <F3> <Enter>"), std::nullopt);
    ASSERT_EQ(fs::current_path(), home / "B");
    EXPECT_TRUE(s.pc.Showing(1, 24, "Save file: NOTES.TXT")) << "the prompt shows the name as before";
    EXPECT_EQ(testing::TempDir::Get((home / "NOTES.TXT").string()), "xa\r\n");
    EXPECT_EQ(testing::TempDir::Get((home / "NOTES.BCK").string()), "a\r\n");
    EXPECT_EQ(testing::TempDir::Get((home / "B/NOTES.TXT").string()), "b\r\n");
    EXPECT_FALSE(fs::exists(home / "B/NOTES.BCK"));
    s.pc.EndWhenKeysRunOut(SIGHUP);
    EXPECT_EQ(s.Run("y"), 128 + SIGHUP);
    EXPECT_EQ(testing::TempDir::Get((home / "NOTES.SAV").string()), "xya\r\n");
    EXPECT_FALSE(fs::exists(home / "B/NOTES.SAV"));
    fs::current_path(home);
}

// A file older than any rescue made now, on a clock coarser than the file system's.
void Aged(const fs::path& file) { fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::seconds(100)); }

// F2 and the name; a changed text is given up first.
std::string LoadKeys(const std::string& name) { return (ed.Buf.Changed ? "<F2> n " : "<F2> ") + name + " <Enter>"; }

// The rescue of each name, and the notice the next load of that name shows.
struct FoundCase {
    const char* name;
    const char* filesMode;
    std::string typed;       // the file's name as given
    std::string file;        // where the file stands, from the session's directory
    const char* folder;      // where the editor runs, below the session's directory
    std::string rescue;      // where the rescue stands, from the session's directory
    std::string shown;       // the name the notice gives
    friend std::ostream& operator<<(std::ostream& out, const FoundCase& c) { return out << c.name; }
};

const std::string LongUnixName = std::string(251, 'n') + ".txt";  // 255 bytes

const FoundCase FoundCases[] = {
    {"InADotDirectory", "dos", "MY.DIR\\NOTES.TXT", "MY.DIR/NOTES.TXT", "", "MY.DIR/NOTES.SAV", "MY.DIR\\NOTES.SAV"},
    {"UpOneDirectory", "dos", "..\\NOTES.TXT", "NOTES.TXT", "W", "NOTES.SAV", "..\\NOTES.SAV"},
    {"LongestUnixName", "unix", LongUnixName, LongUnixName, "", LongUnixName.substr(7) + ".save", LongUnixName.substr(7) + ".save"},
};

class RescueFound : public ::testing::TestWithParam<FoundCase> {};

TEST_P(RescueFound, BesideTheFileAndNamedAtTheNextLoad) {
    const FoundCase& c = GetParam();
    testing::TempDir home;
    LoggedSession s({c.typed});
    s.pc.SetEnvironment("MORVANE_FILES", c.filesMode);
    s.pc.SetEnvironment("HOME", home.Path().string());
    fs::path top = s.session.Directory();
    fs::create_directories(top / "MY.DIR");
    fs::create_directories(top / "W");
    fs::current_path(top / c.folder);
    testing::TempDir::Put((top / c.file).string(), "text\r\n");
    Aged(top / c.file);
    ASSERT_EQ(s.Run("x"), std::nullopt);
    ASSERT_TRUE(RescueText(ed.Buf, ""));
    EXPECT_TRUE(fs::exists(top / c.rescue)) << c.rescue;
    ASSERT_EQ(s.Run(LoadKeys(c.typed)), std::nullopt);
    EXPECT_TRUE(s.pc.Showing(1, 24, "Rescued text in " + c.shown.substr(0, 40)));
    fs::current_path(top);
}

INSTANTIATE_TEST_SUITE_P(Names, RescueFound, ::testing::ValuesIn(FoundCases),
                         [](const auto& info) { return std::string(info.param.name); });

class RescueNoticeNames : public ::testing::Test {
protected:
    // Loads name and rescues its changed text; the rescue's name.
    std::string Rescued(const std::string& name, const std::string& homeDirectory = "") {
        EXPECT_EQ(s.Run(LoadKeys(name) + " x"), std::nullopt);
        std::optional<std::string> rescue = RescueText(ed.Buf, homeDirectory);
        EXPECT_TRUE(rescue);
        return rescue.value_or("");
    }
    bool NoticeAtLoad(const std::string& name, const std::string& rescue) {
        EXPECT_EQ(s.Run(LoadKeys(name)), std::nullopt);
        return s.pc.Showing(1, 24, "Rescued text in " + rescue) != nullptr;
    }
    std::string InSession(const std::string& name) const { return NameOfHostPath(s.session.Directory()) + "\\" + name; }
    testing::TempDir home;
    LoggedSession s;
};

// NOTES.TXT and NOTES.DOC share the rescue names: each load names its own.
TEST_F(RescueNoticeNames, TwoFilesRescuedInOneFolder) {
    s.session.WriteFile("NOTES.TXT", "txt\r\n");
    s.session.WriteFile("NOTES.DOC", "doc\r\n");
    Aged("NOTES.TXT");
    Aged("NOTES.DOC");
    ASSERT_EQ(s.Run(), std::nullopt);
    EXPECT_EQ(Rescued("NOTES.TXT"), InSession("NOTES.SAV"));
    EXPECT_EQ(Rescued("NOTES.DOC"), InSession("NOTES.SV1"));
    EXPECT_EQ(Rescued("NOTES.TXT"), InSession("NOTES.SV2"));
    EXPECT_TRUE(NoticeAtLoad("NOTES.DOC", "NOTES.SV1"));
    EXPECT_FALSE(NoticeAtLoad("NOTES.DOC", "NOTES.SV2")) << "the newest rescue is NOTES.TXT's";
    EXPECT_TRUE(NoticeAtLoad("NOTES.TXT", "NOTES.SV2"));
}

// Every name beside taken: the rescue in the home directory is named too.
TEST_F(RescueNoticeNames, RescueInTheHomeDirectory) {
    s.session.WriteFile("NOTES.TXT", "txt\r\n");
    Aged("NOTES.TXT");
    for (const char* taken : {"NOTES.SAV", "NOTES.SV1", "NOTES.SV2", "NOTES.SV3", "NOTES.SV4", "NOTES.SV5",
                              "NOTES.SV6", "NOTES.SV7", "NOTES.SV8", "NOTES.SV9"}) {
        s.session.WriteFile(taken, "other\r\n");
        fs::last_write_time(taken, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    ASSERT_EQ(s.Run(), std::nullopt);
    std::string homeName = NameOfHostPath(home.Path().string());
    s.pc.SetEnvironment("HOME", home.Path().string());
    std::string rescue = Rescued("NOTES.TXT", homeName);
    EXPECT_EQ(rescue, homeName + "\\NOTES.SAV");
    EXPECT_TRUE(NoticeAtLoad("NOTES.TXT", DiskSpelling(rescue).substr(0, 40)));
}

}  // namespace
}  // namespace morvane
