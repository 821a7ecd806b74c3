// The directory browser: the mask prompt, and the framed list in which the
// user picks or deletes a file.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "core/editor.h"
#include "platform/host/directories.h"
#include "core/namefield.h"
#include "platform/formats/filesmode.h"
#include "platform/formats/dospath.h"
#include "tools/browserlist.h"
#include "tools/browserpage.h"
#include "tools/browser.h"
#include "tools/dirmask.h"
#include "tools/toolmemory.h"
#include "ui/boxes.h"
#include "ui/errorbox.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/popup.h"
#include "ui/screen.h"

namespace morvane {

namespace {

constexpr int MaskRow = 4;          // the mask prompt, then the highlighted entry's details
constexpr int MaskColumn = 22;       // the prompt, inside the mask's frame
constexpr int MaskEndColumn = 58;
constexpr int NoticeColumn = 35;     // "Searching..." and "Sorting..."
constexpr int SizeColumn = 29;       // an entry's size, right-aligned in 8 characters
constexpr int SizeWidth = 8;
constexpr int DateColumn = 38;       // and its time stamp
constexpr int ListTop = 5;           // the page's first row
constexpr int MoreColumn = 34;       // "  More...   " on the row below the page
constexpr int MoreWidth = 12;
constexpr int QuestionColumn = 33;   // " Delete file? " over the more-field
constexpr int CellIndent = 3;        // from the box's left frame to a row's first cell
constexpr int FreeSpaceColumn = 62;
constexpr int DriveColumn = 46;
constexpr uint8_t Blink = 0x80;
constexpr ScreenRect MaskFrame{21, 3, 59, 5};
constexpr int CtrlC = 3, CtrlD = 4, CtrlR = 18;

const char* const NoFiles = "No files found!             ";
const char* const PressAnyKey = "Press any key to continue...";
const char* const PartialList = "Memory exhausted - partial directory list!";

// A host path has no drive: its files are on C:, the host's root.
char DriveOf(const std::string& mask) {
    bool named = !UnixNames() && mask.size() >= 2 && mask[1] == ':';
    return named ? static_cast<char>(std::toupper(static_cast<unsigned char>(mask[0]))) : 'C';
}

std::string FreeSpaceText(const std::string& mask) {
    // Only drive C is mapped to a host directory; another drive, or a free-space query without an
    // answer, shows "Unknown".
    std::string directory = DriveOf(mask) == 'C' ? HostDirectory(DirectoryPrefix(mask)) : "";
    std::optional<uint64_t> bytes = directory.empty() ? std::nullopt : Pc().FreeDiskBytes(directory);
    return bytes ? std::to_string(*bytes) : "Unknown";
}

void ShowFreeSpace(const std::string& mask) {
    uint8_t attr = Cfg().MessageAttr;
    // Blanking up to the screen edge first keeps digits of a longer earlier number from staying
    // behind a shorter one.
    WriteAt(FreeSpaceColumn, KeyBar, attr, std::string(ScreenColumns - FreeSpaceColumn + 1, ' '));
    WriteAt(FreeSpaceColumn, KeyBar, attr, FreeSpaceText(mask));
}

// Keeps the last two decimal digits of a non-negative n: 7 gives "07" and 123 gives "23".
std::string TwoDigits(int n) {
    return {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

// The open list: the sorted table in the work space and the page shown.
class Browser {
public:
    Browser(DirEntry* table, const ListedNames& names, BrowserPage page, std::string prefix, std::string mask)
        : table_(table), names_(names), page_(page), prefix_(std::move(prefix)), mask_(std::move(mask)),
          boxLeft_(ListBox(page.K, page.R).left) {}

    ScreenRect Area() const { return ListBox(page_.K, page_.R); }
    const std::string& Result() const { return result_; }

    void Open() {
        const Settings& s = Cfg();
        ScreenRect box = Area();
        OpenBox(box.left, box.top, box.right, box.bottom, s.DirFrameAttr, BoxFill::Clear, s.DirTextAttr);
        DrawPage();
        ShowHighlight();
    }

    // The highlight is taken off before Act, because Act may move page_.S and the old cell could
    // then no longer be found. It is drawn again only while the list stays open, so nothing is
    // read from the table after Close.
    PopUpStep OnKey(int key) {
        Highlight(Cfg().DirTextAttr);
        PopUpStep step = Act(key);
        if (step == PopUpStep::Stay) ShowHighlight();
        return step;
    }

private:
    PopUpStep Act(int key) {
        switch (key) {
            case Key::Up: return Move(PageMove::Up);
            case Key::Down: return Move(PageMove::Down);
            case Key::Left: return Move(PageMove::Left);
            case Key::Right: return Move(PageMove::Right);
            case Key::PgUp: return Move(PageMove::PageUp);
            case Key::PgDn: return Move(PageMove::PageDown);
            case Key::Enter: return Pick();
            case CtrlD: return Delete();
            // These two keys are swallowed; a key not listed here closes the list without a pick.
            case CtrlC:
            case CtrlR: return PopUpStep::Stay;
            default: return PopUpStep::Close;
        }
    }

    PopUpStep Move(PageMove move) {
        int first = page_.F;
        MoveHighlight(page_, move);
        // An unchanged first index means the same entries are on screen, so moving the highlight
        // is enough.
        if (page_.F != first) DrawPage();
        return PopUpStep::Stay;
    }

    std::string Name(int index) const { return EntryName(table_[index - 1], names_); }
    std::string Highlighted() const { return prefix_ + Name(page_.S); }

    // Exactly the listed entry goes, by its spelling on disk, and a link
    // without its target. One removed since the listing is reported, not
    // looked for under another spelling; other failures pass unreported.
    void EraseHighlighted() {
        std::string directory = HostDirectory(prefix_);
        EraseOutcome outcome =
            directory.empty() ? EraseOutcome::Gone : EraseHostEntry(directory, EntryName(table_[page_.S - 1]));
        if (outcome != EraseOutcome::Gone) return;
        ShowMessage(Cfg().ErrorAttr, Padded("File not found", NameLength), AfterMessage::KeepText, Sound::Alarm);
        WriteAt(1, MessageLine, Cfg().MessageAttr, PressAnyKey);
    }

    // A name longer than a file name would be cut into another file's name.
    PopUpStep Pick() {
        std::string name = Highlighted();
        if (name.size() > HeldNameLength()) {
            Alarm(2000);
            return PopUpStep::Stay;
        }
        result_ = name;
        return PopUpStep::Close;
    }

    PopUpStep Delete() {
        const Settings& s = Cfg();
        ShowHighlight();
        std::string question = " Delete file? ";
        WriteAt(QuestionColumn, MoreRow(), static_cast<uint8_t>(s.DirCursorAttr | Blink), question);
        int key = ReadKeyCode();
        WriteAt(QuestionColumn, MoreRow(), s.DirTextAttr, std::string(question.size(), ' '));
        DrawMoreField();
        if (key != 'Y' && key != 'y') return PopUpStep::Stay;
        EraseHighlighted();
        ShowFreeSpace(mask_);
        if (page_.N == 1) return PopUpStep::Close;
        std::memmove(table_ + page_.S - 1, table_ + page_.S, (page_.N - page_.S) * sizeof(DirEntry));
        EntryRemoved(page_);
        DrawPage();
        return PopUpStep::Stay;
    }

    // Entries run across the columns first, then down. With F = 7 and K = 3, index 11 is 4 places
    // on, which puts it in the second column (4 % 3 = 1) of the second row (4 / 3 = 1).
    int CellColumn(int index) const { return boxLeft_ + CellIndent + (index - page_.F) % page_.K * CellWidth; }
    int CellRow(int index) const { return ListTop + (index - page_.F) / page_.K; }

    int MoreRow() const { return ListTop + page_.R; }

    void DrawMoreField() {
        const Settings& s = Cfg();
        if (page_.MoreFollow())
            WriteAt(MoreColumn, MoreRow(), static_cast<uint8_t>(s.DirTextAttr | Blink), "  More...   ");
        else
            WriteAt(MoreColumn, MoreRow(), s.DirTextAttr, std::string(MoreWidth, ' '));
    }

    void DrawPage() {
        DrawMoreField();
        for (int index = page_.F; index < page_.F + page_.P(); ++index) {
            std::string name = index <= page_.N ? Name(index) : "";
            WriteFitted(CellColumn(index), CellRow(index), Cfg().DirTextAttr, name, CellWidth, Cut::AtEnd);
        }
    }

    // Name characters only, so that a short name's cell keeps its blanks' colour.
    void Highlight(uint8_t attr) {
        std::string name = Name(page_.S);
        int shown = std::min(static_cast<int>(name.size()), CellWidth);
        WriteFitted(CellColumn(page_.S), CellRow(page_.S), attr, name, shown, Cut::AtEnd);
    }

    void ShowHighlight() {
        Highlight(Cfg().DirCursorAttr);
        if (page_.K > 1) ShowDetails();
    }

    // The size ends where an 8-digit one would, and a longer one grows to the left.
    void ShowDetails() {
        const DirEntry& entry = table_[page_.S - 1];
        std::string size = std::to_string(EntrySize(entry));
        if (size.size() < SizeWidth) size.insert(0, SizeWidth - size.size(), ' ');
        // Four digits are padded to 8 and start at column 29; ten digits start at 29 - (10 - 8) =
        // 27. Both end at column 36.
        int column = SizeColumn - (static_cast<int>(size.size()) - SizeWidth);
        WriteAt(column, MaskRow, Cfg().DirTextAttr, size + " ");
        LocalTime t = UnpackTime(entry.modified);
        WriteAt(DateColumn, MaskRow, Cfg().DirTextAttr,
                TwoDigits(t.month) + "/" + TwoDigits(t.day) + "/" + TwoDigits(t.year % 100) + " " +
                    TwoDigits(t.hour) + ":" + TwoDigits(t.minute) + " ");
    }

    DirEntry* table_;
    const ListedNames& names_;  // the entries' names in unix mode
    BrowserPage page_;
    std::string prefix_;
    std::string mask_;
    int boxLeft_;
    std::string result_;
};

void ShowStatusRows(const std::string& mask) {
    uint8_t attr = Cfg().MessageAttr;
    ScrollRect(1, MessageLine, ScreenColumns, KeyBar, 0, attr);
    WriteAt(1, MessageLine, attr, PressAnyKey);
    WriteAt(1, KeyBar, attr,
            std::string("Cursor control: ") + "\x1b \x18 \x19 \x1a " + "PgUp PgDn      Drive  :  Free space:");
    WriteAt(DriveColumn, KeyBar, attr, std::string(1, DriveOf(mask)));
    ShowFreeSpace(mask);
}

// The answer at the mask prompt; none for Esc.
std::optional<MaskChoice> AskMask() {
    const Settings& s = Cfg();
    DrawFrame(MaskFrame.left, MaskFrame.top, MaskFrame.right, MaskFrame.bottom, s.DirFrameAttr);
    int longest = UnixNames() ? static_cast<int>(HostPathMax) : NameLength;
    int shown = UnixNames() ? NameLength : 0;
    std::string answer = InputLine("   Mask: ", MaskDefault(tools.DirectoryMask), MaskColumn, MaskRow, longest,
                                   s.DirTextAttr, FieldCharacters::Printable, shown);
    if (IsEscText(answer)) return std::nullopt;
    return ChooseMask(answer);
}

void ShowRefusal(const Listing& listing) {
    if (listing.partial)
        ErrorBox(PartialList);
    else
        ShowMessage(Cfg().ErrorAttr, NoFiles, AfterMessage::KeepText, Sound::Alarm);
}

std::string Browse(const MaskChoice& mask, size_t capacity) {
    const Settings& s = Cfg();
    SetCursorKind(CursorNone);
    ScrollRect(MaskColumn, MaskRow, MaskEndColumn, MaskRow, 0, s.DirTextAttr);
    WriteAt(NoticeColumn, MaskRow, s.DirTextAttr, "Searching...");
    Listing listing = ListMatches(mask, capacity);
    // Skipped names leave nothing to show; a work space without room for one
    // entry leaves the matches unshown.
    if (listing.entries.empty()) {
        ShowRefusal(listing);
        return {};
    }
    size_t bytes = listing.entries.size() * sizeof(DirEntry);
    auto* table = static_cast<DirEntry*>(tk.Heap->Allocate(bytes));
    if (!table) {
        ErrorBox(PartialList);
        return {};
    }
    std::copy(listing.entries.begin(), listing.entries.end(), table);
    int count = static_cast<int>(listing.entries.size());
    std::vector<DirEntry>().swap(listing.entries);
    if (listing.partial) ErrorBox(PartialList);
    WriteAt(NoticeColumn, MaskRow, s.DirTextAttr, "Sorting...  ");
    if (UnixNames())
        std::sort(table, table + count, [&](const DirEntry& a, const DirEntry& b) {
            return EntryName(a, listing.names) < EntryName(b, listing.names);
        });
    else
        std::sort(table, table + count,
                  [](const DirEntry& a, const DirEntry& b) { return std::memcmp(a.name, b.name, NameField) < 0; });
    ShowStatusRows(tools.DirectoryMask);
    Browser browser(table, listing.names, FirstPage(count, s.DirColumns, s.DirRows), mask.prefix, tools.DirectoryMask);
    RunPopUp(browser.Area(), [&] { browser.Open(); }, [&](int key) { return browser.OnKey(key); });
    tk.Heap->Free(table, bytes);
    return browser.Result();
}

}  // namespace

std::string DirectoryBrowser() {
    size_t capacity = TableCapacity();
    std::optional<MaskChoice> mask = AskMask();
    std::string result;
    if (mask) {
        tools.DirectoryMask = mask->stored;
        result = Browse(*mask, capacity);
    }
    SetCursorKind(CursorLine);
    return result;
}

}  // namespace morvane
