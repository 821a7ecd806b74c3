// F5: a second file beside the first, or the switch between the two.
#pragma once

namespace morvane {

void SecondaryFile();

}  // namespace morvane
