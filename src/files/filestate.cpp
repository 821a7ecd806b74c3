/*
 * Holds the file subsystem's one shared state and renews it in place, so references to it stay
 * good.
 */
#include "files/filestate.h"

namespace morvane {

FileState io;

void ResetFileState() {
    std::destroy_at(&io);
    std::construct_at(&io);
}

}  // namespace morvane
