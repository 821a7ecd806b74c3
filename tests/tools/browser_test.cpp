// The directory browser over a real temporary directory: its layout for each
// number of columns, sorting, masks and their defaults, picking, deleting,
// the refusals, and a work space too small for the whole list.
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "files/loading.h"
#include <ostream>

#include "tools/browser_fixture.h"
#include "tools/toolmemory.h"
#include "ui/popup.h"

namespace morvane {
namespace {

using testing::BrowserTest;

// Makes files in the temporary directory, drives the editor with key strings and checks the
// screen, the text and the files left on disk. SetUp has already loaded NOTES.TXT and removed it,
// so the text "notes" is still in the editor while the listing holds just what a test creates.
// Successive Run calls go on in the same session. Ctrl+D in the editor asks for a mask and opens
// the browser, and in the list it deletes the highlighted file; F2 with an empty name opens it to
// pick a file to load. A trailing x in the keys proves that the browser has closed, because it
// lands in the text.
constexpr uint8_t TopLeftCorner = 0xC9, BottomRightCorner = 0xBC;

// One column setting with the box borders it must give and the screen columns where the names of a
// row start, 15 apart.
struct LayoutCase {
    const char* name;
    int dirColumns;
    int boxLeft, boxRight;
    std::vector<int> cellColumns;
    friend std::ostream& operator<<(std::ostream& out, const LayoutCase& c) { return out << c.name; }
};

class BrowserLayout : public BrowserTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(BrowserLayout, BoxAndCells) {
    const LayoutCase& c = GetParam();
    NumberedFiles(12);
    Layout(c.dirColumns, 10);
    ASSERT_EQ(s.Run("<C-D> <Enter>"), std::nullopt);
    int perRow = static_cast<int>(c.cellColumns.size());
    // The rows are rounded up and capped by the configured ten. Twelve files give 4 rows in three
    // columns and 3 rows in five, while one column needs 12 and gets 10, which is the case with
    // more to show.
    int rows = std::min((12 + perRow - 1) / perRow, 10);
    EXPECT_EQ(s.pc.At(c.boxLeft, 3).ch, TopLeftCorner);
    EXPECT_EQ(s.pc.At(c.boxRight, rows + 6).ch, BottomRightCorner);
    for (int j = 0; j < perRow; ++j) EXPECT_EQ(Cell(c.cellColumns[j], 5), "F0" + std::to_string(j + 1));
    // The second row goes on where the first one stopped, so entries run across before they run
    // down: F02, F04 or F06 for one, three or five columns.
    EXPECT_EQ(Cell(c.cellColumns[0], 6), perRow < 12 ? "F" + std::string(perRow < 9 ? "0" : "") + std::to_string(perRow + 1) : "");
    bool more = rows * perRow < 12;
    EXPECT_EQ(s.pc.Text(34, rows + 5, 12), more ? "  More...   " : std::string(12, ' '));
    if (more) {
        // Column 36 is the M of "More...", and 0x80 is the blink bit of a text-mode attribute.
        EXPECT_EQ(s.pc.AttrAt(36, rows + 5), Cfg().DirTextAttr | 0x80);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Columns, BrowserLayout,
    ::testing::Values(LayoutCase{"One", 1, 31, 49, {34}}, LayoutCase{"Three", 3, 16, 64, {19, 34, 49}},
                      LayoutCase{"Five", 5, 1, 79, {4, 19, 34, 49, 64}},
                      LayoutCase{"TwoIsDrawnAsOne", 2, 31, 49, {34}},
                      LayoutCase{"FourIsDrawnAsThree", 4, 16, 64, {19, 34, 49}}),
    [](const auto& info) { return std::string(info.param.name); });

// The C library counts years from 1900 and months from 0, so March 2024 becomes 124 and 2. With
// tm_isdst at -1, mktime works out for itself whether summer time applies on that day.
std::time_t LocalStamp(int year, int month, int day, int hour, int minute) {
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_isdst = -1;
    return std::mktime(&parts);
}

// The function returns void because ASSERT_EQ leaves with a plain return; a failure therefore ends
// this helper but not the test that called it.
void Stamp(const std::string& path, std::time_t when) {
    timeval times[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(utimes(path.c_str(), times), 0);
}

TEST_F(BrowserTest, StatusRowsAndDetailsOfTheHighlightedFile) {
    s.session.WriteFile("A.TXT", std::string(1234, 'a'));
    Stamp(Path("A.TXT"), LocalStamp(2024, 3, 7, 9, 5));
    s.session.WriteFile("BIG.DAT", "");
    // Truncating upwards sets the size without writing 5 GiB of data, and the 64-bit operand keeps
    // the shift from overflowing an int. The time stamp has to follow, since changing the size
    // also changes the modification time.
    ASSERT_EQ(truncate(Path("BIG.DAT").c_str(), int64_t{5} << 30), 0);
    Stamp(Path("BIG.DAT"), LocalStamp(1999, 12, 31, 23, 59));
    Layout(3, 10);
    s.pc.SetFreeDiskBytes(987654321);
    ASSERT_EQ(s.Run("<C-D> <Enter> <Right>"), std::nullopt);
    EXPECT_TRUE(s.pc.Showing(29, 4, "    1234 03/07/24 09:05 "));
    // The size grows to the left: eight places start at column 29, ten digits at column 27, and
    // the date stays at column 37 for both files.
    EXPECT_EQ(s.pc.Text(27, 4, 26), "5368709120 12/31/99 23:59 ") << "a size of 2 GiB and more shown whole";
    EXPECT_EQ(s.pc.Row(24).substr(0, 28), "Press any key to continue...");
    EXPECT_EQ(s.pc.Row(25), "Cursor control: \x1b \x18 \x19 \x1a PgUp PgDn      Drive C:  Free space: 987654321" +
                                std::string(10, ' '));
}

TEST_F(BrowserTest, FreeSpaceUnknown) {
    Files({"A"});
    s.pc.SetFreeDiskBytes(std::nullopt);
    ASSERT_EQ(s.Run("<C-D> <Enter>"), std::nullopt);
    EXPECT_EQ(s.pc.Text(62, 25, 8), "Unknown ");
}

// Capitals have lower codes than small letters, so "a" comes after "B.TXT", and a name that begins
// another one comes before it.
TEST_F(BrowserTest, SortsByCharacterCodeKeepingCase) {
    Files({"B", "B.TXT", "A1", "a", "A"});
    Layout(5, 10);
    ASSERT_EQ(s.Run("<C-D> <Enter>"), std::nullopt);
    std::vector<std::string> shown;
    for (int column : {4, 19, 34, 49, 64}) shown.push_back(Cell(column, 5));
    EXPECT_EQ(shown, (std::vector<std::string>{"A", "A1", "B", "B.TXT", "a"}));
}

// Names that could not be picked back are not offered: too long for the name
// field, or holding what a DOS name reads as a separator or a drive.
TEST_F(BrowserTest, ListsOnlyFilesThatCanBePickedBack) {
    // The name field holds 15 characters, so the name of 16 is left out and the one of 15 stays. A
    // colon counts as a drive only after a single first letter: "c:colon" is dropped, while
    // "10:30.LOG" is listed.
    Files({"KEEP.TXT", "SIXTEEN-LETTERS!", ".hidden", "back\\slash", "c:colon", "FIFTEEN-LETTERS", "10:30.LOG"});
    std::filesystem::create_directory(Path("SUBDIR"));
    // A link is judged by what it leads to: this one reaches a regular file and is listed, while
    // the dangling link, the directory and the pipe are not.
    ASSERT_EQ(symlink("KEEP.TXT", Path("LINK").c_str()), 0);
    ASSERT_EQ(symlink("nowhere", Path("BROKEN").c_str()), 0);
    mkfifo(Path("FIFO").c_str(), 0600);
    Layout(5, 10);
    ASSERT_EQ(s.Run("<C-D> <Enter>"), std::nullopt);
    std::vector<std::string> shown;
    for (int column : {4, 19, 34, 49, 64}) shown.push_back(Cell(column, 5));
    EXPECT_EQ(shown, (std::vector<std::string>{"10:30.LOG", "FIFTEEN-LETTERS", "KEEP.TXT", "LINK", ""}));
}

// A FileName ends at its first blank: in dos mode a picked "NOTES V2.TXT"
// would load NOTES, and F3 would write over it. A unix name is taken whole.
struct BlankNameCase {
    const char* setting;        // MORVANE_FILES
    bool blankNameListed;       // second, after NOTES
    const char* picked;         // by the list's last entry
    const char* untouched;      // the file the pick and its save leave alone
    friend std::ostream& operator<<(std::ostream& out, const BlankNameCase& c) { return out << c.setting; }
};

class BrowserBlankNames : public BrowserTest, public ::testing::WithParamInterface<BlankNameCase> {
protected:
    void SetUp() override {
        // The setting has to be in the environment before the base SetUp, which starts the editor.
        s.pc.SetEnvironment("MORVANE_FILES", GetParam().setting);
        BrowserTest::SetUp();
    }
};

TEST_P(BrowserBlankNames, ListedOnlyWhereAPickNamesTheFileWhole) {
    Files({"NOTES", "NOTES V2.TXT"});
    // F2 and the first Enter ask for a file, the second Enter accepts the mask, and Left wraps
    // from the first entry to the last. In dos mode the list has one entry, so Left stays on
    // NOTES. The x is then typed into the loaded file, and F3 saves it.
    ASSERT_EQ(s.Run("<F2> <Enter> <Enter> <Left> <Enter> x <F3> <Enter>"), std::nullopt);
    EXPECT_TRUE(s.pc.Showing(34, 5, "NOTES          "));
    EXPECT_EQ(s.pc.Showing(34, 6, "NOTES V2.TXT   ") != nullptr, GetParam().blankNameListed);
    std::string picked = GetParam().picked;
    EXPECT_EQ(ed.Buf.FileName, picked);
    // The typed x and "text of " make 9 characters before the name; the comparison stops after the
    // name and ignores a line end added by saving.
    EXPECT_EQ(s.session.ReadFile(picked).substr(0, 9 + picked.size()), "xtext of " + picked);
    EXPECT_EQ(s.session.ReadFile(GetParam().untouched), "text of " + std::string(GetParam().untouched));
}

INSTANTIATE_TEST_SUITE_P(Modes, BrowserBlankNames,
                         ::testing::Values(BlankNameCase{"dos", false, "NOTES", "NOTES V2.TXT"},
                                           BlankNameCase{"unix", true, "NOTES V2.TXT", "NOTES"}),
                         [](const auto& info) { return std::string(info.param.setting); });

TEST_F(BrowserTest, AMaskMatchingOnlyANameWithABlankFindsNoFiles) {
    Files({"NOTES V2.TXT"});
    // The question mark matches the blank, so the mask does fit the file; it is the blank in the
    // name that keeps the list empty.
    ASSERT_EQ(s.Run("<C-D> NOTES?V2.TXT <Enter>"), std::nullopt);
    EXPECT_TRUE(s.pc.Showing(1, 24, "No files found!             "));
}

TEST_F(BrowserTest, OnlyDottedNamesAreNoFilesFound) {
    Files({".one", ".two"});
    ASSERT_EQ(s.Run("<C-D> <Enter> x"), std::nullopt);
    const ScreenCells* refusal = s.pc.Showing(1, 24, "No files found!             ");
    ASSERT_NE(refusal, nullptr);
    // Both searches return the same screen, so the refusal comes up while the searching box is
    // still there.
    EXPECT_EQ(refusal, s.pc.Showing(35, 4, "Searching..."));
    EXPECT_EQ(testing::FrameAttr(*refusal, 1, 24), Cfg().ErrorAttr);
    EXPECT_EQ(s.pc.Tones().size(), 2u) << "with the alarm";
    EXPECT_EQ(s.session.Lines(), std::vector<std::string>{"xnotes"}) << "the browser has closed";
    EXPECT_EQ(s.pc.Text(1, 24, 9), "NOTES.TXT");
}

struct RefusedMask {
    const char* name;
    const char* mask;
    friend std::ostream& operator<<(std::ostream& out, const RefusedMask& c) { return out << c.name; }
};

class BrowserNoFiles : public BrowserTest, public ::testing::WithParamInterface<RefusedMask> {};

TEST_P(BrowserNoFiles, ShowsNoFilesFound) {
    Files({"A.TXT"});
    ASSERT_EQ(s.Run(std::string("<C-D> ") + GetParam().mask + " <Enter> x"), std::nullopt);
    EXPECT_TRUE(s.pc.Showing(1, 24, "No files found!             "));
    EXPECT_EQ(s.session.Lines(), std::vector<std::string>{"xnotes"});
}

INSTANTIATE_TEST_SUITE_P(Masks, BrowserNoFiles,
                         ::testing::Values(RefusedMask{"OtherDrive", "A:"}, RefusedMask{"MissingDirectory", "NOSUCH\\"},
                                           RefusedMask{"NoMatch", "*.DOC"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrowserTest, EscAtTheMaskSearchesNothing) {
    // SetUp removed this file from the disk, so it is written again for the editor to load once
    // the mask is cancelled.
    s.session.WriteFile("NOTES.TXT", "notes\r\n");
    ASSERT_EQ(s.Run("<F2> <Enter> <Esc> x"), std::nullopt);
    EXPECT_FALSE(s.pc.Showing(35, 4, "Searching..."));
    EXPECT_EQ(s.session.Lines(), std::vector<std::string>{"xnotes"}) << "the same file loaded again";
}

TEST_F(BrowserTest, DirectoryMaskPicksWithItsPrefixAndIsTheNextDefault) {
    std::filesystem::create_directory(Path("docs"));
    s.session.WriteFile("docs/NOTES.TXT", "from docs\r\n");
    s.session.WriteFile("docs/other.txt", "other\r\n");
    // The mask finds the directory "docs" although it is typed in capitals. NOTES.TXT sorts before
    // other.txt, so the bare Enter picks it, and its name in the buffer keeps the drive and
    // directory as typed.
    ASSERT_EQ(s.Run("<F2> <Enter> C:DOCS\\ <Enter> <Enter>"), std::nullopt);
    EXPECT_EQ(ed.Buf.FileName, "C:DOCS\\NOTES.TXT");
    EXPECT_EQ(s.session.Lines(), std::vector<std::string>{"from docs"});
    ASSERT_EQ(s.Run("<C-D>"), std::nullopt);
    EXPECT_EQ(s.pc.Text(22, 4, 19), "   Mask: C:DOCS\\*.*");
}

TEST_F(BrowserTest, EmptyMaskListsEveryFileAndOffersNoDefault) {
    Files({"README", "x.y.z"});
    Layout(3, 10);
    ASSERT_EQ(s.Run("<C-D> <Enter>"), std::nullopt);
    EXPECT_EQ(Cell(19, 5), "README");
    EXPECT_EQ(Cell(34, 5), "x.y.z");
    ASSERT_EQ(s.Run("<Esc> <C-D>"), std::nullopt);
    // An empty mask is stored as a pattern of question marks. It is no limit on the listing, since
    // "x.y.z" does not have that shape, and the next prompt stays blank and does not offer it.
    EXPECT_EQ(tools.DirectoryMask, "????????.???");
    EXPECT_EQ(s.pc.Text(22, 4, 37), "   Mask: " + std::string(28, ' '));
}

TEST_F(BrowserTest, DeletingTheOnlyFileClosesTheBrowser) {
    Files({"ONLY.TXT"});
    ASSERT_EQ(s.Run("<C-D> <Enter> <C-D> y x"), std::nullopt);
    EXPECT_TRUE(s.pc.Showing(33, 6, " Delete file? "));
    EXPECT_FALSE(s.session.Exists("ONLY.TXT"));
    EXPECT_EQ(s.session.Lines(), std::vector<std::string>{"xnotes"});
}

struct KeptAnswer {
    const char* name;
    const char* key;
    friend std::ostream& operator<<(std::ostream& out, const KeptAnswer& c) { return out << c.name; }
};

class BrowserDeleteKept : public BrowserTest, public ::testing::WithParamInterface<KeptAnswer> {};

TEST_P(BrowserDeleteKept, FileStays) {
    Files({"ONLY.TXT"});
    // The second Ctrl+D is pressed inside the list and asks the question; an answer other than y
    // or Y takes the question off the screen and leaves the list as it was.
    ASSERT_EQ(s.Run(std::string("<C-D> <Enter> <C-D> ") + GetParam().key), std::nullopt);
    EXPECT_TRUE(s.session.Exists("ONLY.TXT"));
    EXPECT_EQ(Highlighted(), "ONLY.TXT") << "the browser stays open";
    EXPECT_EQ(s.pc.Text(33, 6, 14), std::string(14, ' '));
}

INSTANTIATE_TEST_SUITE_P(Answers, BrowserDeleteKept,
                         ::testing::Values(KeptAnswer{"No", "n"}, KeptAnswer{"ExtendedKey", "<F1>"},
                                           KeptAnswer{"OtherLetter", "x"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrowserTest, NamesThatDifferOnlyInCaseAreKeptApart) {
    s.session.WriteFile("B.TXT", "upper\r\n");
    s.session.WriteFile("b.txt", "lower\r\n");
    // B.TXT sorts first, so Down reaches b.txt. Loading and deleting must both use the exact
    // spelling, because a lookup that ignores case could hit the other file.
    ASSERT_EQ(s.Run("<F2> <Enter> <Enter> <Down> <Enter>"), std::nullopt);
    EXPECT_EQ(s.session.Lines(), std::vector<std::string>{"lower"});
    ASSERT_EQ(s.Run("<C-D> <Enter> <Down> <C-D> Y"), std::nullopt);
    EXPECT_FALSE(s.session.Exists("b.txt"));
    EXPECT_EQ(s.session.ReadFile("B.TXT"), "upper\r\n");
    EXPECT_EQ(Highlighted(), "B.TXT");
}

TEST_F(BrowserTest, DeletingTheOnlyEntryOfTheLastPageShowsThePageBefore) {
    NumberedFiles(11);
    ASSERT_EQ(s.Run("<C-D> <Enter> <PgDn> <C-D> y"), std::nullopt);
    EXPECT_FALSE(s.session.Exists("F11"));
    EXPECT_EQ(Cell(34, 5), "F01");
    // F11 stood alone on the second page. With it gone the highlight falls back to the new last
    // entry, F10, and the page that holds it is drawn.
    EXPECT_EQ(Highlighted(), "F10");
    EXPECT_EQ(s.pc.Text(34, 15, 12), std::string(12, ' ')) << "no more pages";
}

TEST_F(BrowserTest, DeletingMovesTheFollowingEntriesUp) {
    Files({"A", "B", "C"});
    ASSERT_EQ(s.Run("<C-D> <Enter> <Down> <C-D> y"), std::nullopt);
    EXPECT_EQ(Cell(34, 5), "A");
    EXPECT_EQ(Cell(34, 6), "C");
    EXPECT_EQ(Cell(34, 7), "");
    // The highlight keeps its place in the list, so it now marks the entry that moved up into it.
    EXPECT_EQ(Highlighted(), "C");
}

TEST_F(BrowserTest, DeletingALinkErasesTheLinkAndNotItsTarget) {
    std::filesystem::create_directory(Path("keep"));
    s.session.WriteFile("keep/TARGET.TXT", "target\r\n");
    std::filesystem::create_symlink("keep/TARGET.TXT", Path("LINK.TXT"));
    ASSERT_EQ(s.Run("<C-D> <Enter> <C-D> y"), std::nullopt);
    // symlink_status looks at the link itself, so a link that had lost its target would still
    // count as present.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(Path("LINK.TXT"))));
    EXPECT_EQ(s.session.ReadFile("keep/TARGET.TXT"), "target\r\n");
}

// victim.txt goes behind the open list: VICTIM.TXT, the same name but for
// case, must not be taken for it.
TEST_F(BrowserTest, DeletingAnEntryGoneSinceTheListingErasesNothingAndSaysSo) {
    Files({"VICTIM.TXT", "other.txt", "victim.txt"});
    // The hook runs just before the y, when the list is already open and the question asked, so
    // the file vanishes between listing and deleting. The capitals sort first and victim.txt last,
    // which is why two steps down reach it.
    s.pc.beforeLastKey = [&] { std::filesystem::remove(Path("victim.txt")); };
    ASSERT_EQ(s.Run("<C-D> <Enter> <Down> <Down> <C-D> y"), std::nullopt);
    EXPECT_EQ(s.session.ReadFile("VICTIM.TXT"), "text of VICTIM.TXT");
    EXPECT_TRUE(s.session.Exists("other.txt"));
    // The message is padded to 28 characters, the length of the "Press any key" prompt it covers
    // on that row.
    const ScreenCells* told = s.pc.Showing(1, MessageLine, "File not found" + std::string(14, ' '));
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(testing::FrameAttr(*told, 1, MessageLine), Cfg().ErrorAttr);
    EXPECT_EQ(s.pc.Text(1, MessageLine, 28), "Press any key to continue...");
    EXPECT_EQ(Cell(34, 5), "VICTIM.TXT");
    EXPECT_EQ(Cell(34, 6), "other.txt");
    // The entry leaves the list although nothing was erased, so the listing again matches the
    // directory.
    EXPECT_EQ(Cell(34, 7), "");
    EXPECT_EQ(Highlighted(), "other.txt");
}

// Cut to 28 characters, the name would be another file's.
TEST_F(BrowserTest, APickLongerThanAFileNameIsRefused) {
    std::filesystem::create_directory(Path("LONGDIRECTORYNAME1"));
    s.session.WriteFile("LONGDIRECTORYNAME1/ABCDEFGHIJK.TXT", "long\r\n");
    // The directory with its backslash has 19 characters and the file name 15. The name fits the
    // list's field, but the pick would need 34 characters where a file name holds 28.
    ASSERT_EQ(s.Run("<F2> <Enter> LONGDIRECTORYNAME1\\ <Enter> <Enter>"), std::nullopt);
    EXPECT_EQ(s.pc.Tones().size(), 2u);
    EXPECT_EQ(Highlighted(), "ABCDEFGHIJK.TXT") << "the browser stays open";
}

TEST_F(BrowserTest, DisplayDirectoryPutsTheScreenAndTheModeCursorBack) {
    Files({"A"});
    // Ins switches to overwriting and Right moves to column 2, so neither the cursor's place nor
    // its shape is the one the editor starts with.
    ASSERT_EQ(s.Run("<Ins> <Right> <C-D> <Enter> <Esc>"), std::nullopt);
    EXPECT_EQ(s.pc.Text(1, 1, 5), "notes");
    EXPECT_EQ(s.pc.Text(1, 24, 9), "NOTES.TXT");
    EXPECT_EQ(s.pc.CursorX(), 2);
    EXPECT_EQ(s.pc.CursorY(), 1);
    EXPECT_EQ(s.pc.GetCursorScanLines().start, 4) << "the overwrite cursor, not the insert line";
}

// A work space that is nearly full: the reserve block spent, and beyond the
// screen copy, the message room and the copy of a five-column list box of 17
// rows, only room for the given number of entries.
class NearlyFullWorkSpace : public BrowserTest {
protected:
    // Call this after SetUp, which starts the editor and its work space, and before the keys that
    // open the browser. The room is counted for a layout of five columns and 17 rows, so the test
    // has to set that layout too.
    void LeaveRoomFor(int entries) {
        WorkSpace& heap = *tk.Heap;
        // The reserve goes back first so that the loop below takes its bytes as well, and the
        // pointer is cleared so that it does not refer to released memory.
        heap.Free(tk.ReserveBlock, ReserveBlockSize);
        tk.ReserveBlock = nullptr;
        // Everything taken, the fresh end first; then the fresh end given back
        // but for the room wanted.
        for (size_t bytes; (bytes = heap.LargestFree()) >= 8;) fillers_.push_back({heap.Allocate(bytes), bytes});
        constexpr size_t ScreenCopy = ScreenColumns * ScreenRows * sizeof(morvane::SavedCell);
        // The box covers columns 1 to 79 and rows 3 to 17 + 6 = 23, which makes 21 rows.
        constexpr size_t ListBoxCopy = 79 * 21 * sizeof(morvane::SavedCell);  // five columns, 17 rows
        // An entry takes 25 bytes, so twelve need 300. Adding 15 and clearing the low three bits
        // gives a multiple of 8 with 8 to 15 bytes to spare, too little for one more entry.
        size_t keep = (ScreenCopy + 750 + ListBoxCopy + static_cast<size_t>(entries) * 25 + 15) & ~size_t{7};
        auto [fresh, size] = fillers_.front();
        heap.Free(fresh, size);
        // The block is freed whole and taken again shorter by the wanted room, which leaves that
        // room as one free piece. The first block has to be larger than the room, or the unsigned
        // subtraction would wrap around.
        fillers_.front() = {heap.Allocate(size - keep), size - keep};
        ASSERT_EQ(heap.LargestFree(), keep);
    }
    void TearDown() override {
        for (auto [block, bytes] : fillers_) tk.Heap->Free(block, bytes);
    }
    // The blocks taken, with their sizes, because Free needs the size as well. The first is the
    // fresh end, which LeaveRoomFor shortens.
    std::vector<std::pair<void*, size_t>> fillers_;
};

TEST_F(NearlyFullWorkSpace, ListsAsManyAsFit) {
    Layout(5, 17);
    NumberedFiles(30);
    LeaveRoomFor(12);
    // Esc answers the message about memory and not the list, which is still open afterwards with
    // the entries that found room.
    ASSERT_EQ(s.Run("<C-D> <Enter> <Esc>"), std::nullopt);
    EXPECT_TRUE(s.pc.Showing(21, 8, "Memory exhausted - partial directory list!"));
    int listed = 0;
    for (int row = 5; row <= 7; ++row)  // three rows of five hold twelve
        for (int column : {4, 19, 34, 49, 64}) listed += !Cell(column, row).empty();
    EXPECT_EQ(listed, 12);
    EXPECT_EQ(Highlighted(), Cell(4, 5));
}

TEST_F(NearlyFullWorkSpace, NoRoomForOneEntryShowsNoList) {
    Layout(5, 17);
    NumberedFiles(3);
    LeaveRoomFor(0);
    // Esc again dismisses the message. With no entry to show, the browser ends by itself and the x
    // reaches the editor.
    ASSERT_EQ(s.Run("<C-D> <Enter> <Esc> x"), std::nullopt);
    EXPECT_TRUE(s.pc.Showing(21, 8, "Memory exhausted - partial directory list!"));
    EXPECT_EQ(s.session.Lines(), std::vector<std::string>{"xnotes"}) << "the browser has closed";
}

}  // namespace
}  // namespace morvane
