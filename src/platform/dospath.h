// DOS file names on the host: "\" stands for "/", drive C: is the host's root
// and the only drive, components are matched without regard to letter case
// against what exists, and new names keep the case typed.
#pragma once

#include <string>

namespace morvane {

struct HostPath {
    std::string path;  // empty when the name cannot be resolved
    int code = 0;      // 0, or 3 for a missing directory or drive
};

// An empty name, and a name holding "/" or a NUL in a component (no host
// entry can carry them), cannot be resolved either: code 3.
HostPath ResolveDosPath(const std::string& dosName);
// The current directory as DOS shows it: "C:\" followed by its path with "\".
std::string CurrentDosDirectory();

// The DOS result code for a host errno value; fallback for causes that have
// no code of their own (a read or write error of the operation at hand).
int DosResultCode(int hostError, int fallback);

}  // namespace morvane
