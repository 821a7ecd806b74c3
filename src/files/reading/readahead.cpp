/*
 * Fills a file's records into free heap memory in the background and later hands the chain to a
 * load. Both functions share one ChainReadAhead: TakeReadAhead waits for the work before it looks
 * at the fields, and claims the memory only when stamp and address still match.
 */
#include "files/reading/readahead.h"

#include <memory>

#include "text/linestore.h"

namespace morvane {

std::shared_ptr<ChainReadAhead> StartReadAhead(const std::string& fileName) {
    auto ahead = std::make_shared<ChainReadAhead>();
    size_t footprint = WorkSpace::Footprint(LineBlockSize(ed.Text));
    tk.Heap->FillAhead([ahead, fileName, footprint](void* fresh, size_t room) {
        if (room < footprint) return;
        TextFile file;
        file.Assign(fileName);
        if (!file.NamesRegularFile()) return;
        file.Reset();
        if (file.TakeResult() != IOResult::Ok) return;
        if (std::optional<FileStamp> stamp = file.PositionalStamp()) {
            ahead->first = static_cast<LineRecord*>(fresh);
            ahead->chain = ReadLinesIntoFresh(file, ahead->first, room / footprint,
                                              ParallelismFor(stamp->size, LoadParallelism));
            // The stamp marks the chain as filled: while it is empty, TakeReadAhead gives nothing.
            ahead->stamp = stamp;
        }
        file.Close();
        file.TakeResult();
    });
    return ahead;
}

std::optional<ChainTaken> TakeReadAhead(std::shared_ptr<ChainReadAhead>& handle, const std::optional<FileStamp>& opened) {
    std::shared_ptr<ChainReadAhead> ahead = std::move(handle);
    if (!ahead) return std::nullopt;
    tk.Heap->AwaitFillAhead();
    if (!ahead->stamp || ahead->stamp != opened || tk.Heap->NextFresh() != ahead->first) return std::nullopt;
    // The fill only wrote this memory; now it is claimed, for 5 records one here and 4 behind it.
    tk.Heap->Allocate(LineBlockSize(ed.Text));
    tk.Heap->TakeBehind(LineBlockSize(ed.Text), ahead->chain.records - 1);
    return ChainTaken{ahead->first, ahead->chain.outcome};
}

}  // namespace morvane
