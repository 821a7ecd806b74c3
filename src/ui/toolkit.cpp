#include "ui/toolkit.h"

namespace morvane {

Toolkit tk;

}  // namespace morvane
