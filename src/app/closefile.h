// F4: close the active file, or quit when it is the last one.
#pragma once

namespace morvane {

void CloseOrQuit();

}  // namespace morvane
