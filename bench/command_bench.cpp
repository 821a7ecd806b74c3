// F10 "%true" on the real binary in a pseudo-terminal of 80 x 25: from the F10
// key to the editor's screen drawn again after the continue key, and the bytes
// the terminal receives for it (the hand-over, the prompt, one full frame).
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Its arrival is taken as the sign that the editor's screen is drawn, both at start-up and after
// the continue key.
const char* const KeyBarText = "F1-Help";
const char* const F10Key = "\x1b[21~";

// Runs the editor as a child process on a pseudo-terminal, in a temporary directory of its own.
// Started() must be asked before keys are sent, since a constructor that fails only leaves it
// false.
class EditorInPty {
public:
    EditorInPty() {
        std::string pattern = "/tmp/morvane-f10-XXXXXX";
        if (!mkdtemp(pattern.data())) return;
        directory_ = pattern;
        std::ofstream(directory_ / "NOTES.TXT", std::ios::binary) << "first line\r\nsecond line\r\n";
        // The editor's binary is looked for in the directory of the running benchmark, wherever
        // that was started from.
        std::string binary = (fs::read_symlink("/proc/self/exe").parent_path() / "morvane").string();
        winsize size{25, 80, 0, 0};
        child_ = forkpty(&master_, nullptr, nullptr, &size);
        // The child leaves by _exit, so the exit handlers and stream buffers copied from the
        // benchmark do not run a second time.
        if (child_ == 0) {
            if (chdir(directory_.c_str()) != 0) _exit(127);
            setenv("TERM", "xterm-256color", 1);
            setenv("COMSPEC", "/bin/sh", 1);
            execl(binary.c_str(), binary.c_str(), "NOTES.TXT", static_cast<char*>(nullptr));
            _exit(127);
        }
        started_ = child_ > 0 && ReadUntil(KeyBarText, std::chrono::seconds(10));
        // Takes in the rest of the first frame, so that it is not counted in the first round trip.
        Quiet();
    }
    ~EditorInPty() {
        if (child_ > 0) {
            kill(child_, SIGTERM);
            // The child is reaped before its working directory is removed.
            waitpid(child_, nullptr, 0);
        }
        if (master_ >= 0) close(master_);
        std::error_code ignored;
        fs::remove_all(directory_, ignored);
    }
    bool Started() const { return started_; }

    void Send(const std::string& bytes) {
        if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) failed_ = true;
    }
    // Reads until text has come since the last call, or the time is up.
    bool ReadUntil(const std::string& text, Clock::duration limit = std::chrono::seconds(5)) {
        // Text from an earlier wait cannot match again: the key bar drawn at the start does not
        // satisfy the wait after the command.
        seen_.clear();
        auto deadline = Clock::now() + limit;
        while (seen_.find(text) == std::string::npos) {
            if (Clock::now() > deadline || !ReadSome(100)) return false;
        }
        return true;
    }
    // Reads until the terminal has been quiet for a while: when the last byte came.
    Clock::time_point Quiet() {
        while (ReadSome(30)) {
        }
        return lastByte_;
    }
    size_t BytesReceived() const { return received_; }
    bool Failed() const { return failed_; }

private:
    bool ReadSome(int milliseconds) {
        pollfd fd{master_, POLLIN, 0};
        if (poll(&fd, 1, milliseconds) <= 0) return false;
        char buffer[65536];
        ssize_t count = read(master_, buffer, sizeof buffer);
        if (count <= 0) return false;
        lastByte_ = Clock::now();
        received_ += static_cast<size_t>(count);
        // Appending lets a text that is split over two reads still be found.
        seen_.append(buffer, static_cast<size_t>(count));
        return true;
    }

    fs::path directory_;
    // With -1 here and in master_, the destructor skips the child and the descriptor when the
    // constructor returned early.
    pid_t child_ = -1;
    int master_ = -1;
    bool started_ = false;
    bool failed_ = false;
    std::string seen_;
    size_t received_ = 0;
    Clock::time_point lastByte_;
};

void BM_F10TrueRoundTrip(benchmark::State& state) {
    EditorInPty editor;
    if (!editor.Started()) {
        state.SkipWithError("the editor did not start in the pseudo-terminal");
        return;
    }
    size_t bytes = 0;
    for (auto _ : state) {
        size_t before = editor.BytesReceived();
        Clock::time_point start = Clock::now();
        editor.Send(F10Key);
        // After a failed wait the later ones are skipped, though their keys are still sent.
        bool ok = editor.ReadUntil("Cmd: ");
        editor.Send("%true\r");
        ok = ok && editor.ReadUntil("Press any key to continue...");
        editor.Send("x");
        ok = ok && editor.ReadUntil(KeyBarText);
        // The time of the last byte, so the 30 ms of silence that ends the wait is not measured.
        Clock::time_point end = editor.Quiet();
        if (!ok || editor.Failed()) {
            state.SkipWithError("the round trip did not complete");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        // Overwritten each round: the counter reports the last one.
        bytes = editor.BytesReceived() - before;
    }
    state.counters["bytes_to_terminal"] = static_cast<double>(bytes);
}
BENCHMARK(BM_F10TrueRoundTrip)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
