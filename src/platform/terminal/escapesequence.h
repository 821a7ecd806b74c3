// The grammar of what terminals send after ESC: CSI and SS3 key sequences of
// the xterm, rxvt and Linux console families, and the replies to our queries
// (the reply to the cursor-style query is a DCS string: ESC P ... ESC \).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/platform.h"
#include "platform/terminal/scancodes.h"

namespace morvane {

// Longest sequence accepted; a longer one is junk and is skipped to its end.
constexpr size_t MaxSequence = 32;

struct EscapeToken {
    enum class Kind {
        Incomplete,  // more bytes needed
        Ignored,     // swallowed: unknown, malformed or a reply we take no note of
        Overlong,    // longer than MaxSequence: skip the rest of it
        Key,         // a finished keystroke
        Named,       // a key without a character, modifiers still open
        PasteStart,
        PasteEnd,
        SyncReply,   // answer to the synchronized-output query
        CursorStyleReply,   // answer to the cursor-style query (DECRQSS)
        DeviceAttributes,   // answer to the primary device attributes query
    };
    Kind kind = Kind::Incomplete;
    size_t length = 0;
    KeyStroke key{};
    KeyId named = KeyId::F1;
    int mods = 0;
    bool modsGiven = false;  // the sequence itself said which modifiers were held
    bool syncOn = false;
    int cursorStyle = 0;  // of a CursorStyleReply: its DECSCUSR number
};

// Parses what starts with the ESC at the front of bytes. With atEnd no further
// byte will come: a lone ESC is the Esc key and a truncated sequence is dropped.
EscapeToken ParseEscape(std::string_view bytes, bool atEnd);

}  // namespace morvane
