// The result of a file operation, in DOS numbering: 2 to 12 are operating-system
// error numbers, 100 to 106 errors of the text-file layer, 150 to 162 device
// errors (150 plus the device's own number). The number is what a fatal
// failure ends the program with; a result may hold a number without a name.
#pragma once

namespace morvane {

enum class IOResult : int {
    Ok = 0,
    FileNotFound = 2,
    PathNotFound = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    InvalidHandle = 6,
    InvalidAccessCode = 12,
    ReadError = 100,
    WriteError = 101,  // a full disk too
    NotAssigned = 102,
    NotOpen = 103,
    NotOpenForInput = 104,
    NotOpenForOutput = 105,
    InvalidNumber = 106,
    WriteProtected = 150,  // a read-only file system
    UnknownUnit = 151,
    DriveNotReady = 152,
    UnknownCommand = 153,
    CrcError = 154,
    BadRequestLength = 155,
    SeekError = 156,
    UnknownMedia = 157,
    SectorNotFound = 158,
    OutOfPaper = 159,
    WriteFault = 160,
    ReadFault = 161,
    HardwareFailure = 162,
};

constexpr int Code(IOResult result) { return static_cast<int>(result); }

}  // namespace morvane
