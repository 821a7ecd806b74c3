/*
 * Turns the pending result of a file operation into a message and, in Fatal mode, into the end of
 * the program. CheckIO takes the code from the file, and IOErrorText finds its wording in a table
 * searched in order, with a numbered text for codes the table lacks.
 */
#include "files/ioerrors.h"

#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/toolkit.h"

namespace morvane {

namespace {

struct IOMessage {
    IOResult code;
    const char* text;
};

const IOMessage IOMessages[] = {
    {IOResult::FileNotFound, "File not found"},
    {IOResult::PathNotFound, "Path not found"},
    {IOResult::TooManyOpenFiles, "Too many files open"},
    {IOResult::AccessDenied, "File access denied"},
    {IOResult::InvalidHandle, "Invalid file handle"},
    {IOResult::InvalidAccessCode, "Invalid file access code"},
    {IOResult::ReadError, "Disk read error"},
    {IOResult::WriteError, "Disk write error"},
    {IOResult::NotAssigned, "File not assigned"},
    {IOResult::NotOpen, "File not open"},
    {IOResult::NotOpenForInput, "File not open for input"},
    {IOResult::NotOpenForOutput, "File not open for output"},
    {IOResult::InvalidNumber, "Invalid numeric format"},
    {IOResult::WriteProtected, "Disk is write protected"},
    {IOResult::UnknownUnit, "Unknown unit"},
    {IOResult::DriveNotReady, "Drive not ready"},
    {IOResult::UnknownCommand, "Unknown command"},
    {IOResult::CrcError, "CRC error in data"},
    {IOResult::BadRequestLength, "Bad drive request structure length"},
    {IOResult::SeekError, "Disk seek error"},
    {IOResult::UnknownMedia, "Unknown media type"},
    {IOResult::SectorNotFound, "Sector not found"},
    {IOResult::OutOfPaper, "Printer out of paper"},
    {IOResult::WriteFault, "Drive write fault"},
    {IOResult::ReadFault, "Drive read fault"},
    {IOResult::HardwareFailure, "Hardware failure"},
};

}  // namespace

std::string IOErrorText(IOResult code) {
    for (const IOMessage& m : IOMessages)
        if (m.code == code) return m.text;
    // The number is padded on the left to three places: 7 becomes two blanks and "7", while 152
    // stays as it is.
    std::string number = std::to_string(Code(code));
    if (number.size() < 3) number.insert(0, 3 - number.size(), ' ');
    return "Error code unknown to Me:  " + number;
}

// The code is taken before the mode is looked at, so a Tolerant call also uses up a pending
// failure, and a later Fatal check does not end the program for it.
void CheckIO(TextFile& file, IOMode mode) {
    IOResult code = file.TakeResult();
    if (mode == IOMode::Tolerant || code == IOResult::Ok) return;
    Pc().ConsoleClear();
    Alarm(2000);
    Pc().ConsoleWrite(IOErrorText(code));
    Pc().Delay(Cfg().MessagePause);
    // The cursor shape is restored before Exit, the last step here.
    StoreCursorShape(CursorStore::Restore);
    // Only the low eight bits of the code go into the exit status.
    Pc().Exit(Code(code) & 0xFF);
}

}  // namespace morvane
