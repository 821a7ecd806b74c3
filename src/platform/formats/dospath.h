// The editor's file names on the host. DOS names: "\" stands for "/", drive
// C: is the host's root and the only drive, components are matched without
// regard to letter case against what exists, and new names keep the case
// typed. In unix mode a name is a host path as it stands, "~/" at its start
// meaning the home directory.
#pragma once

#include <string>

#include "platform/formats/ioresult.h"

namespace morvane {

struct HostPath {
    std::string path;  // empty when the name cannot be resolved
    IOResult code = IOResult::Ok;  // or PathNotFound for a missing directory or drive
};

// An empty name, and a name holding "/" or a NUL in a component (no host
// entry can carry them), cannot be resolved either: PathNotFound.
HostPath ResolveDosPath(const std::string& fileName);
// Where a chain of symbolic links from path ends (its last target may be
// missing); path itself when it is no link.
std::string FinalTarget(const std::string& path);
// The name with each component that exists spelled as it is on disk; the rest
// as typed. A host path is spelled as given.
std::string DiskSpelling(const std::string& fileName);
// Both names stand for one existing file (through links, letter case and paths).
bool SameHostFile(const std::string& fileName, const std::string& otherFileName);
// The current directory as a name: as DOS shows it, "C:\" followed by its
// path with "\"; in unix mode the host path.
std::string CurrentDirectoryName();
// An absolute host path as a name, in the same way.
std::string NameOfHostPath(std::string hostPath);

// The DOS result for a host errno value; fallback for causes that have no
// code of their own (a read or write error of the operation at hand).
IOResult DosResultCode(int hostError, IOResult fallback);

}  // namespace morvane
