// Whether the bytes of an open file read as UTF-8 made only of ASCII and the
// characters of the PC codes above 127: ASCII is looked for first, in
// parallel, as nearly every file is that and the load must not wait.
#pragma once

#include <cstdint>

#include "files/reading/textreader.h"
#include "platform/host/textfile.h"

namespace morvane {

enum class FileText {
    Ascii,         // no byte above 127
    MappableUtf8,  // valid UTF-8, each character ASCII or a PC code's
    Other,         // held byte for byte
};

// The file must be open for reading with a positional stamp (of size bytes).
FileText JudgeFileText(const TextFile& file, uint64_t size, Parallelism how);

// How the chain just read from the open file is to be held: in unix mode a
// file of ASCII is taken as UTF-8, so that codes above 127 typed into it are
// saved as UTF-8; one of UTF-8 that holds only ASCII and PC characters is read
// again in order, one code a character, into a new chain; any other stays bytes.
TextEncoding DecideEncoding(TextFile& file, LineRecord*& first, ReadOutcome& outcome);

}  // namespace morvane
