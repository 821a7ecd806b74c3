// The platform for tests: keys come from a script, delays advance a virtual
// clock, tones and the end of the program are recorded, and the screen cells
// are read back by the test.
#pragma once

#include <deque>
#include <map>
#include <memory>

#include "platform/platform.h"

namespace morvane {

struct ToneRecord {
    int hertz;
    int milliseconds;
    long at;  // virtual clock when the tone started
};

class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(std::vector<std::string> arguments = {});

    // Keys still to be read; running out ends the run with KeyScriptEnded.
    void AddKeys(const std::string& script);
    void AddKey(KeyStroke key) { keys_.push_back(key); }
    // A paste of these bytes, as a terminal sends them between its paste
    // markers: one PasteStroke among the keys.
    void AddPaste(const std::string& bytes);
    size_t PendingKeys() const { return keys_.size(); }
    // Once the keys have run out, this ending signal comes instead of
    // KeyScriptEnded: the rescue runs and the program ends with 128 + signal.
    void EndWhenKeysRunOut(int signal) { endingSignal_ = signal; }
    // A user who never pauses: past the script's end some key always seems to
    // wait, so that nothing is left for the time between keys.
    void SetNeverIdle(bool on) { neverIdle_ = on; }
    void SetEnvironment(const std::string& name, const std::string& value) { env_[name] = value; }
    void SetMonochrome(bool on) { monochrome_ = on; }
    // Programs are not run: each call is recorded and answered with the start
    // result set here (0: it ran).
    void SetProgramStart(int hostError) { programStart_ = hostError; }
    const std::vector<ProgramCall>& ProgramsRun() const { return programsRun_; }
    // Scripted answers of the system, for figures a test can know.
    void SetAvailableMemory(uint64_t bytes) { availableMemory_ = bytes; }
    void SetFreeDiskBytes(std::optional<uint64_t> bytes) {
        freeDiskScripted_ = true;
        freeDisk_ = bytes;
    }

    long Clock() const { return clock_; }
    const std::vector<ToneRecord>& Tones() const { return tones_; }
    const std::vector<int>& Delays() const { return delays_; }
    std::optional<int> ExitStatus() const { return exitStatus_; }

    // Text of a screen row (1-based), characters only, and one cell's attribute.
    std::string Row(int row) const;
    std::string Text(int column, int row, int length) const;
    uint8_t AttrAt(int column, int row) const { return At(column, row).attr; }

    KeyStroke ReadKey() override;
    std::optional<KeyStroke> PeekKey() override;
    void DiscardTypeahead() override;
    void Tone(int hertz, int milliseconds) override;
    void Delay(int milliseconds) override;
    bool Monochrome() const override { return monochrome_; }
    std::string Environment(const std::string& name) const override;
    bool EnvironmentSet(const std::string& name) const override { return env_.count(name) != 0; }
    int RunProgram(const ProgramCall& call, const std::string& banner) override;
    void ContinueAfterProgram(const std::string& prompt, uint8_t attribute) override;
    std::optional<uint64_t> FreeDiskBytes(const std::string& directory) const override;
    uint64_t AvailableMemoryBytes() const override { return availableMemory_; }

    // Printing is recorded, unless a test asks for the system's printer as
    // MORVANE_PRINTER (set through SetEnvironment) and the search path choose it.
    Printer& PrinterPort() override;
    void UseDevicePrinter();
    const std::string& Printed() const { return recorder_.Printed(); }
    int PrintRuns() const { return recorder_.Runs(); }

private:
    [[noreturn]] void EndProgram(int status) override;
    void TakePaste();  // the text of the PasteStroke just read
    std::deque<KeyStroke> keys_;
    std::deque<PastedLines> pastes_;  // texts of the PasteStrokes in keys_, in order
    int endingSignal_ = 0;  // comes when the keys run out; 0 for none
    std::map<std::string, std::string> env_;
    std::vector<ToneRecord> tones_;
    std::vector<int> delays_;
    std::optional<int> exitStatus_;
    long clock_ = 0;
    bool monochrome_ = false;
    bool neverIdle_ = false;  // PeekKey answers a key, a blank one, when none is scripted
    std::vector<ProgramCall> programsRun_;
    int programStart_ = 0;
    uint64_t availableMemory_ = 0;
    bool freeDiskScripted_ = false;  // otherwise the real figure
    std::optional<uint64_t> freeDisk_;
    RecordingPrinter recorder_;
    std::unique_ptr<Printer> device_;
};

}  // namespace morvane
