/*
 * Matches the first argument against two exact spellings and hands back the text to print, leaving
 * the printing to the caller.
 */
#include "app/infooptions.h"

#include "core/config.h"

namespace morvane {

namespace {

const char* const HelpOption = "--help";
const char* const VersionOption = "--version";

// The figures are written out by hand: the 120 repeats DefaultLineLength in startup.cpp, and 80 to
// 240 the range its refusal message names, so a change there has to be made here too. The doubled
// backslashes print as single ones.
const char* const UsageText =
    "usage: morvane [+LINE] [--] [FILE [LENGTH]]\n"
    "       morvane --help | --version\n"
    "\n"
    "Edits FILE in an 80 x 25 terminal (80 x 24 without the key bar); without FILE\n"
    "it asks for a name, and an empty name opens the directory browser.\n"
    "  +LINE   show FILE from line LINE on (its last line when it is shorter);\n"
    "          without FILE it changes nothing\n"
    "  --      ends the options: a FILE such as --help or +5 comes after it\n"
    "  FILE    a DOS file name such as NOTES.TXT or 'C:\\home\\me\\NOTES.TXT',\n"
    "          or a path when MORVANE_FILES=unix\n"
    "  LENGTH  the line length of the run, 80 to 240 (120 when not given)\n"
    "\n"
    "Environment:\n"
    "  MORVANE_WORKSPACE  the work space for the text in KiB (262144 by default)\n"
    "  MORVANE_PALETTE    vga or ansi: the exact PC colours or the terminal's own\n"
    "  NO_COLOR           monochrome display\n"
    "  ESCDELAY           milliseconds before a lone Esc counts as the Esc key\n"
    "  MORVANE_FILES      dos or unix: DOS file names or host paths\n"
    "  MORVANE_PRINTER    the file or device to print to, or |command\n"
    "  MORVANE_BACKUP     none: a save removes its backup once it completes\n"
    "  COMSPEC, SHELL     the command interpreter that F10 starts\n"
    "  TERM               the terminal type, looked up in terminfo\n"
    "\n"
    "Keys: F1 help, F3 save, F4 quit (Esc does not leave: it types a character),\n"
    "Alt+Backspace undo, Alt+R redo.\n"
    "morvane-config sets the keys and colours inside the program file.\n";

}  // namespace

// The list must start behind the program's name, since element 0 is compared. Later arguments are
// not looked at: "--help x" still gives the usage text, while "-- --help" gives nothing and leaves
// --help to be read as a file name.
std::optional<std::string> InfoOptionText(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return std::nullopt;
    if (arguments[0] == HelpOption) return UsageText;
    if (arguments[0] == VersionOption) return "MORVANE " + VersionText() + "\n";
    return std::nullopt;
}

}  // namespace morvane
