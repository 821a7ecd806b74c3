#include "search/options.h"

#include "search/searchmemory.h"
#include "ui/help.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/toolkit.h"

namespace morvane {

namespace {

constexpr int FindReplaceHelpPage = 2;

int AskKey(const std::string& prompt) {
    WriteAt(1, MessageLine, Cfg().MessageAttr, prompt);
    return ReadKeyCode();
}

}  // namespace

bool HasOption(char letter) { return search.FindOptions.find(letter) != std::string::npos; }

void DropOption(char letter) { std::erase(search.FindOptions, letter); }

SearchMode ChooseSearchMode(const std::string& prompt, char firstLetter) {
    int key = AskKey(prompt);
    while (key == Key::F1) {
        ShowHelp(FindReplaceHelpPage);
        key = AskKey(prompt);
    }
    char letter = KeyLetter(key);
    if (letter != firstLetter && letter != 'N' && letter != 'P') return SearchMode::Cancelled;
    search.SearchForward = letter != 'P';
    return letter == firstLetter ? SearchMode::AskTexts : SearchMode::Again;
}

void ReportNoString() {
    ShowMessage(Cfg().MessageAttr, "No string specified!        ", AfterMessage::KeepText, Sound::Alarm);
}

}  // namespace morvane
