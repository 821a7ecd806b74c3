// The terminal platform on a pseudo-terminal, per terminal type: what it
// sends at start, around a program, around a suspension and at the end is
// checked against the type's terminfo entry, and every key the entry names
// must arrive as the PC key it stands for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal/keynames.h"
#include "platform/terminal/scancodes.h"
#include "platform/terminal/ptyterminal.h"
// Last: its capability macros would rename fields of the headers above.
#include <term.h>

namespace morvane {
namespace {

using testing::Emulation;
using testing::PtyTerminal;

constexpr KeyStroke Ext(uint8_t scan) { return KeyStroke{0, scan}; }
constexpr KeyStroke Chr(uint8_t ch) { return KeyStroke{ch, 0}; }

// The terminfo strings of one entry, read as the platform reads them. The
// entry is held here, not only as libtinfo's current terminal, which the
// child's own start replaces.
class Entry {
public:
    explicit Entry(const std::string& term) {
        int error = 0;
        if (setupterm(const_cast<char*>(term.c_str()), -1, &error) == 0) terminal_ = cur_term;
    }
    ~Entry() {
        if (terminal_) del_curterm(terminal_);
    }
    bool Found() const { return terminal_ != nullptr; }
    std::string String(const std::string& name) const {
        if (!terminal_) return "";
        set_curterm(terminal_);
        char* value = tigetstr(const_cast<char*>(name.c_str()));
        return value == nullptr || value == reinterpret_cast<char*>(-1) ? "" : value;
    }

private:
    TERMINAL* terminal_ = nullptr;
};

// How an entry numbers its function keys past F12: xterm's blocks of twelve
// (Shift, Ctrl, Ctrl+Shift, Alt, Alt+Shift), or the eight shifted keys
// F3..F10 of rxvt and the console.
enum class Numbering { XtermBlocks, ShiftedF3ToF10 };

struct KeyCap {
    std::string name;
    KeyStroke key;
};

struct TerminalCase {
    const char* what;
    Emulation emulation;
    Numbering numbering;
    std::vector<KeyCap> extras;  // capabilities this entry alone gives a key of the table
    std::string cursorRestore;   // what puts the user's cursor back where the entry has no Se
};

void PrintTo(const TerminalCase& c, std::ostream* os) { *os << c.what; }

std::vector<TerminalCase> Cases() {
    return {
    {"xterm", {"xterm-256color", {}}, Numbering::XtermBlocks, {}, ""},
    {"st", {"st-256color", {}}, Numbering::XtermBlocks,
     {{"ked", Ext(Scan::CtrlEnd)}, {"kclr", Ext(ScanCode(KeyId::Del, Mod::Ctrl))},
      {"kil1", Ext(ScanCode(KeyId::Ins, Mod::Ctrl))}, {"kdl1", Ext(Scan::Del)}, {"krmir", Ext(Scan::Ins)},
      {"kel", Ext(Scan::End)}, {"ka1", Ext(Scan::Home)}, {"ka3", Ext(Scan::PgUp)},
      {"kc1", Ext(Scan::End)}, {"kc3", Ext(Scan::PgDn)}},
     ""},
    {"urxvt", {"rxvt-unicode-256color", 4}, Numbering::ShiftedF3ToF10,
     {{"kel", Ext(Scan::CtrlEnd)}, {"kfnd", Ext(Scan::Home)}, {"kslt", Ext(Scan::End)},
      {"kFND", Ext(Scan::Home)}, {"kFND5", Ext(Scan::CtrlHome)}, {"kFND6", Ext(Scan::CtrlHome)}},
     "\x1b[4 q"},
    {"urxvt_unanswered", {"rxvt-unicode-256color", {}}, Numbering::ShiftedF3ToF10, {}, ""},
    {"linux", {"linux", {}}, Numbering::ShiftedF3ToF10,
     {{"kb2", Ext(ScanCode(KeyId::Center))}, {"kspd", Chr(26)}}, "\x1b[?0c"},
    {"tmux", {"tmux-256color", {}}, Numbering::XtermBlocks, {}, ""},
    };
}

// The modified cursor-pad keys by ncurses' names: kLFT is Shift+Left, kLFT3
// Alt+Left and so on up to kLFT7, Ctrl+Alt+Left.
std::vector<KeyCap> CursorPadKeys() {
    const struct {
        const char* name;
        KeyId key;
    } pad[] = {{"UP", KeyId::Up},   {"DN", KeyId::Down},  {"LFT", KeyId::Left}, {"RIT", KeyId::Right},
               {"HOM", KeyId::Home}, {"END", KeyId::End}, {"PRV", KeyId::PgUp}, {"NXT", KeyId::PgDn},
               {"IC", KeyId::Ins},   {"DC", KeyId::Del}};
    const struct {
        const char* suffix;
        int mods;
    } held[] = {{"", Mod::Shift},  {"3", Mod::Alt},  {"4", Mod::Alt | Mod::Shift}, {"5", Mod::Ctrl},
                {"6", Mod::Ctrl | Mod::Shift}, {"7", Mod::Ctrl | Mod::Alt}};
    std::vector<KeyCap> keys = {
        {"kcuu1", Ext(Scan::Up)},   {"kcud1", Ext(Scan::Down)},     {"kcub1", Ext(Scan::Left)},
        {"kcuf1", Ext(Scan::Right)}, {"khome", Ext(Scan::Home)},    {"kend", Ext(Scan::End)},
        {"kich1", Ext(Scan::Ins)},  {"kdch1", Ext(Scan::Del)},      {"kpp", Ext(Scan::PgUp)},
        {"knp", Ext(Scan::PgDn)},   {"kri", Ext(Scan::Up)},         {"kind", Ext(Scan::Down)},
        {"kcbt", Ext(Scan::ShiftTab)}, {"kbs", Chr(8)},             {"kent", Chr(13)},
    };
    for (const auto& key : pad)
        for (const auto& with : held)
            keys.push_back({std::string("k") + key.name + with.suffix, Ext(ScanCode(key.key, with.mods))});
    return keys;
}

// Plain F11 and F12 stand for Shift+F1 and Shift+F2, as rxvt and the console
// send those.
std::vector<KeyCap> FunctionKeys(Numbering numbering) {
    std::vector<KeyCap> keys;
    for (int n = 1; n <= 12; ++n) {
        KeyStroke plain = n <= 10 ? Ext(ScanCode(FunctionKeyId(n))) : Ext(ScanCode(FunctionKeyId(n - 10), Mod::Shift));
        keys.push_back({"kf" + std::to_string(n), plain});
    }
    if (numbering == Numbering::ShiftedF3ToF10) {
        for (int n = 3; n <= 10; ++n)
            keys.push_back({"kf" + std::to_string(n + 10), Ext(ScanCode(FunctionKeyId(n), Mod::Shift))});
        return keys;
    }
    const int blocks[] = {Mod::Shift, Mod::Ctrl, Mod::Ctrl | Mod::Shift, Mod::Alt, Mod::Alt | Mod::Shift};
    for (int block = 0; block < 5; ++block)
        for (int n = 1; n <= 12; ++n)
            keys.push_back({"kf" + std::to_string(12 * (block + 1) + n), Ext(ScanCode(FunctionKeyId(n), blocks[block]))});
    return keys;
}

struct TypedKey {
    std::string what;
    std::string bytes;
    KeyStroke key;
};

// Every key the entry names, then Alt with each letter, digit, - and = and
// with F1..F10 as an Esc prefix, as terminals send Alt without a modifier code.
std::vector<TypedKey> KeysOf(const TerminalCase& c, const Entry& entry) {
    std::vector<KeyCap> caps = CursorPadKeys();
    for (const KeyCap& cap : FunctionKeys(c.numbering)) caps.push_back(cap);
    for (const KeyCap& cap : c.extras) caps.push_back(cap);
    std::vector<TypedKey> keys;
    for (const KeyCap& cap : caps)
        if (std::string bytes = entry.String(cap.name); !bytes.empty()) keys.push_back({cap.name, bytes, cap.key});
    for (char ch : std::string("abcdefghijklmnopqrstuvwxyz0123456789-="))
        keys.push_back({std::string("Alt+") + ch, std::string("\x1b") + ch, Ext(AltScanCode(ch))});
    for (int n = 1; n <= 10; ++n)
        keys.push_back({"Alt+F" + std::to_string(n), "\x1b" + entry.String("kf" + std::to_string(n)),
                        Ext(ScanCode(FunctionKeyId(n), Mod::Alt))});
    return keys;
}

// What the terminal received in each phase of the child's life.
struct Session {
    std::vector<KeyStroke> keys;  // as the child read them
    std::string start, program, suspension, end;
    int status = -1;
};

constexpr KeyStroke KeyAfterSuspension = Chr('s');
const std::string AlternateScreen = "\x1b[?1049h";

// The part of text from the editor's screen on.
std::string Entered(const std::string& text) {
    size_t at = text.find(AlternateScreen);
    return at == std::string::npos ? "" : text.substr(at);
}

// The editor's screen is back, and the keypad mode with it.
void AwaitEntering(PtyTerminal& pty, const std::string& keypadOn, size_t from) {
    if (pty.AwaitOutput(AlternateScreen, from)) pty.AwaitOutput(keypadOn, pty.Output().find(AlternateScreen, from));
}

Session RunChild(const TerminalCase& c, const std::vector<TypedKey>& keys, const std::string& keypadOn) {
    Session session;
    PtyTerminal pty(c.emulation, keys.size());
    if (!pty.Started() || pty.Report(1) != "R") return session;
    pty.Settle();
    session.start = pty.Output();
    pty.Go();
    for (const TypedKey& key : keys) {
        pty.Type(key.bytes);
        std::string report = pty.Report(2);
        if (report.size() != 2) return session;
        session.keys.push_back(KeyStroke{static_cast<uint8_t>(report[0]), static_cast<uint8_t>(report[1])});
    }
    if (pty.Report(1) != "K") return session;
    pty.Settle();
    size_t mark = pty.Output().size();
    pty.Go();
    if (!pty.AwaitOutput(testing::ContinuePrompt, mark)) return session;
    pty.Type("x");
    if (pty.Report(1) != "C") return session;
    pty.Settle();
    session.program = pty.Output().substr(mark);
    mark = pty.Output().size();
    pty.Go();
    pty.Signal(SIGTSTP);
    AwaitEntering(pty, keypadOn, mark);
    pty.Type(std::string(1, static_cast<char>(KeyAfterSuspension.ch)));
    if (pty.Report(2) != std::string{static_cast<char>(KeyAfterSuspension.ch), 0}) return session;
    if (pty.Report(1) != "S") return session;
    pty.Settle();
    session.suspension = pty.Output().substr(mark);
    mark = pty.Output().size();
    pty.Go();
    session.status = pty.Finish();
    session.end = pty.Output().substr(mark);
    return session;
}

// From the last CAN on: the sequence that hands the terminal back.
std::string LastRestore(const std::string& output) {
    size_t can = output.rfind('\x18');
    return can == std::string::npos ? "" : output.substr(can);
}

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class TerminalOnPty : public ::testing::TestWithParam<TerminalCase> {};

TEST_P(TerminalOnPty, ModesFollowTheEntryAndAreHandedBack) {
    const TerminalCase& c = GetParam();
    Entry entry(c.emulation.term);
    ASSERT_TRUE(entry.Found()) << c.emulation.term << " has no terminfo entry (scripts/deps.sh test installs ncurses-term)";
    std::string keypadOn = entry.String("smkx"), keypadOff = entry.String("rmkx");
    Session s = RunChild(c, {}, keypadOn);
    ASSERT_EQ(s.status, 0) << "the child did not get through its run: " << ::testing::PrintToString(s.start + s.program + s.suspension + s.end);
    std::string all = s.start + s.program + s.suspension + s.end;
    const std::string altOn = "\x1b[?1036s\x1b[?1036h", altBack = "\x1b[?1036r";
    bool xterm = std::string(c.emulation.term).rfind("xterm", 0) == 0;

    const std::string pasteOn = "\x1b[?2004h", pasteOff = "\x1b[?2004l";
    EXPECT_TRUE(Holds(Entered(s.start), keypadOn)) << "keypad mode at start";
    EXPECT_TRUE(Holds(Entered(s.start), pasteOn)) << "bracketed paste at start";
    EXPECT_EQ(Holds(s.start, altOn), xterm) << "Alt as Esc at start";
    if (!xterm) {
        EXPECT_FALSE(Holds(all, "1036")) << "the Alt mode is xterm's alone";
    }
    // Handed over for the program and taken again after it; likewise around a suspension.
    for (const std::string& phase : {s.program, s.suspension}) {
        std::string handBack = LastRestore(phase.substr(0, phase.find(AlternateScreen)));
        EXPECT_TRUE(Holds(handBack, "\x1b[?1049l" + keypadOff)) << "keypad mode off when handing over";
        EXPECT_EQ(Holds(handBack, altBack), xterm);
        EXPECT_TRUE(Holds(Entered(phase), keypadOn)) << "keypad mode again";
        EXPECT_TRUE(Holds(handBack, pasteOff)) << "bracketed paste off when handing over";
        EXPECT_TRUE(Holds(Entered(phase), pasteOn)) << "bracketed paste again";
        EXPECT_EQ(Holds(Entered(phase), altOn), xterm) << "Alt as Esc again";
    }

    std::string last = LastRestore(s.end);
    EXPECT_TRUE(Holds(last, "\x1b[?1049l" + keypadOff)) << "keypad mode off at the end";
    EXPECT_TRUE(Holds(last, pasteOff)) << "bracketed paste off at the end";
    EXPECT_EQ(Holds(last, altBack), xterm) << "Alt mode put back at the end";
    std::string cursorBack = entry.String("Se").empty() ? c.cursorRestore : entry.String("Se");
    EXPECT_FALSE(Holds(last, "\x1b[0 q")) << "a blinking block is nobody's choice";
    if (cursorBack.empty()) {
        EXPECT_FALSE(Holds(last, " q")) << "no cursor style where none is known";
    } else {
        EXPECT_TRUE(Holds(last, cursorBack)) << "the user's cursor style";
    }
}

TEST_P(TerminalOnPty, TextsAfterAProgramAndAtTheEndInTheirColoursThenTheTerminals) {
    const TerminalCase& c = GetParam();
    Entry entry(c.emulation.term);
    ASSERT_TRUE(entry.Found());
    Session s = RunChild(c, {}, entry.String("smkx"));
    ASSERT_EQ(s.status, 0);
    // The farewell as the normal screen shows it: after the terminal is handed back.
    for (const auto& [phase, text] : {std::pair{s.program, testing::ContinuePrompt}, {LastRestore(s.end), testing::FarewellText}}) {
        size_t at = phase.find(text);
        ASSERT_NE(at, std::string::npos) << text;
        size_t sgr = phase.rfind("\x1b[0;", at);
        ASSERT_NE(sgr, std::string::npos) << "no colours before " << text;
        EXPECT_EQ(phase.find_first_not_of("0123456789;", sgr + 4), at - 1) << "the colours come just before " << text;
        EXPECT_EQ(phase.substr(at + std::string(text).size(), 4), "\x1b[0m") << "colours reset after " << text;
    }
}

TEST_P(TerminalOnPty, EveryKeyOfTheEntryArrivesAsItsPcKey) {
    const TerminalCase& c = GetParam();
    Entry entry(c.emulation.term);
    ASSERT_TRUE(entry.Found());
    for (const char* name : {"kcuu1", "kcud1", "kcub1", "kcuf1", "khome", "kend", "kich1", "kdch1", "kpp", "knp",
                             "kf1", "kf2", "kf3", "kf4", "kf5", "kf6", "kf7", "kf8", "kf9", "kf10"})
        EXPECT_NE(entry.String(name), "") << c.emulation.term << " names no " << name;
    std::vector<TypedKey> keys = KeysOf(c, entry);
    Session s = RunChild(c, keys, entry.String("smkx"));
    ASSERT_EQ(s.keys.size(), keys.size()) << "the child stopped reading keys";
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(s.keys[i], keys[i].key) << keys[i].what << " (" << ::testing::PrintToString(keys[i].bytes)
                                          << "): got " << int(s.keys[i].ch) << "/" << int(s.keys[i].scan);
    EXPECT_EQ(s.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Terminals, TerminalOnPty, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<TerminalCase>& info) { return info.param.what; });

}  // namespace
}  // namespace morvane
