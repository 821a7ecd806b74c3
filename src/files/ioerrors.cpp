/*
 * Turns the result codes of file operations into text and ends the program when a failure may not
 * be ignored. CheckIO takes the code from ed.File, shows the text from IOErrorText and exits.
 */
#include "files/ioerrors.h"

#include "core/editor.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace morvane {

namespace {

struct IOMessage {
    int code;
    const char* text;
};

const IOMessage IOMessages[] = {
    {2, "File not found"},
    {3, "Path not found"},
    {4, "Too many files open"},
    {5, "File access denied"},
    {6, "Invalid file handle"},
    {12, "Invalid file access code"},
    {100, "Disk read error"},
    {101, "Disk write error"},
    {102, "File not assigned"},
    {103, "File not open"},
    {104, "File not open for input"},
    {105, "File not open for output"},
    {106, "Invalid numeric format"},
    {150, "Disk is write protected"},
    {151, "Unknown unit"},
    {152, "Drive not ready"},
    {153, "Unknown command"},
    {154, "CRC error in data"},
    {155, "Bad drive request structure length"},
    {156, "Disk seek error"},
    {157, "Unknown media type"},
    {158, "Sector not found"},
    {159, "Printer out of paper"},
    {160, "Drive write fault"},
    {161, "Drive read fault"},
    {162, "Hardware failure"},
};

}  // namespace

// An unlisted code is right-aligned to three places, so 7 becomes two blanks and a 7.
std::string IOErrorText(int code) {
    for (const IOMessage& m : IOMessages)
        if (m.code == code) return m.text;
    std::string number = std::to_string(code);
    if (number.size() < 3) number.insert(0, 3 - number.size(), ' ');
    return "Error code unknown to Me:  " + number;
}

void CheckIO(IOMode mode) {
    // The code is taken before the mode is tested, so a Tolerant call uses it up as well.
    int code = ed.File.TakeResult();
    if (mode == IOMode::Tolerant || code == 0) return;
    Pc().ConsoleClear();
    Alarm(2000);
    Pc().ConsoleWrite(IOErrorText(code));
    // Holds the message on the screen before the program ends.
    Pc().Delay(Cfg().MessagePause);
    // Must precede Exit, after which nothing here could restore the cursor shape.
    StoreCursorShape(CursorStore::Restore);
    Pc().Exit(code & 0xFF);
}

}  // namespace morvane
