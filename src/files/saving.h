// The save's questions and boxes: the "Save file: " prompt, the restore
// question after a disk error, and what the user is told of the outcome of
// files/savebuffer.h, which does the saving.
#pragma once

namespace morvane {

// F3's save of the active buffer: asks for the name, saves, tells the outcome.
void SaveFile();
void AskSaveChanges();
// Before F2 and F4 throw the text away: asks about unsaved changes; false, after
// "Changes not saved...", when they remain. The cursor is put back.
bool ChangesSettled();

}  // namespace morvane
