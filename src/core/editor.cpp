#include "core/editor.h"

#include <memory>

namespace morvane {

Editor ed;

void ResetEditor(Platform& platform) {
    std::destroy_at(&ed);
    std::construct_at(&ed);
    ed.platform = &platform;
}

}  // namespace morvane
