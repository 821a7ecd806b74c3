#include "files/rescuenotice.h"

#include "core/editor.h"
#include "files/filenames.h"
#include "files/rescuenames.h"
#include "platform/formats/dospath.h"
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

}  // namespace

std::optional<std::string> RescueBeside() {
    FileFacts file = FactsOf(TrimmedName(ed.Buf.FileName));
    std::optional<std::string> newest;
    int64_t newestTime = 0;
    for (const std::string& name : RescueNamesBeside(ed.Buf.FileName, RescueNamingRule())) {
        FileFacts rescue = FactsOf(name);
        bool newer = rescue.regular && (!file.exists || rescue.modified > file.modified);
        if (newer && (!newest || rescue.modified > newestTime)) {
            newest = DiskSpelling(name);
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
