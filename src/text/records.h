// A line of text as the work space holds it: a fixed-size record, linked to
// the lines before and after it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/formats/textformat.h"

namespace morvane {

constexpr int MinLineLength = 80;
constexpr int MaxLineLength = 240;

struct LineRecord;

// A link between two line records, in 4 bytes as the record layout has it:
// the distance to the record it names, in 8-byte units, from the 8-byte cell
// just after the one that holds the link (0: none; no record can start there,
// so a record may name itself). Records stand 8-aligned in the work space, so
// every link reaches 16 GiB either way. A link lives only inside its record
// and is never copied: it is read and written as a pointer.
class LineLink {
public:
    LineLink() = default;
    LineLink(const LineLink&) = delete;
    LineLink& operator=(const LineLink& other) { return *this = other.get(); }
    LineLink& operator=(LineRecord* record) {
        distance_ = record ? static_cast<int32_t>((reinterpret_cast<intptr_t>(record) - Origin()) / 8) : 0;
        return *this;
    }
    LineRecord* get() const {
        return distance_ ? reinterpret_cast<LineRecord*>(Origin() + intptr_t{distance_} * 8) : nullptr;
    }
    operator LineRecord*() const { return get(); }
    LineRecord* operator->() const { return get(); }

private:
    intptr_t Origin() const { return (reinterpret_cast<intptr_t>(this) & ~intptr_t{7}) + 8; }
    int32_t distance_ = 0;
};

// The largest work space whose records every link can reach.
constexpr size_t LinkReach = size_t{16} << 30;

// One line of text: a heap block of 13 + LineLength bytes (LineBlockSize), its
// fields in this order and packed to 4 bytes, so that a record costs its
// fields and no more. The line end's two flags share the number's 4 bytes: a
// length up to 240 needs all 8 of its bits and a link all 32 for its reach,
// while 30 bits number more lines than the largest work space holds.
#pragma pack(push, 4)
struct LineRecord {
    uint32_t number : 30;  // as last numbered, maybe stale: read it through text/numbering.h
    uint32_t crLfEnd : 1;  // the line ends in CR-LF: read and set it as End and SetEnd
    uint32_t softEnd : 1;  // the file's line goes on in the next record: read and set it as End and SetEnd
    LineLink next;
    LineLink prev;
    uint8_t length;
    uint8_t characters[1];  // LineLength bytes in the real block

    LineEnd End() const { return softEnd ? LineEnd::Soft : crLfEnd ? LineEnd::CrLf : LineEnd::Lf; }
    void SetEnd(LineEnd end) {
        crLfEnd = end == LineEnd::CrLf;
        softEnd = end == LineEnd::Soft;
    }
};
#pragma pack(pop)
static_assert(offsetof(LineRecord, next) == 4 && offsetof(LineRecord, characters) == 13,
              "the line end's flags cost the record no byte");
// The smallest records filling the largest work space still number in 30 bits.
static_assert(LinkReach / (offsetof(LineRecord, characters) + MinLineLength) < (size_t{1} << 30));

}  // namespace morvane
