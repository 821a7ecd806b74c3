#include "files/rescue.h"

#include <vector>

#include "text/linestore.h"
#include "files/filenames.h"
#include "files/fileplace.h"
#include "files/rescueindex.h"
#include "files/rescuenames.h"
#include "files/textwriting.h"
#include "platform/host/textfile.h"

namespace morvane {

namespace {

// What stands under the buffer's file name: its rescue takes its mode, as a save would.
FileFacts FileOf(const FileBuffer& buffer) {
    TextFile file;
    file.Assign(PlacedFileName(buffer));
    FileFacts facts = file.Facts();
    return facts.regular ? facts : FileFacts{};
}

// False when the name is in use or the text could not be written whole;
// a part written is taken away again.
bool WriteNew(const std::string& name, const FileBuffer& buffer, const FileFacts& file) {
    TextFile rescue;
    rescue.Assign(name);
    rescue.Rewrite(file, RewriteKind::CreateNew);
    if (rescue.TakeResult() != IOResult::Ok) return false;
    bool whole = WriteBufferText(rescue, buffer) == IOResult::Ok;
    rescue.Close();
    whole = rescue.TakeResult() == IOResult::Ok && whole;
    if (!whole) {
        rescue.Erase();
        rescue.TakeResult();
    }
    return whole;
}

}  // namespace

std::optional<std::string> RescueText(const FileBuffer& buffer, const std::string& homeDirectory) {
    FileFacts file = FileOf(buffer);
    std::string placed = PlacedFileName(buffer);
    for (const std::string& name : RescueNames(placed, homeDirectory, RescueNamingRule())) {
        if (!WriteNew(name, buffer, file)) continue;
        if (!placed.empty()) RecordRescue(name, placed);
        return name;
    }
    return std::nullopt;
}

void RescueChangedTexts() {
    std::string home = RescueHomeDirectory();
    for (const FileBuffer* buffer : {&ed.Buf, &ed.SecBuf})
        if (buffer->Changed && buffer->TopLine) RescueText(*buffer, home);
}

}  // namespace morvane
