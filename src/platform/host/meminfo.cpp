/*
 * Scans /proc/meminfo for one field and turns its KiB into bytes; a file that does not open yields
 * no lines, hence 0.
 */
#include "platform/host/meminfo.h"

#include <fstream>
#include <sstream>
#include <string>

namespace morvane {

uint64_t HostAvailableMemoryBytes() {
    std::ifstream info("/proc/meminfo");
    for (std::string line; std::getline(info, line);) {
        std::istringstream fields(line);
        std::string name;
        uint64_t kib = 0;
        if (fields >> name >> kib && name == "MemAvailable:") return kib * 1024;
    }
    return 0;
}

}  // namespace morvane
