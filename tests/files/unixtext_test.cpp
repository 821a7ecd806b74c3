// How bytes become lines and lines bytes in both modes: line ends and their
// style, Ctrl-Z, the UTF-8 decision and the notice, and in unix mode the
// round trip of real files, byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "text/linestore.h"
#include "files/loading.h"
#include "platform/formats/filesmode.h"
#include "support/chain_reading.h"
#include "support/screen_log.h"
#include "support/session.h"

namespace morvane {
namespace {

using testing::ChainRead;
using testing::Reader;
using testing::Split;
using testing::ReadChain;
using testing::Session;

enum class Style { Lf, CrLf, Dos };

// One file and what each mode must make of it, with lineLength as the longest record. The unix
// columns also name the style for a save. In dos mode the readers must answer with DosText
// whatever the bytes are, so there is no column for that.
struct LineEndCase {
    const char* name;
    std::string bytes;
    int lineLength;
    std::vector<std::string> dosLines;
    std::vector<std::string> unixLines;
    Style unixStyle;  // the style a save in unix mode writes back
    // No row sets this, so unix mode may not report a cut even where a line is longer than
    // lineLength: the rest goes on in further records.
    bool unixTruncated = false;
};

void PrintTo(const LineEndCase& c, std::ostream* out) { *out << c.name; }

std::string Repeated(char c, size_t n) { return std::string(n, c); }

// In dos mode a CR ends a line, with or without an LF behind it, an LF alone is text and Ctrl-Z
// ends the text. In unix mode an LF ends a line, a CR right before it belongs to that end, and
// other CRs and Ctrl-Z are text. Of 300 characters at lineLength 80, dos mode keeps the first 80
// and drops 220, while unix mode holds 80 + 80 + 80 + 60.
const LineEndCase LineEndCases[] = {
    {"LfLines", "ab\ncd\n", 120, {"ab\ncd\n"}, {"ab", "cd"}, Style::Lf},
    {"CrLfLines", "ab\r\ncd\r\n", 120, {"ab", "cd"}, {"ab", "cd"}, Style::CrLf},
    {"FirstLineEndDecidesCrLf", "ab\r\ncd\nef", 120, {"ab", "cd\nef"}, {"ab", "cd", "ef"}, Style::CrLf},
    {"FirstLineEndDecidesLf", "ab\ncd\r\n", 120, {"ab\ncd"}, {"ab", "cd"}, Style::Lf},
    {"NoLineEndTakesLf", "no end", 120, {"no end"}, {"no end"}, Style::Lf},
    {"EmptyFile", "", 120, {""}, {""}, Style::Lf},
    {"LoneCrIsText", "a\rb\n", 120, {"a", "b\n"}, {"a\rb"}, Style::Lf},
    {"CrAtTheEndIsText", "a\nb\r", 120, {"a\nb"}, {"a", "b\r"}, Style::Lf},
    {"CtrlZIsText", "AB\x1a" "CD\n", 120, {"AB"}, {"AB\x1a" "CD"}, Style::Lf},
    {"OnlyCtrlZ", "\x1a", 120, {""}, {"\x1a"}, Style::Lf},
    {"OnlyCrLf", "\r\n", 120, {""}, {""}, Style::CrLf},
    {"TwoLfs", "\n\n", 120, {"\n\n"}, {"", ""}, Style::Lf},
    {"LongCrLfLineCut", Repeated('x', 300) + "\r\nnext\n", 80, {Repeated('x', 80), "next\n"},
     {Repeated('x', 80), Repeated('x', 80), Repeated('x', 80), Repeated('x', 60), "next"}, Style::CrLf},
    {"CrOfAFullLineIsNoCharacter", Repeated('y', 80) + "\r\nz\r\n", 80, {Repeated('y', 80), "z"},
     {Repeated('y', 80), "z"}, Style::CrLf},
    {"CrOfAMaximalLine", Repeated('q', 240) + "\r\n", 240, {Repeated('q', 240)}, {Repeated('q', 240)}, Style::CrLf},
    {"CrBeyondThePiece", Repeated('p', 254) + "\r\n" + "e\n", 240, {Repeated('p', 240), "e\n"},
     {Repeated('p', 240), Repeated('p', 14), "e"}, Style::CrLf},
};

// Ways to divide the work of the parallel reader. The reader in order uses none of them, so its
// result can serve as the measure for each row.
const Split Splits[] = {
    {"OnePartTwoBytes", {1, 2}},
    {"ThreePartsFiveBytes", {3, 5}},
    {"AsLoading", LoadParallelism},
};

// The tests look at one Found after a second Read has replaced the heap, so chain must hold its
// own copies and not point into line records. format points to a shared format object, and
// comparing it compares addresses.
struct Found {
    ChainRead chain;
    const TextFormat* format;
};

// Reads one file with the chosen reader, in the mode set beforehand with SetFilesMode, and
// describes the chain that starts at first. Each call puts a new WorkSpace into tk.Heap, so
// records of an earlier call must no longer be used. A file that does not open, or a parallel read
// without an outcome, gives nullopt.
std::optional<Found> Read(const std::string& name, Reader reader, Parallelism how) {
    tk.Heap = std::make_unique<WorkSpace>(1 << 20);
    TextFile file;
    file.Assign(name);
    file.Reset();
    if (file.TakeResult() != IOResult::Ok) return std::nullopt;
    LineRecord* first = NewLineRecord(ed.Text);
    // Both arms of the conditional need one type, hence the explicit optional around the result of
    // the reader in order. The value of how goes to the parallel reader alone.
    std::optional<ReadOutcome> outcome = reader == Reader::InOrder
                                             ? std::optional<ReadOutcome>(ReadLinesInOrder(file, first))
                                             : ReadLinesInParallel(file, first, how);
    if (!outcome) return std::nullopt;
    return Found{testing::DescribeChain(first, *outcome), outcome->format};
}

const TextFormat* FormatOf(Style style) {
    switch (style) {
        case Style::Lf: return &UnixLfText;
        case Style::CrLf: return &UnixCrLfText;
        case Style::Dos: return &DosText;
    }
    // Reached only by a value outside the enum, as each enumerator returns above.
    return nullptr;
}

class LineEnds : public ::testing::TestWithParam<std::tuple<LineEndCase, Split>> {
protected:
    // The line length has to be in place before Read, which makes its first record from ed.Text.
    void SetUp() override {
        ed.Text.LineLength = std::get<0>(GetParam()).lineLength;
        session.WriteFile("TEXT.TXT", std::get<0>(GetParam()).bytes);
    }
    // The mode outlives the test, so it goes back to Dos here, where it is reached even when an
    // ASSERT has ended the test early in unix mode.
    void TearDown() override { SetFilesMode(FileSystemMode::Dos); }
    Session session;
};

// The reader in order is held against the table, and the parallel one against the reader in order.
// A failure of the last two checks alone therefore points to the division of the work and not to
// the rules for line ends.
TEST_P(LineEnds, BothReadersSplitLinesAndFindTheStyleInEachMode) {
    const LineEndCase& c = std::get<0>(GetParam());
    for (FileSystemMode mode : {FileSystemMode::Dos, FileSystemMode::Unix}) {
        SetFilesMode(mode);
        bool unix = mode == FileSystemMode::Unix;
        std::optional<Found> inOrder = Read("TEXT.TXT", Reader::InOrder, LoadParallelism);
        std::optional<Found> parallel = Read("TEXT.TXT", Reader::Parallel, std::get<1>(GetParam()).how);
        // Stops the test before an empty result is dereferenced below.
        ASSERT_TRUE(inOrder && parallel);
        EXPECT_EQ(inOrder->chain.lines, unix ? c.unixLines : c.dosLines) << (unix ? "unix" : "dos");
        EXPECT_TRUE(inOrder->chain.sound);
        // The table has no dos value for a cut, though LongCrLfLineCut does lose characters in
        // that mode.
        if (unix) {
            EXPECT_EQ(inOrder->chain.truncated, c.unixTruncated);
        }
        EXPECT_EQ(inOrder->format, FormatOf(unix ? c.unixStyle : Style::Dos));
        EXPECT_EQ(parallel->chain, inOrder->chain) << (unix ? "unix" : "dos");
        EXPECT_EQ(parallel->format, inOrder->format) << (unix ? "unix" : "dos");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LineEnds,
                         ::testing::Combine(::testing::ValuesIn(LineEndCases), ::testing::ValuesIn(Splits)),
                         [](const auto& info) {
                             // GoogleTest wants unique names of letters, digits and underscores,
                             // so the name of a new row can hold no blank or hyphen. One result is
                             // LfLines_AsLoading.
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// Builds text from PC codes, which keeps them apart from the UTF-8 bytes in the same row: e acute
// is the two bytes C3 A9 in the file and the single code 0x82 in the line.
std::string Codes(std::initializer_list<int> codes) {
    std::string text;
    for (int code : codes) text += static_cast<char>(code);
    return text;
}

// Compared character by character with the screen, so it has to match the shown notice exactly.
const std::string NotUtf8 = "Not UTF-8 text: kept byte for byte";

// What a load makes of the bytes, in one mode: the lines held, and whether the notice came.
struct Loaded {
    std::vector<std::string> lines;
    TextEncoding encoding;
    // True when exactly one frame of the run showed the notice.
    bool notice;
};

// Runs a whole session on the bytes. The file and the environment variable have to be there before
// Run, which does the loading. The result is built while the session still exists, as the lines
// and the encoding are taken from it and from ed.Buf.
Loaded LoadIn(FileSystemMode mode, const std::string& bytes) {
    testing::LoggedSession s({"notes.txt"});
    s.session.WriteFile("notes.txt", bytes);
    if (mode == FileSystemMode::Unix) s.pc.SetEnvironment("MORVANE_FILES", "unix");
    s.Run();
    int notices = 0;
    for (const ScreenCells& frame : s.pc.frames) {
        std::string row;
        // MessageLine counts from 1 and the cells from 0, hence the - 1. The row is read from its
        // first column for the length of the notice, so text behind it does not matter.
        for (size_t k = 0; k < NotUtf8.size(); ++k) row += static_cast<char>(frame[(MessageLine - 1) * ScreenColumns + k].ch);
        notices += row == NotUtf8;
    }
    return {s.session.Lines(), ed.Buf.Encoding, notices == 1};
}

struct Utf8Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> unixLines;
    TextEncoding unixEncoding;
};

void PrintTo(const Utf8Case& c, std::ostream* out) { *out << c.name; }

// A file counts as UTF-8 only if its sequences are valid and each character has a PC code that
// leads back to it; one that fails turns the whole file into bytes. Beta fails because it shares
// code 0xE1 with the sharp s, so a save would write the wrong character. C1 81 is an overlong
// form, and the C3 at the end lacks its second byte.
const Utf8Case Utf8Cases[] = {
    {"Ascii", "plain\tascii\x01\x7f\n", {"plain\tascii\x01\x7f"}, TextEncoding::Utf8},
    {"Accents", "caf\xc3\xa9 \xc3\xbc\n", {"caf" + Codes({0x82}) + " " + Codes({0x81})}, TextEncoding::Utf8},
    {"BoxDrawing", "\xe2\x94\x8c\xe2\x94\x80\xe2\x94\x90\n\xe2\x96\x91\n",
     {Codes({0xDA, 0xC4, 0xBF}), Codes({0xB0})}, TextEncoding::Utf8},
    {"NoBreakSpaceIs255", "a\xc2\xa0" "b", {"a" + Codes({0xFF}) + "b"}, TextEncoding::Utf8},
    {"Latin1", "caf\xe9\n", {"caf\xe9"}, TextEncoding::Bytes},
    {"AnUnknownCharacter", "\xe2\x82\xac euro\n", {"\xe2\x82\xac euro"}, TextEncoding::Bytes},
    {"TheSmileOfCode1IsNoPcCharacterAbove127", "\xe2\x98\xba\n", {"\xe2\x98\xba"}, TextEncoding::Bytes},
    {"BetaDrawnAsSharpSIsNoOneToOne", "\xce\xb2\n", {"\xce\xb2"}, TextEncoding::Bytes},
    {"OverlongSequence", "\xc1\x81\n", {"\xc1\x81"}, TextEncoding::Bytes},
    {"CutAtTheEnd", "ok \xc3", {"ok \xc3"}, TextEncoding::Bytes},
};

class Utf8Decision : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Decision, UnixModeHoldsPcCodesOrBytesAndSaysSoDosModeHoldsBytes) {
    const Utf8Case& c = GetParam();
    Loaded dos = LoadIn(FileSystemMode::Dos, c.bytes);
    // The whole file is expected as one line, final LF included. This holds as long as no row
    // contains a CR or Ctrl-Z, which would end a line or the text in dos mode.
    EXPECT_EQ(dos.lines, std::vector<std::string>{c.bytes}) << "dos mode keeps every byte, and LF is text";
    EXPECT_EQ(dos.encoding, TextEncoding::Bytes);
    EXPECT_FALSE(dos.notice);
    Loaded unix = LoadIn(FileSystemMode::Unix, c.bytes);
    EXPECT_EQ(unix.lines, c.unixLines);
    EXPECT_EQ(unix.encoding, c.unixEncoding);
    // Bytes in unix mode is the exception the user is told about, whereas in dos mode the same
    // encoding is the rule and brings no notice.
    EXPECT_EQ(unix.notice, c.unixEncoding == TextEncoding::Bytes);
}

INSTANTIATE_TEST_SUITE_P(Files, Utf8Decision, ::testing::ValuesIn(Utf8Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Binary mode hands over the line ends as they are on disk. The call runs while RealFiles is
// initialized, before any test starts.
std::string ReadReadme() {
    std::ifstream in(MORVANE_README, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct RoundTrip {
    const char* name;
    std::string bytes;
};

void PrintTo(const RoundTrip& c, std::ostream* out) { *out << c.name; }

// Each row is a file that a careless save would alter: by adding an LF after an unended last line,
// by giving all lines one style, by dropping a CR or Ctrl-Z inside a line, or by converting
// Latin-1 bytes as if they were UTF-8.
const RoundTrip RealFiles[] = {
    {"Readme", ReadReadme()},
    {"Lf", "first\nsecond\n\nfourth\n"},
    {"CrLf", "first\r\nsecond\r\n\r\n"},
    {"NoFinalLineEnd", "first\nlast"},
    {"Utf8AccentsAndBoxes", "caf\xc3\xa9 na\xc3\xafve \xc3\x85ngstr\xc3\xb6m\n\xe2\x94\x8c\xe2\x94\x80\xe2\x94\x90\n"
                            "\xe2\x95\x9a\xe2\x95\x90\xe2\x95\x9d \xc2\xb1\xc2\xb0\n"},
    {"Latin1", "caf\xe9 na\xefve\n\xc5ngstr\xf6m\n"},
    {"Tab", "a\tb\n\tindented\n"},
    {"Empty", ""},
    {"LoneCrAndCtrlZ", "a\rb\x1a\n\x1a"},
    {"MixedCrLfAndLf", "crlf\r\nlf\n\r\n\ncr\rlf\nlast\r\n"},
    {"MixedWithoutFinalEnd", "lf\ncrlf\r\nlast"},
};

class UnixRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(UnixRoundTrip, SavingUnchangedGivesBackTheBytes) {
    Session s({"file.txt", "240"});
    s.pc.SetEnvironment("MORVANE_FILES", "unix");
    s.WriteFile("file.txt", GetParam().bytes);
    ASSERT_EQ(s.Run("<F3> <Enter>"), std::nullopt);
    ASSERT_FALSE(ed.Buf.Changed) << "saved";
    EXPECT_EQ(s.ReadFile("file.txt"), GetParam().bytes);
    // The test itself writes just file.txt, so the backup has to come from the save, and it must
    // hold the bytes from before it.
    EXPECT_EQ(s.ReadFile("file.txt~"), GetParam().bytes) << "the backup";
}

INSTANTIATE_TEST_SUITE_P(Files, UnixRoundTrip, ::testing::ValuesIn(RealFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// A code above 127 put into the text is saved as its character's UTF-8 in a
// UTF-8 file, and as itself in one kept byte for byte.
TEST(UnixSaving, CodesAbove127AreWrittenInTheFilesEncoding) {
    struct Case {
        std::string bytes, saved;
    };
    // Plain ASCII counts as UTF-8, so 0x82 goes out as C3 A9 in the first row, and likewise beside
    // the a grave, C3 A0, in the second. The lone E0 of the third row is not valid UTF-8; that
    // file is kept as bytes, and 0x82 is written as it stands.
    for (const Case& c : {Case{"x\n", "\xc3\xa9x\n"}, Case{"\xc3\xa0\r\n", "\xc3\xa9\xc3\xa0\r\n"},
                          Case{"\xe0\n", "\x82\xe0\n"}}) {
        Session s({"t.md"});
        s.pc.SetEnvironment("MORVANE_FILES", "unix");
        s.WriteFile("t.md", c.bytes);
        ASSERT_EQ(s.Run(), std::nullopt);
        LineRecord* line = ed.Buf.TopLine;
        // The ranges overlap, so memmove is needed and not memcpy. It moves the old length, which
        // is why length grows only afterwards.
        std::memmove(line->characters + 1, line->characters, line->length);
        line->characters[0] = 0x82;  // e acute, as typed
        ++line->length;
        // The record was changed directly and not through keys, so the buffer has to be marked by
        // hand.
        ed.Buf.Changed = true;
        s.Run("<F3> <Enter>");
        EXPECT_EQ(s.ReadFile("t.md"), c.saved) << c.bytes;
    }
}

// With no file to read there is no line end or encoding to take over, so the defaults show. The
// last line gets an LF too, though no Enter was typed behind b.
TEST(UnixSaving, ANewFileIsWrittenWithLfAndUtf8) {
    Session s({"new.txt"});
    s.pc.SetEnvironment("MORVANE_FILES", "unix");
    ASSERT_EQ(s.Run("\x82" " <Enter> b <F3> <Enter>"), std::nullopt);
    EXPECT_EQ(s.ReadFile("new.txt"), "\xc3\xa9\nb\n");
}

// Each line keeps the end it was read with, whichever reader read it, and a
// long line cut at the piece keeps its own.
TEST(MixedLineEnds, EachReaderGivesEachLineItsOwnEnd) {
    Session session;
    ed.Text.LineLength = 80;
    session.WriteFile("MIXED.TXT", "a\r\nb\n\r\n" + Repeated('x', 300) + "\r\n" + Repeated('y', 300) + "\nz");
    // a 300-character line is four records, the first three ending soft
    const std::vector<LineEnd> ends{LineEnd::CrLf, LineEnd::Lf,   LineEnd::CrLf, LineEnd::Soft,
                                    LineEnd::Soft, LineEnd::Soft, LineEnd::CrLf, LineEnd::Soft,
                                    LineEnd::Soft, LineEnd::Soft, LineEnd::Lf,   LineEnd::Lf};
    SetFilesMode(FileSystemMode::Unix);
    for (const Split& split : Splits) {
        std::optional<Found> inOrder = Read("MIXED.TXT", Reader::InOrder, LoadParallelism);
        std::optional<Found> parallel = Read("MIXED.TXT", Reader::Parallel, split.how);
        ASSERT_TRUE(inOrder && parallel);
        // The z at the end has no line end in the file, yet its record counts as Lf.
        EXPECT_EQ(inOrder->chain.ends, ends);
        EXPECT_EQ(parallel->chain, inOrder->chain) << split.name;
    }
    SetFilesMode(FileSystemMode::Dos);
}

// An edit elsewhere leaves every other line's end as it was read; a line split
// off keeps its line's end, a join keeps the lower line's, and a line typed
// behind a last line without an end takes the file's first style. In the
// first file and in the second alike.
struct MixedEdit {
    const char* name;
    const char* keys;
    std::string saved;
};

void PrintTo(const MixedEdit& c, std::ostream* out) { *out << c.name; }

// Has to stand above MixedEdits: objects of one source file are initialized in order, and the rows
// copy this text.
const std::string Mixed = "one\r\ntwo\nthree\r\nlast";

// The keys run from the top of the file, and the test adds the save. In SplitOfACrLfLine the
// cursor stands behind the t of three, and both halves end in CR LF. JoinKeepsTheLowerEnd drops
// the CR LF of one, and onetwo ends in the LF of two. DeletedCrLfLineUndone deletes one and three
// and needs one undo for each.
const MixedEdit MixedEdits[] = {
    {"Unchanged", "", Mixed},
    {"TypedElsewhere", "<Down> X", "one\r\nXtwo\nthree\r\nlast"},
    {"SplitOfACrLfLine", "<Down> <Down> <Right> <Enter>", "one\r\ntwo\nt\r\nhree\r\nlast"},
    {"SplitOfAnLfLine", "<Down> <Right> <Enter>", "one\r\nt\nwo\nthree\r\nlast"},
    {"JoinKeepsTheLowerEnd", "<End> <Del>", "onetwo\nthree\r\nlast"},
    {"TypedBehindTheLastLine", "<Down> <Down> <Down> <End> <Enter> new", "one\r\ntwo\nthree\r\nlast\r\nnew"},
    // Undo gives each line back the end it had.
    {"JoinUndone", "<End> <Del> <A-BS>", Mixed},
    {"SplitUndone", "<Down> <Right> <Enter> <A-BS>", Mixed},
    {"DeletedCrLfLineUndone", "<C-y> <Down> <C-y> <A-BS> <A-BS>", Mixed},
    {"JoinRedone", "<End> <Del> <A-BS> <A-r>", "onetwo\nthree\r\nlast"},
};

class MixedLineEndSaves : public ::testing::TestWithParam<std::tuple<MixedEdit, bool>> {};

// With second set, the session starts on first.txt and opens mixed.txt through F5, so the keys and
// the save act on a file that was not the first one loaded. The expected bytes are the same either
// way.
TEST_P(MixedLineEndSaves, ComeBackByteForByteBesideTheEdit) {
    const auto& [edit, second] = GetParam();
    Session s({second ? "first.txt" : "mixed.txt"});
    s.pc.SetEnvironment("MORVANE_FILES", "unix");
    s.WriteFile("mixed.txt", Mixed);
    ASSERT_EQ(s.Run(second ? "<F5> mixed.txt <Enter>" : ""), std::nullopt);
    ASSERT_EQ(s.Run(std::string(edit.keys) + " <F3> <Enter>"), std::nullopt);
    EXPECT_EQ(s.ReadFile("mixed.txt"), edit.saved);
}

INSTANTIATE_TEST_SUITE_P(Edits, MixedLineEndSaves,
                         ::testing::Combine(::testing::ValuesIn(MixedEdits), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_SecondFile" : "_FirstFile");
                         });

// A line longer than a record comes back whole: unchanged, after an edit
// elsewhere, and after edits across its soft ends (120 characters a record),
// in the first file and in the second alike.
struct LongLineEdit {
    const char* name;
    const char* file;  // "json" or "bashrc"
    const char* keys;
    std::string saved;
};

void PrintTo(const LongLineEdit& c, std::ostream* out) { *out << c.name; }

// Long enough that the data line needs 17 records of 120 characters, as 16 hold only 1,920.
const std::string JsonValue = Repeated('v', 1985);
const std::string Json = "{\n\"data\": \"" + JsonValue + "\"\n}\n";  // its second line has 2,000 characters
const std::string Path = "export PATH=" + Repeated('p', 288);  // 300 characters: records of 120, 120 and 60
const std::string Bashrc = "# .bashrc\n" + Path + "\nPS1='$ '\n";

// Down moves by record, not by line of the file: from the top of bashrc, two steps reach the
// second record of the PATH line and four reach PS1. Soft ends are not written, so XY typed into
// the first record of 120 pushes two characters on into the next, and the saved line is simply two
// longer. LastRecordDeleted takes away characters 240 to 299, which leaves 240 and the line's own
// LF.
const LongLineEdit LongLineEdits[] = {
    {"JsonUnchanged", "json", "", Json},
    {"JsonTypedElsewhere", "json", "X", "X" + Json},
    {"BashrcUnchanged", "bashrc", "", Bashrc},
    {"BashrcTypedElsewhere", "bashrc", "<Down> <Down> <Down> <Down> X", "# .bashrc\n" + Path + "\nXPS1='$ '\n"},
    // Enter at the start of the second record breaks the line there; Del on the line it left joins it again.
    {"EnterAtASoftEnd", "bashrc", "<Down> <Down> <Enter>",
     "# .bashrc\n" + Path.substr(0, 120) + "\n" + Path.substr(120) + "\nPS1='$ '\n"},
    {"JoinAcrossIt", "bashrc", "<Down> <Down> <Enter> <Up> <Del>", Bashrc},
    {"EnterUndone", "bashrc", "<Down> <Down> <Enter> <A-BS>", Bashrc},
    {"CharacterDeletedBeforeIt", "bashrc", "<Down> <Del>", "# .bashrc\n" + Path.substr(1) + "\nPS1='$ '\n"},
    // Deleting the last record ends the one before it as the line did, not
    // running it on into the next line.
    {"LastRecordDeleted", "bashrc", "<Down> <Down> <Down> <C-y>",
     "# .bashrc\n" + Path.substr(0, 240) + "\nPS1='$ '\n"},
    {"LastRecordDeletedUndone", "bashrc", "<Down> <Down> <Down> <C-y> <A-BS>", Bashrc},
    // Typed into a full record, the line grows: its last character goes on into the next record.
    {"TypedIntoAFullRecord", "bashrc", "<Down> <Right> <Right> XY",
     "# .bashrc\n" + Path.substr(0, 2) + "XY" + Path.substr(2) + "\nPS1='$ '\n"},
    // Keys that move characters on into the next records are one step with the
    // keys typed before them on the same line, and with no key typed elsewhere.
    {"TypedIntoAFullRecordUndone", "bashrc", "<Down> <Right> <Right> XY <A-BS>", Bashrc},
    {"TypedIntoAFullRecordAfterAKeyElsewhereUndone", "bashrc", "Z <Down> <Right> <Right> XY <A-BS>", "Z" + Bashrc},
    {"JoinAfterTypingUndoneAlone", "bashrc", "<Down> <Down> <Down> <End> a <Del> <A-BS>",
     "# .bashrc\n" + Path + "a\nPS1='$ '\n"},
    {"TypedIntoAFullRecordOfJson", "json", "<Down> <Right> XYZ",
     "{\n\"XYZdata\": \"" + JsonValue + "\"\n}\n"},
};

class LongLineSaves : public ::testing::TestWithParam<std::tuple<LongLineEdit, bool>> {};

TEST_P(LongLineSaves, ComeBackWholeByteForByte) {
    const auto& [edit, second] = GetParam();
    Session s({second ? "first.txt" : edit.file});
    s.pc.SetEnvironment("MORVANE_FILES", "unix");
    // The name of the file also chooses its contents: a name other than json gets Bashrc, so a
    // third kind of file needs a change here.
    s.WriteFile(edit.file, std::string(edit.file) == "json" ? Json : Bashrc);
    ASSERT_EQ(s.Run(second ? "<F5> " + std::string(edit.file) + " <Enter>" : ""), std::nullopt);
    ASSERT_EQ(s.Run(std::string(edit.keys) + " <F3> <Enter>"), std::nullopt);
    EXPECT_EQ(s.ReadFile(edit.file), edit.saved);
}

INSTANTIATE_TEST_SUITE_P(Edits, LongLineSaves,
                         ::testing::Combine(::testing::ValuesIn(LongLineEdits), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_SecondFile" : "_FirstFile");
                         });

struct BackupCase {
    const char* name;
    const char* dos;
    const char* unix;
};

// In dos mode the name is cut at its first dot, wherever that stands, and .BCK is added:
// C:\MY.DIR\NOTES.TXT is cut inside the directory name, and ../notes keeps nothing before the dot.
// In unix mode the whole name stays and a tilde follows.
TEST(BackupNames, DosTakesTheBaseUnixAddsATilde) {
    const BackupCase cases[] = {
        {"NOTES.TXT", "NOTES.BCK", "NOTES.TXT~"},
        {"notes.md", "notes.BCK", "notes.md~"},
        {"C:\\MY.DIR\\NOTES.TXT", "C:\\MY.BCK", "C:\\MY.DIR\\NOTES.TXT~"},
        {"~/dir with blank/x.md", "~/dir.BCK", "~/dir with blank/x.md~"},
        {"../notes", ".BCK", "../notes~"},
    };
    for (const BackupCase& c : cases) {
        SetFilesMode(FileSystemMode::Dos);
        EXPECT_EQ(DeriveBackupName(c.name), c.dos);
        SetFilesMode(FileSystemMode::Unix);
        EXPECT_EQ(DeriveBackupName(c.name), c.unix);
    }
    SetFilesMode(FileSystemMode::Dos);
}

TEST(BackupNames, NotesTxtAndNotesMdKeepTheirOwnBackupsInUnixMode) {
    Session s({"notes.txt"});
    s.pc.SetEnvironment("MORVANE_FILES", "unix");
    s.WriteFile("notes.txt", "txt\n");
    s.WriteFile("notes.md", "md\n");
    // Saves notes.txt, opens notes.md in the same session and saves that as well. By the dos rule
    // both would have the backup name notes.BCK, so the second backup would meet the first.
    ASSERT_EQ(s.Run("<F3> <Enter> <F2> notes.md <Enter> <F3> <Enter>"), std::nullopt);
    EXPECT_EQ(s.ReadFile("notes.txt~"), "txt\n");
    EXPECT_EQ(s.ReadFile("notes.md~"), "md\n");
    EXPECT_FALSE(s.Exists("notes.BCK"));
}

}  // namespace
}  // namespace morvane
