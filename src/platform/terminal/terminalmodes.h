// Owns the terminal (/dev/tty) while the editor runs: raw input, the alternate
// screen, bracketed paste, no autowrap, the keypad's application mode and
// Alt as an Esc prefix where the terminal has them; and puts everything back,
// the user's cursor style included, however the program ends, signals and
// crashes included.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/terminal/capabilities.h"

namespace morvane {

struct TerminalSize {
    int columns = 80;
    int rows = 25;
};

// What signals have reported since the last look.
struct TerminalEvents {
    bool resized = false;
    bool continued = false;  // the process was stopped: the modes are to be taken again
};

// One per process: the signal handlers act on its terminal.
class TerminalModes {
public:
    // Opens /dev/tty and installs the signal handlers; throws std::system_error
    // when the process has no terminal.
    explicit TerminalModes(const TerminalCapabilities& caps);
    ~TerminalModes();
    TerminalModes(const TerminalModes&) = delete;
    TerminalModes& operator=(const TerminalModes&) = delete;

    int Fd() const;
    // Output to the terminal; the bytes it took. Once the editor is to end from
    // outside, a terminal that takes nothing for a moment has the rest dropped.
    size_t Write(std::string_view bytes);
    // Readable after a signal that the main flow has to act on.
    int WakeFd() const;
    uint8_t EraseCharacter() const;
    TerminalSize Size() const;
    // The Linux console's live Shift (1), Ctrl (4) and Alt (8) state; 0 elsewhere.
    int ShiftState() const;

    void Take();     // raw termios, then the entering sequence
    // After a program: its modes reset, then taken as by Take.
    void TakeFromProgram();
    void TakeInput();  // raw termios only: the screen stays as a program left it
    // A program that ended without handing the terminal back (a shell killed
    // outright) leaves it to a process group that is gone: it is ours again.
    void ReclaimForeground();
    void Restore();  // the terminal as it was found, whatever a program left; harmless when not taken
    // The terminal told its cursor style (DECSCUSR number): leave it with that one.
    void RestoreCursorStyle(int style);
    // Asks the terminal to take this size (xterm's window operation), now and
    // at every later Take; the size it has now is given back with the modes.
    // A terminal that will not resize ignores both.
    void AskForSize(TerminalSize wanted);
    TerminalEvents TakeEvents();
};

}  // namespace morvane
