/*
 * Finds the newest rescued text that belongs to the file of ed.Buf and is newer than it, and tells
 * the user its name. RescueBeside tries the names a rescue may have taken, beside the file and in
 * the home directory.
 */
#include "files/rescuenotice.h"

#include <cstddef>

#include "core/editor.h"
#include "files/filenames.h"
#include "files/fileplace.h"
#include "files/rescueindex.h"
#include "files/rescuenames.h"
#include "platform/formats/dospath.h"
#include "platform/formats/filesmode.h"
#include "platform/host/textfile.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace morvane {

namespace {

FileFacts FactsOf(const std::string& name) {
    TextFile file;
    file.Assign(name);
    return file.Facts();
}

bool OfThisFile(const std::string& rescue, const std::string& recordedFile, bool beside) {
    std::optional<std::string> recorded = RescuedFile(rescue);
    // Without a record only the place speaks for it: in the home directory, files of the same name
    // from different directories share their rescue names.
    return recorded ? *recorded == recordedFile : beside;
}

// Where the directory of a name ends.
size_t DirectoryLength(const std::string& name) {
    size_t cut = name.find_last_of(UnixNames() ? "/" : "\\:");
    return cut == std::string::npos ? 0 : cut + 1;
}

// A rescue beside the file is named as the file is, in the directory as typed.
std::string ShownName(const std::string& rescue, bool beside) {
    std::string spelled = DiskSpelling(rescue);
    if (!beside) return spelled;
    std::string typed = TrimmedName(ed.Buf.FileName);
    return typed.substr(0, DirectoryLength(typed)) + spelled.substr(DirectoryLength(spelled));
}

}  // namespace

std::optional<std::string> RescueBeside() {
    std::string placed = PlacedFileName(ed.Buf);
    FileFacts file = FactsOf(placed);
    std::string recordedFile = RecordedName(placed);
    // RescueNames lists the names beside the file first, so with 10 of them n from 0 to 9 is
    // beside and from 10 on is home.
    size_t besideCount = RescueNamesBeside(placed, RescueNamingRule()).size();
    std::vector<std::string> names = RescueNames(placed, RescueHomeDirectory(), RescueNamingRule());
    std::optional<std::string> newest;
    int64_t newestTime = 0;
    for (size_t n = 0; n < names.size(); ++n) {
        FileFacts rescue = FactsOf(names[n]);
        // With the file gone any regular rescue counts; one with the file's own time does not.
        bool newer = rescue.regular && (!file.exists || rescue.modified > file.modified);
        // On equal times the earlier name stays; the index is read last, for candidates alone.
        if (newer && (!newest || rescue.modified > newestTime) && OfThisFile(names[n], recordedFile, n < besideCount)) {
            newest = ShownName(names[n], n < besideCount);
            newestTime = rescue.modified;
        }
    }
    return newest;
}

void ShowRescueBeside() {
    if (std::optional<std::string> name = RescueBeside())
        ShowMessage(Cfg().MessageAttr, "Rescued text in " + *name, AfterMessage::KeepText, Sound::Alarm);
}

}  // namespace morvane
