// Reading a file with one of the two line readers into a fresh work space,
// and the chain it gave, for comparing the readers.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/editor.h"
#include "text/linestore.h"
#include "files/reading/inorder.h"
#include "files/reading/parallel.h"
#include "platform/host/workspace.h"
#include "support/session.h"

namespace morvane::testing {

struct ChainRead {
    std::vector<std::string> lines;
    bool truncated = false;
    bool failed = false;
    bool stoppedShort = false;
    bool cutAtFileEnd = false;
    bool sound = false;  // numbered 1..n, linked both ways, no text beyond LineLength
    std::vector<LineEnd> ends;  // the end each line was read with
    bool operator==(const ChainRead&) const = default;
};

enum class Reader { InOrder, Parallel };

// How the parallel reader cuts the file: windows small enough put lines and
// line ends across their edges.
struct Split {
    const char* name;
    Parallelism how;
};

inline void PrintTo(const Split& s, std::ostream* out) { *out << s.name; }

inline ChainRead DescribeChain(LineRecord* first, const ReadOutcome& outcome) {
    ChainRead read{{}, outcome.truncated, outcome.failed, outcome.stoppedShort, outcome.cutAtFileEnd, !first->prev, {}};
    const LineRecord* last = nullptr;
    int32_t number = 1;
    for (const LineRecord* line = first; line; last = line, line = line->next, ++number) {
        read.lines.push_back(LineText(line));
        read.ends.push_back(line->End());
        read.sound = read.sound && line->number == number && line->length <= ed.Text.LineLength &&
                     (!line->next || line->next->prev == line);
    }
    read.sound = read.sound && last == outcome.last;
    return read;
}

// The chain the reader gives for the named file, read into a work space of
// bytes at the current LineLength; nothing when the parallel reader declined.
inline std::optional<ChainRead> ReadChain(const std::string& name, Reader reader, size_t workSpaceBytes,
                                          Parallelism how = LoadParallelism) {
    tk.Heap = std::make_unique<WorkSpace>(workSpaceBytes);
    TextFile file;
    file.Assign(name);
    file.Reset();
    if (file.TakeResult() != IOResult::Ok) return std::nullopt;
    LineRecord* first = NewLineRecord(ed.Text);
    if (!first) return std::nullopt;
    std::optional<ReadOutcome> outcome = reader == Reader::InOrder
                                             ? std::optional<ReadOutcome>(ReadLinesInOrder(file, first))
                                             : ReadLinesInParallel(file, first, how);
    if (!outcome) return std::nullopt;
    ChainRead read = DescribeChain(first, *outcome);
    file.Close();
    return read;
}

}  // namespace morvane::testing
