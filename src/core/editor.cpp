/*
 * Holds the one editor and resets it and the toolkit in place, so the heap pointer in Text stays
 * valid.
 */
#include "core/editor.h"

#include <memory>

#include "core/config.h"
#include "platform/formats/filesmode.h"

namespace morvane {

Editor ed;

void ResetEditor(Platform& platform) {
    std::destroy_at(&ed);
    std::construct_at(&ed);
    tk = Toolkit{};
    tk.platform = &platform;
    tk.ReleaseText = VersionText();
    SetFilesMode(FileSystemMode::Dos);
}

}  // namespace morvane
