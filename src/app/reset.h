// Every subsystem's state fresh, as before start-up: the program's start and
// each test's session begin here.
#pragma once

#include "platform/platform.h"

namespace morvane {

void ResetAllState(Platform& platform);

}  // namespace morvane
