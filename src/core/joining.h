// Del: the character under the cursor, or the join with the next line.
#pragma once

namespace morvane {

// Joins the next line after the end of a line.
void DeleteChar();

}  // namespace morvane
