#include "tools/browserlist.h"

#include <algorithm>
#include <cstring>

#include "platform/formats/dospath.h"
#include "platform/formats/filesmode.h"
#include "tools/browserpage.h"
#include "ui/toolkit.h"

namespace morvane {

namespace {

constexpr size_t MessageRoom = 750;  // kept free for the boxes the browser may open
constexpr int MaxPageEntries = MaxBrowserRows * 5;  // enough entries to fill the tallest page

DirEntry MakeEntry(const ListedFile& facts, ListedNames& names) {
    DirEntry entry{};
    if (UnixNames()) {
        uint32_t index = static_cast<uint32_t>(names.size());
        names.emplace_back(facts.name);
        std::memcpy(entry.name, &index, sizeof index);
    } else {
        std::memcpy(entry.name, facts.name.data(), facts.name.size());
    }
    entry.modified = static_cast<uint32_t>(std::clamp<int64_t>(facts.modified, 0, UINT32_MAX));
    uint64_t size = std::min<uint64_t>(facts.size, (uint64_t{1} << 48) - 1);
    for (uint8_t& byte : entry.size) {
        byte = static_cast<uint8_t>(size);
        size >>= 8;
    }
    return entry;
}

// A name the browser can offer: one that picked or deleted by its DOS name
// names this very file again, not a directory below, another drive or, cut
// at a blank as a FileName is, another file. A host name always does.
bool Listable(std::string_view name) {
    if (UnixNames()) return true;
    bool driveLike = name.size() >= 2 && name[1] == ':';
    return name.size() <= NameField && name[0] != '.' && !driveLike && name.find_first_of("\\ ") == std::string_view::npos;
}

}  // namespace

uint64_t EntrySize(const DirEntry& entry) {
    uint64_t size = 0;
    for (int i = 5; i >= 0; --i) size = size << 8 | entry.size[i];
    return size;
}

std::string EntryName(const DirEntry& entry, const ListedNames& names) {
    if (!UnixNames()) return std::string(entry.name, strnlen(entry.name, NameField));
    uint32_t index = 0;
    std::memcpy(&index, entry.name, sizeof index);
    return names.at(index);
}

// The list box kept free is the largest the settings allow.
size_t TableCapacity() {
    BrowserPage widest = FirstPage(MaxPageEntries, Cfg().DirColumns, Cfg().DirRows);
    ScreenRect box = ListBox(widest.K, widest.R);
    size_t kept = MessageRoom + static_cast<size_t>(box.Width() * box.Height()) * sizeof(SavedCell);
    size_t largest = tk.Heap->LargestFree();
    return largest > kept ? (largest - kept) / EntryBytes : 0;
}

std::string HostDirectory(const std::string& prefix) {
    if (prefix.empty()) return ".";
    HostPath host = ResolveDosPath(prefix);
    return host.code == IOResult::Ok ? host.path : "";
}

Listing ListMatches(const MaskChoice& mask, size_t capacity) {
    Listing listing;
    std::string directory = HostDirectory(mask.prefix);
    if (directory.empty()) return listing;
    auto wanted = [&](std::string_view name) {
        return Listable(name) && MaskMatches(mask.pattern, std::string(name));
    };
    auto take = [&](const ListedFile& facts) {
        if (listing.entries.size() == capacity) {
            listing.partial = true;
            return false;
        }
        listing.entries.push_back(MakeEntry(facts, listing.names));
        return true;
    };
    Pc().ListFiles(directory, wanted, take);
    return listing;
}

}  // namespace morvane
