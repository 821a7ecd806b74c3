// What find and replace share: the letters of FindOptions, the one-key choice
// of the command and the message for a missing text.
#pragma once

#include <string>

namespace morvane {

bool HasOption(char letter);
void DropOption(char letter);

// How a find or replace goes on: asking for the texts and options first, or
// searching again with the remembered ones; Cancelled for any other key.
enum class SearchMode { Cancelled, AskTexts, Again };

// Shows prompt on the MessageLine and reads one key; F1 shows the find and
// replace help page and asks again. firstLetter asks for the texts, N searches
// again forward and P backward.
SearchMode ChooseSearchMode(const std::string& prompt, char firstLetter);

void ReportNoString();

}  // namespace morvane
