#include "tools/directory.h"

namespace morvane {

// The listing itself is not built yet: the browser returns no name, which every
// caller already treats as "nothing picked".
std::string DirectoryBrowser() { return {}; }

}  // namespace morvane
