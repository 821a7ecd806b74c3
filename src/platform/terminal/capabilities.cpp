#include "platform/terminal/capabilities.h"

#include <langinfo.h>
#include <locale.h>
#include <term.h>

#include <cstdlib>
#include <cstring>

namespace morvane {
namespace {

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// Looks at the locale the user asked for without switching the process's own.
bool LocaleIsUtf8() {
    locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0)) return false;
    bool utf8 = std::strcmp(nl_langinfo_l(CODESET, locale), "UTF-8") == 0;
    freelocale(locale);
    return utf8;
}

struct TerminfoEntry {
    int colours = 8;
    bool styleControl = false;
    ScrollControl scroll = ScrollControl::None;
    std::string keypadOn, keypadOff, cursorReset;
};

// An absent or cancelled string capability is empty.
std::string StringCapability(const char* name) {
    char* value = tigetstr(const_cast<char*>(name));
    if (value == nullptr || value == reinterpret_cast<char*>(-1)) return "";
    return value;
}

bool HasString(const char* name) { return !StringCapability(name).empty(); }

// The region, and lines deleted and inserted in it by count.
ScrollControl ScrollControlOfTerminal() {
    return HasString("csr") && HasString("dl") && HasString("il") ? ScrollControl::Region
                                                                  : ScrollControl::None;
}

TerminfoEntry ReadTerminfo() {
    TerminfoEntry entry;
    int error = 0;
    if (setupterm(nullptr, -1, &error) != 0) return entry;
    entry.colours = tigetnum(const_cast<char*>("colors"));
    entry.styleControl = HasString("Ss");
    entry.scroll = ScrollControlOfTerminal();
    entry.keypadOn = StringCapability("smkx");
    entry.keypadOff = StringCapability("rmkx");
    entry.cursorReset = StringCapability("Se");
    del_curterm(cur_term);
    return entry;
}

}  // namespace

bool IsLinuxConsole(const std::string& term) { return term == "linux" || StartsWith(term, "linux-"); }

CursorControl ChooseCursorControl(const std::string& term, bool insideTmux, bool hasStyleControl) {
    if (IsLinuxConsole(term)) return CursorControl::LinuxConsole;
    if (hasStyleControl || insideTmux || StartsWith(term, "xterm") || StartsWith(term, "tmux") ||
        StartsWith(term, "rxvt"))
        return CursorControl::Decscusr;
    return CursorControl::None;
}

// Only xterm itself has the mode that makes Alt an Esc prefix; the terminals
// that borrow its name send the prefix already and ignore the mode, while
// elsewhere (rxvt, st, the console, tmux) the number may mean something else.
AltKeys ChooseAltKeys(const std::string& term) {
    return StartsWith(term, "xterm") ? AltKeys::EscapePrefix : AltKeys::AsSent;
}

bool AsksCursorStyle(const TerminalCapabilities& caps) {
    return caps.cursor == CursorControl::Decscusr && caps.cursorReset.empty();
}

TerminalCapabilities ReadCapabilities() {
    std::string term = EnvironmentValue("TERM");
    TerminfoEntry entry = ReadTerminfo();
    TerminalCapabilities caps;
    caps.colours = entry.colours;
    caps.scroll = entry.scroll;
    caps.keypadOn = entry.keypadOn;
    caps.keypadOff = entry.keypadOff;
    caps.cursorReset = entry.cursorReset;
    caps.alt = ChooseAltKeys(term);
    caps.linuxConsole = IsLinuxConsole(term);
    caps.cursor = ChooseCursorControl(term, !EnvironmentValue("TMUX").empty(), entry.styleControl);
    caps.utf8 = LocaleIsUtf8();
    return caps;
}

}  // namespace morvane
