#include "platform/terminal/escapesequence.h"

#include <algorithm>
#include <optional>

#include "platform/terminal/keynames.h"

namespace morvane {

namespace {

using Kind = EscapeToken::Kind;

constexpr char Esc = 0x1B;
constexpr int MaxParams = 4;

// Final bytes of the cursor keys in CSI and SS3 form; rxvt's a..d follow A..D.
constexpr std::string_view CursorFinals = "ABCDEFGH";
constexpr KeyId CursorKeys[] = {KeyId::Up,  KeyId::Down,   KeyId::Right, KeyId::Left,
                                KeyId::Center, KeyId::End, KeyId::Center, KeyId::Home};

struct TildeKey {
    int number;
    KeyId key;
    bool shifted;  // the +10 F-keys that rxvt and the console send for Shift+F3..F10
};

const TildeKey TildeKeys[] = {
    {1, KeyId::Home, false},  {2, KeyId::Ins, false},   {3, KeyId::Del, false},
    {4, KeyId::End, false},   {5, KeyId::PgUp, false},  {6, KeyId::PgDn, false},
    {7, KeyId::Home, false},  {8, KeyId::End, false},   {11, KeyId::F1, false},
    {12, KeyId::F2, false},   {13, KeyId::F3, false},   {14, KeyId::F4, false},
    {15, KeyId::F5, false},   {17, KeyId::F6, false},   {18, KeyId::F7, false},
    {19, KeyId::F8, false},   {20, KeyId::F9, false},   {21, KeyId::F10, false},
    {23, KeyId::F11, false},  {24, KeyId::F12, false},  {25, KeyId::F3, true},
    {26, KeyId::F4, true},    {28, KeyId::F5, true},    {29, KeyId::F6, true},
    {31, KeyId::F7, true},    {32, KeyId::F8, true},    {33, KeyId::F9, true},
    {34, KeyId::F10, true},
};

constexpr int PasteStartNumber = 200, PasteEndNumber = 201, SyncOutputMode = 2026;

// A cursor-style reply opens "ESC P 1 $ r" ("0" for a request refused) and
// closes with the string terminator.
constexpr std::string_view StatusReplyHead = "\x1bP?$r";
constexpr char StatusReplyValid = '1', StatusReplyRefused = '0';
constexpr std::string_view StringTerminator = "\x1b\\";
constexpr std::string_view CursorStyleSetting = " q";

bool IsParam(char c) { return c >= 0x30 && c <= 0x3F; }
bool IsIntermediate(char c) { return c >= 0x20 && c <= 0x2F; }
bool IsFinal(char c) { return c >= 0x40 && c <= 0x7E; }

struct Sequence {
    char mark = 0;  // private marker: < = > ?
    std::string_view params;
    std::string_view intermediates;
    char final = 0;
    bool broken = false;
};

struct Params {
    int count = 0;
    int value[MaxParams] = {};
    bool ok = true;
};

Params ParseParams(std::string_view text) {
    Params p;
    if (text.empty()) return p;
    p.count = 1;
    bool inSub = false;  // after ':' the rest of a field is ignored
    for (char c : text) {
        if (c == ';') {
            if (p.count == MaxParams) {  // no key has that many
                p.ok = false;
                break;
            }
            ++p.count;
            inSub = false;
        } else if (c == ':') {
            inSub = true;
        } else if (c >= '0' && c <= '9') {
            if (inSub) continue;
            int& v = p.value[p.count - 1];
            v = std::min(v * 10 + (c - '0'), 99999);
        } else {
            p.ok = false;
        }
    }
    return p;
}

// xterm's modifier parameter: 1 + (shift 1 | alt 2 | ctrl 4 | meta 8).
int XtermMods(int parameter) {
    int bits = parameter > 1 ? parameter - 1 : 0;
    return ((bits & 1) ? Mod::Shift : 0) | ((bits & 4) ? Mod::Ctrl : 0) |
           ((bits & (2 | 8)) ? Mod::Alt : 0);
}

EscapeToken Token(Kind kind, size_t length) {
    EscapeToken t;
    t.kind = kind;
    t.length = length;
    return t;
}

EscapeToken KeyToken(KeyStroke key, size_t length) {
    EscapeToken t = Token(Kind::Key, length);
    t.key = key;
    return t;
}

EscapeToken NamedToken(KeyId key, int mods, bool given, size_t length) {
    EscapeToken t = Token(Kind::Named, length);
    t.named = key;
    t.mods = mods;
    t.modsGiven = given;
    return t;
}

// Splits the body after "ESC [" or "ESC O" (at start) up to and including its final byte.
// Returns the token kind when the body is not a finished sequence, Key when it is.
Kind ScanBody(std::string_view s, size_t start, bool csi, Sequence& seq, size_t& length) {
    size_t p = start;
    while (p < s.size() && p < MaxSequence && IsParam(s[p])) ++p;
    seq.params = s.substr(start, p - start);
    if (csi && !seq.params.empty() && seq.params.find_first_of("<=>?") == 0) {
        seq.mark = seq.params[0];
        seq.params.remove_prefix(1);
    }
    // rxvt ends shifted keys with '$', elsewhere an intermediate (DECRQM's "$ y").
    bool rxvtShift = csi && seq.mark == 0 && seq.params.find(';') == std::string_view::npos;
    if (p < s.size() && p < MaxSequence && s[p] == '$' && rxvtShift) {
        seq.final = '$';
        length = p + 1;
        return Kind::Key;
    }
    size_t interStart = p;
    while (csi && p < s.size() && p < MaxSequence && IsIntermediate(s[p])) ++p;
    seq.intermediates = s.substr(interStart, p - interStart);
    while (p < s.size() && p < MaxSequence && (IsParam(s[p]) || IsIntermediate(s[p]))) {
        seq.broken = true;
        ++p;
    }
    if (p >= MaxSequence) {
        length = p;
        return Kind::Overlong;
    }
    if (p >= s.size()) return Kind::Incomplete;
    if (!IsFinal(s[p])) {
        length = p;
        return Kind::Ignored;
    }
    seq.final = s[p];
    length = p + 1;
    return Kind::Key;
}

EscapeToken Tilde(const Params& ps, char final, size_t length) {
    int number = ps.value[0];
    if (final == '~' && number == PasteStartNumber) return Token(Kind::PasteStart, length);
    if (final == '~' && number == PasteEndNumber) return Token(Kind::PasteEnd, length);
    const TildeKey* entry = std::find_if(std::begin(TildeKeys), std::end(TildeKeys),
                                         [&](const TildeKey& k) { return k.number == number; });
    if (entry == std::end(TildeKeys)) return Token(Kind::Ignored, length);
    int mods = 0;
    bool given = true;
    switch (final) {
        case '^': mods = Mod::Ctrl; break;
        case '$': mods = Mod::Shift; break;
        case '@': mods = Mod::Ctrl | Mod::Shift; break;
        default:
            given = ps.count >= 2;
            mods = given ? XtermMods(ps.value[1]) : 0;
    }
    if (entry->shifted) mods |= Mod::Shift;
    // Plain F11 and F12 are what rxvt and the console send for Shift+F1 and Shift+F2;
    // the PC's own F11 and F12 have no command to lose.
    if (!given && (entry->key == KeyId::F11 || entry->key == KeyId::F12))
        return NamedToken(FunctionKeyId(entry->number - 22), Mod::Shift, false, length);
    return NamedToken(entry->key, mods, given, length);
}

EscapeToken Cursor(char final, const Params& ps, int modsIndex, size_t length) {
    KeyId key = CursorKeys[CursorFinals.find(final)];
    bool given = modsIndex >= 0 && ps.count > modsIndex;
    return NamedToken(key, given ? XtermMods(ps.value[modsIndex]) : 0, given, length);
}

EscapeToken FunctionKey(char final, int mods, bool given, size_t length) {
    return NamedToken(FunctionKeyId(1 + (final - 'P')), mods, given, length);
}

bool IsSyncReply(const Sequence& seq, const Params& ps) {
    return seq.mark == '?' && seq.intermediates == "$" && seq.final == 'y' && ps.count == 2 &&
           ps.value[0] == SyncOutputMode;
}

EscapeToken InterpretCsi(const Sequence& seq, size_t length) {
    Params ps = ParseParams(seq.params);
    if (seq.broken || !ps.ok) return Token(Kind::Ignored, length);
    if (IsSyncReply(seq, ps)) {
        EscapeToken t = Token(Kind::SyncReply, length);
        t.syncOn = ps.value[1] == 1 || ps.value[1] == 2;
        return t;
    }
    if (seq.mark == '?' && seq.final == 'c' && seq.intermediates.empty())
        return Token(Kind::DeviceAttributes, length);
    // Other private replies.
    if (seq.mark || !seq.intermediates.empty()) return Token(Kind::Ignored, length);
    char f = seq.final;
    if (f == '~' || f == '^' || f == '$' || f == '@') {
        if (ps.count == 0) return Token(Kind::Ignored, length);
        return Tilde(ps, f, length);
    }
    if (CursorFinals.find(f) != std::string_view::npos) return Cursor(f, ps, 1, length);
    if (f >= 'a' && f <= 'd') return NamedToken(CursorKeys[f - 'a'], Mod::Shift, true, length);
    if (f == 'Z') return KeyToken(KeyStroke{0, Scan::ShiftTab}, length);
    // Modified F1..F4 are "CSI 1 ; m P..S"; any other "CSI ... R" is a cursor position
    // report, and a bare "CSI P" is the console's Pause key.
    if (f >= 'P' && f <= 'S' && ps.count >= 2 && ps.value[0] == 1)
        return FunctionKey(f, XtermMods(ps.value[1]), true, length);
    return Token(Kind::Ignored, length);
}

EscapeToken InterpretSs3(const Sequence& seq, size_t length) {
    Params ps = ParseParams(seq.params);
    if (seq.broken || !ps.ok) return Token(Kind::Ignored, length);
    char f = seq.final;
    // Old xterms put the modifier alone ("ESC O 2 P"), later ones after "1;".
    int modsIndex = ps.count - 1;
    if (f >= 'P' && f <= 'S') {
        bool given = modsIndex >= 0;
        return FunctionKey(f, given ? XtermMods(ps.value[modsIndex]) : 0, given, length);
    }
    if (CursorFinals.find(f) != std::string_view::npos) return Cursor(f, ps, modsIndex, length);
    if (f >= 'a' && f <= 'd') return NamedToken(CursorKeys[f - 'a'], Mod::Ctrl, true, length);
    // The application keypad: Enter, and j..y for * + , - . / 0..9.
    if (f == 'M') return KeyToken(KeyStroke{13, 0}, length);
    if (f >= 'j' && f <= 'y') return KeyToken(KeyStroke{static_cast<uint8_t>(f - 0x40), 0}, length);
    return Token(Kind::Ignored, length);
}

// The Linux console's F1..F5: "ESC [ [ A..E".
EscapeToken ConsoleFunctionKey(std::string_view s) {
    if (s.size() < 4) return Token(Kind::Incomplete, 0);
    char c = s[3];
    if (c >= 'A' && c <= 'E')
        return NamedToken(FunctionKeyId(1 + (c - 'A')), 0, false, 4);
    return Token(Kind::Ignored, IsFinal(c) ? 4 : 3);
}

EscapeToken Introduced(std::string_view s) {
    bool csi = s[1] == '[';
    if (csi && s.size() > 2 && s[2] == '[') return ConsoleFunctionKey(s);
    // ESC O with no sequence after it is Alt+Shift+O.
    if (!csi && s.size() > 2 && !IsParam(s[2]) && !IsFinal(s[2]))
        return KeyToken(KeyStroke{0, AltScanCode('O')}, 2);
    Sequence seq;
    size_t length = 0;
    Kind kind = ScanBody(s, 2, csi, seq, length);
    if (kind != Kind::Key) return Token(kind, length);
    return csi ? InterpretCsi(seq, length) : InterpretSs3(seq, length);
}

bool IsStatusReplyHead(std::string_view s) {
    for (size_t i = 2; i < std::min(s.size(), StatusReplyHead.size()); ++i) {
        bool matches = i == 2 ? s[i] == StatusReplyValid || s[i] == StatusReplyRefused
                              : s[i] == StatusReplyHead[i];
        if (!matches) return false;
    }
    return true;
}

// The DECSCUSR number in a valid reply's text ("2 q").
std::optional<int> CursorStyleOf(std::string_view s, std::string_view text) {
    if (s[2] != StatusReplyValid || !text.ends_with(CursorStyleSetting)) return std::nullopt;
    text.remove_suffix(CursorStyleSetting.size());
    if (text.size() != 1 || text[0] < '0' || text[0] > '6') return std::nullopt;
    return text[0] - '0';
}

// "ESC P" that does not go on as a status reply is Alt+Shift+P.
EscapeToken StatusReply(std::string_view s) {
    if (!IsStatusReplyHead(s)) return KeyToken(KeyStroke{0, AltScanCode('P')}, 2);
    // A reply ends within MaxSequence bytes, or gives them up: what is decided
    // never depends on how much of the input has come.
    size_t end = s.substr(0, MaxSequence).find(StringTerminator, StatusReplyHead.size());
    if (end == std::string_view::npos)
        return s.size() < MaxSequence ? Token(Kind::Incomplete, 0) : Token(Kind::Ignored, MaxSequence);
    size_t length = end + StringTerminator.size();
    std::optional<int> style = CursorStyleOf(s, s.substr(StatusReplyHead.size(), end - StatusReplyHead.size()));
    if (!style) return Token(Kind::Ignored, length);
    EscapeToken t = Token(Kind::CursorStyleReply, length);
    t.cursorStyle = *style;
    return t;
}

EscapeToken AtEnd(std::string_view s) {
    if (s.size() == 1 || s[1] == Esc) return KeyToken(KeyStroke{27, 0}, 1);
    if (s == "\x1bO" || s == "\x1bP") return KeyToken(KeyStroke{0, AltScanCode(s[1])}, 2);
    return Token(Kind::Ignored, s.size());
}

EscapeToken AltPrefixed(std::string_view s, bool atEnd) {
    EscapeToken t = ParseEscape(s.substr(1), atEnd);
    if (t.kind == Kind::Incomplete) return t;
    t.length += 1;
    if (t.kind == Kind::Named) t.mods |= Mod::Alt;
    return t;
}

EscapeToken Parse(std::string_view s, bool atEnd) {
    if (s.size() < 2) return Token(Kind::Incomplete, 0);
    char next = s[1];
    if (next == '[' || next == 'O') return Introduced(s);
    if (next == 'P') return StatusReply(s);
    if (next == Esc) {
        if (s.size() < 3) return Token(Kind::Incomplete, 0);
        if (s[2] == '[' || s[2] == 'O') return AltPrefixed(s, atEnd);
        return KeyToken(KeyStroke{27, 0}, 1);  // Esc pressed twice
    }
    if (next == '\t') return KeyToken(KeyStroke{0, Scan::ShiftTab}, 2);
    if (uint8_t alt = static_cast<unsigned char>(next) < 0x80 ? AltScanCode(next) : 0)
        return KeyToken(KeyStroke{0, alt}, 2);
    // Alt with a key the PC gives no Alt code: the key alone.
    return Token(Kind::Ignored, 1);
}

}  // namespace

EscapeToken ParseEscape(std::string_view bytes, bool atEnd) {
    EscapeToken t = Parse(bytes, atEnd);
    if (t.kind == Kind::Incomplete && atEnd) return AtEnd(bytes);
    return t;
}

}  // namespace morvane
