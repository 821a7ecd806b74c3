// The colour sampler: a box that shows itself in one attribute at a time, to
// help pick the attribute values of the configuration. It changes no setting.
#pragma once

namespace morvane {

// Modal with its top-left corner at (column, row), not clamped; returns on Esc.
void ColourSetup(int column, int row);
// Ctrl+F9: the sampler at its fixed place.
void ColourSetupCommand();

}  // namespace morvane
