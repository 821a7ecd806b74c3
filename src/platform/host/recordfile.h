// A small file of records that several runs add to: each record is written
// in one append, and the whole is read back at once.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace morvane {

// The record added at the end of the named file (created where missing);
// false when it could not be written whole.
bool AppendRecord(const std::string& fileName, const std::string& record);
// The named file's bytes, up to most of them; nothing when it cannot be read.
std::optional<std::string> ReadRecords(const std::string& fileName, size_t most);
// The host path a name stands for, absolute, its directory without links or
// dots, so that each file has one; empty when its directory cannot be found.
std::string AbsoluteHostPath(const std::string& fileName);

}  // namespace morvane
