/*
 * Decides whether a text just read is held as UTF-8 or as bytes. DecideEncoding has JudgeFileText
 * scan the file by position, first for bytes above 127, in parts, then, if one is found, from the
 * start for sequences that cannot be mapped. A mappable file is read a second time into a new
 * chain, which takes the place of the caller's.
 */
#include "files/reading/utf8decision.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "core/editor.h"
#include "files/reading/inorder.h"
#include "platform/formats/filesmode.h"
#include "platform/formats/utf8text.h"
#include "text/linestore.h"
#include "platform/host/workers.h"

namespace morvane {

namespace {

constexpr size_t ScanChunk = 65536;

bool RangeIsAscii(const TextFile& file, uint64_t from, uint64_t to, const std::atomic<bool>& found) {
    std::unique_ptr<uint8_t[]> chunk(new uint8_t[ScanChunk]);
    // Another part's find ends this loop early; the true returned then changes nothing, as found
    // is already set.
    for (uint64_t at = from; at < to && !found.load(std::memory_order_relaxed);) {
        TextFile::Piece piece = file.ReadAt(at, chunk.get(), static_cast<size_t>(std::min<uint64_t>(ScanChunk, to - at)));
        if (piece.bytes == 0) return true;  // the file got shorter: what is there is judged by the load
        if (!IsAscii(chunk.get(), piece.bytes)) return false;
        at += piece.bytes;
    }
    return true;
}

bool AllAscii(const TextFile& file, uint64_t size, Parallelism how) {
    Parallelism used = ParallelismFor(size, how);
    std::atomic<bool> high{false};
    auto part = [&](int k) {
        uint64_t share = size / static_cast<uint64_t>(used.parts);
        uint64_t from = share * static_cast<uint64_t>(k);
        // The last part takes the remainder: 10 bytes in 3 parts are 0 to 3, 3 to 6 and 6 to 10.
        uint64_t to = k + 1 == used.parts ? size : from + share;
        if (!RangeIsAscii(file, from, to, high)) high = true;
    };
    if (used.parts > 1)
        WorkerTeam(used.parts).Run(part);
    else
        part(0);
    return !high;
}

bool AllMappable(const TextFile& file) {
    std::unique_ptr<uint8_t[]> chunk(new uint8_t[ScanChunk]);
    size_t carried = 0;
    for (uint64_t at = 0;;) {
        TextFile::Piece piece = file.ReadAt(at, chunk.get() + carried, ScanChunk - carried);
        if (piece.bytes == 0) return carried == 0;  // a sequence cut by the file's end is no character
        at += piece.bytes;
        size_t held = carried + piece.bytes;
        Utf8Judgement judged = JudgeUtf8(chunk.get(), held);
        if (judged.scan == Utf8Scan::Unmappable) return false;
        // A sequence cut by the chunk's end moves to the front: with 2 bytes unfinished, the next
        // read puts up to 65534 behind them.
        std::copy(chunk.get() + held - judged.unfinished, chunk.get() + held, chunk.get());
        carried = judged.unfinished;
    }
}

}  // namespace

FileText JudgeFileText(const TextFile& file, uint64_t size, Parallelism how) {
    if (AllAscii(file, size, how)) return FileText::Ascii;
    return AllMappable(file) ? FileText::MappableUtf8 : FileText::Other;
}

TextEncoding DecideEncoding(TextFile& file, LineRecord*& first, ReadOutcome& outcome) {
    std::optional<FileStamp> stamp = file.PositionalStamp();
    if (!UnixNames() || outcome.failed || !stamp) return TextEncoding::Bytes;
    FileText judged = JudgeFileText(file, stamp->size, LoadParallelism);
    if (judged == FileText::Other) return TextEncoding::Bytes;
    if (judged == FileText::MappableUtf8) {
        // The byte chain is given back first, so that the two need not fit in memory together;
        // first and outcome must then both be replaced, as they point into it.
        FreeChain(ed.Text, ChainStart::AtFirstLine, first, outcome.last);
        first = NewLineRecord(ed.Text);
        file.Reset();
        file.SetEncoding(TextEncoding::Utf8);
        outcome = ReadLinesInOrder(file, first);
    }
    return TextEncoding::Utf8;
}

}  // namespace morvane
