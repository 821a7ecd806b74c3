/*
 * Resets the editor with the given platform first, then the file, search and tool state.
 */
#include "app/reset.h"

#include "core/editor.h"
#include "files/filestate.h"
#include "search/searchmemory.h"
#include "tools/toolmemory.h"

namespace morvane {

void ResetAllState(Platform& platform) {
    ResetEditor(platform);
    ResetFileState();
    ResetSearchMemory();
    ResetToolMemory();
}

}  // namespace morvane
