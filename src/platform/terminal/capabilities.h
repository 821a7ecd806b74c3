// What the terminal in use can do, read once at start: its number of colours,
// cursor-style control, keypad mode and Alt handling from the terminfo
// database, whether it is the Linux console, and whether the locale's
// character set is UTF-8.
#pragma once

#include <string>

namespace morvane {

// How the cursor's shape is set: not at all, by DECSCUSR (xterm family, tmux),
// or by the Linux console's own cursor-size control.
enum class CursorControl { None, Decscusr, LinuxConsole };

// How rows that move up or down reach the terminal: drawn again, or moved by
// a scrolling region with delete and insert line.
enum class ScrollControl { None, Region };

// How Alt reaches us: as the terminal sends it, or as an Esc prefix that the
// terminal is asked for (xterm's metaSendsEscape mode).
enum class AltKeys { AsSent, EscapePrefix };

struct TerminalCapabilities {
    int colours = 8;  // negative: the terminal has no colours
    CursorControl cursor = CursorControl::None;
    ScrollControl scroll = ScrollControl::None;
    AltKeys alt = AltKeys::AsSent;
    std::string keypadOn;     // terminfo's smkx: the keys send what the entry names
    std::string keypadOff;    // terminfo's rmkx
    std::string cursorReset;  // terminfo's Se: the user's cursor style again; may be empty
    bool linuxConsole = false;
    bool utf8 = true;
};

// term is TERM; insideTmux whether TMUX is set; hasStyleControl whether
// terminfo names the cursor-style control ("Ss").
CursorControl ChooseCursorControl(const std::string& term, bool insideTmux, bool hasStyleControl);
bool IsLinuxConsole(const std::string& term);
AltKeys ChooseAltKeys(const std::string& term);
// Whether the cursor style to put back must be asked of the terminal: it takes
// DECSCUSR but its entry does not say how to reset the style.
bool AsksCursorStyle(const TerminalCapabilities& caps);

// For the terminal named by TERM, through libtinfo; an unknown terminal is
// taken as a basic 8-colour one that cannot scroll a region.
TerminalCapabilities ReadCapabilities();

}  // namespace morvane
