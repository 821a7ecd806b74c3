// The KeyCodes derived from the scan code table are the ones the key table
// and the configuration tool use.
#include <gtest/gtest.h>

#include "ui/keyboard.h"

namespace morvane {
namespace {

TEST(KeyCodes, DerivedCodesAreThePcKeyCodes) {
    const std::pair<int, int> Cases[] = {
        {Key::ShiftTab, 271}, {Key::F1, 315},        {Key::F10, 324},      {Key::Home, 327},
        {Key::Up, 328},       {Key::PgUp, 329},      {Key::Left, 331},     {Key::Right, 333},
        {Key::End, 335},      {Key::Down, 336},      {Key::PgDn, 337},     {Key::Ins, 338},
        {Key::Del, 339},      {Key::CtrlF1, 350},    {Key::CtrlF10, 359},  {Key::CtrlLeft, 371},
        {Key::CtrlRight, 372}, {Key::CtrlEnd, 373},  {Key::CtrlPgDn, 374}, {Key::CtrlHome, 375},
        {Key::CtrlPgUp, 388},
    };
    for (auto [derived, expected] : Cases) EXPECT_EQ(derived, expected);
}

}  // namespace
}  // namespace morvane
