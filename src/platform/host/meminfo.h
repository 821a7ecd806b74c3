// The memory another program could still get from the system.
#pragma once

#include <cstdint>

namespace morvane {

// MemAvailable of /proc/meminfo in bytes; 0 when the system does not tell.
uint64_t HostAvailableMemoryBytes();

}  // namespace morvane
