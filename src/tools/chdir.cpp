#include "tools/chdir.h"

#include <cctype>

#include "core/editor.h"
#include "core/namefield.h"
#include "core/window.h"
#include "platform/formats/filesmode.h"
#include "platform/formats/dospath.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace morvane {

namespace {

constexpr int AnswerEndColumn = 52;  // the prompt and its longest answer

const std::string DirectoryPrompt = "Enter Drive/Dir: ";

// C: is the only drive; the rest is a DOS name for the new current directory.
// A host path has no drive.
bool ChangeTo(const std::string& answer) {
    std::string rest = answer;
    if (!UnixNames() && rest.size() >= 2 && rest[1] == ':' && std::isalpha(static_cast<unsigned char>(rest[0]))) {
        if (std::toupper(static_cast<unsigned char>(rest[0])) != 'C') return false;
        if (rest.size() == 2) return true;
    }
    HostPath host = ResolveDosPath(rest);
    return host.code == IOResult::Ok && Pc().ChangeDirectory(host.path) == 0;
}

}  // namespace

void ChangeDirectory() {
    uint8_t attr = Cfg().MessageAttr;
    NamePromptField field = NamePrompt(DirectoryPrompt, 1);
    std::string current = CurrentDirectoryName().substr(0, HeldNameLength());
    std::string answer = InputLine(DirectoryPrompt, current, 1, MessageLine, field.width, attr,
                                   FieldCharacters::Printable, field.shown);
    if (answer.empty())
        ShowMessage(attr, "No Drive/Directory entered!", AfterMessage::KeepText, Sound::Alarm);
    else if (!ChangeTo(answer))
        ShowMessage(attr, "Error fnd in dir/path name! ", AfterMessage::KeepText, Sound::Alarm);
    ScrollRect(1, MessageLine, AnswerEndColumn, MessageLine, 0, attr);
    ShowFileName(attr);
}

}  // namespace morvane
