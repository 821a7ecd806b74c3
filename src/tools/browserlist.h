// The browser's table of listed files: one 25-byte entry per file, listed
// from a mask's directory as far as the work space has room.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/dirmask.h"

namespace morvane {

constexpr size_t EntryBytes = 25;  // one table entry, as the capacity counts it
constexpr size_t NameField = 15;   // a listed name fits the entry's name field

// One listed file in 25 bytes: the size has 48 bits, so that no real size
// wraps, and the time stamp counts unsigned seconds from 1970.
#pragma pack(push, 1)
struct DirEntry {
    char name[NameField];  // NUL-padded
    uint32_t modified;
    uint8_t size[6];       // little-endian
};
#pragma pack(pop)
static_assert(sizeof(DirEntry) == EntryBytes);

// A host name may be longer than the name field: in unix mode every entry's
// field holds, in its first 4 bytes, the index of its name among the
// listing's names.
using ListedNames = std::vector<std::string>;
std::string EntryName(const DirEntry& entry, const ListedNames& names = {});
uint64_t EntrySize(const DirEntry& entry);

struct Listing {
    bool partial = false;  // more files matched than the table can hold
    std::vector<DirEntry> entries;
    ListedNames names;  // in unix mode, the entries' names
};

// How many entries the table may hold now: the largest free block, less the
// room for messages and for the list box's own screen copy, in entries.
size_t TableCapacity();
// The mask's matches that can be picked back, in the order the system delivers them.
Listing ListMatches(const MaskChoice& mask, size_t capacity);
// The host directory a directory prefix names; "" when it names none.
std::string HostDirectory(const std::string& prefix);

}  // namespace morvane
