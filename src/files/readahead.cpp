/*
 * Builds the first file's chain in the heap's fresh memory in the background and hands it over
 * only if it still fits the load. StartReadAhead leaves the shared record in io.ReadAhead;
 * TakeReadAhead moves it out, waits for the work and then compares stamp and memory place.
 */
#include "files/readahead.h"

#include <memory>

#include "text/linestore.h"
#include "files/filestate.h"

namespace morvane {

// Written by the background work, read only after it has been waited for.
struct ChainReadAhead {
    std::optional<FileStamp> stamp;  // of the file read; nothing when none was
    LineRecord* first = nullptr;
    FreshChain chain{};
};

void StartReadAhead(const std::string& dosName) {
    auto ahead = std::make_shared<ChainReadAhead>();
    io.ReadAhead = ahead;
    size_t footprint = WorkSpace::Footprint(LineBlockSize(ed.Text));
    // The work holds its own share of the record, so the record outlives a reset of io.ReadAhead.
    tk.Heap->FillAhead([ahead, dosName, footprint](void* fresh, size_t room) {
        if (room < footprint) return;
        TextFile file;
        file.Assign(dosName);
        if (!file.NamesRegularFile()) return;
        file.Reset();
        if (file.TakeResult() != IOResult::Ok) return;
        if (std::optional<FileStamp> stamp = file.PositionalStamp()) {
            ahead->first = static_cast<LineRecord*>(fresh);
            ahead->chain = ReadLinesIntoFresh(file, ahead->first, room / footprint,
                                              ParallelismFor(stamp->size, LoadParallelism));
            // Without a stamp the chain counts as not read, as after each early return above.
            ahead->stamp = stamp;
        }
        file.Close();
        file.TakeResult();
    });
}

std::optional<ChainTaken> TakeReadAhead(const std::optional<FileStamp>& opened) {
    std::shared_ptr<ChainReadAhead> ahead = std::move(io.ReadAhead);
    if (!ahead) return std::nullopt;
    // The wait comes before any look at the record, which the work may still be writing.
    tk.Heap->AwaitFillAhead();
    if (!ahead->stamp || ahead->stamp != opened || tk.Heap->NextFresh() != ahead->first) return std::nullopt;
    tk.Heap->Allocate(LineBlockSize(ed.Text));
    // Allocate took the first record, so a chain of 5 takes 4 more behind it.
    tk.Heap->TakeBehind(LineBlockSize(ed.Text), ahead->chain.records - 1);
    return ChainTaken{ahead->first, ahead->chain.outcome};
}

}  // namespace morvane
