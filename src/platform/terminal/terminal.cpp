#include "platform/terminal/terminal.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>

#include "platform/host/deviceprinter.h"
#include "platform/host/endingsignals.h"
#include "platform/host/signalhold.h"
#include "platform/terminal/glyphs.h"
#include "platform/terminal/shortscreen.h"

namespace morvane {
namespace {

const char* const ResetColours = "\x1b[0m";
const char* const SizeNotice = "MORVANE needs at least 80 x 24 (F4 still leaves)";
constexpr int ResizePatience = 250;  // milliseconds for a window to take the size asked for
constexpr int MessageRow = ScreenRows - 1;  // where the editor asks its questions
const char* const SyncQuery = "\x1b[?2026$p";
// DECRQSS for the cursor style, then the device attributes, which every
// terminal answers: once they are in, a style reply that has not come never will.
const char* const CursorStyleQuery = "\x1bP$q q\x1b\\\x1b[c";
constexpr int CursorStylePatience = 200;  // milliseconds
constexpr int PasteSilence = 2000;  // milliseconds without input that end a paste

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// How long a lone ESC may wait for the rest of a sequence, in milliseconds:
// longer over ssh, where the bytes of one key can arrive apart.
int EscapeDelay() {
    std::string configured = EnvironmentValue("ESCDELAY");
    if (!configured.empty() && configured.size() <= 5 &&
        configured.find_first_not_of("0123456789") == std::string::npos)
        return std::stoi(configured);
    bool ssh = !EnvironmentValue("SSH_CONNECTION").empty() || !EnvironmentValue("SSH_TTY").empty();
    return ssh ? 100 : 25;
}

ColourMode ColourModeFor(const TerminalCapabilities& caps) {
    return ChooseColourMode(ColourSettings{caps.colours, EnvironmentValue("NO_COLOR"),
                                           EnvironmentValue("COLORTERM"),
                                           EnvironmentValue("MORVANE_PALETTE"), caps.linuxConsole});
}

}  // namespace

TerminalPlatform::TerminalPlatform(std::vector<std::string> arguments)
    : Platform(std::move(arguments)),
      caps_(ReadCapabilities()),
      colours_(ColourModeFor(caps_)),
      modes_(caps_),
      renderer_(RenderSettings{colours_, caps_.utf8, caps_.cursor, caps_.scroll}),
      escapeDelay_(EscapeDelay()) {
    cells_.fill(Cell{32, startupAttr_});
    decoder_.SetEraseCharacter(modes_.EraseCharacter());
    if (caps_.linuxConsole) decoder_.SetModifierQuery([this] { return modes_.ShiftState(); });
    modes_.Take();
    AskForFullSize();
    // Whether the terminal has synchronized output; the console never gets it.
    if (!caps_.linuxConsole) Send(SyncQuery);
    if (AsksCursorStyle(caps_)) AskCursorStyle();
    MeasureScreen();
}

// A window that honours the request is resized by its window manager: the
// first frame waits a moment for the size it takes.
void TerminalPlatform::AskForFullSize() {
    using Clock = std::chrono::steady_clock;
    TerminalSize size = modes_.Size();
    if (size.columns >= ScreenColumns && size.rows >= ScreenRows) return;
    modes_.AskForSize(TerminalSize{std::max(size.columns, ScreenColumns), std::max(size.rows, ScreenRows)});
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(ResizePatience);
    for (;;) {
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return;
        if (WaitFor(false, static_cast<int>(left)) == Wait::Event && modes_.TakeEvents().resized) return;
    }
}

// Keys typed meanwhile stay in the decoder for the editor.
void TerminalPlatform::AskCursorStyle() {
    using Clock = std::chrono::steady_clock;
    Send(CursorStyleQuery);
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(CursorStylePatience);
    while (!decoder_.CursorStyleReply() && !decoder_.DeviceAttributesAnswered()) {
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) break;
        if (WaitFor(true, static_cast<int>(left)) == Wait::Input) ReadInput();
    }
    KeepCursorStyle();
}

void TerminalPlatform::KeepCursorStyle() {
    std::optional<int> style = decoder_.CursorStyleReply();
    if (!style || style == keptCursorStyle_) return;
    keptCursorStyle_ = style;
    modes_.RestoreCursorStyle(*style);
}

KeyStroke TerminalPlatform::ReadKey() {
    belled_ = false;
    for (;;) {
        EndIfSignalled();
        // Keys already typed ahead come first: the frame goes out once they are done.
        if (!peeked_.empty()) {
            KeyStroke key = peeked_.front();
            peeked_.pop_front();
            return Delivered(key);
        }
        Flush();
        if (auto key = NextKey(false)) return Delivered(*key);
        int patience = decoder_.Waiting() ? escapeDelay_ : decoder_.Pasting() ? PasteSilence : -1;
        Wait wait = WaitFor(true, patience);
        if (wait == Wait::Input) {
            ReadInput();
        } else if (wait == Wait::Timeout) {
            if (!decoder_.Waiting()) decoder_.EndPaste();  // its end marker was lost
            if (auto key = NextKey(true)) return Delivered(*key);
        }
    }
}

std::optional<KeyStroke> TerminalPlatform::PeekKey() {
    belled_ = false;
    // A look at the input is no wait: the frame is sent at the next one.
    if (peeked_.empty()) {
        ReadAvailableInput();
        while (auto key = NextKey(false)) peeked_.push_back(*key);
    }
    if (peeked_.empty()) return std::nullopt;
    return peeked_.front();
}

void TerminalPlatform::DiscardTypeahead() {
    belled_ = false;
    ReadAvailableInput();
    while (NextKey(true)) {
    }
    peeked_.clear();
    decoder_.DropPastes();
}

// A terminal has one bell and no pitch: it rings once for the tones of one
// alarm, whose durations are waited out as the speaker would sound them.
void TerminalPlatform::Tone(int, int milliseconds) {
    Flush(belled_ ? "" : "\a");
    belled_ = true;
    Sleep(milliseconds);
}

void TerminalPlatform::Delay(int milliseconds) {
    belled_ = false;
    Flush();
    Sleep(milliseconds);
}

Printer& TerminalPlatform::PrinterPort() {
    if (!printer_)
        printer_ = std::make_unique<DevicePrinter>(PrinterDestination(Environment("MORVANE_PRINTER"), Environment("PATH")));
    return *printer_;
}

std::string TerminalPlatform::Environment(const std::string& name) const {
    return EnvironmentValue(name.c_str());
}

bool TerminalPlatform::EnvironmentSet(const std::string& name) const {
    return std::getenv(name.c_str()) != nullptr;
}

int TerminalPlatform::RunProgram(const ProgramCall& call, const std::string& banner) {
    modes_.Restore();
    handedOver_ = true;
    Send("\x1b[H\x1b[2J" + banner + "\r\n");
    int error = SpawnAndWait(call);
    EndIfSignalled();
    modes_.ReclaimForeground();
    if (error != 0) TakeTerminalBack();
    return error;
}

// The prompt in its colours, and the terminal's own colours after it.
void TerminalPlatform::ContinueAfterProgram(const std::string& prompt, uint8_t attribute) {
    Send("\r\n\r\n" + AttributeSgr(attribute, colours_) + prompt + ResetColours);
    modes_.TakeInput();
    ReadKey();
    // What the normal screen shows next, once the editor has ended, starts on a line of its own.
    Send("\r\n");
    TakeTerminalBack();
}

// The program may have resized the terminal as well as drawn on it.
void TerminalPlatform::TakeTerminalBack() {
    handedOver_ = false;
    modes_.TakeFromProgram();
    MeasureScreen();
}

// The last screen's text is written again on the normal screen, in its
// colours, so that the farewell or the error report stays readable with the
// shell prompt below it.
void TerminalPlatform::EndProgram(int status) {
    Flush();
    std::string text = PlainText(cells_, caps_.utf8, TextColours{colours_, startupAttr_});
    modes_.Restore();
    // The console has no second screen to return to: the editor's stays up.
    if (caps_.linuxConsole) text = "\x1b[H\x1b[2J" + text;
    Send(text);
    std::exit(status);
}

void TerminalPlatform::Flush(const std::string& extra) {
    HandleEvents();
    if (handedOver_) return;
    std::string out;
    CursorStyle style = StyleOfScanLines(GetCursorScanLines());
    switch (layout_) {
        case Layout::Full: out = renderer_.Frame(cells_, CursorX(), CursorY(), style); break;
        case Layout::KeyBarLeftOut:
            out = renderer_.Frame(FoldLastRow(cells_, KeyBarRest()), CursorX(), CursorY(), style);
            break;
        case Layout::TooSmall: {
            std::string notice = SmallNotice();
            if (notice != noticeShown_) out = noticeShown_ = notice;
            break;
        }
    }
    Send(out + extra);
}

// Keys still work on a terminal too small for the screen, F4 and its
// questions included: the MessageLine, where they are asked, shows on its
// last row.
std::string TerminalPlatform::SmallNotice() const {
    TerminalSize size = modes_.Size();
    size_t width = static_cast<size_t>(std::min(size.columns, ScreenColumns));
    std::string line;
    for (size_t column = 1; column <= width; ++column) {
        const Cell& cell = At(static_cast<int>(column), MessageRow);
        bool ellipsis = cell.glyph == CellGlyph::Ellipsis;
        if (caps_.utf8) line += ellipsis ? EllipsisGlyph : Utf8Glyph(cell.ch);
        else line += ellipsis ? EllipsisStandIn : AsciiGlyph(cell.ch);
    }
    return "\x1b[0m\x1b[H\x1b[2J\x1b[?25l" + std::string(SizeNotice).substr(0, width) + "\x1b[" +
           std::to_string(size.rows) + ";1H" + line;
}

void TerminalPlatform::Send(const std::string& bytes) { bytesWritten_ += modes_.Write(bytes); }

void TerminalPlatform::HandleEvents() {
    TerminalEvents events = modes_.TakeEvents();
    if (events.continued) handedOver_ ? modes_.TakeInput() : modes_.Take();
    if (events.continued || events.resized) MeasureScreen();
}

// Any change of size may have scrolled or cleared the terminal: redraw whole.
void TerminalPlatform::MeasureScreen() {
    TerminalSize size = modes_.Size();
    if (size.columns < ScreenColumns || size.rows < ShortScreenRows) layout_ = Layout::TooSmall;
    else if (size.rows < ScreenRows) layout_ = Layout::KeyBarLeftOut;
    else layout_ = Layout::Full;
    noticeShown_.clear();
    renderer_.SetRows(layout_ == Layout::KeyBarLeftOut ? ShortScreenRows : ScreenRows);
}

TerminalPlatform::Wait TerminalPlatform::WaitFor(bool input, int milliseconds) {
    pollfd fds[2] = {{modes_.WakeFd(), POLLIN, 0}, {modes_.Fd(), POLLIN, 0}};
    int ready = PollUntilEnding(fds, input ? 2 : 1, milliseconds);
    if (ready == 0) return Wait::Timeout;
    if (ready < 0 || fds[0].revents != 0) return Wait::Event;
    return Wait::Input;
}

// False when nothing came. A terminal that has gone away is a hang-up.
bool TerminalPlatform::ReadInput() {
    uint8_t bytes[4096];
    ssize_t count = read(modes_.Fd(), bytes, sizeof bytes);
    if (count > 0) {
        decoder_.Feed(bytes, static_cast<size_t>(count));
        return true;
    }
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return false;
    EndFromOutside(SIGHUP);
}

void TerminalPlatform::ReadAvailableInput() {
    while (WaitFor(true, 0) == Wait::Input && ReadInput()) {
    }
}

std::optional<KeyStroke> TerminalPlatform::NextKey(bool idle) {
    std::optional<KeyStroke> key = decoder_.Next(idle);
    if (!syncAnswered_) {
        if (std::optional<bool> reply = decoder_.SynchronizedOutputReply()) {
            syncAnswered_ = true;
            renderer_.SetSynchronized(*reply && !caps_.linuxConsole);
        }
    }
    KeepCursorStyle();
    return key;
}

// The paste's text comes along with its stroke; peeked strokes keep theirs in the decoder, in order.
KeyStroke TerminalPlatform::Delivered(KeyStroke key) {
    if (key == PasteStroke) pasted_ = decoder_.TakePaste();
    return key;
}

void TerminalPlatform::Sleep(int milliseconds) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return;
        if (WaitFor(false, static_cast<int>(left)) == Wait::Event) {
            EndIfSignalled();
            Flush();
        }
    }
}

void TerminalPlatform::EndIfSignalled() {
    if (int signal = NotedEnding()) EndFromOutside(signal);
}

// The text is kept first: the terminal may be gone. The end comes from any
// wait, deep in a command: nothing of the program's state is torn down after
// the rescue, so no exit handler runs (a leak check at exit could keep the
// process alive when its terminal is gone).
void TerminalPlatform::EndFromOutside(int signal) {
    Rescue();
    modes_.Restore();
    _exit(128 + signal);
}

std::unique_ptr<Platform> MakeTerminalPlatform(std::vector<std::string> arguments) {
    try {
        return std::make_unique<TerminalPlatform>(std::move(arguments));
    } catch (const std::system_error& error) {
        std::fprintf(stderr, "morvane: no terminal to run on (%s)\n", error.what());
        std::exit(1);
    }
}

}  // namespace morvane
