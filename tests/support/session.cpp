/*
 * Runs the editor inside the test process, with keys from a script. The editor's state is global,
 * so both constructor and destructor reset it along with the config area, and two sessions can't
 * be used side by side. Run turns the exceptions that end the main loop into a result; the other
 * functions handle the files and read the active buffer's chain.
 */
#include "support/session.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/config.h"
#include "text/linestore.h"
#include "app/startup.h"
#include "support/text.h"

namespace morvane::testing {

namespace fs = std::filesystem;

Session::Session(std::vector<std::string> arguments)
    : pc(arguments), fileName_(arguments.empty() ? "" : arguments.front()) {
    ProgramConfigArea() = ConfigAreaAtStart();
    ResetAllState(pc);
}

Session::~Session() {
    ResetAllState(pc);
    ProgramConfigArea() = ConfigAreaAtStart();
}

std::optional<int> Session::Run(const std::string& keys) {
    pc.AddKeys(keys);
    try {
        if (!started_) {
            // Set before StartEditor, so that when the script runs out during startup the next Run
            // goes straight to MainLoop.
            started_ = true;
            StartEditor();
        }
        MainLoop();
    } catch (const KeyScriptEnded&) {
        // The editor's state stays as it is here, so a later Run carries on with more keys.
        return std::nullopt;
    } catch (const ProgramEnded& end) {
        return end.status;
    }
}

std::optional<int> Session::Open(const std::vector<std::string>& lines) {
    WriteFile(fileName_, TextFile(lines));
    return Run();
}

std::string Session::Shown(int row) const {
    // Zero characters and spaces both count as empty at the end; those before or inside the text
    // stay.
    std::string text = Row(row);
    while (!text.empty() && (text.back() == '\0' || text.back() == ' ')) text.pop_back();
    return text;
}

void Session::WriteFile(const std::string& name, const std::string& bytes) const {
    // The stream is a temporary, so the file is written and closed when the statement ends.
    std::ofstream(directory_.Path() / name, std::ios::binary) << bytes;
}

std::string Session::ReadFile(const std::string& name) const {
    // A file that can't be opened reads as empty; Exists tells the two apart.
    std::ifstream in(directory_.Path() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Session::Exists(const std::string& name) const { return fs::exists(directory_.Path() / name); }

std::vector<std::string> Session::Lines() const {
    std::vector<std::string> lines;
    if (!ed.Buf.TopLine) return lines;
    for (const LineRecord* line = FirstLine(ed.Buf.TopLine); line; line = line->next)
        lines.push_back(LineText(line));
    return lines;
}

LineRecord* LineNumbered(int n) {
    LineRecord* line = ed.Buf.TopLine ? FirstLine(ed.Buf.TopLine) : nullptr;
    // An n past the last line gives null, and an n below 1 gives the first line.
    for (int k = 1; line && k < n; ++k) line = line->next;
    return line;
}

std::string LineText(const LineRecord* line) {
    return std::string(reinterpret_cast<const char*>(line->characters), line->length);
}

}  // namespace morvane::testing
