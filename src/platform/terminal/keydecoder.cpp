#include "platform/terminal/keydecoder.h"

#include "platform/formats/cp437.h"
#include "platform/terminal/escapesequence.h"
#include "platform/terminal/scancodes.h"
#include "platform/formats/utf8.h"

namespace morvane {

namespace {

constexpr uint8_t Esc = 0x1B, NoGlyph = '?';
constexpr std::string_view PasteEndMarker = "\x1b[201~";

// One character of text and the bytes it took.
struct Utf8Char {
    uint8_t code;   // its code page 437 code
    size_t length;  // bytes read; 0 while the sequence may still grow
};

// UTF-8 text becomes the code page 437 code of its glyph; a byte that is not
// UTF-8 stays itself. Length 0: the sequence may still grow.
Utf8Char ReadUtf8Char(std::string_view rest, bool idle) {
    Utf8Sequence text = DecodeUtf8Sequence(reinterpret_cast<const uint8_t*>(rest.data()), rest.size());
    if (text.status == Utf8Sequence::Incomplete && !idle) return {0, 0};
    if (text.status != Utf8Sequence::Complete) return {static_cast<uint8_t>(rest[0]), 1};
    // A glyph the PC has no code for arrives as "?", never as nothing.
    return {UnicodeToCp437(text.codePoint).value_or(NoGlyph), text.length};
}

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

// An empty paste gives no stroke: there is nothing to put in.
void KeyDecoder::EndPaste() {
    if (pasting_ && !(paste_.size() == 1 && paste_.front().empty())) {
        ready_.push_back(PasteStroke);
        pastes_.push_back(std::move(paste_));
    }
    paste_.clear();
    pasting_ = false;
    afterCr_ = false;
}

PastedLines KeyDecoder::TakePaste() {
    if (pastes_.empty()) return {};
    PastedLines text = std::move(pastes_.front());
    pastes_.pop_front();
    return text;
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
    if (byte >= 0x80) return TextStep(rest, idle);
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
            paste_.assign(1, std::string());
            break;
        case EscapeToken::Kind::SyncReply: syncReply_ = token.syncOn; break;
        case EscapeToken::Kind::CursorStyleReply: cursorStyleReply_ = token.cursorStyle; break;
        case EscapeToken::Kind::DeviceAttributes: attributesAnswered_ = true; break;
        case EscapeToken::Kind::Ignored:
        case EscapeToken::Kind::PasteEnd: break;
    }
    return token.length;
}

// Pasted text is text, never a key: every byte is the character it is, but
// that each line end (CR, LF or CR LF) closes a line. The Esc key, an ESC with
// nothing after it, cannot be part of a paste: it ends one whose end was lost.
size_t KeyDecoder::PasteStep(std::string_view rest, bool idle) {
    auto byte = static_cast<uint8_t>(rest[0]);
    if (byte == Esc) {
        bool ended = rest.starts_with(PasteEndMarker);
        if (ended || (idle && rest.size() == 1)) {
            EndPaste();
            return ended ? PasteEndMarker.size() : 1;
        }
        if (!idle && PasteEndMarker.starts_with(rest)) return 0;
    }
    bool lfOfCrLf = byte == '\n' && afterCr_;
    afterCr_ = byte == '\r';
    if (lfOfCrLf) return 1;
    if (byte == '\r' || byte == '\n') {
        paste_.emplace_back();
        return 1;
    }
    if (byte < 0x80) {
        AddPasted(byte);
        return 1;
    }
    Utf8Char text = ReadUtf8Char(rest, idle);
    if (text.length > 0) AddPasted(text.code);
    return text.length;
}

size_t KeyDecoder::TextStep(std::string_view rest, bool idle) {
    Utf8Char text = ReadUtf8Char(rest, idle);
    if (text.length > 0) ready_.push_back(KeyStroke{text.code, 0});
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
