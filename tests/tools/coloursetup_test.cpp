// The colour sampler: the attribute it shows after the keys, drawn in that
// attribute, and nothing of it left behind.
#include "tools/coloursetup.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/config.h"
#include "platform/terminal/palette.h"
#include "tools/popup_fixture.h"

namespace morvane {
namespace {

using testing::Differences;

// Opens the colour sampler over a loaded text, steps it with keys and reads back both the
// characters and the attribute of the cells it drew. The table cases follow one 8-bit value that
// starts at 1 and wraps at both ends, with Times writing the long key scripts. The session tests
// after them check the saved screen area and what is left once Esc has closed the sampler, also
// with the ASCII table opened on top. The last test needs no session and checks only the escape
// sequences for blinking attributes.
std::string Times(int n, const std::string& key) {
    std::string keys;
    for (int i = 0; i < n; ++i) keys += key + " ";
    return keys;
}

// The high four bits of attr are the background and the low four the foreground: 0x74 is 116,
// shown as 7 and 4. Both texts are 25 characters long, the full width inside the box, so leftovers
// of a longer number would be noticed.
struct SampleCase {
    std::string name, keys;  // after Ctrl+F9
    uint8_t attr;
    std::string numbers, values;  // rows 10 and 11 from column 26
};

// GoogleTest finds this by argument-dependent lookup and names the case in a failure instead of
// dumping its bytes.
void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.name; }

// Counting starts at 1, so 115 times Up gives 116, and two times Down passes 0 and arrives at 255.
// Home and PgUp step like Up, End and PgDn like Down.
const SampleCase SampleCases[] = {
    {"OpensOnBlueOnBlack", "", 0x01, "  BGrnd= 0    FGrnd= 1   ", "    Hex: 01  Dec: 1      "},
    {"UpIsTheNext", "<Up>", 0x02, "  BGrnd= 0    FGrnd= 2   ", "    Hex: 02  Dec: 2      "},
    {"HomeAndPgUpToo", "<Home> <PgUp>", 0x03, "  BGrnd= 0    FGrnd= 3   ", "    Hex: 03  Dec: 3      "},
    {"DownIsThePrior", "<Down>", 0x00, "  BGrnd= 0    FGrnd= 0   ", "    Hex: 00  Dec: 0      "},
    {"DownAtZeroWraps", "<Down> <Down>", 0xFF, "  BGrnd= 15   FGrnd= 15  ", "    Hex: FF  Dec: 255    "},
    {"EndAndPgDnToo", "<End> <PgDn>", 0xFF, "  BGrnd= 15   FGrnd= 15  ", "    Hex: FF  Dec: 255    "},
    {"UpAt255Wraps", "<Down> <Down> <Up>", 0x00, "  BGrnd= 0    FGrnd= 0   ", "    Hex: 00  Dec: 0      "},
    {"RedOnGrey", Times(115, "<Up>"), 0x74, "  BGrnd= 7    FGrnd= 4   ", "    Hex: 74  Dec: 116    "},
    {"OtherKeysOnlyRedraw", "x <F1> <Enter>", 0x01, "  BGrnd= 0    FGrnd= 1   ", "    Hex: 01  Dec: 1      "},
};

// The parameter comes in through WithParamInterface because ToolTest already derives from
// ::testing::Test, and TestWithParam would bring in that base a second time.
class ColourSampleTest : public testing::ToolTest, public ::testing::WithParamInterface<SampleCase> {};

// At (25, 5): the box is columns 25 to 51, rows 5 to 13, all in the sample attribute.
TEST_P(ColourSampleTest, ShowsTheBoxInTheSampleAttribute) {
    const SampleCase& c = GetParam();
    Keys("<C-F9> " + c.keys);
    // 25 edge characters and one character at each end make the 27 columns of the box. Row 9 is a
    // dividing line that ends in the side characters instead of corners.
    const std::string Edge(25, '\xCD');
    EXPECT_EQ(Text(25, 5, 27), "\xC9" + Edge + "\xBB");
    EXPECT_EQ(Text(25, 9, 27), "\xBA" + Edge + "\xBA");
    EXPECT_EQ(Text(25, 13, 27), "\xC8" + Edge + "\xBC");
    EXPECT_EQ(Text(26, 6, 25), "  This is                ");
    EXPECT_EQ(Text(26, 7, 25), "       how it will       ");
    EXPECT_EQ(Text(26, 8, 25), "                appear!  ");
    EXPECT_EQ(Text(26, 10, 25), c.numbers);
    EXPECT_EQ(Text(26, 11, 25), c.values);
    EXPECT_EQ(Text(26, 12, 25), " \x18=Next\x19 =Prior ESC=Exit ");
    for (int row = 5; row <= 13; ++row)
        for (int column = 25; column <= 51; ++column)
            ASSERT_EQ(Attr(column, row), c.attr) << column << "," << row;
}

INSTANTIATE_TEST_SUITE_P(Keys, ColourSampleTest, ::testing::ValuesIn(SampleCases),
                         [](const auto& info) { return info.param.name; });

class ColourSetupTest : public testing::ToolTest {};

TEST_F(ColourSetupTest, EscRestoresEveryCellOfTheSavedRectangleAndChangesNoSetting) {
    Settings settings = Cfg();
    ConfigAreaBytes area = ProgramConfigArea();
    // This has to be a copy: Screen() returns a reference to the session's cells, which would
    // change along with the keys.
    ScreenCells before = Screen();
    CursorScanLines shape = Pc().GetCursorScanLines();
    // The first Esc closes the ASCII table and the second the sampler, so two saved areas have to
    // be put back in the reverse order of their saving.
    Keys("<C-F9> <Up> <Up> <Down> <C-F1> <Esc> <Esc>");
    EXPECT_TRUE(Screen() == before) << Differences(Screen(), before);
    EXPECT_EQ(Pc().GetCursorScanLines(), shape);
    // Comparing the bytes of the whole structure covers each setting without naming it.
    EXPECT_EQ(std::memcmp(&settings, &Cfg(), sizeof settings), 0);
    EXPECT_TRUE(area == ProgramConfigArea());
    EXPECT_EQ(tk.SaveStack.depth, 0);
}

TEST_F(ColourSetupTest, SavesARectangleReachingBelowTheBox) {
    Keys("<C-F9>");
    EXPECT_EQ(tk.SaveStack.depth, 1);
    // The box ends at row 13, but the saved area goes on for ten more rows, down to row 23.
    EXPECT_EQ(tk.SaveStack.slots[0].area, (ScreenRect{25, 5, 51, 23}));
}

TEST_F(ColourSetupTest, CtrlF1OpensTheAsciiTableAndTheSamplerGoesOn) {
    Keys("<C-F9> <C-F1> <Esc> <Up>");
    // The table is closed again when the keys have run out, so it is looked for among the logged
    // screens. That same screen must still show 01 under the table, while the present one shows 02
    // after the Up.
    const ScreenCells* table = Pc().Showing(59, 3, "  D  H Ch  Ctrl Mem ");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(testing::FrameText(*table, 26, 11, 25), "    Hex: 01  Dec: 1      ") << "the sampler under it";
    EXPECT_NE(Text(59, 3, 20), "  D  H Ch  Ctrl Mem ") << "the table is gone";
    EXPECT_EQ(Text(26, 11, 25), "    Hex: 02  Dec: 2      ");
    EXPECT_EQ(tk.SaveStack.depth, 1);
}

// Blink adds the terminal's blink and changes nothing else, so that on a
// terminal without blink the sample reads as its colours without bit 7.
TEST(ColourBlink, BlinkOnlyAddsTheBlinkRendition) {
    for (ColourMode mode : {ColourMode::Monochrome, ColourMode::Eight, ColourMode::Sixteen, ColourMode::TrueColour}) {
        for (int a = 0; a < 0x80; ++a) {
            std::string plain = AttributeSgr(static_cast<uint8_t>(a), mode);
            std::string blinking = AttributeSgr(static_cast<uint8_t>(a | 0x80), mode);
            // Cutting off the final m and adding ;5m turns a sequence ending in 34m into one
            // ending in 34;5m. Any change to the colours in front of it would break the equality.
            ASSERT_EQ(blinking, plain.substr(0, plain.size() - 1) + ";5m") << "attribute " << a;
        }
    }
}

}  // namespace
}  // namespace morvane
