#include "files/reading/inorder.h"

#include <span>

#include "core/editor.h"
#include "files/reading/storetext.h"
#include "text/linestore.h"

namespace morvane {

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
        LineRecord* line = first;
        if (!firstLine) {
            line = NewLineRecord(ed.Text);
            line->prev = outcome.last;
            line->number = outcome.last->number + 1;
            outcome.last->next = line;
            outcome.last = line;
        }
        outcome.truncated |= !StoreText(line, text.data(), text.size(), file.LastLineEnd());
    }
    outcome.cutAtFileEnd = !outcome.stoppedShort && !outcome.failed && file.BytesAfterFileEnd();
    outcome.format = &file.Format();
    return outcome;
}

}  // namespace morvane
