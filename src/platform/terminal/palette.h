// PC text attributes as terminal graphic renditions (SGR).
#pragma once

#include <cstdint>
#include <string>

namespace morvane {

// Monochrome renders as a monochrome display adapter does (bold, underline,
// reverse, blink); Eight shows bright foregrounds through bold; TrueColour
// uses the exact VGA palette.
enum class ColourMode { Monochrome, Eight, Sixteen, TrueColour };

struct ColourSettings {
    int colours = 8;          // terminfo's count, negative when it has none
    std::string noColor;      // NO_COLOR
    std::string colorTerm;    // COLORTERM
    std::string paletteName;  // MORVANE_PALETTE: "vga" or "ansi"
    bool linuxConsole = false;
};

ColourMode ChooseColourMode(const ColourSettings& settings);

// The terminal's number for PC colour 0..15: the PC swaps blue and red bits.
int TerminalColour(int pcColour);

// The complete rendition of an attribute, starting from a reset, so that it
// does not depend on what the terminal had before.
std::string AttributeSgr(uint8_t attribute, ColourMode mode);

// A monochrome display shows no text for these attributes (black on black).
bool HidesText(uint8_t attribute, ColourMode mode);

}  // namespace morvane
