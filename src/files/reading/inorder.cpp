#include "files/reading/inorder.h"

#include <span>

#include "core/editor.h"
#include "files/reading/storetext.h"
#include "text/linestore.h"

namespace morvane {

namespace {

// The line's records go behind the chain's last (the first line's first
// record is the chain's first); false, with none of them kept, when the
// memory runs out among them, as the parallel reader keeps whole lines only.
bool StoreLine(const TextFile& file, std::span<const uint8_t> text, bool firstLine, ReadOutcome& outcome) {
    const TextFormat& format = file.Format();
    size_t records = RecordsOfLine(format, text.size());
    LineRecord* before = outcome.last;
    for (size_t piece = 0; piece < records; ++piece) {
        LineRecord* line = outcome.last;
        if (!firstLine || piece > 0) {
            line = NewLineRecord(ed.Text);
            if (!line) {
                if (before->next) FreeChain(ed.Text, ChainStart::AtLine, before->next, outcome.last);
                before->next = nullptr;
                outcome.last = before;
                outcome.stoppedShort = true;
                if (firstLine) StoreText(format, before, nullptr, 0, LineEnd::Lf, 0);  // as when no line fits
                return false;
            }
            line->prev = outcome.last;
            line->number = outcome.last->number + 1;
            outcome.last->next = line;
            outcome.last = line;
        }
        outcome.truncated |= !StoreText(format, line, text.data(), text.size(), file.LastLineEnd(), piece);
    }
    return true;
}

}  // namespace

ReadOutcome ReadLinesInOrder(TextFile& file, LineRecord* first) {
    ReadOutcome outcome{first};
    for (bool firstLine = true; !file.Eof(); firstLine = false) {
        if (!firstLine && tk.Heap->LargestFree() < LineBlockSize(ed.Text)) {
            outcome.stoppedShort = true;
            break;
        }
        std::span<const uint8_t> text = file.NextLine();
        if (file.TakeResult() != IOResult::Ok) {
            outcome.failed = true;
            break;
        }
        if (!StoreLine(file, text, firstLine, outcome)) break;
    }
    outcome.cutAtFileEnd = !outcome.stoppedShort && !outcome.failed && file.BytesAfterFileEnd();
    outcome.format = &file.Format();
    return outcome;
}

}  // namespace morvane
