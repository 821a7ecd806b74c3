#include "platform/terminal/keydecoder.h"

#include "platform/formats/cp437.h"
#include "platform/terminal/escapesequence.h"
#include "platform/terminal/scancodes.h"
#include "platform/formats/utf8.h"

namespace morvane {

namespace {

constexpr uint8_t Esc = 0x1B, Del = 0x7F, NoGlyph = '?';
constexpr std::string_view PasteEndMarker = "\x1b[201~";

}  // namespace

void KeyDecoder::Feed(const uint8_t* bytes, size_t count) {
    pending_.append(reinterpret_cast<const char*>(bytes), count);
    Decode(false);
}

std::optional<KeyStroke> KeyDecoder::Next(bool idle) {
    if (idle) Decode(true);
    if (ready_.empty()) return std::nullopt;
    KeyStroke key = ready_.front();
    ready_.pop_front();
    return key;
}

bool KeyDecoder::Waiting() const { return !pending_.empty(); }

void KeyDecoder::EndPaste() {
    pasting_ = false;
    afterCr_ = false;
}

void KeyDecoder::Decode(bool idle) {
    size_t pos = 0;
    while (pos < pending_.size()) {
        std::string_view rest = std::string_view(pending_).substr(pos);
        if (skipping_ && SkipSequenceByte(static_cast<uint8_t>(rest[0]))) {
            ++pos;
            continue;
        }
        size_t used = pasting_ ? PasteStep(rest, idle) : KeyStep(rest, idle);
        if (used == 0) break;
        pos += used;
    }
    pending_.erase(0, pos);
}

// The tail of an overlong sequence runs to its final byte; any other byte ends it too.
bool KeyDecoder::SkipSequenceByte(uint8_t byte) {
    if (byte < 0x20 || byte > 0x7E) {
        skipping_ = false;
        return false;
    }
    if (byte >= 0x40) skipping_ = false;
    return true;
}

size_t KeyDecoder::KeyStep(std::string_view rest, bool idle) {
    auto byte = static_cast<uint8_t>(rest[0]);
    if (byte == Esc) return EscapeStep(rest, idle);
    if (byte >= 0x80) return TextStep(rest, idle, false);
    ready_.push_back(ByteKey(byte));
    return 1;
}

size_t KeyDecoder::EscapeStep(std::string_view rest, bool idle) {
    // Alt sends ESC before the key; the erase character is the terminal's to name.
    if (rest.size() >= 2 && ByteKey(static_cast<uint8_t>(rest[1])) == KeyStroke{8, 0}) {
        ready_.push_back(KeyStroke{0, Scan::AltBackspace});
        return 2;
    }
    EscapeToken token = ParseEscape(rest, idle);
    switch (token.kind) {
        case EscapeToken::Kind::Incomplete: return 0;
        case EscapeToken::Kind::Overlong: skipping_ = true; break;
        case EscapeToken::Kind::Key: ready_.push_back(token.key); break;
        case EscapeToken::Kind::Named: {
            int mods = token.modsGiven ? token.mods : token.mods | LiveModifiers();
            ready_.push_back(KeyStroke{0, ScanCode(token.named, mods)});
            break;
        }
        case EscapeToken::Kind::PasteStart:
            pasting_ = true;
            afterCr_ = false;
            break;
        case EscapeToken::Kind::SyncReply: syncReply_ = token.syncOn; break;
        case EscapeToken::Kind::CursorStyleReply: cursorStyleReply_ = token.cursorStyle; break;
        case EscapeToken::Kind::DeviceAttributes: attributesAnswered_ = true; break;
        case EscapeToken::Kind::Ignored:
        case EscapeToken::Kind::PasteEnd: break;
    }
    return token.length;
}

// Pasted text is typed, never obeyed: control bytes and escapes are dropped,
// every line end (CR, LF or CR LF) is one Enter. The Esc key, an ESC with
// nothing after it, cannot be part of a paste: it ends one whose end was lost.
size_t KeyDecoder::PasteStep(std::string_view rest, bool idle) {
    auto byte = static_cast<uint8_t>(rest[0]);
    if (byte == Esc) {
        bool ended = rest.starts_with(PasteEndMarker);
        if (ended || (idle && rest.size() == 1)) {
            EndPaste();
            return ended ? PasteEndMarker.size() : 1;
        }
        return !idle && PasteEndMarker.starts_with(rest) ? 0 : 1;
    }
    if (byte == '\n' && afterCr_) {
        afterCr_ = false;
        return 1;
    }
    afterCr_ = byte == '\r';
    if (byte >= 0x80) return TextStep(rest, idle, true);
    if (byte == '\r' || byte == '\n')
        ready_.push_back(KeyStroke{13, 0});
    else if (byte == '\t' || (byte >= 0x20 && byte != Del))
        ready_.push_back(KeyStroke{byte, 0});
    return 1;
}

// UTF-8 text becomes the code page 437 code of its glyph; a byte that is not
// UTF-8 stays itself. Pasted glyphs of control codes are dropped: they are commands.
size_t KeyDecoder::TextStep(std::string_view rest, bool idle, bool pasted) {
    Utf8Sequence text = DecodeUtf8Sequence(reinterpret_cast<const uint8_t*>(rest.data()), rest.size());
    if (text.status == Utf8Sequence::Incomplete && !idle) return 0;
    if (text.status != Utf8Sequence::Complete) {
        ready_.push_back(KeyStroke{static_cast<uint8_t>(rest[0]), 0});
        return 1;
    }
    // A glyph the PC has no code for arrives as "?", never as nothing.
    uint8_t code = UnicodeToCp437(text.codePoint).value_or(NoGlyph);
    if (!pasted || code >= 0x20) ready_.push_back(KeyStroke{code, 0});
    return text.length;
}

KeyStroke KeyDecoder::ByteKey(uint8_t byte) {
    if (byte == 0) return KeyStroke{0, Scan::Nul};
    if (byte == erase_ || byte == 8) return KeyStroke{8, 0};
    // The console sends Shift+Tab as a plain Tab.
    if (byte == '\t' && (LiveModifiers() & Mod::Shift)) return KeyStroke{0, Scan::ShiftTab};
    return KeyStroke{byte, 0};
}

int KeyDecoder::LiveModifiers() const { return modifiers_ ? modifiers_() : 0; }

}  // namespace morvane
