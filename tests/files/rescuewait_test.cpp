// The end from outside at each question, prompt, box and pop-up: the rescue
// keeps the text wherever the editor waits, and a failed save's recovery
// that waits for its answer is finished first, as after the answer yes.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <string>

#include "platform/host/textfile.h"
#include "support/limits.h"
#include "support/session.h"

namespace morvane {
namespace {

using testing::Session;

const std::string Original = "first\r\nsecond\r\n";
const std::string Edited = "xfirst\r\nsecond\r\n";

struct WaitCase {
    const char* name;
    std::string keys;  // typed after the edit; the end comes once they have run out
    std::string edit = "x";  // typed at the load
    std::string file = Original;
    std::string rescued = Edited;
    std::function<void(Session&)> meanwhile = nullptr;  // done on disk after an x is typed
};

void PrintTo(const WaitCase& c, std::ostream* out) { *out << c.name; }

const std::string LongLine(130, 'L');

const WaitCase WaitCases[] = {
    {"SaveChangesQuestion", "<F4>"},
    {"SaveFilePrompt", "<F3>"},
    {"SecondFilePrompt", "<F5>"},
    {"DirectoryBrowser", "<F5> <Enter>"},
    {"LinesPerPagePrompt", "<C-p>"},
    {"GoToLineQuestion", "<C-g>"},
    {"HelpPage", "<F1>"},
    {"CalculatorPopUp", "<C-F8>"},
    {"CommandPrompt", "<F10>"},
    {"AfterACommand", "<F10> true <Enter>"},
    {"ChangedOnDiskQuestion", "<F3> <Enter>", "x", Original, Edited,
     [](Session& s) { s.WriteFile("NOTES.TXT", "another program's\r\n"); }},
    // The box about the cut lines comes first at the load.
    {"CutLinesQuestion", "<F3> <Enter>", "<Esc> <Down> x", LongLine + "\r\nsecond\r\n",
     LongLine.substr(0, 120) + "\r\nxsecond\r\n"},
    {"RecordsTruncatedBox", "<F5> NOTES.TXT <Enter>", "<Esc> <Down> x", LongLine + "\r\nsecond\r\n",
     LongLine.substr(0, 120) + "\r\nxsecond\r\n"},
};

class RescueAtEveryWait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RescueAtEveryWait, KeepsTheTextAndEnds) {
    const WaitCase& c = GetParam();
    Session s;
    s.WriteFile("NOTES.TXT", c.file);
    ASSERT_EQ(s.Run(c.edit), std::nullopt);
    if (c.meanwhile) c.meanwhile(s);
    std::string onDisk = s.ReadFile("NOTES.TXT");
    s.pc.EndWhenKeysRunOut(SIGTERM);
    EXPECT_EQ(s.Run(c.keys), 128 + SIGTERM);
    EXPECT_EQ(s.ReadFile("NOTES.SAV"), c.rescued);
    EXPECT_EQ(s.ReadFile("NOTES.TXT"), onDisk) << "the file is left as it stood";
}

INSTANTIATE_TEST_SUITE_P(Waits, RescueAtEveryWait, ::testing::ValuesIn(WaitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The first write past the capacity fails as on a full disk; from then on
// there is room again, for the rescue.
void RoomAgain(int) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
}

class DiskFullOnce {
public:
    explicit DiskFullOnce(rlim_t capacity) : limit_(RLIMIT_FSIZE, capacity) {
        TextFile first;  // the file layer ignores SIGXFSZ from its first creation on
        first.Assign("FIRST.TXT");
        first.Rewrite();
        first.Close();
        previous_ = std::signal(SIGXFSZ, RoomAgain);
    }
    ~DiskFullOnce() { std::signal(SIGXFSZ, previous_); }
    DiskFullOnce(const DiskFullOnce&) = delete;
    DiskFullOnce& operator=(const DiskFullOnce&) = delete;

private:
    testing::Limit limit_;
    void (*previous_)(int) = nullptr;
};

struct RecoveryCase {
    const char* name;
    std::string keys;
};

void PrintTo(const RecoveryCase& c, std::ostream* out) { *out << c.name; }

class RescueDuringRecovery : public ::testing::TestWithParam<RecoveryCase> {};

TEST_P(RescueDuringRecovery, PutsThePreviousVersionBackFirst) {
    constexpr rlim_t Capacity = 64 * 1024;
    std::string previous;
    while (previous.size() < 4 * Capacity) previous += "previous version, line" + std::string(60, '.') + "\r\n";
    Session s;
    s.WriteFile("NOTES.TXT", previous);
    ASSERT_EQ(s.Run("x"), std::nullopt);
    s.pc.EndWhenKeysRunOut(SIGTERM);
    std::optional<int> status;
    {
        DiskFullOnce disk(Capacity);
        status = s.Run(GetParam().keys);
    }
    EXPECT_EQ(status, 128 + SIGTERM);
    EXPECT_EQ(s.ReadFile("NOTES.TXT"), previous);
    EXPECT_FALSE(s.Exists("NOTES.BCK"));
    EXPECT_EQ(s.ReadFile("NOTES.SAV"), "x" + previous);
}

INSTANTIATE_TEST_SUITE_P(Waits, RescueDuringRecovery,
                         ::testing::Values(RecoveryCase{"DiskErrorBox", "<F3> <Enter>"},
                                           RecoveryCase{"RestoreQuestion", "<F3> <Enter> <Esc>"},
                                           RecoveryCase{"HalfAnswered", "<F3> <Enter> <Esc> <Wait> n"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane
