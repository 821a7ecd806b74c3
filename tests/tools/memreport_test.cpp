// Ctrl+K: both figures in whole kilobytes, where the texts stand, and the
// MessageLine after the pause.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "support/screen_log.h"

namespace morvane {
namespace {

using testing::LoggedSession;

struct ReportCase {
    const char* name;
    size_t workSpace;        // bytes of the whole work space
    uint64_t systemMemory;   // MemAvailable in bytes
    const char* systemText;
    int systemColumn;
    friend std::ostream& operator<<(std::ostream& out, const ReportCase& c) { return out << c.name; }
};

class MemoryReport : public ::testing::TestWithParam<ReportCase> {};

TEST_P(MemoryReport, ShowsBothFigures) {
    const ReportCase& c = GetParam();
    LoggedSession s;
    tk.Heap = std::make_unique<WorkSpace>(c.workSpace);
    s.pc.SetAvailableMemory(c.systemMemory);
    ASSERT_EQ(s.Run(), std::nullopt);
    std::string resting = s.pc.Row(24);
    std::string work = "Work Space Avail: " + std::to_string(tk.Heap->TotalFree() / 1024) + "K";
    ASSERT_EQ(s.Run("<C-K>"), std::nullopt);
    const ScreenCells* shown = s.pc.Showing(1, 24, work);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown, s.pc.Showing(c.systemColumn, 24, c.systemText));
    EXPECT_EQ(s.pc.Row(24), resting) << "only the file name and the status fields are left";
}

// 8 MiB leaves a four-digit work figure, its text ending before column 24;
// 256 MiB a six-digit one that pushes the system's text right.
INSTANTIATE_TEST_SUITE_P(
    Figures, MemoryReport,
    ::testing::Values(ReportCase{"SmallFigures", 8u << 20, 123904, " **  DOS Space Avail: 121K", 24},
                      ReportCase{"LessThanAKilobyte", 8u << 20, 1023, " **  DOS Space Avail: 0K", 24},
                      ReportCase{"WorkTextReachesColumn24", 256u << 20, 123904, " **  DOS Space Avail: 121K", 26},
                      ReportCase{"FiguresBeyondFourDigitsWhole", 256u << 20, uint64_t{1} << 50,
                                 " **  DOS Space Avail: 1099511627776K", 26}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MemoryReportPause, StandsForTheMessagePauseWithoutAlarm) {
    LoggedSession s;
    ASSERT_EQ(s.Run(), std::nullopt);
    size_t delays = s.pc.Delays().size();
    ASSERT_EQ(s.Run("<C-K>"), std::nullopt);
    ASSERT_EQ(s.pc.Delays().size(), delays + 1);
    EXPECT_EQ(s.pc.Delays().back(), Cfg().MessagePause);
    EXPECT_TRUE(s.pc.Tones().empty());
}

}  // namespace
}  // namespace morvane
