/*
 * Feeds byte strings to KeyDecoder and compares the strokes that come out. Feed passes bytes in
 * and Next hands out one stroke at a time; its argument says whether the input has gone quiet,
 * which decides what becomes of an unfinished sequence. With false the decoder holds such bytes
 * and reports Waiting, with true it settles them as keys or drops them. Replies of the terminal
 * are recorded beside the keys, and a paste gives a single PasteStroke whose text is fetched by
 * TakePaste. Many cases run both whole and split, because a read can break a sequence anywhere.
 */
#include "platform/terminal/keydecoder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/terminal/keynames.h"
#include "support/test_names.h"

namespace morvane {
namespace {

using Keys = std::vector<KeyStroke>;

// value() fails on a name that KeyByName does not know, so a misspelt name cannot pass as some
// stroke.
KeyStroke K(const char* name) { return KeyByName(name).value(); }
// A character key has its code and scan 0; Ext below is the reverse, code 0 with the scan telling
// the key, such as 152 for Alt+Up.
KeyStroke Ch(uint8_t code) { return KeyStroke{code, 0}; }
KeyStroke Ext(uint8_t scan) { return KeyStroke{0, scan}; }

void FeedText(KeyDecoder& decoder, const std::string& bytes) {
    decoder.Feed(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

Keys Drain(KeyDecoder& decoder, bool idle) {
    Keys keys;
    while (auto key = decoder.Next(idle)) keys.push_back(*key);
    return keys;
}

// Everything the bytes decode to once the input has gone quiet.
Keys Decode(const std::string& bytes, KeyDecoder decoder = {}) {
    // The decoder came in by value, so settings made by the caller apply but the caller's object
    // stays as it was. The first drain takes what is complete, the second lets the quiet input
    // settle the rest.
    FeedText(decoder, bytes);
    Keys keys = Drain(decoder, false);
    for (KeyStroke key : Drain(decoder, true)) keys.push_back(key);
    return keys;
}

// Where a sequence has a second number, it is 1 plus Shift 1, Alt 2, Ctrl 4 and Meta 8. So 5 is
// Ctrl, 9 is Meta and read as Alt, 6 is Ctrl with Shift and read as Ctrl, and 7 is Ctrl with Alt
// and read as Alt.
struct Case {
    const char* what;
    std::string bytes;
    KeyStroke key;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

// Real byte strings, by terminal family.
const Case Xterm[] = {
    {"F1", "\eOP", K("F1")},           {"F2", "\eOQ", K("F2")},
    {"F3", "\eOR", K("F3")},           {"F4", "\eOS", K("F4")},
    {"F5", "\e[15~", K("F5")},         {"F6", "\e[17~", K("F6")},
    {"F9", "\e[20~", K("F9")},         {"F10", "\e[21~", K("F10")},
    {"S-F1", "\e[1;2P", K("S-F1")},    {"S-F3", "\e[1;2R", K("S-F3")},
    {"S-F5", "\e[15;2~", K("S-F5")},   {"S-F10", "\e[21;2~", K("S-F10")},
    {"C-F1", "\e[1;5P", K("C-F1")},    {"C-F4", "\e[1;5S", K("C-F4")},
    {"C-F10", "\e[21;5~", K("C-F10")}, {"A-F1", "\e[1;3P", K("A-F1")},
    {"A-F6", "\e[17;3~", K("A-F6")},   {"A-F10", "\e[21;3~", K("A-F10")},
    {"meta F1", "\e[1;9P", K("A-F1")}, {"C-S-F2", "\e[1;6Q", K("C-F2")},
    {"C-A-F1", "\e[1;7P", K("A-F1")},  {"C-A-Del", "\e[3;7~", Ext(163)},
    {"Home app", "\eOH", K("Home")},   {"Home", "\e[H", K("Home")},
    {"End app", "\eOF", K("End")},     {"End", "\e[F", K("End")},
    {"Up app", "\eOA", K("Up")},       {"Down", "\e[B", K("Down")},
    {"Right", "\e[C", K("Right")},     {"Left app", "\eOD", K("Left")},
    {"PgUp", "\e[5~", K("PgUp")},      {"PgDn", "\e[6~", K("PgDn")},
    {"Ins", "\e[2~", K("Ins")},        {"Del", "\e[3~", K("Del")},
    {"C-Left", "\e[1;5D", K("C-Left")},  {"C-Right", "\e[1;5C", K("C-Right")},
    {"C-Home", "\e[1;5H", K("C-Home")},  {"C-End", "\e[1;5F", K("C-End")},
    {"C-PgUp", "\e[5;5~", K("C-PgUp")},  {"C-PgDn", "\e[6;5~", K("C-PgDn")},
    {"S-Left", "\e[1;2D", K("Left")},    {"A-Up", "\e[1;3A", Ext(152)},
    {"F11", "\e[23;2~", Ext(135)},     {"S-Tab", "\e[Z", K("S-Tab")},
    {"A-x", "\ex", K("A-x")},          {"A-5", "\e5", K("A-5")},
    {"keypad 7", "\eOw", Ch('7')},     {"keypad Enter", "\eOM", Ch(13)},
};

// The sequence of F12 is read as Shift+F2, since the Linux console sends the same bytes for that
// key. Alt may also come as an ESC in front of the whole sequence, as in ESC ESC O P for Alt+F1.
const Case TmuxScreen[] = {
    {"F1", "\eOP", K("F1")},           {"F12 as S-F2", "\e[24~", K("S-F2")},
    {"Home", "\e[1~", K("Home")},      {"End", "\e[4~", K("End")},
    {"Up", "\eOA", K("Up")},           {"S-F1", "\e[1;2P", K("S-F1")},
    {"C-F5", "\e[15;5~", K("C-F5")},   {"C-Left", "\e[1;5D", K("C-Left")},
    {"C-PgUp", "\e[5;5~", K("C-PgUp")},  {"C-End", "\e[1;5F", K("C-End")},
    {"screen A-F1", "\e\eOP", K("A-F1")},  {"screen A-F7", "\e\e[18~", K("A-F7")},
    {"A-Left", "\e\e[D", Ext(155)},    {"S-Tab", "\e[Z", K("S-Tab")},
    {"A-q", "\eq", K("A-q")},
};

const Case LinuxConsole[] = {
    {"F1", "\e[[A", K("F1")},          {"F5", "\e[[E", K("F5")},
    {"F6", "\e[17~", K("F6")},         {"F10", "\e[21~", K("F10")},
    {"S-F1", "\e[23~", K("S-F1")},     {"S-F2", "\e[24~", K("S-F2")},
    {"S-F3", "\e[25~", K("S-F3")},     {"S-F10", "\e[34~", K("S-F10")},
    {"Home", "\e[1~", K("Home")},      {"End", "\e[4~", K("End")},
    {"Ins", "\e[2~", K("Ins")},        {"Del", "\e[3~", K("Del")},
    {"PgUp", "\e[5~", K("PgUp")},      {"PgDn", "\e[6~", K("PgDn")},
    {"Up", "\e[A", K("Up")},           {"Left", "\e[D", K("Left")},
    {"keypad 5", "\e[G", Ext(76)},     {"ESC Tab", "\e\t", K("S-Tab")},
    {"A-a", "\ea", K("A-a")},          {"A-0", "\e0", K("A-0")},
};

// The last byte can carry the modifier here: ~ for none, ^ for Ctrl, $ for Shift and @ for both.
// The number may hold Shift already: 25 is Shift+F3, so 25^ is Ctrl with Shift and comes out as
// Ctrl+F3.
const Case Rxvt[] = {
    {"F1", "\e[11~", K("F1")},         {"F4", "\e[14~", K("F4")},
    {"F10", "\e[21~", K("F10")},       {"S-F1", "\e[23~", K("S-F1")},
    {"S-F3", "\e[25~", K("S-F3")},     {"S-F10", "\e[34~", K("S-F10")},
    {"C-F1", "\e[11^", K("C-F1")},     {"C-F10", "\e[21^", K("C-F10")},
    {"C-S-F3", "\e[25^", K("C-F3")},   {"S-F11", "\e[23$", Ext(135)},
    {"A-F1", "\e\e[11~", K("A-F1")},   {"A-F10", "\e\e[21~", K("A-F10")},
    {"Home", "\e[7~", K("Home")},      {"End", "\e[8~", K("End")},
    {"C-Home", "\e[7^", K("C-Home")},  {"C-End", "\e[8^", K("C-End")},
    {"C-PgUp", "\e[5^", K("C-PgUp")},  {"C-PgDn", "\e[6^", K("C-PgDn")},
    {"C-S-Home", "\e[7@", K("C-Home")},  {"S-Home", "\e[7$", K("Home")},
    {"C-Left", "\eOd", K("C-Left")},   {"C-Right", "\eOc", K("C-Right")},
    {"S-Up", "\e[a", K("Up")},         {"A-Up", "\e\e[A", Ext(152)},
    {"S-Tab", "\e[Z", K("S-Tab")},     {"A-m", "\em", K("A-m")},
};

class TerminalKeys : public ::testing::TestWithParam<Case> {};

TEST_P(TerminalKeys, DecodesToOneKey) {
    EXPECT_EQ(Decode(GetParam().bytes), Keys{GetParam().key});
}

// Every split point of every sequence decodes to the same single key.
TEST_P(TerminalKeys, SplitAcrossReadsIsOneKey) {
    const std::string& bytes = GetParam().bytes;
    for (size_t cut = 1; cut < bytes.size(); ++cut) {
        KeyDecoder decoder;
        FeedText(decoder, bytes.substr(0, cut));
        EXPECT_TRUE(decoder.Waiting()) << "cut " << cut;
        EXPECT_EQ(Drain(decoder, false), Keys{}) << "cut " << cut;
        FeedText(decoder, bytes.substr(cut));
        // This drain still says the input is not quiet, so the key must be known from its last
        // byte and not from a pause.
        EXPECT_EQ(Drain(decoder, false), Keys{GetParam().key}) << "cut " << cut;
        EXPECT_FALSE(decoder.Waiting());
    }
}

INSTANTIATE_TEST_SUITE_P(XtermFamily, TerminalKeys, ::testing::ValuesIn(Xterm), testing::ByPrinted());
INSTANTIATE_TEST_SUITE_P(TmuxScreen, TerminalKeys, ::testing::ValuesIn(TmuxScreen), testing::ByPrinted());
INSTANTIATE_TEST_SUITE_P(LinuxConsole, TerminalKeys, ::testing::ValuesIn(LinuxConsole), testing::ByPrinted());
INSTANTIATE_TEST_SUITE_P(Rxvt, TerminalKeys, ::testing::ValuesIn(Rxvt), testing::ByPrinted());

// The console sends modified F-keys, arrows and Shift+Tab like plain ones; the
// live shift state tells them apart.
TEST(KeyDecoderConsole, LiveModifiersCompleteUnmodifiedKeys) {
    // The query gives Shift as 1, Ctrl as 4 and Alt as 8; 5 is Shift with Ctrl, and Ctrl wins. A
    // sequence that names its own modifier, such as 1;2P, keeps it although Ctrl is held, and a
    // plain letter is left alone too.
    struct Held {
        int mods;
        std::string bytes;
        KeyStroke key;
    };
    const Held cases[] = {
        {4, "\e[[A", K("C-F1")},      {4, "\e[21~", K("C-F10")},   {8, "\e[[B", K("A-F2")},
        {4, "\e[D", K("C-Left")},     {4, "\e[5~", K("C-PgUp")},   {4, "\e[1~", K("C-Home")},
        {1, "\t", K("S-Tab")},        {1, "\e[23~", K("S-F1")},    {5, "\e[25~", K("C-F3")},
        {4, "\e[1;2P", K("S-F1")},    {4, "a", Ch('a')},           {0, "\t", Ch(9)},
    };
    for (const Held& c : cases) {
        KeyDecoder decoder;
        decoder.SetModifierQuery([&] { return c.mods; });
        EXPECT_EQ(Decode(c.bytes, decoder), Keys{c.key}) << c.bytes.substr(1) << " mods " << c.mods;
    }
}

TEST(KeyDecoderBytes, ControlAndCharacterKeys) {
    // The length is given because a literal taken by itself would end at the NUL and feed nothing.
    EXPECT_EQ(Decode(std::string("\0", 1)), Keys{K("C-Space")});
    EXPECT_EQ(Decode("\r\n"), (Keys{Ch(13), Ch(10)})) << "Ctrl+J is its own key, not Enter";
    EXPECT_EQ(Decode("\x03\x11\x13\x1a\x1c"), (Keys{Ch(3), Ch(17), Ch(19), Ch(26), Ch(28)}));
    EXPECT_EQ(Decode("a Z~"), (Keys{Ch('a'), Ch(' '), Ch('Z'), Ch('~')}));
}

TEST(KeyDecoderBytes, EraseCharacterIsBackspace) {
    KeyDecoder del;
    EXPECT_EQ(Decode("\x7f\b", del), (Keys{Ch(8), Ch(8)}));
    KeyDecoder bs;
    bs.SetEraseCharacter(8);
    // By default 0x7f and 8 both come out as Backspace. Once 8 is the erase character, 0x7f stays
    // 127, a key of its own.
    EXPECT_EQ(Decode("\b\x7f", bs), (Keys{Ch(8), Ch(127)}));
    KeyDecoder other;
    other.SetEraseCharacter(0x15);
    EXPECT_EQ(Decode("\x15", other), Keys{Ch(8)});
}

TEST(KeyDecoderBytes, Utf8TextBecomesCodePage437) {
    EXPECT_EQ(Decode("\xc3\xa9\xe2\x96\x91\xe2\x98\xba"), (Keys{Ch(0x82), Ch(0xB0), Ch(1)}));
    EXPECT_EQ(Decode("\xe2\x82\xac" "a"), (Keys{Ch('?'), Ch('a')})) << "unmappable euro sign shown as ?";
    EXPECT_EQ(Decode("\xc3" "a"), (Keys{Ch(0xC3), Ch('a')})) << "broken UTF-8 stays bytes";
    EXPECT_EQ(Decode("\xc0\xaf\xed\xa0\x80"),
              (Keys{Ch(0xC0), Ch(0xAF), Ch(0xED), Ch(0xA0), Ch(0x80)})) << "overlong, surrogate";
    // 0xE9 could open a three-byte character, so the decoder has to wait for more before it may
    // take it as a single byte.
    EXPECT_EQ(Decode("\xe9"), Keys{Ch(0xE9)}) << "a Latin-1 byte once input is quiet";

    KeyDecoder split;
    FeedText(split, "\xe2\x94");
    EXPECT_TRUE(split.Waiting());
    EXPECT_EQ(Drain(split, false), Keys{});
    FeedText(split, "\x80");
    EXPECT_EQ(Drain(split, false), Keys{Ch(0xC4)});
}

TEST(KeyDecoderEscape, LoneEscOnlyWhenIdle) {
    KeyDecoder decoder;
    FeedText(decoder, "\e");
    EXPECT_EQ(decoder.Next(false), std::nullopt);
    EXPECT_TRUE(decoder.Waiting());
    EXPECT_EQ(decoder.Next(true), Ch(27));
    EXPECT_FALSE(decoder.Waiting());
    EXPECT_EQ(decoder.Next(true), std::nullopt);

    EXPECT_EQ(Decode("\e\e"), (Keys{Ch(27), Ch(27)}));
    // The first ESC stands alone here, while in front of ESC O P it means Alt. ESC O by itself
    // becomes Alt+O once the input is quiet, since O may also begin the sequence of a function
    // key.
    EXPECT_EQ(Decode("\e\ex"), (Keys{Ch(27), K("A-x")}));
    EXPECT_EQ(Decode("\eO"), Keys{K("A-o")});
    EXPECT_EQ(Decode("\e[1;5"), Keys{}) << "an unfinished sequence is dropped";
}

TEST(KeyDecoderEscape, AltWithLettersAndDigits) {
    // Letters lose their case with Alt, and a character without an Alt code, like the semicolon,
    // comes as itself.
    const std::pair<std::string, KeyStroke> cases[] = {
        {"\ea", K("A-a")}, {"\eA", K("A-a")}, {"\ez", K("A-z")}, {"\e1", K("A-1")},
        {"\e9", K("A-9")}, {"\e=", Ext(131)}, {"\e;", Ch(';')}, {"\e\r", Ch(13)},
        {"\e\x7f", K("A-BS")}, {"\e\b", K("A-BS")},
    };
    for (const auto& [bytes, key] : cases) EXPECT_EQ(Decode(bytes), Keys{key}) << bytes.substr(1);
}

TEST(KeyDecoderEscape, UnknownAndMalformedSequencesAreSwallowed) {
    // The x fed behind each sequence must be the single key left, which shows that the decoder
    // found the true end. ESC [ 12;40R ends like Shift+F3, ESC [ 1;2R, and differs in its numbers.
    const std::string cases[] = {
        "\e[99~",          "\e[1;5X",         "\e[?62;22c",     "\e[>41;354;0c",
        "\e[12;40R",       "\e[<0;10;5M",     "\e[I",           "\e[[Z",
        "\eO1;5Z",         "\e[1;2$3y",       "\e[P",           "\e[?25$y",
        "\eO1;2;3;4;5;6A",  "\e[1;2;3;4;5~",
    };
    for (const std::string& bytes : cases)
        EXPECT_EQ(Decode(bytes + "x"), Keys{Ch('x')}) << bytes.substr(1);
    EXPECT_EQ(Decode("\e[1\rb"), (Keys{Ch(13), Ch('b')})) << "a control byte ends the sequence";
}

TEST(KeyDecoderEscape, OverlongSequenceSwallowedWhole) {
    const std::string cases[] = {
        "\e[" + std::string(200, '1') + ";" + std::string(100, '2') + "~",
        "\eO" + std::string(40, '5') + "P",
    };
    for (const std::string& junk : cases) {
        EXPECT_EQ(Decode(junk + "x"), Keys{Ch('x')}) << junk.size();
        KeyDecoder split;
        Keys keys;
        // Fed byte by byte, the decoder has to remember across calls that it is skipping;
        // otherwise the later digits would be typed as text.
        for (char c : junk + "x") {
            FeedText(split, std::string(1, c));
            for (KeyStroke key : Drain(split, false)) keys.push_back(key);
        }
        EXPECT_EQ(keys, Keys{Ch('x')}) << junk.size();
    }
}

TEST(KeyDecoderReplies, SynchronizedOutputReplyIsRecorded) {
    // The number after the mode is 1 for set and 2 for reset, and both mean that the terminal can
    // switch the mode. 0 is an unknown mode and 4 one that is permanently reset, so these count as
    // no support.
    const std::pair<std::string, bool> cases[] = {
        {"\e[?2026;1$y", true},
        {"\e[?2026;2$y", true},
        {"\e[?2026;0$y", false},
        {"\e[?2026;4$y", false},
    };
    for (const auto& [bytes, on] : cases) {
        KeyDecoder decoder;
        EXPECT_EQ(decoder.SynchronizedOutputReply(), std::nullopt);
        FeedText(decoder, bytes + "\e[A");
        EXPECT_EQ(Drain(decoder, true), Keys{K("Up")});
        EXPECT_EQ(decoder.SynchronizedOutputReply(), on) << bytes.substr(1);
    }
}

struct StyleReplyCase {
    const char* what;
    std::string bytes;
    std::optional<int> style;
    Keys keys;  // what the bytes decode to besides the reply
};

// A status reply that never ends gives up a fixed run of bytes, so that the
// keys after it come the same whether the input arrives at once or byte by byte.
TEST(KeyDecoderReplies, AReplyThatNeverEndsDecodesAlikeHoweverItArrives) {
    // Where the decoder gives up is not laid down here; what counts is that both ways agree and
    // that the x survives. A limit that depended on the size of a feed would make the two lists
    // differ.
    for (const std::string& bytes : {"\eP0$r" + std::string(40, 'a') + "x", "\eP1$r" + std::string(30, 'b') + "\e\\yx"}) {
        Keys whole = Decode(bytes);
        KeyDecoder split;
        Keys keys;
        for (char byte : bytes) {
            FeedText(split, std::string(1, byte));
            for (KeyStroke key : Drain(split, false)) keys.push_back(key);
        }
        for (KeyStroke key : Drain(split, true)) keys.push_back(key);
        EXPECT_EQ(keys, whole);
        ASSERT_FALSE(whole.empty());
        EXPECT_EQ(whole.back(), Ch('x')) << "the text after it is not swallowed";
    }
}

// The cursor-style reply is never typed, whatever it holds and however it arrives;
// an ESC P that does not go on as one is Alt+P.
TEST(KeyDecoderReplies, CursorStyleReplyIsRecordedAndNeverTyped) {
    const StyleReplyCase cases[] = {
        {"steady block", "\eP1$r2 q\e\\", 2, {}},
        {"blinking bar", "\eP1$r5 q\e\\x", 5, {Ch('x')}},
        {"default", "\eP1$r0 q\e\\", 0, {}},
        {"refused", "\eP0$r\e\\x", std::nullopt, {Ch('x')}},
        {"another setting", "\eP1$r0;1m\e\\", std::nullopt, {}},
        {"two digits", "\eP1$r12 q\e\\", std::nullopt, {}},
        {"Alt+P", "\eP", std::nullopt, {K("A-p")}},
        {"Alt+P then text", "\ePx", std::nullopt, {K("A-p"), Ch('x')}},
        {"Alt+P then 1", "\eP1x", std::nullopt, {K("A-p"), Ch('1'), Ch('x')}},
    };
    for (const StyleReplyCase& c : cases) {
        EXPECT_EQ(Decode(c.bytes), c.keys) << c.what;
        KeyDecoder decoder;
        Decode(c.bytes, decoder);
        // Decode works on a copy, so this decoder is fed directly before its record is read.
        FeedText(decoder, c.bytes);
        Drain(decoder, true);
        EXPECT_EQ(decoder.CursorStyleReply(), c.style) << c.what;
        // Byte by byte, as a slow line delivers it.
        KeyDecoder split;
        Keys keys;
        for (char byte : c.bytes) {
            FeedText(split, std::string(1, byte));
            for (KeyStroke key : Drain(split, false)) keys.push_back(key);
        }
        for (KeyStroke key : Drain(split, true)) keys.push_back(key);
        EXPECT_EQ(keys, c.keys) << c.what << " split";
        EXPECT_EQ(split.CursorStyleReply(), c.style) << c.what << " split";
    }
}

TEST(KeyDecoderReplies, DeviceAttributesAreNotedAndNeverTyped) {
    KeyDecoder decoder;
    EXPECT_FALSE(decoder.DeviceAttributesAnswered());
    FeedText(decoder, "\e[?62;22c\e[A");
    EXPECT_EQ(Drain(decoder, true), Keys{K("Up")});
    EXPECT_TRUE(decoder.DeviceAttributesAnswered());
}

// A paste is one stroke whatever it holds; its text, taken from the decoder, is
// every byte as the character it is, cut at the line ends.
class KeyDecoderPaste : public ::testing::Test {
protected:
    KeyDecoder decoder;
};

TEST_F(KeyDecoderPaste, EachLineEndClosesALine) {
    FeedText(decoder, "\e[200~ab\r\ncd\ref\ngh\r\r\e[201~");
    EXPECT_EQ(Drain(decoder, true), Keys{PasteStroke});
    // CR LF closes one line, and so does CR or LF alone. After gh the first CR closes that line,
    // the second an empty one, and what stands before the end marker is the last line, also empty.
    EXPECT_EQ(decoder.TakePaste(), (PastedLines{"ab", "cd", "ef", "gh", "", ""}));
    EXPECT_EQ(decoder.TakePaste(), PastedLines{}) << "taken once";
}

TEST_F(KeyDecoderPaste, NothingInsideActsAsCommand) {
    FeedText(decoder, "\e[200~a\e[Ab\x03\x7f\x1b\t\xe2\x99\xa5\xc3\xa9\e[201~\e[A");
    EXPECT_EQ(Drain(decoder, true), (Keys{PasteStroke, K("Up")}));
    // ESC [ A stays three characters, and 0x03 is not Ctrl+C. UTF-8 is still converted to code
    // page 437: the heart becomes 3 and the e with an acute accent 0x82.
    EXPECT_EQ(decoder.TakePaste(), PastedLines{"a\x1b[Ab\x03\x7f\x1b\t\x03\x82"})
        << "controls, ESC and the glyph of code 3 are characters; the key after the paste is a key";
}

TEST_F(KeyDecoderPaste, SplitFeedsKeepLinesAndEndMarker) {
    const std::string paste = "\e[200~x\r\ny\xc3\xa9\e[201~z";
    // The cuts fall inside both markers, between CR and LF and within the two bytes of the
    // accented letter. A CR at the end of one feed must not turn the LF of the next into an empty
    // line.
    for (size_t cut = 1; cut < paste.size(); ++cut) {
        KeyDecoder split;
        FeedText(split, paste.substr(0, cut));
        Keys keys = Drain(split, false);
        FeedText(split, paste.substr(cut));
        for (KeyStroke key : Drain(split, false)) keys.push_back(key);
        EXPECT_EQ(keys, (Keys{PasteStroke, Ch('z')})) << "cut " << cut;
        EXPECT_EQ(split.TakePaste(), (PastedLines{"x", "y\x82"})) << "cut " << cut;
    }
}

// Without text there is nothing for TakePaste to give, so a stroke would have no paste belonging
// to it.
TEST_F(KeyDecoderPaste, AnEmptyPasteIsNoStroke) { EXPECT_EQ(Decode("\e[200~\e[201~a"), Keys{Ch('a')}); }

// A paste start whose end never comes: the Esc key, or the platform after a
// silence, ends it with what came, and the keys after that act as keys again.
TEST_F(KeyDecoderPaste, LoneEscEndsAPasteWithoutEnd) {
    FeedText(decoder, "\e[200~ab");
    EXPECT_EQ(Drain(decoder, false), Keys{}) << "the paste comes whole";
    FeedText(decoder, "\e");
    EXPECT_EQ(Drain(decoder, false), Keys{}) << "an ESC may still begin the end marker";
    EXPECT_TRUE(decoder.Pasting());
    EXPECT_EQ(Drain(decoder, true), Keys{PasteStroke}) << "the Esc that ends the paste is spent on it";
    EXPECT_EQ(decoder.TakePaste(), PastedLines{"ab"});
    EXPECT_FALSE(decoder.Pasting());
    FeedText(decoder, "\x03\e[A");
    EXPECT_EQ(Drain(decoder, true), (Keys{Ch(3), K("Up")}));
}

TEST_F(KeyDecoderPaste, EndedFromOutsideAfterSilence) {
    FeedText(decoder, "\e[200~a");
    EXPECT_EQ(Drain(decoder, false), Keys{});
    EXPECT_TRUE(decoder.Pasting());
    decoder.EndPaste();
    // Before EndPaste the same bytes would have gone into the text. Now 0x03 is Ctrl+C, and it
    // comes after the stroke of the paste that was ended.
    FeedText(decoder, "\x03\e[A");
    EXPECT_EQ(Drain(decoder, true), (Keys{PasteStroke, Ch(3), K("Up")})) << "no longer taken as pasted";
    EXPECT_EQ(decoder.TakePaste(), PastedLines{"a"});
}

// Strokes thrown away take their texts along: a later paste gets its own.
TEST_F(KeyDecoderPaste, DroppedStrokesTakeTheirTexts) {
    FeedText(decoder, "\e[200~old\e[201~");
    Drain(decoder, true);
    // The strokes were drained, but their text still lies in the decoder. Without this call
    // TakePaste could hand the old text to the stroke of the second paste.
    decoder.DropPastes();
    FeedText(decoder, "\e[200~new\e[201~");
    EXPECT_EQ(Drain(decoder, true), Keys{PasteStroke});
    EXPECT_EQ(decoder.TakePaste(), PastedLines{"new"});
}

}  // namespace
}  // namespace morvane
