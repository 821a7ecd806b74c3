#include "platform/terminal/scancodes.h"

#include <gtest/gtest.h>

#include "platform/terminal/keynames.h"

namespace morvane {
namespace {

struct KnownCode {
    const char* name;  // as key scripts write it
    int scan;          // what the PC keyboard BIOS reports
};

// The codes the key table and the commands are built on, from the PC's keyboard.
TEST(ScanCodesTest, NamedKeysGiveThePcKeyboardsCodes) {
    const KnownCode cases[] = {
        {"F1", 59},      {"F10", 68},     {"S-F1", 84},     {"C-F1", 94},     {"A-F1", 104},
        {"A-F10", 113},  {"Home", 71},    {"Up", 72},       {"PgUp", 73},     {"Left", 75},
        {"Right", 77},   {"End", 79},     {"Down", 80},     {"PgDn", 81},     {"Ins", 82},
        {"Del", 83},     {"C-Left", 115}, {"C-Right", 116}, {"C-End", 117},   {"C-PgDn", 118},
        {"C-Home", 119}, {"C-PgUp", 132}, {"S-Tab", 15},    {"C-Space", 3},
    };
    for (const KnownCode& c : cases) {
        std::optional<KeyStroke> key = KeyByName(c.name);
        ASSERT_TRUE(key) << c.name;
        EXPECT_EQ(*key, (KeyStroke{0, static_cast<uint8_t>(c.scan)})) << c.name;
    }
}

TEST(ScanCodesTest, AltBeatsCtrlBeatsShift) {
    EXPECT_EQ(ScanCode(KeyId::F2, Mod::Ctrl | Mod::Shift), 95);
    EXPECT_EQ(ScanCode(KeyId::Del, Mod::Alt | Mod::Ctrl), 163);
    EXPECT_EQ(ScanCode(KeyId::Up, Mod::Shift), 72) << "Shift leaves the cursor keys alone";
}

}  // namespace
}  // namespace morvane
