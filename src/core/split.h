// The secondary file: exchanging it with the active one.
#pragma once

namespace morvane {

void SwitchBuffer();

}  // namespace morvane
