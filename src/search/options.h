// What find and replace share: the letters of FindOptions, the one-key choice
// of the command and the message for a missing text.
#pragma once

#include <string>

namespace morvane {

bool HasOption(char letter);
void DropOption(char letter);

// Shows prompt on the MessageLine and reads one key; F1 shows the find and
// replace help page and asks again. firstLetter and N choose a forward search,
// P a backward one: the result is 1 for firstLetter (ask for the texts), 2 for
// N and P (search again), 0 for any other key.
int ChooseSearchMode(const std::string& prompt, char firstLetter);

void ReportNoString();

}  // namespace morvane
