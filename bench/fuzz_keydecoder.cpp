// Fuzz target: any bytes from the terminal, cut into reads of any size, decode
// to valid keystrokes, and to the same ones as when they come in one read.
#include <cstddef>
#include <cstdint>
#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/platform.h"
#include "platform/terminal/keydecoder.h"
#include "platform/terminal/keynames.h"
#include "platform/terminal/scancodes.h"

using morvane::KeyDecoder;
using morvane::KeyStroke;

namespace {

// The first input bytes choose the settings and the read sizes.
struct Choices {
    uint64_t state;
    uint64_t Next() {
        state += 0x9E3779B97F4A7C15ull;
        uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
};

// The scan codes a PC keyboard can give: the table's, Alt with a character,
// Shift+Tab, NUL and Alt+Backspace; and the stroke of a paste.
std::array<bool, 256> KnownScanCodes() {
    std::array<bool, 256> known{};
    for (const morvane::ScanCodes& c : morvane::ScanTable)
        known[c.plain] = known[c.shift] = known[c.ctrl] = known[c.alt] = true;
    for (int ch = 1; ch < 128; ++ch) known[morvane::AltScanCode(static_cast<char>(ch))] = true;
    known[0] = false;
    known[morvane::Scan::ShiftTab] = known[morvane::Scan::Nul] = known[morvane::Scan::AltBackspace] = true;
    known[morvane::PasteScan] = true;
    return known;
}

void Collect(KeyDecoder& decoder, bool idle, std::vector<KeyStroke>& keys) {
    static const std::array<bool, 256> known = KnownScanCodes();
    while (auto key = decoder.Next(idle)) {
        if (key->ch == 0 && !known[key->scan]) std::abort();
        if (key->ch != 0 && key->scan != 0) std::abort();
        keys.push_back(*key);
    }
}

KeyDecoder Configured(uint8_t setup) {
    KeyDecoder decoder;
    decoder.SetEraseCharacter(setup & 1 ? 8 : 127);
    int mods = (setup >> 1) & 0x0F;
    if (setup & 0x20) decoder.SetModifierQuery([mods] { return mods; });
    return decoder;
}

std::vector<KeyStroke> WholeRead(const uint8_t* data, size_t size, uint8_t setup,
                                 std::optional<bool>& sync) {
    KeyDecoder decoder = Configured(setup);
    std::vector<KeyStroke> keys;
    decoder.Feed(data, size);
    Collect(decoder, false, keys);
    Collect(decoder, true, keys);
    if (decoder.Waiting()) std::abort();
    sync = decoder.SynchronizedOutputReply();
    return keys;
}

std::vector<KeyStroke> SplitReads(const uint8_t* data, size_t size, uint8_t setup, Choices& choices,
                                  std::optional<bool>& sync) {
    KeyDecoder decoder = Configured(setup);
    std::vector<KeyStroke> keys;
    for (size_t at = 0; at < size;) {
        size_t chunk = 1 + choices.Next() % 8;
        if (chunk > size - at) chunk = size - at;
        decoder.Feed(data + at, chunk);
        at += chunk;
        Collect(decoder, false, keys);
    }
    Collect(decoder, true, keys);
    if (decoder.Waiting()) std::abort();
    sync = decoder.SynchronizedOutputReply();
    return keys;
}

// With the escape wait running out at random points only validity can be checked.
void RandomPauses(const uint8_t* data, size_t size, uint8_t setup, Choices& choices) {
    KeyDecoder decoder = Configured(setup);
    std::vector<KeyStroke> keys;
    for (size_t at = 0; at < size; ++at) {
        decoder.Feed(data + at, 1);
        Collect(decoder, choices.Next() % 4 == 0, keys);
    }
    Collect(decoder, true, keys);
    if (decoder.Waiting() || keys.size() > size) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    uint8_t setup = data[0];
    Choices choices{data[1]};
    data += 2;
    size -= 2;
    std::optional<bool> wholeSync, splitSync;
    std::vector<KeyStroke> whole = WholeRead(data, size, setup, wholeSync);
    std::vector<KeyStroke> split = SplitReads(data, size, setup, choices, splitSync);
    // Every key takes at least one byte.
    if (whole.size() > size || whole != split || wholeSync != splitSync) std::abort();
    RandomPauses(data, size, setup, choices);
    return 0;
}
