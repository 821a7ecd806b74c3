// The rescue when the editor ends from outside: which names a rescued text
// takes, that it holds exactly the text, that it replaces nothing, and the
// notice after loading a file with a newer rescue beside it.
#include "files/rescue.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "files/rescuenames.h"
#include "platform/formats/filesmode.h"
#include "support/alarms.h"
#include "support/screen_log.h"
#include "support/session.h"
#include "support/temp_dir.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::LoggedSession;
using testing::Session;

// The order matters: .SV1 to .SV9 are the names tried, lowest number first, once .SAV is in use.
std::vector<std::string> Further(const std::string& base) {
    std::vector<std::string> names;
    for (int n = 1; n <= 9; ++n) names.push_back(base + ".SV" + std::to_string(n));
    return names;
}

struct NamingCase {
    const char* name;
    std::string fileName;
    std::string home;
    std::vector<std::string> expected;
};

// Googletest finds this by argument lookup, so it has to stay in the namespace of the type.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const NamingCase& c, std::ostream* out) { *out << c.name; }

// Takes the first list by value and appends to that copy, so the order of the arguments is the
// order in which names are expected.
std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Ten names for one place: NOTES gives NOTES.SAV, then NOTES.SV1 up to NOTES.SV9.
std::vector<std::string> Series(const std::string& base) { return Joined({base + ".SAV"}, Further(base)); }

// A file name and a home directory together give twenty names, the ten beside the file before the
// ten at home. Either one alone gives ten, and neither gives an empty list. In the first case
// nineteen spaces pad NOTES.TXT to 28 characters, and none of them may reach the expected names. A
// text without a name has no place beside a file, so it goes home as MORVANE.
const NamingCase NamingCases[] = {
    {"BesideThenHome", "NOTES.TXT" + std::string(19, ' '), "C:\\home\\u",
     Joined(Series("NOTES"), Series("C:\\home\\u\\NOTES"))},
    {"PathKeptBesideDroppedAtHome", "C:\\WORK\\NOTES", "C:\\h", Joined(Series("C:\\WORK\\NOTES"), Series("C:\\h\\NOTES"))},
    // named after the file itself, not after the first dot of the whole name
    {"NamedAfterTheFileItself", "C:\\MY.DIR\\NOTES.TXT", "C:\\h", Joined(Series("C:\\MY.DIR\\NOTES"), Series("C:\\h\\NOTES"))},
    {"UpOneDirectory", "..\\NOTES.TXT", "", Series("..\\NOTES")},
    {"NoHomeOnlyBeside", "NOTES.TXT", "", Series("NOTES")},
    {"NoNameAtHome", "", "C:\\h\\", Series("C:\\h\\MORVANE")},
    {"NoNameNoHome", "", "", {}},
};

class RescueNaming : public ::testing::TestWithParam<NamingCase> {};

TEST_P(RescueNaming, NamesInTheOrderTried) {
    EXPECT_EQ(RescueNames(GetParam().fileName, GetParam().home, NamingRule::Dos), GetParam().expected);
}

// The case name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Names, RescueNaming, ::testing::ValuesIn(NamingCases),
                         [](const auto& info) { return std::string(info.param.name); });

class UnixRescueNaming : public ::testing::Test {
protected:
    // The mode is set through a free function and outlasts the fixture, so TearDown puts Dos back
    // for the tests that run afterwards in the same process.
    void SetUp() override { SetFilesMode(FileSystemMode::Unix); }
    void TearDown() override { SetFilesMode(FileSystemMode::Dos); }

    // Here the ending is added to the whole name instead of replacing the extension: notes.txt
    // gives notes.txt.save, then notes.txt.save.1 up to notes.txt.save.9.
    static std::vector<std::string> SaveSeries(const std::string& base) {
        std::vector<std::string> names = {base + ".save"};
        for (int n = 1; n <= 9; ++n) names.push_back(base + ".save." + std::to_string(n));
        return names;
    }
};

TEST_F(UnixRescueNaming, WholeNameWithSaveBesideThenHome) {
    EXPECT_EQ(RescueNamingRule(), NamingRule::Unix);
    EXPECT_EQ(RescueNames("/w/my.dir/notes.txt", "/home/u", NamingRule::Unix),
              Joined(SaveSeries("/w/my.dir/notes.txt"), SaveSeries("/home/u/notes.txt")));
    // The slash that ends the home directory must not be doubled in the names.
    EXPECT_EQ(RescueNames("", "/home/u/", NamingRule::Unix), SaveSeries("/home/u/MORVANE"));
}

// The editor on NOTES.TXT; once the keys run out, SIGTERM comes.
class RescueOnSignal : public ::testing::Test {
protected:
    void SetUp() override {
        s.WriteFile("NOTES.TXT", "first\r\nsecond\r\n");
        // HOME points into a temporary directory, so a rescue that goes home lands in a place that
        // starts empty and can be inspected.
        fs::create_directory(home.Path() / "h");
        s.pc.SetEnvironment("HOME", HomeDir());
    }
    std::string HomeDir() const { return (home.Path() / "h").string(); }
    std::string InHome(const std::string& name) const { return testing::TempDir::Get(HomeDir() + "/" + name); }
    // The signal has to be arranged before Run, because it comes as soon as the keys are used up.
    // The value returned is the exit status, 128 plus the signal's number; a run that simply uses
    // up its keys gives nullopt.
    std::optional<int> EndAfter(const std::string& keys, int signal = SIGTERM) {
        s.pc.EndWhenKeysRunOut(signal);
        return s.Run(keys);
    }

    testing::TempDir home;  // made first: the session's directory is the current one
    Session s;
};

TEST_F(RescueOnSignal, ChangedTextKeptExactlyBesideTheFile) {
    // The 0x1A typed at the end of the second line is the DOS end-of-file mark. It has to come
    // through as an ordinary character, with the z on the line after it still in the rescue.
    std::optional<int> status = EndAfter("x <Down> <End> \x1a <Enter> z");
    EXPECT_EQ(status, 128 + SIGTERM);
    EXPECT_EQ(s.ReadFile("NOTES.SAV"), "xfirst\r\nsecond\x1a\r\nz\r\n");
    EXPECT_EQ(s.ReadFile("NOTES.TXT"), "first\r\nsecond\r\n") << "the file itself is left alone";
}

TEST_F(RescueOnSignal, StatusFollowsTheSignal) {
    for (int signal : {SIGHUP, SIGQUIT, SIGUSR1}) {
        // Each signal gets a session with a folder of its own, so NOTES.SAV is free again in every
        // round.
        Session one;
        one.WriteFile("NOTES.TXT", "a\r\n");
        one.pc.EndWhenKeysRunOut(signal);
        EXPECT_EQ(one.Run("x"), 128 + signal) << signal;
        EXPECT_EQ(one.ReadFile("NOTES.SAV"), "xa\r\n") << signal;
    }
}

// In unix mode the rescue is written as a save would write the text: its
// line-end style, UTF-8 where it was read so, no final line end where it had none.
TEST_F(RescueOnSignal, UnixTextKeepsItsOwnFormat) {
    Session one({"notes.txt"});
    one.WriteFile("notes.txt", "caf\xC3\xA9\nsecond");
    one.pc.SetEnvironment("MORVANE_FILES", "unix");
    one.pc.EndWhenKeysRunOut(SIGTERM);
    EXPECT_EQ(one.Run("x"), 128 + SIGTERM);
    EXPECT_EQ(one.ReadFile("notes.txt.save"), "xcaf\xC3\xA9\nsecond");
}

TEST_F(RescueOnSignal, UnchangedTextLeavesNoRescue) {
    EXPECT_EQ(EndAfter("<Down> <End>"), 128 + SIGTERM);
    EXPECT_FALSE(s.Exists("NOTES.SAV"));
    // An empty home directory shows that no rescue was diverted there either.
    EXPECT_TRUE(fs::is_empty(HomeDir()));
}

TEST_F(RescueOnSignal, SavedTextLeavesNoRescue) {
    EXPECT_EQ(EndAfter("x <F3> <Enter>"), 128 + SIGTERM);
    EXPECT_FALSE(s.Exists("NOTES.SAV"));
}

TEST_F(RescueOnSignal, TakenNamesAreNeverWrittenOver) {
    s.WriteFile("notes.sav", "older rescue");
    s.WriteFile("NOTES.SV1", "another");
    // The link points into a directory that does not exist. A check that followed it would find
    // nothing and take the name for free, so the link itself must count as a name in use. With
    // .SAV, .SV1 and .SV2 taken, the text goes to .SV3.
    ASSERT_EQ(symlink("elsewhere/victim", "NOTES.SV2"), 0);
    EXPECT_EQ(EndAfter("x"), 128 + SIGTERM);
    EXPECT_EQ(s.ReadFile("notes.sav"), "older rescue") << "a name in use in another case is in use";
    EXPECT_EQ(s.ReadFile("NOTES.SV1"), "another");
    EXPECT_TRUE(fs::is_symlink("NOTES.SV2"));
    EXPECT_FALSE(fs::exists("elsewhere")) << "nothing is written through a link";
    EXPECT_EQ(s.ReadFile("NOTES.SV3"), "xfirst\r\nsecond\r\n");
}

TEST_F(RescueOnSignal, HomeWhenEveryNameBesideIsTaken) {
    s.WriteFile("NOTES.SAV", "0");
    // Together with NOTES.SAV this uses up all ten names beside the file, so the first name at
    // home is next.
    for (const std::string& name : Further("NOTES")) s.WriteFile(name, "taken");
    EXPECT_EQ(EndAfter("x"), 128 + SIGTERM);
    EXPECT_EQ(s.ReadFile("NOTES.SAV"), "0");
    EXPECT_EQ(InHome("NOTES.SAV"), "xfirst\r\nsecond\r\n");
}

TEST_F(RescueOnSignal, HomeWhenTheDirectoryCannotBeWritten) {
    // Permission bits do not stop root from writing, so the directory below would not refuse the
    // rescue.
    if (geteuid() == 0) GTEST_SKIP() << "root writes everywhere";
    Session inside({"RO\\NOTES.TXT"});
    // The session works in a folder of its own: RO is made there.
    fs::create_directory(inside.Directory() + "/RO");
    inside.WriteFile("RO/NOTES.TXT", "a\r\n");
    chmod((inside.Directory() + "/RO").c_str(), 0555);
    inside.pc.SetEnvironment("HOME", HomeDir());
    inside.pc.EndWhenKeysRunOut(SIGHUP);
    EXPECT_EQ(inside.Run("y"), 128 + SIGHUP);
    // Write permission comes back so that the folder's contents can be removed again.
    chmod((inside.Directory() + "/RO").c_str(), 0755);
    EXPECT_FALSE(inside.Exists("RO/NOTES.SAV"));
    EXPECT_EQ(InHome("NOTES.SAV"), "ya\r\n");
}

TEST_F(RescueOnSignal, HomeWhenTheDirectoryIsGone) {
    // GONE is never created, so the editor starts with an empty text under that name. The typed y
    // is all there is to rescue.
    Session gone({"GONE\\NOTES.TXT"});
    gone.pc.SetEnvironment("HOME", HomeDir());
    gone.pc.EndWhenKeysRunOut(SIGHUP);
    EXPECT_EQ(gone.Run("y"), 128 + SIGHUP);
    EXPECT_EQ(InHome("NOTES.SAV"), "y\r\n");
}

TEST_F(RescueOnSignal, BothChangedBuffers) {
    s.WriteFile("OTHER.TXT", "other\r\n");
    EXPECT_EQ(EndAfter("x <F5> OTHER.TXT <Enter> y"), 128 + SIGTERM);
    EXPECT_EQ(s.ReadFile("NOTES.SAV"), "xfirst\r\nsecond\r\n");
    EXPECT_EQ(s.ReadFile("OTHER.SAV"), "yother\r\n");
}

TEST_F(RescueOnSignal, SameFileInBothBuffersTakesTwoNames) {
    EXPECT_EQ(EndAfter("x <F5> NOTES.TXT <Enter> y"), 128 + SIGTERM);
    std::string one = s.ReadFile("NOTES.SAV"), two = s.ReadFile("NOTES.SV1");
    // Which buffer is rescued first is left open. Sorting the two texts puts the one starting with
    // x before the one starting with y, whichever name each took.
    EXPECT_EQ(std::min(one, two), "xfirst\r\nsecond\r\n");
    EXPECT_EQ(std::max(one, two), "yfirst\r\nsecond\r\n");
}

TEST_F(RescueOnSignal, KeepsTheFilesMode) {
    chmod("NOTES.TXT", 0600);
    EXPECT_EQ(EndAfter("x"), 128 + SIGTERM);
    struct stat info {};
    ASSERT_EQ(stat("NOTES.SAV", &info), 0);
    // The mask drops the file type and keeps the permission, set-id and sticky bits, so an added
    // bit of those kinds fails the test too.
    EXPECT_EQ(info.st_mode & 07777, 0600u) << "no wider than the file it rescues";
}

// The notice after a load: a rescue newer than the file beside it, or beside a file that is gone.
struct NoticeCase {
    const char* name;
    bool fileThere;
    int rescueAge;  // seconds the rescue is older than the file; negative: newer
    bool shown;
};

void PrintTo(const NoticeCase& c, std::ostream* out) { *out << c.name; }

class RescueNotice : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(RescueNotice, NamedForTheMessagePause) {
    LoggedSession s;
    s.session.WriteFile("notes.sav", "rescued\r\n");
    auto now = fs::file_time_type::clock::now();
    // Both times lie about 100 seconds back, so a newer rescue is still not in the future. An age
    // of -10 puts the rescue at 90 seconds ago against the file's 100, and an age of 10 puts it at
    // 110.
    fs::last_write_time("notes.sav", now - std::chrono::seconds(GetParam().rescueAge + 100));
    if (GetParam().fileThere) {
        s.session.WriteFile("NOTES.TXT", "file\r\n");
        fs::last_write_time("NOTES.TXT", now - std::chrono::seconds(100));
    }
    ASSERT_EQ(s.Run(), std::nullopt);
    const ScreenCells* notice = s.pc.Showing(1, 24, "Rescued text in notes.sav");
    EXPECT_EQ(notice != nullptr, GetParam().shown);
    // A missing file adds a pause of its own for the new file message. FileGone therefore expects
    // two pauses, NewerRescue one and OlderRescue none.
    int pauses = (GetParam().fileThere ? 0 : 1) + (GetParam().shown ? 1 : 0);
    EXPECT_EQ(testing::MessagePauses(s.pc), pauses) << "New File... and the notice each pause once";
    // The notice only names the rescue: the buffer holds the file's own line, or one empty line
    // when the file is gone, but not "rescued".
    EXPECT_EQ(s.session.Lines(), std::vector<std::string>{GetParam().fileThere ? "file" : ""}) << "not loaded";
}

INSTANTIATE_TEST_SUITE_P(Loads, RescueNotice,
                         ::testing::Values(NoticeCase{"NewerRescue", true, -10, true},
                                           NoticeCase{"OlderRescue", true, 10, false},
                                           NoticeCase{"FileGone", false, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane
