/*
 * Queries and edits the remembered option letters, and turns the key answered to a prompt into a
 * search mode and direction.
 */
#include "search/options.h"

#include "search/searchmemory.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/optionprompt.h"
#include "ui/toolkit.h"

namespace morvane {

namespace {

constexpr int FindReplaceHelpPage = 2;

}  // namespace

bool HasOption(char letter) { return search.FindOptions.find(letter) != std::string::npos; }

// The letter is gone from the remembered options, so searching again does not see it either.
void DropOption(char letter) { std::erase(search.FindOptions, letter); }

SearchMode ChooseSearchMode(const std::string& prompt, char firstLetter) {
    char letter = KeyLetter(AskOption(prompt, FindReplaceHelpPage));
    // Leaving here keeps the last search's direction.
    if (letter != firstLetter && letter != 'N' && letter != 'P') return SearchMode::Cancelled;
    search.SearchForward = letter != 'P';
    return letter == firstLetter ? SearchMode::AskTexts : SearchMode::Again;
}

void ReportNoString() {
    ShowMessage(Cfg().MessageAttr, "No string specified!        ", AfterMessage::KeepText, Sound::Alarm);
}

}  // namespace morvane
