/*
 * Loads a whole text by the first way that applies: the chain read ahead, else the parallel
 * reader, else the in-order one. ReadText then settles the final line end and the encoding, and
 * closes the file.
 */
#include "files/reading/textreader.h"

#include <optional>

#include "core/editor.h"
#include "files/reading/inorder.h"
#include "files/reading/parallel.h"
#include "files/reading/readahead.h"
#include "files/reading/utf8decision.h"
#include "platform/formats/filesmode.h"
#include "platform/host/workers.h"
#include "text/linestore.h"

namespace morvane {

namespace {

// In unix mode a file whose last line has no line end is saved so again.
bool EndsWithLineEnd(const TextFile& file) {
    std::optional<FileStamp> stamp = file.PositionalStamp();
    if (!UnixNames() || !stamp) return true;
    uint8_t last = 0;
    // An empty file gives false, and so does a last byte that cannot be read.
    return stamp->size > 0 && file.ReadAt(stamp->size - 1, &last, 1).bytes == 1 && last == file.Format().lineEnd;
}

}  // namespace

Parallelism ParallelismFor(uint64_t size, Parallelism how) {
    // With LoadParallelism a file of 3 MiB gets one part; from 4 MiB on, 8 are asked for.
    if (size < how.window) how.parts = 1;
    how.parts = WorkerTeam::Suggested(how.parts);
    return how;
}

TextRead ReadText(TextFile& file, std::shared_ptr<ChainReadAhead>& ahead) {
    file.Reset();
    bool opened = file.TakeResult() == IOResult::Ok;
    // Called even when the open failed, so that the background work is waited for and the handle
    // emptied before NewLineRecord takes memory.
    std::optional<ChainTaken> taken = TakeReadAhead(ahead, opened ? file.PositionalStamp() : std::nullopt);
    LineRecord* first = taken ? taken->first : NewLineRecord(ed.Text);
    TextRead read{opened, first, taken ? taken->outcome : ReadOutcome{first},
                  UnixNames() ? TextEncoding::Utf8 : TextEncoding::Bytes, true, {}};
    read.identity = file.Identity();
    if (!opened) return read;
    if (!taken) {
        std::optional<ReadOutcome> parallel = ReadLinesInParallel(file, read.first, LoadParallelism);
        read.outcome = parallel ? *parallel : ReadLinesInOrder(file, read.first);
    }
    read.finalLineEnd = EndsWithLineEnd(file);
    read.encoding = DecideEncoding(file, read.first, read.outcome);
    // A line typed behind a last line without an end takes the file's first style.
    const TextFormat& style = read.outcome.format ? *read.outcome.format : HostTextFormat();
    // Set after DecideEncoding, which may have replaced the chain and with it the last record.
    if (!read.finalLineEnd) read.outcome.last->SetEnd(style.OwnEnd());
    file.Close();
    return read;
}

}  // namespace morvane
