// The word moves of the active view, built from the single steps.
#pragma once

namespace morvane {

void WordLeft();
void WordRight();

}  // namespace morvane
