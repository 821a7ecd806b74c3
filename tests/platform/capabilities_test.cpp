#include "platform/capabilities.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

struct CursorCase {
    const char* term;
    bool insideTmux;
    bool styleControl;
    CursorControl control;
};

TEST(CapabilitiesTest, CursorControlByTerminalFamily) {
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

}  // namespace
}  // namespace morvane
