// Fuzz target: any bytes as a text file, loaded at any line length, give a
// sound line chain.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/editor.h"
#include "core/linestore.h"
#include "support/session.h"

using morvane::ed;
using morvane::LineRecord;

namespace {

void CheckChain() {
    const LineRecord* line = morvane::FirstLine(ed.Buf.TopLine);
    int number = 1;
    const LineRecord* last = nullptr;
    for (; line; line = line->next, ++number) {
        if (line->number != number) std::abort();
        if (line->length > ed.LineLength) std::abort();
        if (line->next && line->next->prev != line) std::abort();
        last = line;
    }
    if (last != ed.Buf.LastLine) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    int lineLength = 80 + data[0] % 161;
    morvane::testing::Session session({"FUZZ.TXT", std::to_string(lineLength)});
    session.WriteFile("FUZZ.TXT", std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    tk.Heap = std::make_unique<morvane::WorkSpace>(size_t{4} << 20);
    session.Run("<Esc> <Esc> <Esc>");
    if (ed.LineLength != lineLength) std::abort();
    CheckChain();
    return 0;
}
