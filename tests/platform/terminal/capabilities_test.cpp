/*
 * Checks what is concluded about a terminal from its name and its terminfo entry.
 * ChooseCursorControl is given its inputs directly, while ReadCapabilities takes them from the
 * environment, so those tests set TERM before the call and compare the fields that come back. A
 * name without an entry gives no region scrolling and no keypad mode.
 */
#include "platform/terminal/capabilities.h"

#include <gtest/gtest.h>

#include <string>

#include "support/environment.h"

namespace morvane {
namespace {

struct CursorCase {
    const char* term;
    bool insideTmux;
    bool styleControl;
    CursorControl control;
};

TEST(CapabilitiesTest, CursorControlByTerminalFamily) {
    // linux-16color counts as the console, but linuxish does not: the family name has to end there
    // or go on with a hyphen. The screen family gets DECSCUSR inside tmux, and xterm gets it even
    // without the style control.
    const CursorCase cases[] = {
        {"linux", false, false, CursorControl::LinuxConsole},
        {"linux-16color", false, false, CursorControl::LinuxConsole},
        {"xterm-256color", false, true, CursorControl::Decscusr},
        {"xterm", false, false, CursorControl::Decscusr},
        {"tmux-256color", false, false, CursorControl::Decscusr},
        {"screen-256color", true, false, CursorControl::Decscusr},
        {"screen", false, false, CursorControl::None},
        {"rxvt-unicode-256color", false, false, CursorControl::Decscusr},
        {"vt100", false, false, CursorControl::None},
        {"linuxish", false, true, CursorControl::Decscusr},
    };
    for (const CursorCase& c : cases)
        EXPECT_EQ(ChooseCursorControl(c.term, c.insideTmux, c.styleControl), c.control) << c.term;
}

struct ScrollCase {
    const char* term;
    ScrollControl scroll;
};

TEST(CapabilitiesTest, RegionScrollingOnlyWhereTerminfoHasItsThreeControls) {
    const ScrollCase cases[] = {
        {"xterm-256color", ScrollControl::Region}, {"tmux-256color", ScrollControl::Region},
        {"linux", ScrollControl::Region},          {"vt100", ScrollControl::None},
        {"no-such-terminal", ScrollControl::None},
    };
    for (const ScrollCase& c : cases) {
        // The setting lasts for one pass of the loop, so the names do not affect each other.
        testing::EnvironmentSetting term("TERM", c.term);
        EXPECT_EQ(ReadCapabilities().scroll, c.scroll) << c.term;
    }
}

struct EntryCase {
    const char* term;
    AltKeys alt;
    bool keypadMode;
    bool asksCursorStyle;  // DECSCUSR without Se
};

TEST(CapabilitiesTest, AltModeKeypadAndCursorQueryByEntry) {
    const EntryCase cases[] = {
        {"xterm-256color", AltKeys::EscapePrefix, true, false},
        {"xterm", AltKeys::EscapePrefix, true, false},
        {"st-256color", AltKeys::AsSent, true, false},
        {"rxvt-unicode-256color", AltKeys::AsSent, true, true},
        {"tmux-256color", AltKeys::AsSent, true, false},
        {"linux", AltKeys::AsSent, false, false},
        {"vt100", AltKeys::AsSent, true, false},
        {"no-such-terminal", AltKeys::AsSent, false, false},
    };
    testing::EnvironmentSetting tmux("TMUX", "");
    for (const EntryCase& c : cases) {
        testing::EnvironmentSetting term("TERM", c.term);
        TerminalCapabilities caps = ReadCapabilities();
        EXPECT_EQ(caps.alt, c.alt) << c.term;
        // Keypad mode counts when both strings are there; one that switches it on without one that
        // switches it off does not.
        EXPECT_EQ(!caps.keypadOn.empty() && !caps.keypadOff.empty(), c.keypadMode) << c.term;
        EXPECT_EQ(AsksCursorStyle(caps), c.asksCursorStyle) << c.term;
    }
}

}  // namespace
}  // namespace morvane
