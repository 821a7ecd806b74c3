// The printer the editor prints on: opened at the start of a print run and
// closed at its end. A failure sticks until the run ends, so that the caller
// can look at the printer's state when it chooses to.
#pragma once

#include <string>
#include <string_view>

namespace morvane {

class Printer {
public:
    virtual ~Printer() = default;
    virtual void Open() = 0;
    virtual void Send(std::string_view bytes) = 0;
    // A failure so far in this run: not opened, or a write that did not go through.
    virtual bool Failed() const = 0;
    // Ends the run; false when anything failed, the closing included.
    virtual bool Close() = 0;
};

// Keeps what is printed, for tests.
class RecordingPrinter : public Printer {
public:
    void Open() override { ++runs_; }
    void Send(std::string_view bytes) override { printed_.append(bytes); }
    bool Failed() const override { return false; }
    bool Close() override { return true; }

    const std::string& Printed() const { return printed_; }
    int Runs() const { return runs_; }

private:
    std::string printed_;
    int runs_ = 0;
};

}  // namespace morvane
