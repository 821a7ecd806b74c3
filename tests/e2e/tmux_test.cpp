// The real binary on a real terminal: each test runs a private copy of
// morvane in a tmux pane of 80 x 25 and reads the pane back.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/config.h"
#include "support/temp_dir.h"
#include "support/test_names.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

const char* const FirstLine = "Hello from the end-to-end test";
const char* const KeyBarText = "F1-Help  F5-SecF";
const char* const Farewell = "Asta La Vista Baby!";
const std::string Prompt = "e2e>";  // the pane shows it without its trailing blank
constexpr int QuitCommand = 318;  // F4's command
constexpr int EscapeDelay = 100;  // milliseconds, as over ssh: a loaded machine may part a key's bytes

// The status fields of the KeyBar: where each starts and how wide it is.
struct FieldPlace {
    int column, width;
};
constexpr FieldPlace RowField{72, 6};  // "Row=" and two digits

// A field of a pane row; tmux leaves out the blanks at the end of a row.
std::string Field(const std::string& row, FieldPlace place) {
    std::string padded = row + std::string(80, ' ');
    return padded.substr(place.column - 1, place.width);
}

std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char ch : text) quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return quoted + "'";
}

struct Captured {
    int status = -1;     // the exit status, -1 when the command did not end normally
    std::string output;  // standard output
    std::string errors;  // standard error, for the failure message
};

std::ostream& operator<<(std::ostream& out, const Captured& c) {
    return out << "exit status " << c.status << (c.errors.empty() ? "" : ", ") << c.errors;
}

// Runs a shell command and keeps what it wrote to each stream.
Captured Capture(const std::string& command) {
    Captured result;
    std::string errorFile = (fs::temp_directory_path() / "morvane-e2e-stderr-XXXXXX").string();
    int fd = mkstemp(errorFile.data());
    if (fd < 0) return result;
    close(fd);
    FILE* pipe = popen((command + " 2>" + Quote(errorFile)).c_str(), "r");
    if (pipe != nullptr) {
        char buffer[4096];
        for (size_t count; (count = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            result.output.append(buffer, count);
        int status = pclose(pipe);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::ifstream errors(errorFile, std::ios::binary);
    result.errors.assign(std::istreambuf_iterator<char>(errors), std::istreambuf_iterator<char>());
    fs::remove(errorFile);
    return result;
}

// The editor in this process ignores SIGXFSZ once it has saved; tmux, and the
// editor it starts, take the signal as a shell would give it to them.
class XfszAsAShellGivesIt {
public:
    XfszAsAShellGivesIt() : previous_(std::signal(SIGXFSZ, SIG_DFL)) {}
    ~XfszAsAShellGivesIt() { std::signal(SIGXFSZ, previous_); }
    XfszAsAShellGivesIt(const XfszAsAShellGivesIt&) = delete;
    XfszAsAShellGivesIt& operator=(const XfszAsAShellGivesIt&) = delete;

private:
    void (*previous_)(int);
};

bool TmuxInstalled() { return Capture("tmux -V").status == 0; }

class TmuxTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!TmuxInstalled()) GTEST_SKIP() << "tmux is not installed; the end-to-end tests need it";
        workDir_ = std::make_unique<testing::TempDir>();
        directory_ = workDir_->Path();
        static int serial = 0;
        socket_ = "morvane-e2e-" + std::to_string(getpid()) + "-" + std::to_string(++serial);
        fs::copy_file(MORVANE_BINARY, directory_ / "morvane");
        std::ofstream(directory_ / "NOTES.TXT", std::ios::binary)
            << FirstLine << "\r\nsecond line\r\n";
        Configure("setconfig", ConfigField::MessageDelay, 1);
    }

    void TearDown() override {
        if (!socket_.empty()) {
            Tmux("kill-server");
            // The server leaves its socket file behind.
            std::error_code ignored;
            fs::remove(SocketPath(), ignored);
        }
        workDir_.reset();
    }

    // Where tmux keeps the socket of a server named with -L.
    fs::path SocketPath() const {
        const char* folder = getenv("TMUX_TMPDIR");
        return fs::path(folder && *folder ? folder : "/tmp") / ("tmux-" + std::to_string(getuid())) / socket_;
    }

    // Patches the copy in place, as a user would configure the program.
    void Configure(const std::string& verb, size_t index, int value) {
        Captured tool = Capture(Quote(MORVANE_CONFIG_BINARY) + " " + Quote((directory_ / "morvane").string()) +
                                " " + verb + " " + std::to_string(index) + " " + std::to_string(value));
        ASSERT_EQ(tool.status, 0) << "morvane-config " << verb << " " << index << " " << value << ": " << tool;
    }

    // The server and every pane it starts run in a UTF-8 locale, whatever the
    // tests were started in: the panes are read back as UTF-8.
    Captured Tmux(const std::string& arguments) {
        XfszAsAShellGivesIt shellLike;
        return Capture("LC_ALL=C.UTF-8 tmux -u -L " + Quote(socket_) + " -f /dev/null " + arguments);
    }

    // The editor on NOTES.TXT, and an interactive shell once it has ended. The
    // wait for the rest of an escape sequence is set here, not taken from
    // whoever runs the tests; settings are further variables for the editor.
    void Start(const std::string& arguments = "NOTES.TXT", const std::string& settings = "") {
        std::string script = "export PS1=" + Quote(Prompt + " ") + " ESCDELAY=" + std::to_string(EscapeDelay) +
                             " " + settings + "; ./morvane " + arguments + "; exec /bin/sh";
        Captured tmux = Tmux("new-session -d -x 80 -y 25 -c " + Quote(directory_.string()) + " " + Quote(script));
        ASSERT_EQ(tmux.status, 0) << "tmux did not start: " << tmux;
    }

    void SendKey(const std::string& tmuxKeyName) {
        Captured tmux = Tmux("send-keys " + tmuxKeyName);
        ASSERT_EQ(tmux.status, 0) << "send-keys " << tmuxKeyName << ": " << tmux;
    }

    std::vector<std::string> Pane() {
        std::vector<std::string> rows;
        std::istringstream text(Tmux("capture-pane -p").output);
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

    // After an F10 program: the continue prompt on some row, below its output.
    bool ContinuePromptShown() {
        return PaneShows([](const auto& rows) {
            for (const std::string& row : rows)
                if (row.rfind("Press any key to continue...", 0) == 0) return true;
            return false;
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

    std::unique_ptr<testing::TempDir> workDir_;  // made only when tmux is there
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

// Pasted Python once came out as a staircase, its tab as blanks: a bracketed
// paste lands as it came, saved byte for byte, and one undo takes it out.
TEST_F(TmuxTest, BracketedPasteLandsExactlyAndOneUndoTakesItOut) {
    const std::string python = "def f(x):\n    if x:\n\treturn 1\n";
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(EditorShown()) << PaneText();
    Captured buffer = Tmux("set-buffer -b python " + Quote(python));
    ASSERT_EQ(buffer.status, 0) << buffer;
    // tmux turns each LF into the CR a terminal sends, and brackets the paste as asked.
    Captured paste = Tmux("paste-buffer -p -b python");
    ASSERT_EQ(paste.status, 0) << paste;
    ASSERT_TRUE(PaneShows([](const auto& rows) { return rows[1] == "    if x:" && rows[3].rfind(FirstLine, 0) == 0; }))
        << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("F3"));
    ASSERT_TRUE(PaneShows([](const auto& rows) { return rows[23].rfind("Save file: NOTES.TXT", 0) == 0; }))
        << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("Enter"));
    const std::string original = std::string(FirstLine) + "\r\nsecond line\r\n";
    const std::string pasted = "def f(x):\r\n    if x:\r\n\treturn 1\r\n" + original;
    auto saved = [this] {
        std::ifstream file(directory_ / "NOTES.TXT", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    };
    ASSERT_TRUE(PaneShows([&](const auto&) { return saved() == pasted; })) << saved();
    ASSERT_NO_FATAL_FAILURE(SendKey("M-BSpace"));
    EXPECT_TRUE(PaneShows([](const auto& rows) { return rows[0].rfind(FirstLine, 0) == 0 && rows[1] == "second line"; }))
        << PaneText();
}

// In unix mode the Tab key types a tab in a Makefile, whose rules indent
// with tabs: a rule typed with it runs, where blanks gave "missing separator".
TEST_F(TmuxTest, ANewMakefileRuleTypedWithTheTabKeyRunsUnderMake) {
    std::ofstream(directory_ / "Makefile", std::ios::binary) << "first:\n\t@echo first\n";
    ASSERT_NO_FATAL_FAILURE(Start("Makefile", "MORVANE_FILES=unix"));
    ASSERT_TRUE(PaneShows([](const auto& rows) { return rows[0] == "first:"; })) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("C-End End Enter Enter"));
    ASSERT_NO_FATAL_FAILURE(SendKey("-l typed:"));
    ASSERT_NO_FATAL_FAILURE(SendKey("Enter Tab"));
    ASSERT_NO_FATAL_FAILURE(SendKey("-l " + Quote("@echo typed rule")));
    ASSERT_TRUE(PaneShows([](const auto& rows) { return rows[4] == std::string(5, ' ') + "@echo typed rule"; }))
        << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("F3"));
    ASSERT_TRUE(PaneShows([](const auto& rows) { return rows[23].rfind("Save file:", 0) == 0; })) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("Enter"));
    ASSERT_NO_FATAL_FAILURE(SendKey("F4"));
    ASSERT_TRUE(FarewellShown()) << PaneText();
    Captured make = Capture("make --no-print-directory -C " + Quote(directory_.string()) + " typed");
    EXPECT_EQ(make.status, 0) << make;
    EXPECT_EQ(make.output, "typed rule\n") << make;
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

// In unix mode a host path with blanks, longer than the status row's field,
// under a home directory of the test's own.
class TmuxUnixNamesTest : public TmuxTest {
protected:
    void SetUp() override {
        TmuxTest::SetUp();
        if (IsSkipped()) return;
        fs::create_directory(directory_ / "dir with blank");
        std::ofstream(directory_ / "dir with blank" / "Long File Name.md", std::ios::binary) << FirstLine << "\n";
    }
    std::string UnixSettings() const { return "HOME=" + Quote(directory_.string()) + " MORVANE_FILES=unix"; }
    // The status row ends the name: the ellipsis, then its last 27 characters.
    bool NameEndShown() {
        return PaneShows([](const auto& rows) {
            return rows[23].rfind("\u2026ith blank/Long File Name.md", 0) == 0 && rows[0].rfind(FirstLine, 0) == 0;
        });
    }
};

TEST_F(TmuxUnixNamesTest, OpensALongPathWithBlanksFromTheCommandLine) {
    ASSERT_NO_FATAL_FAILURE(Start(Quote("~/dir with blank/Long File Name.md"), UnixSettings()));
    EXPECT_TRUE(NameEndShown()) << PaneText();
}

// A login without a locale: the screen keeps to ASCII, "~" for the ellipsis.
TEST_F(TmuxUnixNamesTest, WithoutALocaleTheScreenIsDrawnInAscii) {
    ASSERT_NO_FATAL_FAILURE(Start(Quote("~/dir with blank/Long File Name.md"),
                                  UnixSettings() + "; unset LANG LC_ALL LC_CTYPE LC_MESSAGES"));
    ASSERT_TRUE(PaneShows([](const auto& rows) {
        return rows[23].rfind("~ith blank/Long File Name.md", 0) == 0 && rows[0].rfind(FirstLine, 0) == 0;
    })) << PaneText();
    for (const std::string& row : pane_)
        for (char ch : row) ASSERT_EQ(static_cast<unsigned char>(ch) & 0x80, 0) << PaneText();
}

TEST_F(TmuxUnixNamesTest, OpensALongPathWithBlanksFromTheBrowser) {
    ASSERT_NO_FATAL_FAILURE(Start("", UnixSettings()));
    ASSERT_TRUE(PaneShows([](const auto& rows) { return rows[23].rfind("Enter Filename:", 0) == 0; })) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("Enter"));
    ASSERT_TRUE(PaneShows([](const auto& rows) { return rows[3].find("Mask:") != std::string::npos; })) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("-l " + Quote("~/dir with blank/")));
    ASSERT_NO_FATAL_FAILURE(SendKey("Enter"));
    ASSERT_TRUE(PaneShows([](const auto& rows) { return rows[4].find("Long File Name\u2026") != std::string::npos; }))
        << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("Enter"));
    EXPECT_TRUE(NameEndShown()) << PaneText();
}

// The editor as git's editor on a real commit, in unix mode, with no
// configuration but the temporary repository's own.
TEST_F(TmuxTest, GitCommitTakesTheMessageWrittenInUnixMode) {
    if (Capture("git --version").status != 0) GTEST_SKIP() << "git is not installed";
    const std::string message = "Message from the editor";
    fs::path repo = directory_ / "repo";
    std::string environment = "export HOME=" + Quote(directory_.string()) + " GIT_CONFIG_NOSYSTEM=1 ESCDELAY=" +
                              std::to_string(EscapeDelay) + " PS1=" + Quote(Prompt + " ") + "; ";
    std::string script = environment + "git init -q repo && cd repo && git config user.name E2E && " +
                         "git config user.email e2e@example.com && echo a > a.txt && git add a.txt && " +
                         "GIT_EDITOR=" + Quote("env MORVANE_FILES=unix " + (directory_ / "morvane").string()) +
                         " git commit -q; exec /bin/sh";
    Captured tmux = Tmux("new-session -d -x 80 -y 25 -c " + Quote(directory_.string()) + " " + Quote(script));
    ASSERT_EQ(tmux.status, 0) << "tmux did not start: " << tmux;
    ASSERT_TRUE(PaneShows([](const auto& rows) { return rows[24].find(KeyBarText) != std::string::npos; }))
        << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("-l " + Quote(message)));
    ASSERT_TRUE(PaneShows([&](const auto& rows) { return rows[0] == message; })) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("F3"));
    ASSERT_TRUE(PaneShows([](const auto& rows) { return rows[23].rfind("Save file: ", 0) == 0; })) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("Enter"));
    ASSERT_NO_FATAL_FAILURE(SendKey("F4"));
    ASSERT_TRUE(PaneShows([](const auto& rows) {  // git's hint may stand before the farewell
        return rows[0].find(Farewell) != std::string::npos && rows[1].rfind(Prompt, 0) == 0;
    })) << PaneText();
    Captured log = Capture("HOME=" + Quote(directory_.string()) + " GIT_CONFIG_NOSYSTEM=1 git -C " +
                           Quote(repo.string()) + " log -1 --format=%s");
    EXPECT_EQ(log.output, message + "\n") << log;
    std::ifstream edited(repo / ".git" / "COMMIT_EDITMSG", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(edited)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.rfind(message + "\n", 0), 0u) << text;
    EXPECT_EQ(text.find('\r'), std::string::npos) << "LF lines only";
}

// A patched copy of the program behaves as patched: F1 moves the cursor down.
TEST_F(TmuxTest, PatchedKeyTableEntryRunsItsNewCommand) {
    ASSERT_NO_FATAL_FAILURE(Configure("set", 315, 336));
    ASSERT_NO_FATAL_FAILURE(Configure("setconfig", ConfigField::ExplodingBoxes, 0));
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(EditorShown()) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("F1"));
    EXPECT_TRUE(PaneShows([](const auto& rows) { return Field(rows[24], RowField) == "Row=2 "; })) << PaneText();
}

// On the real terminal the pop-ups leave the pane as they found it, and the
// byte editor's code reaches the text.
TEST_F(TmuxTest, AsciiTableAndByteEditorOnTheRealTerminal) {
    ASSERT_NO_FATAL_FAILURE(Configure("setconfig", ConfigField::ExplodingBoxes, 0));
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(EditorShown()) << PaneText();
    std::vector<std::string> before = pane_;
    ASSERT_NO_FATAL_FAILURE(SendKey("C-F1"));
    ASSERT_TRUE(PaneShows([](const auto& rows) { return rows[2].find("  D  H Ch  Ctrl Mem ") != std::string::npos; }))
        << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("Down"));
    ASSERT_TRUE(PaneShows([](const auto& rows) { return rows[4].find("  8 08") != std::string::npos; }))
        << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("q"));
    ASSERT_TRUE(PaneShows([&](const auto& rows) { return rows == before; })) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("C-F7"));
    ASSERT_TRUE(PaneShows([](const auto& rows) { return rows[23].rfind("ByteEdit:  C=H H=48 A=72", 0) == 0; }))
        << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("6 5 Enter Escape"));
    EXPECT_TRUE(PaneShows([](const auto& rows) {
        return rows[0].rfind(std::string("A") + FirstLine, 0) == 0 && rows[23].rfind("NOTES.TXT", 0) == 0;
    })) << PaneText();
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
    std::string shell = Tmux("display-message -p '#{pane_pid}'").output;
    shell.erase(shell.find_last_not_of("\n") + 1);
    Captured signal = Capture("pkill -TERM -P " + shell + " -x morvane");
    ASSERT_EQ(signal.status, 0) << "no editor process under the pane's shell " << shell << ": " << signal;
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

// Lines "prefix 1" .. "prefix count" in a file of the test's directory.
void WriteNumbered(const fs::path& file, const std::string& prefix, int count) {
    std::ofstream out(file, std::ios::binary);
    for (int i = 1; i <= count; ++i) out << prefix << " " << i << "\r\n";
}

// A row of the split screen: the left window's text, the demark line's glyph
// in column 40 and the right window's text.
std::string SplitRow(const std::string& left, const std::string& demark, const std::string& right) {
    return left + std::string(39 - left.size(), ' ') + demark + right;
}

TEST_F(TmuxTest, TwoFilesSideBySidePageTogetherUnderTheLock) {
    WriteNumbered(directory_ / "LEFT.TXT", "left", 60);
    WriteNumbered(directory_ / "RIGHT.TXT", "right", 60);
    ASSERT_NO_FATAL_FAILURE(Start("LEFT.TXT"));
    ASSERT_TRUE(PaneShows([](const auto& rows) { return rows[0] == "left 1"; })) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("F5"));
    ASSERT_TRUE(PaneShows([](const auto& rows) { return rows[23].rfind("Enter Filename:", 0) == 0; }))
        << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("-l RIGHT.TXT"));
    ASSERT_NO_FATAL_FAILURE(SendKey("Enter"));
    ASSERT_TRUE(PaneShows([](const auto& rows) { return rows[0] == "right 1"; })) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("F6"));
    ASSERT_TRUE(PaneShows([](const auto& rows) { return rows[23].rfind("Option (F,H,V,F1):", 0) == 0; }))
        << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("v"));
    ASSERT_TRUE(PaneShows([](const auto& rows) { return rows[0] == SplitRow("right 1", "\u2551", "left 1"); }))
        << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("C-F10"));
    ASSERT_TRUE(PaneShows([](const auto& rows) { return rows[24].size() >= 80 && rows[24].substr(rows[24].size() - 2) == "Lk"; }))
        << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("NPage"));
    ASSERT_TRUE(PaneShows([](const auto& rows) { return rows[0] == SplitRow("right 23", "\u2551", "left 23"); }))
        << PaneText();
    EXPECT_EQ(pane_[3], SplitRow("right 26", "\u2190", "left 26")) << "the arrow points to the active left window";
    EXPECT_EQ(pane_[21], SplitRow("right 44", "\u2551", "left 44"));
    EXPECT_EQ(pane_[22], SplitRow("right 45", "\u2551", "left 45"));
    EXPECT_EQ(pane_[23].substr(0, 9), "RIGHT.TXT");
    EXPECT_NE(pane_[24].find("Row=2"), std::string::npos) << PaneText();
}

// F10 hands the terminal over: the command's output on the normal screen,
// the continue prompt below it, and the editor's screen again after a key.
TEST_F(TmuxTest, CommandRunsOnTheNormalScreenAndTheEditorComesBack) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(EditorShown()) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("F10"));
    ASSERT_TRUE(PaneShows([](const auto& rows) { return rows[23].rfind("Cmd: ", 0) == 0; })) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("-l '%echo hi'"));
    ASSERT_NO_FATAL_FAILURE(SendKey("Enter"));
    ASSERT_TRUE(PaneShows([](const auto& rows) {
        return rows[0] == "Type EXIT to return to Editor!" && rows[1] == "hi" &&
               rows[4].rfind("Press any key to continue...", 0) == 0;
    })) << PaneText();
    EXPECT_EQ(Tmux("display-message -p '#{alternate_on}'").output, "0\n") << "the normal screen";
    ASSERT_NO_FATAL_FAILURE(SendKey("x"));
    EXPECT_TRUE(EditorShown()) << PaneText();
    EXPECT_EQ(Tmux("display-message -p '#{alternate_on}'").output, "1\n");
    ASSERT_NO_FATAL_FAILURE(SendKey("F4"));
    EXPECT_TRUE(PaneShows([](const auto& rows) {
        return rows[4].rfind("Press any key to continue...", 0) == 0 && rows[5].rfind(Farewell, 0) == 0;
    })) << PaneText() << "the continue key was not typed into the file, and the farewell follows the output";
}

// A program that leaves insert mode, origin mode with a scroll region, and
// mouse reporting on changes nothing of the editor's screen, nor outlives it.
TEST_F(TmuxTest, ModesAProgramLeavesAreResetWhenItReturns) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(EditorShown()) << PaneText();
    std::ofstream(directory_ / "MODES.SH") << "printf '\\033[4h\\033[5;10r\\033[?6h\\033[?1000h'\n";
    ASSERT_NO_FATAL_FAILURE(SendKey("F10"));
    ASSERT_NO_FATAL_FAILURE(SendKey("-l '%sh MODES.SH'"));
    ASSERT_NO_FATAL_FAILURE(SendKey("Enter"));
    ASSERT_TRUE(ContinuePromptShown()) << PaneText();
    const std::string flags = "display-message -p '#{insert_flag}#{origin_flag}#{mouse_any_flag}'";
    ASSERT_EQ(Tmux(flags).output, "111\n") << "the program's modes took";
    ASSERT_NO_FATAL_FAILURE(SendKey("x"));
    ASSERT_TRUE(EditorShown()) << PaneText();
    EXPECT_EQ(Tmux(flags).output, "000\n");
    EXPECT_EQ(pane_[1], "second line") << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("F4"));
    ASSERT_TRUE(PaneShows([](const auto& rows) {
        for (const std::string& row : rows)
            if (row.rfind(Farewell, 0) == 0) return true;
        return false;
    })) << PaneText();
    EXPECT_EQ(Tmux(flags).output, "000\n") << "nothing outlives the editor";
}

// An interactive shell killed outright leaves the terminal to its own, now
// empty, process group; the editor takes it back instead of being stopped.
TEST_F(TmuxTest, AKilledShellLeavesTheTerminalToTheEditor) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(EditorShown()) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("F10"));
    ASSERT_NO_FATAL_FAILURE(SendKey("-l \"%bash --norc -i -c 'kill -9 \\$\\$'\""));
    ASSERT_NO_FATAL_FAILURE(SendKey("Enter"));
    ASSERT_TRUE(ContinuePromptShown()) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("x"));
    EXPECT_TRUE(EditorShown()) << PaneText();
}

// A shell with job control gives the terminal to a job in a process group of
// its own; the job kills the shell outright and lives on, holding the
// terminal. The editor takes it back and goes on, rather than losing it.
TEST_F(TmuxTest, AJobLeftHoldingTheTerminalGivesItBackToTheEditor) {
    std::ofstream(directory_ / "takeover") << "set -m\nsh -c 'echo $$ > job; kill -9 $PPID; exec sleep 30'\n";
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(EditorShown()) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("F10"));
    ASSERT_NO_FATAL_FAILURE(SendKey("-l '%sh takeover'"));
    ASSERT_NO_FATAL_FAILURE(SendKey("Enter"));
    ASSERT_TRUE(ContinuePromptShown()) << PaneText();
    pid_t job = std::atoi(testing::TempDir::Get((directory_ / "job").string()).c_str());
    ASSERT_GT(job, 0) << "the job did not start";
    EXPECT_EQ(kill(-job, 0), 0) << "the job was meant to outlive its shell";
    ASSERT_NO_FATAL_FAILURE(SendKey("x"));
    EXPECT_TRUE(EditorShown()) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("F4"));
    EXPECT_TRUE(PaneShows([](const auto& rows) {
        for (size_t row = 0; row + 1 < rows.size(); ++row)
            if (rows[row].rfind(Farewell, 0) == 0 && rows[row + 1].rfind(Prompt, 0) == 0) return true;
        return false;
    })) << PaneText() << "the editor ends as asked, with the shell after it";
    kill(-job, SIGKILL);
}

// From a shell with job control: Ctrl+Z stops the running program and the
// editor together, fg lets both go on, and Ctrl+C ends the program alone.
TEST_F(TmuxTest, TheProgramTakesCtrlZAndCtrlC) {
    Captured tmux = Tmux("new-session -d -x 80 -y 25 -c " + Quote(directory_.string()) + " " +
                         Quote("PS1=" + Quote(Prompt + " ") + " ESCDELAY=" + std::to_string(EscapeDelay) +
                               " exec bash --norc -i"));
    ASSERT_EQ(tmux.status, 0) << "tmux did not start: " << tmux;
    ASSERT_TRUE(PaneShows([](const auto& rows) { return rows[0].rfind(Prompt, 0) == 0; })) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("-l './morvane NOTES.TXT'"));
    ASSERT_NO_FATAL_FAILURE(SendKey("Enter"));
    ASSERT_TRUE(EditorShown()) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("F10"));
    ASSERT_NO_FATAL_FAILURE(SendKey("-l '%sleep 30'"));
    ASSERT_NO_FATAL_FAILURE(SendKey("Enter"));
    ASSERT_TRUE(PaneShows([](const auto& rows) { return rows[0] == "Type EXIT to return to Editor!"; }))
        << PaneText();
    auto showing = [this](const std::string& start) {
        return PaneShows([&](const auto& rows) {
            for (const std::string& row : rows)
                if (row.rfind(start, 0) == 0) return true;
            return false;
        });
    };
    ASSERT_NO_FATAL_FAILURE(SendKey("C-z"));
    ASSERT_TRUE(showing("[1]+  Stopped")) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("-l fg"));
    ASSERT_NO_FATAL_FAILURE(SendKey("Enter"));
    ASSERT_TRUE(showing("./morvane NOTES.TXT")) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("C-c"));
    ASSERT_TRUE(showing("Press any key to continue...")) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("x"));
    EXPECT_TRUE(EditorShown()) << PaneText();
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
                         testing::ByPrinted());

// The editor on names and at moments that once lost files or the terminal.
class TmuxSafetyTest : public TmuxTest {
protected:
    pid_t EditorPid() {
        std::string shell = Tmux("display-message -p '#{pane_pid}'").output;
        shell.erase(shell.find_last_not_of("\n") + 1);
        std::string pid = Capture("pgrep -P " + shell + " -x morvane").output;
        return pid.empty() ? 0 : static_cast<pid_t>(std::stol(pid));
    }
    bool Showing(const std::string& text) {
        return PaneShows([&](const auto& rows) {
            for (const std::string& row : rows)
                if (row.find(text) != std::string::npos) return true;
            return false;
        });
    }
    // The shell after the editor echoes what is typed and runs it.
    bool ShellWorks() {
        if (!PaneShows([](const auto& rows) {
                for (const std::string& row : rows)
                    if (row.rfind(Prompt, 0) == 0) return true;
                return false;
            }))
            return false;
        SendKey("-l 'echo restored'");
        SendKey("Enter");
        return PaneShows([](const auto& rows) {
            for (const std::string& row : rows)
                if (row == "restored") return true;
            return false;
        });
    }
    uintmax_t Size(const std::string& name) {
        std::error_code missing;
        uintmax_t size = fs::file_size(directory_ / name, missing);
        return missing ? 0 : size;
    }
};

struct SpecialName {
    const char* name;
    std::function<void(const fs::path&)> make;
    std::function<bool(const fs::path&)> unchanged;
    friend std::ostream& operator<<(std::ostream& out, const SpecialName& special) { return out << special.name; }
};

class TmuxSpecialFileTest : public TmuxSafetyTest, public ::testing::WithParamInterface<SpecialName> {};

// A FIFO once blocked the editor for ever, a directory was renamed by the save.
TEST_P(TmuxSpecialFileTest, OpensAsNewFileAndIsNotReplaced) {
    fs::path entry = directory_ / "SPECIAL";
    GetParam().make(entry);
    ASSERT_NO_FATAL_FAILURE(Start("SPECIAL"));
    ASSERT_TRUE(PaneShows([](const auto& rows) { return rows[24].find(KeyBarText) != std::string::npos; }))
        << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("x F3"));
    ASSERT_TRUE(Showing("Save file: SPECIAL")) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("Enter"));
    EXPECT_TRUE(Showing("File access denied")) << PaneText();
    EXPECT_TRUE(GetParam().unchanged(entry));
    EXPECT_FALSE(fs::exists(directory_ / "SPECIAL.BCK"));
    ASSERT_NO_FATAL_FAILURE(SendKey("Escape"));
    EXPECT_TRUE(PaneShows([](const auto& rows) { return rows[0] == "x"; })) << "the text stays\n" << PaneText();
}

INSTANTIATE_TEST_SUITE_P(
    Entries, TmuxSpecialFileTest,
    ::testing::Values(SpecialName{"Fifo", [](const fs::path& p) { mkfifo(p.c_str(), 0644); },
                                  [](const fs::path& p) { return fs::is_fifo(p); }},
                      SpecialName{"Directory", [](const fs::path& p) { fs::create_directory(p); },
                                  [](const fs::path& p) { return fs::is_directory(p) && fs::is_empty(p); }}),
    [](const auto& info) { return std::string(info.param.name); });

// SIGPIPE once ended the editor.
TEST_F(TmuxSafetyTest, SigpipeIsIgnored) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(EditorShown()) << PaneText();
    pid_t editor = EditorPid();
    ASSERT_NE(editor, 0);
    ASSERT_EQ(kill(editor, SIGPIPE), 0);
    ASSERT_NO_FATAL_FAILURE(SendKey("Down"));
    EXPECT_TRUE(PaneShows([](const auto& rows) { return rows[24].find("Row=2") != std::string::npos; }))
        << "still editing\n" << PaneText();
}

std::string SignalName(int signal) {
    const char* name = sigabbrev_np(signal);
    return name ? name : "RT" + std::to_string(signal);
}

class TmuxFatalSignalTest : public TmuxSafetyTest, public ::testing::WithParamInterface<int> {};

// SIGUSR1 and the others once ended the editor with the shell left raw on the
// alternate screen.
TEST_P(TmuxFatalSignalTest, PutsTheTerminalBack) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(EditorShown()) << PaneText();
    pid_t editor = EditorPid();
    ASSERT_NE(editor, 0);
    ASSERT_EQ(kill(editor, GetParam()), 0);
    EXPECT_TRUE(ShellWorks()) << PaneText();
}

INSTANTIATE_TEST_SUITE_P(Signals, TmuxFatalSignalTest,
                         ::testing::Values(SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGSYS, SIGTRAP,
                                           SIGXCPU, SIGXFSZ, SIGPWR, SIGSTKFLT, SIGIO, SIGRTMIN, SIGRTMAX),
                         [](const auto& info) { return SignalName(info.param); });

// A paste start with no end once turned every later key into text: after two
// silent seconds F4 is a key again and asks about the pasted change.
TEST_F(TmuxSafetyTest, PasteWithoutEndEndsAfterSilence) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(EditorShown()) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("-H 1b 5b 32 30 30 7e 70 61 73 74 65 64"));
    ASSERT_TRUE(PaneShows([](const auto& rows) { return rows[0].rfind("pasted", 0) == 0; })) << PaneText();
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    ASSERT_NO_FATAL_FAILURE(SendKey("F4"));
    EXPECT_TRUE(Showing("Save changes (y/n):")) << PaneText();
}

// When, during a save of a large file, the SIGTERM comes.
enum class SavePoint { BackupNamed, FirstBytesWritten, HalfWritten, AllWritten };

std::string SavePointName(SavePoint point) {
    const char* const names[] = {"BackupNamed", "FirstBytesWritten", "HalfWritten", "AllWritten"};
    return names[static_cast<int>(point)];
}

std::ostream& operator<<(std::ostream& out, SavePoint point) { return out << SavePointName(point); }

class TmuxSaveSignalTest : public TmuxSafetyTest, public ::testing::WithParamInterface<SavePoint> {
protected:
    void SetUp() override {
        TmuxSafetyTest::SetUp();
        if (IsSkipped()) return;
        std::ofstream big(directory_ / "BIG.TXT", std::ios::binary);
        std::string line = "a line of the large file" + std::string(56, '.') + "\r\n";
        for (int n = 0; n < 1300000; ++n) big << line;
        big.close();
        loaded = Size("BIG.TXT");
    }
    bool Reached(SavePoint point) {
        uintmax_t written = fs::exists(directory_ / "BIG.BCK") ? Size("BIG.TXT") : 0;
        switch (point) {
            case SavePoint::BackupNamed: return fs::exists(directory_ / "BIG.BCK");
            case SavePoint::FirstBytesWritten: return written > 0;
            case SavePoint::HalfWritten: return written > loaded / 2;
            case SavePoint::AllWritten: return written == loaded + 1;
        }
        return false;
    }
    uintmax_t loaded = 0;
};

// A half-written file once stood under the name after the signal.
TEST_P(TmuxSaveSignalTest, SaveCompletesThenTheTerminalIsPutBack) {
    ASSERT_NO_FATAL_FAILURE(Start("BIG.TXT"));
    ASSERT_TRUE(Showing("a line of the large file")) << PaneText();
    pid_t editor = EditorPid();
    ASSERT_NE(editor, 0);
    ASSERT_NO_FATAL_FAILURE(SendKey("x F3"));
    ASSERT_TRUE(Showing("Save file: BIG.TXT")) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("Enter"));
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!Reached(GetParam()) && std::chrono::steady_clock::now() < deadline) {
    }
    ASSERT_EQ(kill(editor, SIGTERM), 0);
    EXPECT_TRUE(ShellWorks()) << PaneText();
    EXPECT_EQ(Size("BIG.TXT"), loaded + 1) << "the save completed";
    std::ifstream saved(directory_ / "BIG.TXT", std::ios::binary);
    std::string start(26, '\0');
    saved.read(start.data(), 26);
    EXPECT_EQ(start, "xa line of the large file.");
    EXPECT_EQ(Size("BIG.BCK"), loaded);
}

INSTANTIATE_TEST_SUITE_P(Points, TmuxSaveSignalTest,
                         ::testing::Values(SavePoint::BackupNamed, SavePoint::FirstBytesWritten,
                                           SavePoint::HalfWritten, SavePoint::AllWritten),
                         [](const auto& info) { return SavePointName(info.param); });

// The terminal gone or an ending signal once lost every unsaved change: the
// text is kept in NOTES.SAV, and the exit status tells the signal.
class TmuxRescueTest : public TmuxSafetyTest {
protected:
    // The editor with a change typed into its first line; the shell echoes the status after it.
    void StartChanged() {
        ASSERT_NO_FATAL_FAILURE(Start("NOTES.TXT; echo status=$?"));
        ASSERT_TRUE(EditorShown()) << PaneText();
        editor = EditorPid();
        ASSERT_NE(editor, 0);
        ASSERT_NO_FATAL_FAILURE(SendKey("-l typed"));
        ASSERT_TRUE(PaneShows([](const auto& rows) { return rows[0] == std::string("typed") + FirstLine; }))
            << PaneText();
    }
    // The process is gone or waits only to be reaped.
    bool EditorEnded() {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        do {
            std::ifstream stat("/proc/" + std::to_string(editor) + "/stat");
            std::string pid, name, state;
            if (!(stat >> pid >> name >> state) || state == "Z") return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        } while (std::chrono::steady_clock::now() < deadline);
        return false;
    }
    std::string Read(const std::string& name) { return testing::TempDir::Get((directory_ / name).string()); }

    const std::string changed = std::string("typed") + FirstLine + "\r\nsecond line\r\n";
    pid_t editor = 0;
};

TEST_F(TmuxRescueTest, KillServerLeavesTheText) {
    ASSERT_NO_FATAL_FAILURE(StartChanged());
    Tmux("kill-server");
    ASSERT_TRUE(EditorEnded());
    EXPECT_EQ(Read("NOTES.SAV"), changed);
    EXPECT_EQ(Read("NOTES.TXT"), std::string(FirstLine) + "\r\nsecond line\r\n");
}

TEST_F(TmuxRescueTest, SigtermLeavesTheTextAndTheTerminalBack) {
    ASSERT_NO_FATAL_FAILURE(StartChanged());
    ASSERT_EQ(kill(editor, SIGTERM), 0);
    EXPECT_TRUE(Showing("status=143")) << PaneText();
    EXPECT_TRUE(ShellWorks()) << PaneText();
    EXPECT_EQ(Read("NOTES.SAV"), changed);
}

TEST_F(TmuxRescueTest, SighupDuringACommandLeavesTheText) {
    ASSERT_NO_FATAL_FAILURE(StartChanged());
    ASSERT_NO_FATAL_FAILURE(SendKey("F10"));
    ASSERT_TRUE(Showing("Cmd: ")) << PaneText();
    ASSERT_NO_FATAL_FAILURE(SendKey("-l '%sleep 30'"));
    ASSERT_NO_FATAL_FAILURE(SendKey("Enter"));
    ASSERT_TRUE(Showing("Type EXIT to return to Editor!")) << PaneText();
    std::string command = Capture("pgrep -P " + std::to_string(editor)).output;
    ASSERT_EQ(kill(editor, SIGHUP), 0);
    EXPECT_TRUE(EditorEnded()) << "the editor did not wait for the command";
    EXPECT_TRUE(Showing("status=129")) << PaneText();
    EXPECT_EQ(Read("NOTES.SAV"), changed);
    if (!command.empty()) kill(static_cast<pid_t>(std::stol(command)), SIGKILL);
}

TEST_F(TmuxRescueTest, UnchangedTextLeavesNoRescue) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(EditorShown()) << PaneText();
    editor = EditorPid();
    ASSERT_NE(editor, 0);
    ASSERT_EQ(kill(editor, SIGTERM), 0);
    ASSERT_TRUE(EditorEnded());
    EXPECT_TRUE(ShellWorks()) << PaneText();
    EXPECT_FALSE(fs::exists(directory_ / "NOTES.SAV"));
}

TEST_F(TmuxRescueTest, AnExistingRescueIsNeverWrittenOver) {
    std::ofstream(directory_ / "NOTES.SAV", std::ios::binary) << "an earlier rescue";
    ASSERT_NO_FATAL_FAILURE(StartChanged());
    ASSERT_EQ(kill(editor, SIGTERM), 0);
    ASSERT_TRUE(EditorEnded());
    EXPECT_EQ(Read("NOTES.SAV"), "an earlier rescue");
    EXPECT_EQ(Read("NOTES.SV1"), changed);
}

}  // namespace
}  // namespace morvane
