// Turns the bytes a terminal sends into PC keystrokes. Pure and resumable: bytes
// are fed as they arrive, a sequence split across reads decodes as one key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace morvane {

// Live modifier state as the Linux console reports it (shift 1, ctrl 4, alt 8).
using ModifierQuery = std::function<int()>;

class KeyDecoder {
public:
    void SetEraseCharacter(uint8_t erase) { erase_ = erase; }
    void SetModifierQuery(ModifierQuery query) { modifiers_ = std::move(query); }

    void Feed(const uint8_t* bytes, size_t count);
    // The next complete key. With idle true (no further byte arrived within the
    // escape wait) a lone ESC becomes the Esc key and an unfinished sequence is dropped.
    std::optional<KeyStroke> Next(bool idle = false);
    // Bytes held that may still grow into a key: the caller waits the escape delay.
    bool Waiting() const;
    // Inside a paste whose end has not come: the caller ends it after a silence.
    bool Pasting() const { return pasting_; }
    // The paste so far becomes a PasteStroke among the keys.
    void EndPaste();
    // The text of the oldest PasteStroke that Next gave and nobody took yet.
    PastedLines TakePaste();
    // The strokes Next gave were thrown away: so are their texts.
    void DropPastes() { pastes_.clear(); }
    // The terminal's answer to the synchronized-output mode query, once it came.
    std::optional<bool> SynchronizedOutputReply() const { return syncReply_; }
    // The cursor style the terminal reported (DECSCUSR number), once it came.
    std::optional<int> CursorStyleReply() const { return cursorStyleReply_; }
    // The terminal answered the device attributes query: earlier queries are answered too.
    bool DeviceAttributesAnswered() const { return attributesAnswered_; }

private:
    std::string pending_;
    std::deque<KeyStroke> ready_;
    uint8_t erase_ = 127;
    ModifierQuery modifiers_;
    bool pasting_ = false;
    bool afterCr_ = false;   // in a paste: a following LF ends the same line
    PastedLines paste_;      // the paste being read, its last line still open
    std::deque<PastedLines> pastes_;  // texts of the PasteStrokes in ready_ and given out, oldest first
    bool skipping_ = false;  // inside an overlong sequence
    std::optional<bool> syncReply_;
    std::optional<int> cursorStyleReply_;
    bool attributesAnswered_ = false;
    void Decode(bool idle);
    size_t KeyStep(std::string_view rest, bool idle);
    size_t EscapeStep(std::string_view rest, bool idle);
    size_t PasteStep(std::string_view rest, bool idle);
    size_t TextStep(std::string_view rest, bool idle);
    void AddPasted(uint8_t code) { paste_.back().push_back(static_cast<char>(code)); }
    bool SkipSequenceByte(uint8_t byte);
    KeyStroke ByteKey(uint8_t byte);
    int LiveModifiers() const;
};

}  // namespace morvane
