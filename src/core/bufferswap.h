// The buffer swap: the secondary file and the active one exchange places (F5).
#pragma once

namespace morvane {

void SwitchBuffer();

}  // namespace morvane
