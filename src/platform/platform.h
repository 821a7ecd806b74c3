// The one interface through which the editor reaches the screen, the keyboard,
// the speaker, the clock and the operating system. Two realisations: the
// terminal platform for users and the headless platform for tests.
#pragma once

#include <array>
#include <cstdlib>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/directories.h"
#include "platform/host/meminfo.h"
#include "platform/host/printer.h"
#include "platform/host/programs.h"

namespace morvane {

constexpr int ScreenColumns = 80;
constexpr int ScreenRows = 25;

// What a cell shows: its code's glyph, or the ellipsis that marks where a
// text too long for its field was cut (code page 437 has no such glyph).
enum class CellGlyph : uint8_t { Code, Ellipsis };

// The code an ellipsis cell carries, for a display that cannot show the ellipsis.
constexpr uint8_t EllipsisStandIn = '~';

// One text cell: character code (a code page 437 glyph) and PC attribute byte.
struct Cell {
    uint8_t ch = 32;
    uint8_t attr = 0x07;
    CellGlyph glyph = CellGlyph::Code;  // the ellipsis overrides the code's glyph
    bool operator==(const Cell&) const = default;
};

using ScreenCells = std::array<Cell, ScreenColumns * ScreenRows>;

// A text the last screen row holds for as long as nothing covers it.
struct RestingText {
    int column;
    std::string text;
};

// What the keyboard reader delivers for one keystroke: a character code, or
// character 0 with the PC scan code of a key that has no character.
struct KeyStroke {
    uint8_t ch = 0;
    uint8_t scan = 0;
    bool operator==(const KeyStroke&) const = default;
};

// A paste the terminal brackets arrives as one keystroke, PasteStroke, with a
// scan code no key has; Platform::PastedText holds its text from that read on.
constexpr uint8_t PasteScan = 255;
constexpr KeyStroke PasteStroke{0, PasteScan};

// The text of one paste in code page 437 codes, cut at its line ends (CR LF,
// LF or CR, each one): a paste that ends with a line end has an empty last line.
using PastedLines = std::vector<std::string>;

// The cursor as scan lines of a character cell; start > end hides it.
struct CursorScanLines {
    int start = 6;
    int end = 7;
    bool hidden = false;  // the separate "cursor off" bit
    bool operator==(const CursorScanLines&) const = default;
};

// Thrown by the headless platform only: the program ended (status) or the key
// script ran out, so that a test gets control back.
struct ProgramEnded {
    int status;
};
struct KeyScriptEnded {};

class Platform {
public:
    virtual ~Platform() = default;

    // --- screen cells: the truth; every write lands here at once ---
    ScreenCells& Cells() { return cells_; }
    const ScreenCells& Cells() const { return cells_; }
    Cell& At(int column, int row) { return cells_[(row - 1) * ScreenColumns + (column - 1)]; }
    const Cell& At(int column, int row) const { return cells_[(row - 1) * ScreenColumns + (column - 1)]; }

    // Hardware cursor, 1-based over the whole screen.
    void SetCursor(int column, int row) { cursorColumn_ = column; cursorRow_ = row; }
    int CursorX() const { return cursorColumn_; }
    int CursorY() const { return cursorRow_; }

    void SetCursorScanLines(CursorScanLines shape) { cursorShape_ = shape; }
    CursorScanLines GetCursorScanLines() const { return cursorShape_; }
    // The last row's fixed texts when it rests: a terminal one row short
    // leaves them out, with the changing fields after each, and shows on the
    // row above only what covers them.
    void SetKeyBarRest(std::vector<RestingText> texts) { keyBarRest_ = std::move(texts); }
    const std::vector<RestingText>& KeyBarRest() const { return keyBarRest_; }

    // A monochrome display: 14 scan lines per cell instead of 8.
    virtual bool Monochrome() const { return false; }

    // --- keyboard ---
    virtual KeyStroke ReadKey() = 0;
    virtual std::optional<KeyStroke> PeekKey() = 0;
    virtual void DiscardTypeahead() = 0;
    // The text of the PasteStroke read last.
    const PastedLines& PastedText() const { return pasted_; }
    // Brings what the user sees up to date now, before work that is not a wait.
    virtual void Present() {}

    // --- speaker and clock ---
    virtual void Tone(int hertz, int milliseconds) = 0;
    virtual void Delay(int milliseconds) = 0;

    // --- plain console: text at the cursor in the start-up colour ---
    uint8_t StartupAttr() const { return startupAttr_; }
    void ConsoleWrite(const std::string& text);
    void ConsoleLineEnd();
    void ConsoleClear();
    std::string ConsoleReadLine();  // echoing, Backspace and Enter

    // --- printer ---
    virtual Printer& PrinterPort() = 0;

    // --- operating system ---
    const std::vector<std::string>& Arguments() const { return arguments_; }
    virtual std::string Environment(const std::string& name) const = 0;
    virtual bool EnvironmentSet(const std::string& name) const = 0;
    [[noreturn]] void Exit(int status) {
        EndProgram(status);
        std::abort();
    }

    // --- programs: the terminal is the program's from RunProgram on ---
    // Hands the terminal over in its normal state, cleared and showing banner,
    // runs the program in the foreground and waits for its end. 0 when it ran;
    // otherwise the errno of the failed start, and the terminal is the editor's.
    virtual int RunProgram(const ProgramCall& call, const std::string& banner) = 0;
    // After a run: prompt below the program's output in the attribute, one
    // key, and the terminal is the editor's again, to be drawn whole.
    virtual void ContinueAfterProgram(const std::string& prompt, uint8_t attribute) = 0;

    // --- an end from outside: an ending signal, or the terminal gone ---
    // Run once, from the main flow, before the editor ends that way; it keeps
    // the unsaved text and asks nothing. A hook, because the end may come in
    // any wait, deep in a prompt or a pop-up: it runs there rather than
    // unwinding every modal loop.
    void SetRescue(std::function<void()> rescue) { rescue_ = std::move(rescue); }
    // Done before the rescue while it is set: what must be finished on disk
    // first should the end come now (a failed save's recovery, waiting for an
    // answer). Empty to take it back.
    void SetRescueFirst(std::function<void()> step) { rescueFirst_ = std::move(step); }

    // --- directories and memory of the system ---
    bool ListFiles(const std::string& directory, const FileWanted& wanted, const FileTaker& take) const {
        return ListHostFiles(directory, wanted, take);
    }
    int ChangeDirectory(const std::string& path) { return ChangeHostDirectory(path); }
    virtual std::optional<uint64_t> FreeDiskBytes(const std::string& directory) const {
        return HostFreeDiskBytes(directory);
    }
    virtual uint64_t AvailableMemoryBytes() const { return HostAvailableMemoryBytes(); }

protected:
    // Ends the program with this status; never returns (the headless platform throws).
    virtual void EndProgram(int status) = 0;

    // The rescue, the first time only.
    void Rescue();

    explicit Platform(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {}
    ScreenCells cells_{};
    uint8_t startupAttr_ = 0x07;
    PastedLines pasted_;  // the text of the PasteStroke read last

private:
    void ConsoleScrollUp();
    std::vector<std::string> arguments_;
    std::function<void()> rescue_;
    std::function<void()> rescueFirst_;  // see SetRescueFirst; empty mostly
    std::vector<RestingText> keyBarRest_;
    int cursorColumn_ = 1;
    int cursorRow_ = 1;
    CursorScanLines cursorShape_{};
};

}  // namespace morvane
