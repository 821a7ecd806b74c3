/*
 * Checks how PC text attributes become terminal escape sequences and how the colour mode is
 * chosen. Colour numbers come first, then whole attribute bytes in four modes, then text that must
 * stay hidden, and last the settings that decide the mode. The tests share no state, and each
 * loops over its inputs and names the failing one.
 */
#include "platform/terminal/palette.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(PaletteTest, PcColoursSwapBlueAndRedBits) {
    // Bit 0 is blue on the PC but red on the terminal, and bit 2 the reverse; green and brightness
    // stay put. So blue 1 becomes 4, and bright blue 9 becomes 12.
    const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(TerminalColour(pc), expected[pc]) << "PC colour " << pc;
}

struct SgrCase {
    uint8_t attribute;
    ColourMode mode;
    const char* sgr;
};

TEST(PaletteTest, AttributeRenditions) {
    // Bits 0 to 3 are the foreground, 4 to 6 the background, 7 blinking: 0x9E is foreground 14
    // (93) on background 1 (44), plus 5 to blink. Eight shows brightness as bold.
    const SgrCase cases[] = {
        {0x07, ColourMode::Sixteen, "\x1b[0;37;40m"},
        {0x1F, ColourMode::Sixteen, "\x1b[0;97;44m"},
        {0x4E, ColourMode::Sixteen, "\x1b[0;93;41m"},
        {0x9E, ColourMode::Sixteen, "\x1b[0;93;44;5m"},
        {0x71, ColourMode::Sixteen, "\x1b[0;34;47m"},
        {0x1F, ColourMode::Eight, "\x1b[0;1;37;44m"},
        {0x17, ColourMode::Eight, "\x1b[0;37;44m"},
        {0x06, ColourMode::TrueColour, "\x1b[0;38;2;170;85;0;48;2;0;0;0m"},
        {0xE9, ColourMode::TrueColour, "\x1b[0;38;2;85;85;255;48;2;170;85;0;5m"},
        {0x07, ColourMode::Monochrome, "\x1b[0m"},
        {0x0F, ColourMode::Monochrome, "\x1b[0;1m"},
        {0x01, ColourMode::Monochrome, "\x1b[0;4m"},
        {0x09, ColourMode::Monochrome, "\x1b[0;4;1m"},
        {0x70, ColourMode::Monochrome, "\x1b[0;7m"},
        {0xF0, ColourMode::Monochrome, "\x1b[0;7;5m"},
        {0x87, ColourMode::Monochrome, "\x1b[0;5m"},
        {0x1F, ColourMode::Monochrome, "\x1b[0;1m"},
    };
    for (const SgrCase& c : cases)
        EXPECT_EQ(AttributeSgr(c.attribute, c.mode), c.sgr)
            << "attribute " << int(c.attribute) << " mode " << int(c.mode);
}

TEST(PaletteTest, OnlyMonochromeHidesBlackOnBlack) {
    // Brightness and blinking do not make black on black visible, so each combination of those two
    // bits is listed.
    for (uint8_t attribute : {0x00, 0x08, 0x80, 0x88}) {
        EXPECT_TRUE(HidesText(attribute, ColourMode::Monochrome)) << int(attribute);
        EXPECT_FALSE(HidesText(attribute, ColourMode::Sixteen)) << int(attribute);
    }
    for (uint8_t attribute : {0x07, 0x70, 0x01, 0x10})
        EXPECT_FALSE(HidesText(attribute, ColourMode::Monochrome)) << int(attribute);
}

struct ModeCase {
    ColourSettings settings;
    ColourMode mode;
};

TEST(PaletteTest, ColourModeFromTerminalAndEnvironment) {
    // The rows fix the precedence: NO_COLOR beats the palette name, which beats COLORTERM, so 256
    // colours with truecolor and ansi give Sixteen. On the Linux console truecolor is passed over
    // and 8 colours give Eight.
    const ModeCase cases[] = {
        {{256, "", "", "", false}, ColourMode::Sixteen},
        {{16, "", "", "", false}, ColourMode::Sixteen},
        {{8, "", "", "", false}, ColourMode::Eight},
        {{-1, "", "", "", false}, ColourMode::Monochrome},
        {{2, "", "", "", false}, ColourMode::Monochrome},
        {{256, "1", "", "", false}, ColourMode::Monochrome},
        {{256, "", "truecolor", "", false}, ColourMode::TrueColour},
        {{256, "", "24bit", "", false}, ColourMode::TrueColour},
        {{8, "", "truecolor", "", true}, ColourMode::Eight},
        {{8, "", "", "vga", false}, ColourMode::TrueColour},
        {{256, "", "truecolor", "ansi", false}, ColourMode::Sixteen},
        {{-1, "", "", "ansi", false}, ColourMode::Eight},
        {{256, "yes", "truecolor", "vga", false}, ColourMode::Monochrome},
    };
    for (const ModeCase& c : cases)
        EXPECT_EQ(ChooseColourMode(c.settings), c.mode)
            << "colours " << c.settings.colours << " NO_COLOR '" << c.settings.noColor
            << "' COLORTERM '" << c.settings.colorTerm << "' palette '" << c.settings.paletteName
            << "' console " << c.settings.linuxConsole;
}

}  // namespace
}  // namespace morvane
