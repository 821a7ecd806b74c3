// Fuzz target: any bytes as a text file, loaded at any line length, give a
// sound line chain; and the parallel reader, with windows and parts of any
// size and room for any number of records, gives the chain that reading the
// file line by line gives.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/editor.h"
#include "text/linestore.h"
#include "support/chain_reading.h"
#include "support/session.h"

using morvane::ed;
using morvane::LineRecord;
using morvane::testing::ChainRead;
using morvane::testing::Reader;
using morvane::testing::ReadChain;

namespace {

constexpr size_t Header = 4;  // line length, parts, window, room

void CheckChain() {
    const LineRecord* line = morvane::FirstLine(ed.Buf.TopLine);
    int number = 1;
    const LineRecord* last = nullptr;
    for (; line; line = line->next, ++number) {
        if (line->number != number) std::abort();
        if (line->length > ed.Text.LineLength) std::abort();
        if (line->next && line->next->prev != line) std::abort();
        last = line;
    }
    if (last != ed.Buf.LastLine) std::abort();
}

void CompareReaders(const uint8_t* header) {
    morvane::Parallelism how{1 + header[1] % 4, size_t{2} + header[2] % 63};
    size_t record = morvane::LineBlockSize(ed.Text);
    // room for 1 to 64 records, or plenty
    size_t bytes = header[3] < 128 ? (1 + header[3] % 64) * morvane::WorkSpace::Footprint(record) : 1 << 22;
    std::optional<ChainRead> inOrder = ReadChain("FUZZ.TXT", Reader::InOrder, bytes);
    std::optional<ChainRead> parallel = ReadChain("FUZZ.TXT", Reader::Parallel, bytes, how);
    if (!inOrder || !inOrder->sound) std::abort();
    if (parallel && *parallel != *inOrder) std::abort();
    if (!parallel && bytes >= 2 * morvane::WorkSpace::Footprint(record)) std::abort();  // declined with room
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < Header) return 0;
    int lineLength = 80 + data[0] % 161;
    morvane::testing::Session session({"FUZZ.TXT", std::to_string(lineLength)});
    session.WriteFile("FUZZ.TXT", std::string(reinterpret_cast<const char*>(data + Header), size - Header));
    morvane::tk.Heap = std::make_unique<morvane::WorkSpace>(size_t{4} << 20);
    session.Run("<Esc> <Esc> <Esc>");
    if (ed.Text.LineLength != lineLength) std::abort();
    CheckChain();
    CompareReaders(data);
    return 0;
}
