// Saving a buffer under a name, with the backup copy and the recovery from a
// disk error, as a plan that returns what happened. It asks one question
// only, through the caller: whether the backup is to take the name again
// after a disk error. It draws nothing; files/saving.h shows the outcome.
// Whatever fails, the disk keeps, under the file's name or its backup name,
// the version the file had when it was loaded or the text of a save that completed.
#pragma once

#include <functional>
#include <string>

#include "platform/formats/ioresult.h"
#include "text/buffer.h"

namespace morvane {

enum class SaveResult {
    Saved,        // the text stands whole under the name; the buffer is no longer changed
    KeptAsItWas,  // nothing was written: the save was refused or its file could not be made
    Declined,     // nothing was written: the user answered no to a question before the save
    Failed,       // writing failed part-way, and the recovery after a disk error ran
};

struct SaveOutcome {
    SaveResult result = SaveResult::Saved;  // what happened
    IOResult code = IOResult::Ok;           // why it was not saved: Ok after Saved
    // Failed, the backup not put back: the last complete version now carries the backup name.
    bool latestUnderBackupName = false;
};

// A yes or no asked of the user: true for yes.
using Question = std::function<bool()>;
// Asked after a disk error: true when the backup is to take the file's name again.
using RestoreQuestion = Question;

// Asked before a save under the file's own name writes anything; a question
// left out counts as no.
struct SaveAgreements {
    Question overwriteChanged;  // the file on disk is not the one loaded or last written: write over it?
    Question saveCut;           // lines were cut at load: save them cut?
};

// name is as answered at "Save file: " (its own name, or one CheckFileName
// accepts); the file's own name means the file in the directory it was
// loaded from. An ending signal that comes meanwhile waits until the disk
// holds a version again, and answers the restore question with yes: before
// it is asked, or, while it is asked, through the rescue.
SaveOutcome SaveBuffer(FileBuffer& buffer, const std::string& name, const RestoreQuestion& restoreWanted,
                       const SaveAgreements& agreed = {});

}  // namespace morvane
