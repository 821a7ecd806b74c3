// The platform for real use: the editor's cells shown on the user's terminal,
// keys decoded from what the terminal sends, the bell for the speaker.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/terminal/capabilities.h"
#include "platform/terminal/keydecoder.h"
#include "platform/platform.h"
#include "platform/terminal/renderer.h"
#include "platform/terminal/terminalmodes.h"

namespace morvane {

class TerminalPlatform : public Platform {
public:
    // Takes the terminal at once; throws std::system_error without one.
    explicit TerminalPlatform(std::vector<std::string> arguments);

    KeyStroke ReadKey() override;
    std::optional<KeyStroke> PeekKey() override;
    void DiscardTypeahead() override;
    void Present() override { Flush(); }
    void Tone(int hertz, int milliseconds) override;
    void Delay(int milliseconds) override;
    bool Monochrome() const override { return colours_ == ColourMode::Monochrome; }
    std::string Environment(const std::string& name) const override;
    bool EnvironmentSet(const std::string& name) const override;
    int RunProgram(const ProgramCall& call, const std::string& banner) override;
    void ContinueAfterProgram(const std::string& prompt, uint8_t attribute) override;
    Printer& PrinterPort() override;

    // Bytes sent to the terminal so far.
    size_t BytesWritten() const { return bytesWritten_; }

private:
    [[noreturn]] void EndProgram(int status) override;
    enum class Wait { Input, Timeout, Event };

    void Flush(const std::string& extra = "");
    void Send(const std::string& bytes);
    void HandleEvents();
    void MeasureScreen();
    void AskForFullSize();
    std::string SmallNotice() const;
    Wait WaitFor(bool input, int milliseconds);
    bool ReadInput();
    void ReadAvailableInput();
    std::optional<KeyStroke> NextKey(bool idle);
    KeyStroke Delivered(KeyStroke key);
    void Sleep(int milliseconds);
    void TakeTerminalBack();
    void AskCursorStyle();
    void KeepCursorStyle();
    // An ending signal has come (or the terminal is gone, SIGHUP): the rescue,
    // the terminal put back, and exit status 128 + signal.
    void EndIfSignalled();
    [[noreturn]] void EndFromOutside(int signal);

    TerminalCapabilities caps_;
    ColourMode colours_;
    TerminalModes modes_;
    Renderer renderer_;
    KeyDecoder decoder_;
    std::deque<KeyStroke> peeked_;
    int escapeDelay_;
    // How the cells fit the terminal: all 25 rows, all but the KeyBar, or not at all.
    enum class Layout { Full, KeyBarLeftOut, TooSmall };
    Layout layout_ = Layout::Full;
    std::string noticeShown_;  // the notice last sent while the terminal is too small
    bool syncAnswered_ = false;
    std::optional<int> keptCursorStyle_;  // the style the terminal reported, to leave it with
    bool belled_ = false;  // the bell rang for the alarm now sounding
    bool handedOver_ = false;  // a program's output is on the screen: no frames
    size_t bytesWritten_ = 0;
    std::unique_ptr<Printer> printer_;  // chosen at the first print run
};

// The terminal platform; without a terminal, a message and exit status 1.
std::unique_ptr<Platform> MakeTerminalPlatform(std::vector<std::string> arguments);

}  // namespace morvane
