/*
 * Draws the title screen over a screen filled with a marker cell and checks what was painted and
 * what was left alone. The fixture runs a session, then fills the screen; each test sets colours,
 * version or animation before calling ShowTitle() and reads the cells back. Delays are compared
 * from a remembered log position, because the log keeps growing.
 */
#include "ui/title.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "core/config.h"
#include "support/session.h"

namespace morvane {
namespace {

using morvane::testing::Session;

// The solid block character of the PC character set.
constexpr uint8_t FullBlock = 219;

class TitleTest : public ::testing::Test {
protected:
    void SetUp() override {
        s.Run();
        // Filled after Run(), so nothing it drew remains and an unpainted cell shows as 'x'.
        s.pc.Cells().fill(Cell{'x', 0x42});
    }
    Cell At(int column, int row) const { return s.pc.At(column, row); }

    Session s;
};

// Frame, banner, version text, and nothing else on rows 1..23.
TEST_F(TitleTest, BoxBannerAndVersionWithTheBannerAttributeFormula) {
    const struct {
        // The banner takes its background from text and its foreground from banner: 0x5D and 0x2E
        // give 0x50 | 0x0E = 0x5E. The 2 in 0x2E is dropped.
        uint8_t text, banner, frame, bannerAttr;
    } Cases[] = {{0x0D, 0x0E, 0x1D, 0x0E}, {0x5D, 0x2E, 0x1C, 0x5E}, {0xA3, 0x47, 0x70, 0xA7}};
    // From the second case on, the previous title is still on the screen, so old colours must be
    // painted over too.
    for (const auto& c : Cases) {
        SCOPED_TRACE(::testing::Message() << "banner attribute " << int(c.bannerAttr));
        Cfg().TitleTextAttr = c.text;
        Cfg().TitleBannerAttr = c.banner;
        Cfg().TitleFrameAttr = c.frame;
        ShowTitle();
        EXPECT_EQ(At(1, 1), (Cell{201, c.frame}));
        EXPECT_EQ(At(80, 1), (Cell{187, c.frame}));
        EXPECT_EQ(At(1, 23), (Cell{200, c.frame}));
        EXPECT_EQ(At(80, 23), (Cell{188, c.frame}));
        for (int x = 2; x < 80; ++x) {
            EXPECT_EQ(At(x, 1), (Cell{205, c.frame}));
            EXPECT_EQ(At(x, 23), (Cell{205, c.frame}));
        }
        for (int y = 2; y < 23; ++y) {
            EXPECT_EQ(At(1, y), (Cell{186, c.frame}));
            EXPECT_EQ(At(80, y), (Cell{186, c.frame}));
        }
        EXPECT_EQ(s.pc.Text(5, 22, 11), "Release 2.3");
        for (int x = 5; x < 16; ++x) EXPECT_EQ(At(x, 22).attr, c.text);
        for (int y = 2; y < 23; ++y) {
            bool bannerRow = y >= 3 && y <= 9;
            int blocks = 0;
            for (int x = 2; x < 80; ++x) {
                // The version text, columns 5 to 15, has been checked above.
                if (y == 22 && x >= 5 && x < 16) continue;
                Cell cell = At(x, y);
                if (bannerRow && x >= 18 && x <= 64) {
                    // Letter shapes are not compared; each banner row just needs at least one
                    // solid block among permitted cells.
                    blocks += cell.ch == FullBlock;
                    EXPECT_TRUE(cell == (Cell{FullBlock, c.bannerAttr}) || cell == (Cell{' ', c.bannerAttr}) ||
                                cell == (Cell{' ', 0}))
                        << x << "," << y;
                } else {
                    EXPECT_EQ(cell, (Cell{' ', 0})) << x << "," << y;
                }
            }
            if (bannerRow) {
                EXPECT_GT(blocks, 0) << "banner row " << y;
            }
        }
        for (int y = 24; y <= 25; ++y) EXPECT_EQ(s.pc.Row(y), std::string(80, 'x'));
    }
}

TEST_F(TitleTest, ShowsTheVersionStoredInTheConfigurationArea) {
    std::memcpy(ProgramConfigArea().data() + ConfigOffset::Version + 1, "Release 4.1", 11);
    // Has to follow the change to the area, so that VersionText() reads the new bytes.
    tk.ReleaseText = VersionText();
    ShowTitle();
    EXPECT_EQ(s.pc.Text(5, 22, 11), "Release 4.1");
}

TEST_F(TitleTest, WithoutExplodingBoxesTheBoxIsDrawnInOneStep) {
    Cfg().ExplodingBoxes = true;
    size_t delays = s.pc.Delays().size();
    ShowTitle();
    ScreenCells animated = s.pc.Cells();
    std::vector<int> steps(s.pc.Delays().begin() + delays, s.pc.Delays().end());
    // Eleven waits of 15, one for each growth step of a box 23 rows high.
    EXPECT_EQ(steps, std::vector<int>(11, 15));

    // The same starting screen as for the animated run, so the final comparison depends on the
    // drawing alone.
    s.pc.Cells().fill(Cell{'x', 0x42});
    Cfg().ExplodingBoxes = false;
    delays = s.pc.Delays().size();
    ShowTitle();
    EXPECT_EQ(s.pc.Delays().size(), delays);
    EXPECT_TRUE(s.pc.Cells() == animated);
}

}  // namespace
}  // namespace morvane
