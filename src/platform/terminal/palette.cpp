/*
 * Builds the escape sequence that shows a PC attribute byte in a chosen colour mode. The mode is
 * picked from the settings; an attribute is then split into foreground, background and blink, and
 * each part adds parameters after a leading reset. Nothing is kept between calls.
 */
#include "platform/terminal/palette.h"

#include <array>
#include <initializer_list>

namespace morvane {
namespace {

// Indexed by the PC colour number directly, without the bit swap of TerminalColour.
constexpr std::array<uint32_t, 16> VgaPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// Each number with the ';' before it. Appending, rather than adding strings to
// a literal, keeps g++ 12 from a false overlapping-copy warning.
std::string Parameters(std::initializer_list<uint32_t> numbers) {
    std::string text;
    for (uint32_t number : numbers) {
        text += ';';
        text += std::to_string(number);
    }
    return text;
}

std::string Rgb(uint32_t base, uint32_t rgb) {
    return Parameters({base, 2, rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF});
}

std::string ColourParameters(int foreground, int background, ColourMode mode) {
    switch (mode) {
        case ColourMode::TrueColour:
            return Rgb(38, VgaPalette[foreground]) + Rgb(48, VgaPalette[background]);
        case ColourMode::Sixteen: {
            // Bright colours have their own range: PC 9 becomes 12, hence 90 + 12 - 8 = 94.
            auto fg = static_cast<uint32_t>(TerminalColour(foreground));
            uint32_t fgCode = fg < 8 ? 30 + fg : 90 + fg - 8;
            return Parameters({fgCode, 40 + static_cast<uint32_t>(TerminalColour(background))});
        }
        default: {
            auto fg = static_cast<uint32_t>(TerminalColour(foreground));
            // With eight colours PC 9 becomes bold plus 30 + 4 = 34.
            std::string bold = fg >= 8 ? ";1" : "";
            return bold + Parameters({30 + (fg & 7), 40 + static_cast<uint32_t>(TerminalColour(background))});
        }
    }
}

// The monochrome adapter's rules: 00h (and its bright and blinking forms) is
// invisible, background 7 with foreground 0 reverse, foreground 1 underlined,
// bit 3 high intensity.
std::string MonochromeParameters(uint8_t attribute) {
    // The masks ignore blink and intensity, so F0h is reverse too. Invisible attributes get no
    // parameter here; HidesText reports them.
    std::string params;
    if ((attribute & 0x77) == 0x70) params += ";7";
    else if ((attribute & 0x07) == 0x01) params += ";4";
    if (attribute & 0x08) params += ";1";
    return params;
}

}  // namespace

ColourMode ChooseColourMode(const ColourSettings& settings) {
    // Order decides: noColor beats even a named palette, and "vga" ignores the colour count.
    // "ansi" skips both the minimum of 8 and true colour, so a negative count still gives Eight.
    if (!settings.noColor.empty()) return ColourMode::Monochrome;
    if (settings.paletteName == "vga") return ColourMode::TrueColour;
    bool ansi = settings.paletteName == "ansi";
    if (!ansi && settings.colours < 8) return ColourMode::Monochrome;
    bool trueColour = settings.colorTerm == "truecolor" || settings.colorTerm == "24bit";
    if (!ansi && trueColour && !settings.linuxConsole) return ColourMode::TrueColour;
    return settings.colours >= 16 ? ColourMode::Sixteen : ColourMode::Eight;
}

int TerminalColour(int p) { return (p & 8) | (p & 1) << 2 | (p & 2) | (p & 4) >> 2; }

// Attribute 1Eh in Sixteen gives "0;93;44". Bit 7 is blink in all modes, which leaves three bits
// for the background.
std::string AttributeSgr(uint8_t attribute, ColourMode mode) {
    std::string params = mode == ColourMode::Monochrome
                             ? MonochromeParameters(attribute)
                             : ColourParameters(attribute & 0x0F, (attribute >> 4) & 0x07, mode);
    if (attribute & 0x80) params += ";5";
    return "\x1b[0" + params + "m";
}

bool HidesText(uint8_t attribute, ColourMode mode) {
    return mode == ColourMode::Monochrome && (attribute & 0x77) == 0;
}

}  // namespace morvane
