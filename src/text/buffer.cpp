/*
 * Counts buffer identities up from 1, so 0 names no buffer.
 */
#include "text/buffer.h"

namespace morvane {

BufferIdentity NewBufferIdentity() {
    static BufferIdentity last = 0;
    return ++last;
}

}  // namespace morvane
