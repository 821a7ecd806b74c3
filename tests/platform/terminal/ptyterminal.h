// The terminal platform in a child process on a pseudo-terminal, driven from
// the other side as a terminal emulator would: the test types bytes, answers
// the platform's queries and reads all it sends. The child reports each key it
// reads through a pipe and then goes through a program run, a suspension and
// the end of the program, waiting for the test's word between these phases so
// that what it sent in each can be told apart.
#pragma once

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/terminal/terminal.h"

namespace morvane::testing {

inline const char* const ContinuePrompt = "Press any key to continue...";
inline const char* const FarewellText = "Asta La Vista Baby!  ";
constexpr uint8_t PromptAttr = 0x1F, FarewellAttr = 0x1F;

// A child on a new pseudo-terminal of the editor's size: its pid (0 in the
// child), and the master side in master.
inline pid_t ForkOnScreenSizedPty(int& master) {
    winsize size{};
    size.ws_col = ScreenColumns;
    size.ws_row = ScreenRows;
    std::fflush(nullptr);
    return forkpty(&master, nullptr, nullptr, &size);
}

// How the emulated terminal answers the cursor-style query: with a style, or
// only with the device attributes that follow it, as a terminal without the
// query does.
struct Emulation {
    const char* term;  // TERM
    std::optional<int> cursorStyle;
};

class PtyTerminal {
public:
    // Starts the child, which reads keyCount keys before the program run.
    PtyTerminal(const Emulation& emulation, size_t keyCount) : emulation_(emulation) {
        int report[2], go[2];
        if (pipe(report) != 0) return;
        if (pipe(go) != 0) return;
        pid_ = ForkOnScreenSizedPty(master_);
        if (pid_ == 0) {
            close(report[0]);
            close(go[1]);
            RunChild(report[1], go[0], keyCount);
        }
        close(report[1]);
        close(go[0]);
        report_ = report[0];
        go_ = go[1];
    }
    ~PtyTerminal() {
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) close(master_);
        if (report_ >= 0) close(report_);
        if (go_ >= 0) close(go_);
    }

    bool Started() const { return pid_ > 0 && master_ >= 0 && report_ >= 0 && go_ >= 0; }
    // The child goes on to its next phase.
    void Go() { Send(go_, "g"); }
    const std::string& Output() const { return output_; }

    void Type(const std::string& bytes) {
        [[maybe_unused]] ssize_t written = write(master_, bytes.data(), bytes.size());
    }
    // The next bytes the child reports, reading its output meanwhile; empty after 5 seconds.
    std::string Report(size_t length) {
        std::string bytes;
        Pump([&] {
            char byte;
            if (read(report_, &byte, 1) == 1) bytes += byte;
            return bytes.size() == length;
        });
        return bytes;
    }
    // Reads the child's output until it holds text after position from.
    bool AwaitOutput(const std::string& text, size_t from = 0) {
        auto seen = [&] { return output_.find(text, from) != std::string::npos; };
        return seen() || Pump(seen);
    }
    // What the child wrote before its last report may still be on its way
    // through the terminal: read until the output rests.
    void Settle() {
        constexpr int Rest = 20;  // milliseconds
        for (;;) {
            pollfd fd{master_, POLLIN, 0};
            if (poll(&fd, 1, Rest) <= 0 || !ReadOutput()) return;
        }
    }
    void Signal(int signal) { kill(pid_, signal); }
    // Reads the output to the child's end; its exit status, or -1.
    int Finish() {
        Pump([] { return false; });
        int status = 0;
        if (waitpid(pid_, &status, 0) != pid_) return -1;
        reaped_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    [[noreturn]] void RunChild(int report, int go, size_t keyCount) {
        setenv("TERM", emulation_.term, 1);
        for (const char* name : {"TMUX", "COLORTERM", "NO_COLOR", "MORVANE_PALETTE", "ESCDELAY"}) unsetenv(name);
        // Held from a global: the program ends inside Exit, as the editor's does.
        static Platform* pc;
        pc = MakeTerminalPlatform({}).release();
        auto phaseEnds = [&](const char* mark) {
            Send(report, mark);
            char word;
            if (read(go, &word, 1) != 1) std::_Exit(1);
        };
        phaseEnds("R");
        for (size_t i = 0; i < keyCount; ++i) SendKey(report, pc->ReadKey());
        phaseEnds("K");
        if (pc->RunProgram(ProgramCall{"/bin/true", {}}, "banner") == 0) pc->ContinueAfterProgram(ContinuePrompt, PromptAttr);
        phaseEnds("C");
        SendKey(report, pc->ReadKey());
        phaseEnds("S");
        std::string farewell = FarewellText;
        for (size_t i = 0; i < farewell.size(); ++i)
            pc->Cells()[i] = Cell{static_cast<uint8_t>(farewell[i]), FarewellAttr};
        pc->Exit(0);
    }
    static void Send(int fd, const std::string& bytes) {
        [[maybe_unused]] ssize_t written = write(fd, bytes.data(), bytes.size());
    }
    static void SendKey(int fd, KeyStroke key) { Send(fd, std::string{static_cast<char>(key.ch), static_cast<char>(key.scan)}); }

    // Polls the terminal and the report pipe until done() holds, the child's
    // terminal closes, or 5 seconds pass; answers the queries that come.
    template <typename Done>
    bool Pump(Done done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd fds[2] = {{master_, POLLIN, 0}, {report_, POLLIN, 0}};
            if (poll(fds, 2, 50) < 0) return false;
            if (fds[1].revents & POLLIN && done()) return true;
            if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
                if (!ReadOutput()) return false;
                if (done()) return true;
            }
        }
        return false;
    }
    // False once the child's side has closed.
    bool ReadOutput() {
        char bytes[4096];
        ssize_t count = read(master_, bytes, sizeof bytes);
        if (count <= 0) return false;
        output_.append(bytes, static_cast<size_t>(count));
        Answer();
        return true;
    }
    // The style reply and the first key typed after it arrive in one piece.
    void Answer() {
        if (!styleAsked_ && output_.find("\x1bP$q q\x1b\\") != std::string::npos) {
            styleAsked_ = true;
            if (emulation_.cursorStyle) Type("\x1bP1$r" + std::to_string(*emulation_.cursorStyle) + " q\x1b\\");
        }
        if (!attributesAsked_ && output_.find("\x1b[c") != std::string::npos) {
            attributesAsked_ = true;
            Type("\x1b[?62;22c");
        }
    }

    Emulation emulation_;
    pid_t pid_ = -1;
    int master_ = -1;
    int report_ = -1;
    int go_ = -1;
    bool reaped_ = false;
    bool styleAsked_ = false;       // the cursor-style query was seen (and answered, if at all)
    bool attributesAsked_ = false;  // the device attributes query was seen and answered
    std::string output_;            // everything the child sent to its terminal
};

}  // namespace morvane::testing
