// What the file subsystem remembers between its commands.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace morvane {

struct ChainReadAhead;

struct FileState {
    // The first file's chain, read ahead while the title shows, until its load takes it.
    std::shared_ptr<ChainReadAhead> ReadAhead;
    bool FirstLoad = true;  // the next file prompt is the first: its name comes from the command line
    std::optional<std::string> CommandLineFile;  // the file the command line names, if it names one
};

extern FileState io;

// A fresh file state, as before start-up: nothing read ahead.
void ResetFileState();

}  // namespace morvane
