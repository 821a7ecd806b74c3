// Ctrl+K: the free memory of the work space and of the system.
#pragma once

namespace morvane {

void MemoryReport();

}  // namespace morvane
