#include "platform/formats/cp437.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(Cp437, RepresentativeGlyphs) {
    const std::pair<uint8_t, char32_t> cases[] = {
        {0, U' '},   {1, U'☺'},   {13, U'♪'},  {27, U'←'},  {32, U' '},  {65, U'A'},
        {127, U'⌂'}, {128, U'Ç'}, {158, U'₧'}, {176, U'░'}, {179, U'│'}, {196, U'─'},
        {201, U'╔'}, {219, U'█'}, {224, U'α'}, {225, U'ß'}, {254, U'■'}, {255, U'\u00A0'},
    };
    for (const auto& [code, glyph] : cases) EXPECT_EQ(Cp437ToUnicode(code), glyph) << int(code);
}

TEST(Cp437, EveryCodeRoundTripsThroughItsGlyph) {
    // Starts at 1 because codes 0 and 32 both give a blank, and a blank leads back to 32.
    for (int code = 1; code < 256; ++code)
        EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(static_cast<uint8_t>(code))), code) << code;
}

TEST(Cp437, CodePointsWithoutAGlyph) {
    // Control characters have no code, as codes such as 1 and 27 stand for drawn glyphs here.
    for (char32_t cp : {U'\0', U'\x01', U'\x1b', U'\x7f', U'€', U'\u0100', U'\U0001F600'})
        EXPECT_EQ(UnicodeToCp437(cp), std::nullopt) << uint32_t(cp);
    EXPECT_EQ(UnicodeToCp437(U'β'), 0xE1) << "beta shares the sharp s glyph";
}

TEST(Cp437, AsciiStandInsAreNeverControlCharacters) {
    for (int code = 0; code < 256; ++code) {
        char c = Cp437ToAscii(static_cast<uint8_t>(code));
        EXPECT_TRUE(c >= 0x20 && c < 0x7F) << code;
        // Printable ASCII has to stand for itself.
        if (code >= 0x20 && code < 0x7F) {
            EXPECT_EQ(c, code);
        }
    }
}

TEST(Cp437, AsciiStandInsForBoxesAndShades) {
    const std::pair<uint8_t, char> cases[] = {
        {0, ' '},   {0xB0, '#'}, {0xB2, '#'}, {0xB3, '|'}, {0xBA, '|'}, {0xC4, '-'}, {0xCD, '='},
        {0xDA, '+'}, {0xC9, '+'}, {0xC5, '+'}, {0xDB, '#'}, {0x82, 'e'}, {0x1A, '>'}, {0x7F, '^'},
    };
    for (const auto& [code, ascii] : cases) EXPECT_EQ(Cp437ToAscii(code), ascii) << int(code);
}

}  // namespace
}  // namespace morvane
