// Ctrl+G: go to a line number or to a percentage of the file. The number is
// typed on the plain console line input, which echoes where the cursor is.
#include "core/gotoline.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "core/editor.h"
#include "text/numbering.h"
#include "core/window.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace morvane {

namespace {

// Blanks around it, an optional sign, digits and, with fraction, at most one
// decimal point. Anything else is no number. A number too large for a double
// counts as infinitely large.
std::optional<double> ParseNumber(const std::string& entry, bool fraction) {
    size_t begin = entry.find_first_not_of(' ');
    if (begin == std::string::npos) return std::nullopt;
    std::string text = entry.substr(begin, entry.find_last_not_of(' ') - begin + 1);
    double sign = 1;
    if (text[0] == '+' || text[0] == '-') {
        if (text[0] == '-') sign = -1;
        text.erase(0, 1);
    }
    size_t digits = 0, points = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.' && fraction)
            ++points;
        else
            return std::nullopt;
    }
    if (digits == 0 || points > 1) return std::nullopt;
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) value = HUGE_VAL;
    return sign * value;
}

// Rounded to the nearest line, halves away from zero, and kept inside the file.
long NearestLine(double target) {
    long last = ed.Buf.Numbers.LineCount;
    if (!(target >= 1)) return 1;
    if (target >= last) return last;
    return std::lround(target);
}

long TargetFor(char letter, const std::string& entry, long current) {
    std::optional<double> number = ParseNumber(entry, letter == 'P');
    if (!number) return current;
    return NearestLine(letter == 'P' ? ed.Buf.Numbers.LineCount * *number / 100 : *number);
}

// The echo of a long entry can run past the resting text's blanks or, wrapping
// at the screen's edge, scroll the whole screen.
std::optional<ScreenPart> RedrawAfterEcho() {
    if (WhereY() != MessageLine) return ScreenPart::Both;
    if (WhereX() > 1 + 2 * NameLength) return ScreenPart::Status;
    return std::nullopt;
}

}  // namespace

void ShowLineAtTop(long number) {
    FileBuffer& buf = ed.Buf;
    buf.TopLine = LineAt(buf, static_cast<int32_t>(NearestLine(static_cast<double>(number))));
    buf.CurLine = buf.TopLine;
    PlaceCursor(ed.Win.Left + 1, ed.Win.Top);
}

void GotoLine() {
    FileBuffer& buf = ed.Buf;
    long target = LineNumber(buf, buf.CurLine);
    WriteAt(1, MessageLine, Cfg().MessageAttr, Padded("Percent/Line no.:", NameLength));
    GotoXY(19, MessageLine);
    int key = ReadKeyCode();
    WriteAt(19, MessageLine, Cfg().MessageAttr, std::string(1, static_cast<char>(key < 256 ? key : 0)));
    GotoXY(20, MessageLine);
    char letter = KeyLetter(key);
    std::optional<ScreenPart> redraw;
    if (letter == 'L' || letter == 'P') {
        target = TargetFor(letter, Pc().ConsoleReadLine(), target);
        redraw = RedrawAfterEcho();
    }
    ShowLineAtTop(target);
    if (redraw)
        RefreshScreen(*redraw);
    else
        WriteFileNameBack();
}

}  // namespace morvane
