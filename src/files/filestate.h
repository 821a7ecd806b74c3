// What the file subsystem remembers between its commands.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/host/textfile.h"

namespace morvane {

struct ChainReadAhead;

struct FileState {
    TextFile File;  // the one file object of loading and saving
    // The first file's chain, read ahead while the title shows, until its load takes it.
    std::shared_ptr<ChainReadAhead> ReadAhead;
    bool FirstLoad = true;  // the next file prompt is the first: its name comes from the command line
    std::optional<std::string> CommandLineFile;  // the file the command line names, if it names one
};

extern FileState io;

// A fresh file state, as before start-up: no file open, nothing read ahead.
void ResetFileState();

}  // namespace morvane
