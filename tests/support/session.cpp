#include "support/session.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "core/config.h"
#include "core/linestore.h"
#include "core/startup.h"
#include "support/text.h"

namespace morvane::testing {

namespace fs = std::filesystem;

Session::Session(std::vector<std::string> arguments)
    : pc(arguments), fileName_(arguments.empty() ? "" : arguments.front()) {
    std::string pattern = (fs::temp_directory_path() / "morvane-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
    directory_ = pattern;
    previousDirectory_ = fs::current_path().string();
    fs::current_path(directory_);
    ProgramConfigArea() = DefaultConfigArea();
    ResetEditor(pc);
}

Session::~Session() {
    ResetEditor(pc);
    ProgramConfigArea() = DefaultConfigArea();
    fs::current_path(previousDirectory_);
    std::error_code ignored;
    fs::permissions(directory_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(directory_, ignored);
}

std::optional<int> Session::Run(const std::string& keys) {
    pc.AddKeys(keys);
    try {
        if (!started_) {
            started_ = true;
            StartEditor();
        }
        MainLoop();
    } catch (const KeyScriptEnded&) {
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
    std::string text = Row(row);
    while (!text.empty() && (text.back() == '\0' || text.back() == ' ')) text.pop_back();
    return text;
}

void Session::WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(fs::path(directory_) / name, std::ios::binary) << bytes;
}

std::string Session::ReadFile(const std::string& name) const {
    std::ifstream in(fs::path(directory_) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Session::Exists(const std::string& name) const { return fs::exists(fs::path(directory_) / name); }

std::vector<std::string> Session::Lines() const {
    std::vector<std::string> lines;
    if (!ed.Buf.TopLine) return lines;
    for (const LineRecord* line = FirstLine(ed.Buf.TopLine); line; line = line->next)
        lines.push_back(LineText(line));
    return lines;
}

LineRecord* LineNumbered(int n) {
    LineRecord* line = ed.Buf.TopLine ? FirstLine(ed.Buf.TopLine) : nullptr;
    while (line && line->number != n) line = line->next;
    return line;
}

std::string LineText(const LineRecord* line) {
    return std::string(reinterpret_cast<const char*>(line->characters), line->length);
}

}  // namespace morvane::testing
