/*
 * Checks which cursor and scroll controls are chosen for a terminal. The cursor choice is a plain
 * function of its arguments, so its table needs no setup. The scroll choice is read from the
 * environment, so each of its cases first puts its own TERM in place.
 */
#include "platform/capabilities.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace morvane {
namespace {

struct CursorCase {
    const char* term;
    bool insideTmux;
    bool styleControl;
    CursorControl control;
};

TEST(CapabilitiesTest, CursorControlByTerminalFamily) {
    // The linux console is matched as linux or with a hyphen behind it, so linuxish falls to its
    // style control. A screen terminal gets Decscusr here only inside tmux.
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

// TERM set for the test's length, then put back.
class TermVariable {
public:
    explicit TermVariable(const char* term) {
        // Copied into a string, because the pointer from getenv may not survive the setenv below.
        if (const char* old = std::getenv("TERM")) saved_ = old;
        setenv("TERM", term, 1);
    }
    ~TermVariable() {
        if (saved_) setenv("TERM", saved_->c_str(), 1);
        else unsetenv("TERM");
    }

private:
    // Empty if TERM was not set, in which case the destructor removes the variable.
    std::optional<std::string> saved_;
};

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
        // Has to live until ReadCapabilities has returned; it ends with each pass.
        TermVariable term(c.term);
        EXPECT_EQ(ReadCapabilities().scroll, c.scroll) << c.term;
    }
}

}  // namespace
}  // namespace morvane
