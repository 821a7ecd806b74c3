// A fresh editor on the headless platform, in a temporary working directory:
// tests drive it with key scripts and read the screen, the buffers and the files.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/reset.h"
#include "core/editor.h"
#include "platform/terminal/headless.h"
#include "support/temp_dir.h"

namespace morvane::testing {

class Session {
public:
    explicit Session(std::vector<std::string> arguments = {"NOTES.TXT"});
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Starts the editor on the first call, then reads the keys until the script
    // runs out (nothing returned) or the program ends (its exit status).
    std::optional<int> Run(const std::string& keys = "");
    // Writes the file named first in the arguments holding the lines, then
    // starts the editor on it.
    std::optional<int> Open(const std::vector<std::string>& lines);

    void WriteFile(const std::string& name, const std::string& bytes) const;
    std::string ReadFile(const std::string& name) const;
    bool Exists(const std::string& name) const;
    std::string Directory() const { return directory_.Path().string(); }

    // The active buffer's lines, first to last.
    std::vector<std::string> Lines() const;
    std::string Row(int row) const { return pc.Row(row); }
    // A screen row without the empty cells after its text.
    std::string Shown(int row) const;

    HeadlessPlatform pc;

private:
    TempDir directory_;
    std::string fileName_;
    bool started_ = false;
};

// Text of a line record.
std::string LineText(const LineRecord* line);

// The active buffer's line numbered n, or null.
LineRecord* LineNumbered(int n);

}  // namespace morvane::testing
