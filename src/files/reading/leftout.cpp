/*
 * Reopens a loaded file, checks that it is still the same one, and reads past the lines already
 * loaded to find the offset where the rest begins.
 */
#include "files/reading/leftout.h"

namespace morvane {

std::optional<uint64_t> LeftOutOffset(const std::string& name, const FileIdentity& loaded, int32_t lines) {
    TextFile file;
    file.Assign(name);
    file.Reset();
    if (file.TakeResult() != IOResult::Ok || file.Identity() != loaded) return std::nullopt;
    for (int32_t n = 0; n < lines && !file.Eof(); ++n) {
        file.NextLine();
        if (file.TakeResult() != IOResult::Ok) return std::nullopt;
    }
    return file.Offset();
}

}  // namespace morvane
