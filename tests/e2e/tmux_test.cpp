// The real binary on a real terminal: each test runs a private copy of
// morvane in a tmux pane of 80 x 25 and reads the pane back.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/config.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

const char* const FirstLine = "Hello from the end-to-end test";
const char* const KeyBarText = "F1-Help  F5-SecF";
const char* const Farewell = "Asta La Vista Baby!";
const std::string Prompt = "e2e>";  // the pane shows it without its trailing blank
constexpr int QuitCommand = 318;  // F4's command

std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char ch : text) quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return quoted + "'";
}

// Standard output of a shell command; status receives its exit status.
std::string Capture(const std::string& command, int* status = nullptr) {
    std::string output;
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) return output;
    char buffer[4096];
    for (size_t count; (count = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, count);
    int result = pclose(pipe);
    if (status) *status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    return output;
}

bool TmuxInstalled() {
    int status = -1;
    Capture("tmux -V", &status);
    return status == 0;
}

class TmuxTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!TmuxInstalled()) GTEST_SKIP() << "tmux is not installed; the end-to-end tests need it";
        std::string pattern = "/tmp/morvane-e2e-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
        static int serial = 0;
        socket_ = "morvane-e2e-" + std::to_string(getpid()) + "-" + std::to_string(++serial);
        fs::copy_file(MORVANE_BINARY, directory_ / "morvane");
        std::ofstream(directory_ / "NOTES.TXT", std::ios::binary)
            << FirstLine << "\r\nsecond line\r\n";
        Configure("setconfig", ConfigField::MessageDelay, 1);
    }

    void TearDown() override {
        if (!socket_.empty()) Tmux("kill-server");
        std::error_code ignored;
        if (!directory_.empty()) fs::remove_all(directory_, ignored);
    }

    // Patches the copy in place, as a user would configure the program.
    void Configure(const std::string& verb, size_t index, int value) {
        int status = -1;
        Capture(Quote(MORVANE_CONFIG_BINARY) + " " + Quote((directory_ / "morvane").string()) + " " +
                    verb + " " + std::to_string(index) + " " + std::to_string(value),
                &status);
        ASSERT_EQ(status, 0) << "morvane-config " << verb << " " << index << " " << value;
    }

    std::string Tmux(const std::string& arguments, int* status = nullptr) {
        return Capture("tmux -u -L " + Quote(socket_) + " -f /dev/null " + arguments, status);
    }

    // The editor on NOTES.TXT, and an interactive shell once it has ended.
    void Start(const std::string& arguments = "NOTES.TXT") {
        std::string script = "export PS1=" + Quote(Prompt + " ") + "; ./morvane " + arguments + "; exec /bin/sh";
        int status = -1;
        Tmux("new-session -d -x 80 -y 25 -c " + Quote(directory_.string()) + " " + Quote(script), &status);
        ASSERT_EQ(status, 0) << "tmux did not start";
    }

    void SendKey(const std::string& tmuxKeyName) {
        int status = -1;
        Tmux("send-keys " + tmuxKeyName, &status);
        ASSERT_EQ(status, 0) << "send-keys " << tmuxKeyName;
    }

    std::vector<std::string> Pane() {
        std::vector<std::string> rows;
        std::istringstream text(Tmux("capture-pane -p"));
        for (std::string row; std::getline(text, row);) rows.push_back(row);
        rows.resize(25);
        return rows;
    }

    // Polls the pane until the condition holds, for up to ten seconds (the
    // title animation and a loaded machine take their time).
    bool PaneShows(const std::function<bool(const std::vector<std::string>&)>& condition) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        do {
            pane_ = Pane();
            if (condition(pane_)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        } while (std::chrono::steady_clock::now() < deadline);
        return false;
    }

    bool EditorShown() {
        return PaneShows([](const auto& rows) {
            return rows[24].find(KeyBarText) != std::string::npos && rows[0].rfind(FirstLine, 0) == 0;
        });
    }

    bool FarewellShown() {
        return PaneShows([](const auto& rows) {
            return rows[0].rfind(Farewell, 0) == 0 && rows[1].rfind(Prompt, 0) == 0;
        });
    }

    std::string PaneText() const {
        std::string text;
        for (const std::string& row : pane_) text += "|" + row + "\n";
        return text;
    }

    fs::path directory_;
    std::string socket_;
    std::vector<std::string> pane_;
};

TEST_F(TmuxTest, StartsWithTheFileAndTheKeyBar) {
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_TRUE(EditorShown()) << PaneText();
}

TEST_F(TmuxTest, F4LeavesTheFarewellAboveTheShellPrompt) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(EditorShown()) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("F4"));
    EXPECT_TRUE(FarewellShown()) << PaneText();
}

TEST_F(TmuxTest, TypesSavesAndLeaves) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(EditorShown()) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("Down End"));
    ASSERT_NO_FATAL_FAILURE(SendKey("-l ' more'"));
    ASSERT_TRUE(PaneShows([](const auto& rows) { return rows[1] == "second line more"; })) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("F4"));
    ASSERT_TRUE(PaneShows([](const auto& rows) { return rows[23].rfind("Save changes (y/n):", 0) == 0; }))
        << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("y"));
    ASSERT_TRUE(PaneShows([](const auto& rows) { return rows[23].rfind("Save file: NOTES.TXT", 0) == 0; }))
        << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("Enter"));
    EXPECT_TRUE(FarewellShown()) << PaneText();
    std::ifstream saved(directory_ / "NOTES.TXT", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, std::string(FirstLine) + "\r\nsecond line more\r\n");
    EXPECT_TRUE(fs::exists(directory_ / "NOTES.BCK"));
}

// A patched copy of the program behaves as patched: F1 moves the cursor down.
TEST_F(TmuxTest, PatchedKeyTableEntryRunsItsNewCommand) {
    ASSERT_NO_FATAL_FAILURE(Configure("set", 315, 336));
    ASSERT_NO_FATAL_FAILURE(Configure("setconfig", ConfigField::ExplodingBoxes, 0));
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(EditorShown()) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("F1"));
    EXPECT_TRUE(PaneShows([](const auto& rows) { return rows[24].find("Row=2") != std::string::npos; }))
        << PaneText();
}

TEST_F(TmuxTest, BadLineLengthLeavesItsMessageReadable) {
    ASSERT_NO_FATAL_FAILURE(Start("NOTES.TXT 300; echo status=$?"));
    EXPECT_TRUE(PaneShows([](const auto& rows) {
        bool message = false, status = false;
        for (const std::string& row : rows) {
            message |= row.find("Text Line Length Must Be Between 80 and 240 Characters") != std::string::npos;
            status |= row.find("status=44") != std::string::npos;
        }
        return message && status;
    })) << PaneText();
}

// A signal from outside ends the editor with the terminal put back: the shell
// that follows echoes what is typed and runs it.
TEST_F(TmuxTest, TerminationSignalPutsTheTerminalBack) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(EditorShown()) << PaneText();
    std::string shell = Tmux("display-message -p '#{pane_pid}'");
    shell.erase(shell.find_last_not_of("\n") + 1);
    int status = -1;
    Capture("pkill -TERM -P " + shell + " -x morvane", &status);
    ASSERT_EQ(status, 0) << "no editor process under the pane's shell " << shell;
    ASSERT_TRUE(PaneShows([](const auto& rows) {
        for (const std::string& row : rows)
            if (row.rfind(Prompt, 0) == 0) return true;
        return false;
    })) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("-l 'echo restored'"));
    ASSERT_NO_FATAL_FAILURE(SendKey("Enter"));
    EXPECT_TRUE(PaneShows([](const auto& rows) {
        for (const std::string& row : rows)
            if (row == "restored") return true;
        return false;
    })) << PaneText();
}

// F9 marks the first line as a block and moves it to the end of the second;
// Ctrl+P then prints to the file MORVANE_PRINTER names.
TEST_F(TmuxTest, MovesABlockAndPrints) {
    fs::path printed = directory_ / "printed.prn";
    setenv("MORVANE_PRINTER", printed.c_str(), 1);
    Start();
    unsetenv("MORVANE_PRINTER");
    ASSERT_TRUE(EditorShown()) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("F9 s Down F9 e End F9 m"));
    std::string moved = std::string("second line") + FirstLine;
    ASSERT_TRUE(PaneShows([&](const auto& rows) { return rows[0] == moved && rows[1].empty(); })) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("C-p"));
    ASSERT_TRUE(PaneShows([](const auto& rows) { return rows[23].rfind("Lines per page (CR=55):", 0) == 0; }))
        << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("Enter"));
    std::string expected = "\f\r\n Listing of file: NOTES.TXT" + std::string(40, ' ') + "Page   1\r\n\r\n\r\n" +
                           moved + "\r\n\r\n\f\r\n";
    ASSERT_TRUE(PaneShows([&](const auto&) {
        std::ifstream in(printed, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) == expected;
    })) << PaneText();
}

// What a print command writes stays off the editor's screen.
TEST_F(TmuxTest, PrintCommandOutputStaysOffTheScreen) {
    setenv("MORVANE_PRINTER", "|echo NOISE; echo NOISE >&2; cat > printed.prn", 1);
    Start();
    unsetenv("MORVANE_PRINTER");
    ASSERT_TRUE(EditorShown()) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("C-p Enter"));
    ASSERT_TRUE(PaneShows([&](const auto&) {
        std::ifstream in(directory_ / "printed.prn", std::ios::binary);
        std::string text(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>{});
        return text.find("second line") != std::string::npos;
    })) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("Down"));
    ASSERT_TRUE(PaneShows([](const auto& rows) { return rows[24].find("Row=2") != std::string::npos; }))
        << PaneText();
    for (const std::string& row : pane_) EXPECT_EQ(row.find("NOISE"), std::string::npos) << PaneText();
    EXPECT_EQ(pane_[0], FirstLine);
}

struct ModifiedKey {
    int keyCode;
    const char* tmuxName;
    friend std::ostream& operator<<(std::ostream& out, const ModifiedKey& key) {
        return out << key.tmuxName << " (KeyCode " << key.keyCode << ")";
    }
};

class TmuxKeyTest : public TmuxTest, public ::testing::WithParamInterface<ModifiedKey> {};

// The key's own command may not exist yet: its KeyTable entry is patched to
// quit, so leaving the editor shows that the key arrived as its KeyCode.
TEST_P(TmuxKeyTest, ModifiedKeyArrivesAsItsKeyCode) {
    ASSERT_NO_FATAL_FAILURE(Configure("set", static_cast<size_t>(GetParam().keyCode), QuitCommand));
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(EditorShown()) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey(GetParam().tmuxName));
    EXPECT_TRUE(FarewellShown()) << PaneText();
}

INSTANTIATE_TEST_SUITE_P(Keys, TmuxKeyTest,
                         ::testing::Values(ModifiedKey{350, "C-F1"}, ModifiedKey{388, "C-PPage"},
                                           ModifiedKey{271, "BTab"}),
                         [](const auto& info) { return std::to_string(info.param.keyCode); });

}  // namespace
}  // namespace morvane
