/*
 * Turns keystrokes into key codes and runs the one-line input field on top of them. InputLine
 * wraps AskField, which updates single cells as the text changes or, when shown is positive, hands
 * over to ScrolledInput, which repaints the whole field. Both loops note the cursor position on
 * entry and put it back on Enter and on Esc, and in both the first typed character replaces the
 * offered text.
 */
#include "ui/keyboard.h"

#include <algorithm>

#include "ui/toolkit.h"
#include "ui/screen.h"

namespace morvane {

int ReadKeyCode() {
    KeyStroke key = Pc().ReadKey();
    // A key without a character lands at 256 or above: scan code 59 gives 315.
    return key.ch != 0 ? key.ch : 256 + key.scan;
}

const std::string& PastedFieldText() {
    // The result is a reference, so the empty answer must outlive the call.
    static const std::string nothing;
    const PastedLines& pasted = Pc().PastedText();
    return pasted.empty() ? nothing : pasted.front();
}

char KeyLetter(int keyCode) {
    // Extended codes start at 256 and so fall in neither letter range.
    if (keyCode >= 'a' && keyCode <= 'z') return static_cast<char>(keyCode - 32);
    if (keyCode >= 'A' && keyCode <= 'Z') return static_cast<char>(keyCode);
    return 0;
}

namespace {

bool Typeable(int key, FieldCharacters accepted) {
    return (key >= 32 && key <= 126) || (accepted == FieldCharacters::AnyGlyph && key >= 128 && key <= 255);
}

// A field narrower than its text: the text's end, and the cell after it for the cursor.
class ScrolledField {
public:
    ScrolledField(int column, int row, int cells, uint8_t attribute)
        : column_(column), row_(row), cells_(cells), attribute_(attribute) {}
    void Show(const std::string& text) const {
        int length = static_cast<int>(text.size());
        // With 10 cells, 9 characters show whole and the cursor takes the tenth cell; 10
        // characters leave room for 9, so the start is cut and the tenth cell is blanked for the
        // cursor.
        int room = length < cells_ ? cells_ : cells_ - 1;
        WriteFitted(column_, row_, attribute_, text, room, Cut::AtStart);
        if (room < cells_) WriteAt(column_ + room, row_, attribute_, " ");
        GotoXY(column_ + std::min(length, room), row_);
    }

private:
    int column_, row_, cells_;
    uint8_t attribute_;
};

FieldAnswer ScrolledInput(const std::string& prompt, const std::string& initial, int column, int row,
                          int width, uint8_t attribute, FieldCharacters accepted, int shown) {
    std::string text = initial;
    int oldX = WhereX(), oldY = WhereY();
    ScrolledField field(column + static_cast<int>(prompt.size()), row, shown, attribute);
    WriteAt(column, row, attribute, prompt);
    field.Show(text);
    bool fresh = true;
    auto type = [&](int key) {
        // Clearing waits for an accepted character, so a paste without one leaves the offered text
        // alone.
        if (fresh) text.clear();
        fresh = false;
        if (static_cast<int>(text.size()) < width) text.push_back(static_cast<char>(key));
    };
    for (;;) {
        int key = ReadKeyCode();
        // Left deletes as Backspace does. As the first key it keeps the offered text for editing:
        // "abc" becomes "ab" and the next character is added to it.
        if (key == Key::Backspace || key == Key::Left) {
            if (!text.empty()) text.pop_back();
            fresh = false;
        } else if (key == Key::Esc) {
            GotoXY(oldX, oldY);
            return FieldAnswer{"", true};
        } else if (Typeable(key, accepted)) {
            type(key);
        } else if (key == Key::Paste) {
            // unsigned char keeps codes 128..255 positive; Typeable would refuse them as negative
            // values.
            for (unsigned char ch : PastedFieldText())
                if (Typeable(ch, accepted)) type(ch);
        } else if (key == Key::Enter) {
            break;
        }
        field.Show(text);
    }
    GotoXY(oldX, oldY);
    return FieldAnswer{text, false};
}

}  // namespace

std::string InputLine(const std::string& promptText, const std::string& initial, int column,
                      int row, int width, uint8_t attribute, FieldCharacters accepted, int shown) {
    FieldAnswer answer = AskField(promptText, initial, column, row, width, attribute, accepted, shown);
    return answer.cancelled ? EscText : answer.text;
}

FieldAnswer AskField(const std::string& promptText, const std::string& initial, int column, int row,
                     int width, uint8_t attribute, FieldCharacters accepted, int shown) {
    if (shown > 0) return ScrolledInput(promptText.substr(0, 80), initial, column, row, width, attribute, accepted, shown);
    std::string prompt = promptText.substr(0, 80);
    std::string text = initial.substr(0, 80);
    int oldX = WhereX(), oldY = WhereY();
    int field = column + static_cast<int>(prompt.size());
    // Covers the prompt and the field, at most to column 80: a 20-character prompt at column 1
    // with width 6 puts the field at 21 and its last cell at 26.
    ScrollRect(column, row, std::min(80, field + width - 1), row, 0, attribute);
    WriteAt(column, row, attribute, prompt + text);
    GotoXY(field + static_cast<int>(text.size()), row);
    bool fresh = true;
    // A typed character; a paste types its characters one by one.
    auto type = [&](int key) {
        if (fresh) {
            // The old text is blanked on screen while its length is still known.
            WriteAt(field, row, attribute, std::string(text.size(), ' '));
            text.clear();
            fresh = false;
        }
        // At width further characters are dropped. An offered text is cut at 80, not at width, so
        // a longer one kept for editing takes none until it is shortened.
        if (static_cast<int>(text.size()) < width) {
            text.push_back(static_cast<char>(key));
            WriteAt(field + static_cast<int>(text.size()) - 1, row, attribute, std::string(1, static_cast<char>(key)));
            GotoXY(field + static_cast<int>(text.size()), row);
        }
    };
    for (;;) {
        int key = ReadKeyCode();
        if (key == Key::Backspace || key == Key::Left) {
            if (!text.empty()) text.pop_back();
            // After the removal this is the removed character's cell; with an empty text it is the
            // field's first.
            WriteAt(field + static_cast<int>(text.size()), row, attribute, " ");
            GotoXY(field + static_cast<int>(text.size()), row);
            fresh = false;
        } else if (key == Key::Esc) {
            GotoXY(oldX, oldY);
            return FieldAnswer{"", true};
        } else if (Typeable(key, accepted)) {
            type(key);
        } else if (key == Key::Paste) {
            for (unsigned char ch : PastedFieldText())
                if (Typeable(ch, accepted)) type(ch);
        } else if (key == Key::Enter) {
            break;
        }
    }
    GotoXY(oldX, oldY);
    return FieldAnswer{text, false};
}

}  // namespace morvane
