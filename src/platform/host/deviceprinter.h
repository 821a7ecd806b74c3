// The printer on this system: a file or device the bytes are appended to, or
// a command, run by /bin/sh, that reads them on its standard input.
#pragma once

#include <signal.h>
#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>

#include "platform/host/printer.h"

namespace morvane {

// Where printing goes: the MORVANE_PRINTER setting when it is set; otherwise
// "|lp" when lp is on the search path, then "|lpr", else /dev/lp0.
std::string PrinterDestination(const std::string& setting, const std::string& searchPath);

// How long a printer may take no byte, and a print command may go on after
// its input has closed, before the run fails and the command is ended.
constexpr std::chrono::milliseconds PrinterPatience = std::chrono::seconds(10);

class DevicePrinter : public Printer {
public:
    // A destination starting with "|" is a command; anything else a path.
    explicit DevicePrinter(std::string destination, std::chrono::milliseconds patience = PrinterPatience);
    ~DevicePrinter() override;
    DevicePrinter(const DevicePrinter&) = delete;
    DevicePrinter& operator=(const DevicePrinter&) = delete;

    void Open() override;
    void Send(std::string_view bytes) override;
    bool Failed() const override { return failed_; }
    bool Close() override;

private:
    void OpenFile(const std::string& path);
    void StartCommand(const std::string& command);
    void Flush();
    void AwaitCommand();
    void EndCommand();

    std::string destination_;
    std::chrono::milliseconds patience_;  // see PrinterPatience
    std::string pending_;     // bytes not yet written
    int fd_ = -1;             // the file or the command's pipe while a run is open
    pid_t command_ = -1;      // the print command while it runs, leader of its own process group
    bool failed_ = false;     // something in this run did not go through
    bool running_ = false;    // between Open and Close
    struct sigaction savedPipeAction_ {};  // a closed pipe must not end the editor
};

}  // namespace morvane
