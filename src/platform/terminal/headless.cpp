/*
 * Plays the user and the machine from queues and preset values, and records what the program does.
 * Keys and pasted texts sit in two parallel queues, so whatever adds or removes a PasteStroke must
 * do the same with its text. A KeyStroke of {0, 0} in the key queue is a pause, not a key. Time
 * passes only through Tone and Delay, and a run ends by exception.
 */
#include "platform/terminal/headless.h"

#include <memory>

#include "platform/host/deviceprinter.h"
#include "platform/terminal/keydecoder.h"
#include "platform/terminal/keynames.h"

namespace morvane {

HeadlessPlatform::HeadlessPlatform(std::vector<std::string> arguments)
    : Platform(std::move(arguments)) {
    cells_.fill(Cell{32, startupAttr_});
}

// "<Wait>" in a script marks keys the user has not typed yet: a peek does not
// see past it and discarding typed-ahead keys stops there.
void HeadlessPlatform::AddKeys(const std::string& script) {
    size_t start = 0;
    for (size_t at; (at = script.find("<Wait>", start)) != std::string::npos; start = at + 6) {
        // "A<Wait>B" queues the keys of A, then {0, 0}, then the keys of B.
        for (KeyStroke key : ParseKeyScript(script.substr(start, at - start))) keys_.push_back(key);
        keys_.push_back(KeyStroke{0, 0});
    }
    for (KeyStroke key : ParseKeyScript(script.substr(start))) keys_.push_back(key);
}

// Through the terminal's own decoder, so that a scripted paste is read as a real one.
void HeadlessPlatform::AddPaste(const std::string& bytes) {
    const std::string marked = "\x1b[200~" + bytes + "\x1b[201~";
    KeyDecoder decoder;
    decoder.Feed(reinterpret_cast<const uint8_t*>(marked.data()), marked.size());
    // Passing true tells the decoder that no more bytes will come, so it holds nothing back as
    // incomplete.
    while (std::optional<KeyStroke> key = decoder.Next(true)) {
        keys_.push_back(*key);
        if (*key == PasteStroke) pastes_.push_back(decoder.TakePaste());
    }
}

std::string HeadlessPlatform::Row(int row) const { return Text(1, row, ScreenColumns); }

std::string HeadlessPlatform::Text(int column, int row, int length) const {
    std::string text;
    for (int c = column; c < column + length && c <= ScreenColumns; ++c)
        text.push_back(static_cast<char>(At(c, row).ch));
    return text;
}

// Pauses are dropped first, so a script ending in one counts as run out.
KeyStroke HeadlessPlatform::ReadKey() {
    while (!keys_.empty() && keys_.front() == KeyStroke{0, 0}) keys_.pop_front();
    if (keys_.empty() && endingSignal_) {
        Rescue();
        // EndProgram throws, so control never reaches the empty queue below. Signal 15 gives
        // status 143.
        EndProgram(128 + endingSignal_);
    }
    if (keys_.empty()) throw KeyScriptEnded{};
    KeyStroke key = keys_.front();
    keys_.pop_front();
    if (key == PasteStroke) TakePaste();
    return key;
}

void HeadlessPlatform::TakePaste() {
    // Needs a text waiting in pastes_, as front() on an empty deque is undefined.
    pasted_ = std::move(pastes_.front());
    pastes_.pop_front();
}

std::optional<KeyStroke> HeadlessPlatform::PeekKey() {
    // A pause stays queued here; only reading or discarding removes it.
    if (keys_.empty() || keys_.front() == KeyStroke{0, 0}) return neverIdle_ ? std::optional(KeyStroke{0, 0}) : std::nullopt;
    return keys_.front();
}

void HeadlessPlatform::DiscardTypeahead() {
    while (!keys_.empty()) {
        // Noted before the pop, since the pause itself is removed too.
        bool barrier = keys_.front() == KeyStroke{0, 0};
        if (keys_.front() == PasteStroke) pastes_.pop_front();
        keys_.pop_front();
        if (barrier) break;
    }
}

void HeadlessPlatform::Tone(int hertz, int milliseconds) {
    // Stored before the clock advances, so the record holds the starting time.
    tones_.push_back(ToneRecord{hertz, milliseconds, clock_});
    clock_ += milliseconds;
}

void HeadlessPlatform::Delay(int milliseconds) {
    delays_.push_back(milliseconds);
    clock_ += milliseconds;
}

std::string HeadlessPlatform::Environment(const std::string& name) const {
    auto it = env_.find(name);
    return it == env_.end() ? std::string() : it->second;
}

int HeadlessPlatform::RunProgram(const ProgramCall& call, const std::string&) {
    programsRun_.push_back(call);
    return programStart_;
}

// Takes one scripted key, and so can end the run if none is left.
void HeadlessPlatform::ContinueAfterProgram(const std::string&, uint8_t) { ReadKey(); }

std::optional<uint64_t> HeadlessPlatform::FreeDiskBytes(const std::string& directory) const {
    // The separate flag lets a scripted nullopt be returned as the answer.
    return freeDiskScripted_ ? freeDisk_ : Platform::FreeDiskBytes(directory);
}

Printer& HeadlessPlatform::PrinterPort() {
    if (device_) return *device_;
    return recorder_;
}

void HeadlessPlatform::UseDevicePrinter() {
    // The environment is read here, once, so set its variables before this call.
    device_ = std::make_unique<DevicePrinter>(PrinterDestination(Environment("MORVANE_PRINTER"), Environment("PATH")));
}

void HeadlessPlatform::EndProgram(int status) {
    // Stored before the throw, so the status can still be read after unwinding.
    exitStatus_ = status;
    throw ProgramEnded{status};
}

}  // namespace morvane
