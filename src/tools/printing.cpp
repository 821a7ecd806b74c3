#include "tools/printing.h"

#include <cstdio>
#include <string>

#include "text/linestore.h"
#include "core/window.h"
#include "platform/terminal/glyphs.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace morvane {

namespace {

constexpr int MaxPageLength = 32767;
constexpr int AnswerWidth = 6;
constexpr int EndAlarmPitch = 2000;
const std::string LineEnd = "\r\n";
const std::string PageStart = "\f" + LineEnd;
constexpr int NameAndGap = 49;  // the file name's field and the blanks before "Page"
// Fills the rest of the 49 columns after the padded name, so "Page" stands in the same column for
// short and long names.
const std::string HeaderGap(NameAndGap - NameLength, ' ');

// A whole decimal number 0..MaxPageLength, blanks around it allowed.
bool ParsePageLength(const std::string& answer, int& length) {
    // An answer of blanks alone is refused here; only a truly empty one means the offered length.
    size_t first = answer.find_first_not_of(' ');
    if (first == std::string::npos) return false;
    size_t last = answer.find_last_not_of(' ');
    long value = 0;
    for (size_t i = first; i <= last; ++i) {
        if (answer[i] < '0' || answer[i] > '9') return false;
        value = value * 10 + (answer[i] - '0');
        // Tested after each digit, so value never passes 327679 and a long row of digits cannot
        // overflow it.
        if (value > MaxPageLength) return false;
    }
    length = static_cast<int>(value);
    return true;
}

// Asks until the answer is usable. Esc comes back as EscText, which is no number and is refused
// like other bad input; 0 is accepted and means no printing.
int AskPageLength() {
    int offered = Cfg().LinesPerPage;
    std::string prompt = "Lines per page (CR=" + std::to_string(offered) + "):";
    for (;;) {
        std::string answer = InputLine(prompt, "", 1, MessageLine, AnswerWidth, Cfg().MessageAttr);
        if (answer.empty()) return offered;
        int length = 0;
        if (ParsePageLength(answer, length)) return length;
        ShowMessage(Cfg().ErrorAttr, "Invalid count - retry or 0 to exit.", AfterMessage::RestoreLine, Sound::Alarm);
    }
}

// The name's field: a longer name (a host path) shows its end behind an ellipsis.
std::string NameField(const std::string& name) {
    if (name.size() <= NameLength) return Padded(name, NameLength);
    return EllipsisGlyph + name.substr(name.size() - (NameLength - 1));
}

std::string PageHeader(int page) {
    char number[16];
    std::snprintf(number, sizeof number, "%3d", page);
    return " Listing of file: " + NameField(ed.Buf.FileName) + HeaderGap + "Page " + number + LineEnd +
           LineEnd + LineEnd;
}

void ReportPrinterFailure() {
    ShowMessage(Cfg().ErrorAttr, "Error writing to print device ... terminating!", AfterMessage::RestoreLine,
                Sound::Alarm);
}

// The pages; false when the printer failed at the start of a page (reported).
bool PrintPages(Printer& printer, LineRecord* from, const LineRecord* to, int pageLength) {
    std::string page;
    LineRecord* line = from;
    for (int number = 1; line; ++number) {
        printer.Send(PageStart);
        if (printer.Failed()) {
            ReportPrinterFailure();
            printer.Close();
            return false;
        }
        page = PageHeader(number);
        // A file's line held in records behind soft ends prints as one line,
        // whole however long; the printer folds or cuts it as it does any.
        for (int n = 0; n < pageLength && line;) {
            page.append(reinterpret_cast<const char*>(line->characters), line->length);
            if (line == to || line->End() != morvane::LineEnd::Soft) {
                page += LineEnd;
                ++n;
            }
            line = line == to ? nullptr : line->next.get();
        }
        printer.Send(page);
    }
    printer.Send(PageStart);
    if (!printer.Close()) ReportPrinterFailure();
    return true;
}

}  // namespace

void PrintLines(LineRecord* from, LineRecord* to) {
    int pageLength = AskPageLength();
    WriteAt(1, MessageLine, Cfg().MessageAttr, "Printing..." + std::string(NameLength, ' '));
    Pc().Present();  // a long run shows what it is doing
    if (pageLength > 0) {
        Printer& printer = Pc().PrinterPort();
        printer.Open();
        // whole lines of the file, also where the block starts or ends inside one
        if (!PrintPages(printer, FirstOfRun(from), LastOfRun(to), pageLength)) return;
    }
    WriteFileNameBack();
    Alarm(EndAlarmPitch);
}

void PrintFile() { PrintLines(FirstLine(ed.Buf.TopLine), ed.Buf.LastLine); }

}  // namespace morvane
