/*
 * Runs TextFile against real files in a temporary directory and checks both the bytes on disk and
 * the result codes it reports. A name is bound with Assign, then Reset opens it for reading or
 * Rewrite for writing, and lines move through NextLine, Write and WriteLineEnd until Close. A
 * failure waits in the object until TakeResult fetches and clears it, so the tests take the result
 * where they want to know it. Names are given in DOS form, with backslashes, drive letters and
 * free choice of case, while the files themselves are mostly made and inspected through host
 * calls.
 */
#include "platform/host/textfile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "support/io_result.h"
#include "support/temp_dir.h"

namespace morvane {
namespace {

using Lines = std::vector<std::string>;

std::string Repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// Members are destroyed in reverse order of declaration, so file goes while dir is still in place.
// The test framework builds a new fixture for each test, so no binding or pending result carries
// over.
class TextFileTest : public ::testing::Test {
protected:
    // Reads the whole file the way the loader does, stopping at a failure.
    Lines ReadAll(const std::string& dosName) {
        file.Assign(dosName);
        file.Reset();
        EXPECT_EQ(file.TakeResult(), IOResult::Ok) << dosName;
        Lines lines;
        while (!file.Eof()) {
            std::span<const uint8_t> text = file.NextLine();
            // The check comes before the line is stored, so a failed read adds no empty entry to
            // the list. It also clears the code, which keeps it out of the check after Close.
            if (file.TakeResult() != IOResult::Ok) break;
            lines.emplace_back(text.begin(), text.end());
        }
        file.Close();
        EXPECT_EQ(file.TakeResult(), IOResult::Ok);
        return lines;
    }

    // Returns the first failure of the whole write. Write, WriteLineEnd, Flush and Close need no
    // check of their own, because the earliest code stays pending until the single TakeResult at
    // the end.
    IOResult WriteAll(const std::string& dosName, const Lines& lines) {
        file.Assign(dosName);
        file.Rewrite();
        if (IOResult code = file.TakeResult(); code != IOResult::Ok) return code;
        for (const std::string& line : lines) {
            file.Write(reinterpret_cast<const uint8_t*>(line.data()), line.size());
            file.WriteLineEnd();
        }
        file.Flush();
        file.Close();
        return file.TakeResult();
    }

    testing::TempDir dir;
    TextFile file;
};

struct ReadCase {
    std::string bytes;
    Lines lines;
};

TEST_F(TextFileTest, ReadsLineEndsAndStopsAtCtrlZ) {
    // A CR ends a line and takes one LF after it along. So A CR CR LF B is A, an empty line and B,
    // while in A CR LF LF B the second LF begins the next line as text. The case with a NUL gives
    // its length of 6, since a plain literal would end at the NUL. Where CD follows Ctrl-Z
    // directly, the literal is broken in two because the hex escape would take C and D as further
    // digits. The last case is 300 characters without a CR, cut to 255.
    const ReadCase cases[] = {
        {"AB\r\nCD\r\n", {"AB", "CD"}},
        {"AB\rCD", {"AB", "CD"}},
        {"AB\r\n\r\n", {"AB", ""}},
        {"A\r\r\nB", {"A", "", "B"}},
        {"A\r\n\nB\r\n", {"A", "\nB"}},
        {"AB\nCD\n", {"AB\nCD\n"}},
        {"A\n\r\nB", {"A\n", "B"}},
        {"AB\x1a" "CD\r\n", {"AB"}},
        {"AB\r\n\x1a\r\nCD", {"AB"}},
        {"", {}},
        {"\x1a", {}},
        {std::string("A\0\tB\r\n", 6), {std::string("A\0\tB", 4)}},
        {Repeated("abcdefghi\n", 30), {Repeated("abcdefghi\n", 30).substr(0, 255)}},
    };
    for (const ReadCase& c : cases) {
        testing::TempDir::Put("IN.TXT", c.bytes);
        EXPECT_EQ(ReadAll("in.txt"), c.lines) << ::testing::PrintToString(c.bytes);
    }
}

// The reader scans in blocks: a CR or Ctrl-Z must be found wherever it falls.
// Ctrl-Z ends the file, so nothing behind it (nor an empty text before it) is
// a line; a lone LF is text.
TEST_F(TextFileTest, FindsTheLineEndAtEveryPosition) {
    const std::string tail(40, 't');
    for (size_t position = 0; position < 48; ++position) {
        for (std::string stop : {"\r\n", "\r", "\x1a", "\n"}) {
            std::string text(position, 'a');
            testing::TempDir::Put("pos.txt", text + stop + tail);
            Lines expected = stop == "\n" ? Lines{text + stop + tail} : Lines{text, tail};
            // Ctrl-Z drops the tail. At position 5 the list shrinks to the one line aaaaa; at
            // position 0 no text stands before it and the list becomes empty.
            if (stop == "\x1a") expected.resize(position == 0 ? 0 : 1);
            EXPECT_EQ(ReadAll("pos.txt"), expected) << position << ' ' << int(stop[0]);
        }
    }
}

TEST_F(TextFileTest, KeepsTheFirst255CharactersOfALongLine) {
    for (size_t length : {255, 256, 300, 16383, 16384, 65535, 65536, 131071, 200000}) {
        std::string line(length, 'x');
        // Index 254 is the last character kept. The y there exposes a cut that is one character
        // short, which a line of nothing but x would show less clearly.
        line[254] = 'y';
        testing::TempDir::Put("long.txt", line + "\r\nnext\r\n");
        Lines lines = ReadAll("long.txt");
        ASSERT_EQ(lines.size(), 2u) << length;
        EXPECT_EQ(lines[0], line.substr(0, 255)) << length;
        EXPECT_EQ(lines[1], "next") << length;
    }
}

TEST_F(TextFileTest, AnEmptyFileIsAtItsEndAtOnce) {
    testing::TempDir::Put("empty.txt", "");
    file.Assign("empty.txt");
    file.Reset();
    EXPECT_EQ(file.TakeResult(), IOResult::Ok);
    EXPECT_TRUE(file.Eof());
}

// The file holds the 70000 characters whole, but reading returns 255 of them: the limit belongs to
// NextLine, not to Write. An LF inside a line goes out as it is and comes back as text.
TEST_F(TextFileTest, WrittenLinesEndInCrLfAndReadBack) {
    const Lines lines = {"one", "", "tab\there  ", std::string(70000, 'z'), "line\nfeed", "\n"};
    ASSERT_EQ(WriteAll("Out.Txt", lines), IOResult::Ok);
    std::string expected;
    for (const std::string& line : lines) expected += line + "\r\n";
    EXPECT_EQ(testing::TempDir::Get("Out.Txt"), expected);
    Lines back = ReadAll("OUT.TXT");
    EXPECT_EQ(back, (Lines{"one", "", "tab\there  ", std::string(255, 'z'), "line\nfeed", "\n"}));
}

TEST_F(TextFileTest, RewriteTruncatesAndKeepsTheCaseOfTheName) {
    testing::TempDir::Put("old.txt", "a much longer text than what follows\r\n");
    ASSERT_EQ(WriteAll("OLD.TXT", {"new"}), IOResult::Ok);
    EXPECT_EQ(testing::TempDir::Get("old.txt"), "new\r\n");
    ASSERT_EQ(WriteAll("Fresh.Txt", {"x"}), IOResult::Ok);
    EXPECT_TRUE(std::filesystem::exists("Fresh.Txt"));
}

TEST_F(TextFileTest, NewFilesFollowTheUmask) {
    // A new file asks for 0666, and 0666 without the bits of 027 is 0640. The old mask is put back
    // before the first ASSERT, because an ASSERT that fails returns at once and would leave the
    // changed mask to the rest of the process.
    mode_t previous = umask(027);
    IOResult code = WriteAll("masked.txt", {"x"});
    umask(previous);
    ASSERT_EQ(code, IOResult::Ok);
    struct stat info;
    ASSERT_EQ(stat("masked.txt", &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(TextFileTest, OpeningFailuresGiveDosCodes) {
    std::filesystem::create_directory("adir");
    const std::pair<const char*, IOResult> readCases[] = {
        {"missing.txt", IOResult::FileNotFound}, {"nodir\\x.txt", IOResult::PathNotFound},
        {"adir", IOResult::AccessDenied},        {"E:\\x.txt", IOResult::PathNotFound},
        {"", IOResult::PathNotFound},
    };
    for (auto [name, code] : readCases) {
        file.Assign(name);
        file.Reset();
        EXPECT_EQ(file.TakeResult(), code) << name;
    }
    const std::pair<const char*, IOResult> writeCases[] = {{"nodir\\x.txt", IOResult::PathNotFound},
                                                           {"adir", IOResult::AccessDenied}};
    for (auto [name, code] : writeCases) {
        file.Assign(name);
        file.Rewrite();
        EXPECT_EQ(file.TakeResult(), code) << name;
    }
}

// Reading this process's memory from address 0 fails with EIO.
TEST_F(TextFileTest, AReadFailureComesWithTheNextLineThenTheFileEnds) {
    // C: stands for the root of the host, so the name reaches /proc/self/mem. Eof reports neither
    // the end nor an error; the failure is held back for NextLine, which returns nothing and sets
    // ReadError. After that Eof is true, so a loop of the kind in ReadAll sees the code and comes
    // to an end.
    file.Assign("C:\\proc\\self\\mem");
    file.Reset();
    ASSERT_EQ(file.TakeResult(), IOResult::Ok);
    EXPECT_FALSE(file.Eof());
    EXPECT_EQ(file.TakeResult(), IOResult::Ok);
    EXPECT_TRUE(file.NextLine().empty());
    EXPECT_EQ(file.TakeResult(), IOResult::ReadError);
    EXPECT_TRUE(file.Eof());
    file.Close();
    EXPECT_EQ(file.TakeResult(), IOResult::Ok);
}

TEST_F(TextFileTest, OperationsNeedAnOpenFileOfTheRightKind) {
    const uint8_t text[1] = {'x'};
    EXPECT_TRUE(file.NextLine().empty());
    EXPECT_EQ(file.TakeResult(), IOResult::NotOpen);
    EXPECT_TRUE(file.Eof());
    EXPECT_EQ(file.TakeResult(), IOResult::NotOpen);
    file.Write(text, 1);
    EXPECT_EQ(file.TakeResult(), IOResult::NotOpen);
    file.Close();
    EXPECT_EQ(file.TakeResult(), IOResult::NotOpen);
    EXPECT_EQ(file.TakeResult(), IOResult::Ok);

    testing::TempDir::Put("in.txt", "x");
    file.Assign("in.txt");
    file.Reset();
    file.Write(text, 1);
    EXPECT_EQ(file.TakeResult(), IOResult::NotOpenForOutput);
    file.Rewrite();
    file.NextLine();
    EXPECT_EQ(file.TakeResult(), IOResult::NotOpenForInput);
}

TEST_F(TextFileTest, TheFirstFailureStaysPendingUntilTaken) {
    file.Close();
    file.Assign("missing.txt");
    file.Reset();
    EXPECT_EQ(file.TakeResult(), IOResult::NotOpen);
    EXPECT_EQ(file.TakeResult(), IOResult::Ok);
}

TEST_F(TextFileTest, RenameNeverReplacesAnExistingFile) {
    testing::TempDir::Put("a.txt", "A");
    testing::TempDir::Put("b.bck", "B");
    // Both spellings must be refused: on a host that tells case apart, B.BCK is no entry of its
    // own, yet it means the existing b.bck. Checking the exact spelling alone would put a second
    // file beside it.
    const char* targets[] = {"b.bck", "B.BCK"};
    for (const char* target : targets) {
        file.Assign("A.TXT");
        file.Rename(target);
        EXPECT_EQ(file.TakeResult(), IOResult::AccessDenied) << target;
    }
    EXPECT_EQ(testing::TempDir::Get("a.txt"), "A");
    EXPECT_EQ(testing::TempDir::Get("b.bck"), "B");

    file.Assign("missing.txt");
    file.Rename("other.txt");
    EXPECT_EQ(file.TakeResult(), IOResult::FileNotFound);
    // The file is still bound to missing.txt after the failed rename. Source and target directory
    // are both missing now, and the directory decides the code.
    file.Rename("nodir\\other.txt");
    EXPECT_EQ(file.TakeResult(), IOResult::PathNotFound);
}

TEST_F(TextFileTest, RenameMovesTheFileAndItsBinding) {
    testing::TempDir::Put("a.txt", "A\r\n");
    file.Assign("A.TXT");
    file.Rename("A.Bck");
    ASSERT_EQ(file.TakeResult(), IOResult::Ok);
    EXPECT_FALSE(std::filesystem::exists("a.txt"));
    EXPECT_EQ(testing::TempDir::Get("A.Bck"), "A\r\n");
    file.Reset();
    EXPECT_EQ(file.TakeResult(), IOResult::Ok);
    EXPECT_FALSE(file.Eof());
    file.Close();
    file.Erase();
    EXPECT_EQ(file.TakeResult(), IOResult::Ok);
    EXPECT_FALSE(std::filesystem::exists("A.Bck"));
}

TEST_F(TextFileTest, EraseReportsAMissingFile) {
    file.Assign("missing.txt");
    file.Erase();
    EXPECT_EQ(file.TakeResult(), IOResult::FileNotFound);
    file.Assign("nodir\\missing.txt");
    file.Erase();
    EXPECT_EQ(file.TakeResult(), IOResult::PathNotFound);
}

// A link is erased itself; what a write reached through a link is erased as written.
TEST_F(TextFileTest, EraseTakesTheLinkItselfEraseWrittenTheFileWritten) {
    testing::TempDir::Put("target.txt", "kept");
    ASSERT_EQ(symlink("target.txt", "LINK.TXT"), 0);
    ASSERT_EQ(symlink("gone.txt", "DANGLING"), 0);
    for (const char* link : {"LINK.TXT", "DANGLING"}) {
        file.Assign(link);
        file.Erase();
        EXPECT_EQ(file.TakeResult(), IOResult::Ok) << link;
        // is_symlink looks at the entry itself. exists would follow the link and answer false for
        // DANGLING even if the link were still there.
        EXPECT_FALSE(std::filesystem::is_symlink(link)) << link;
    }
    EXPECT_EQ(testing::TempDir::Get("target.txt"), "kept");

    // The loop erased the link, so it is made again. The write goes through it into target.txt,
    // and EraseWritten, called after Close, removes that file and not the name given to Assign.
    ASSERT_EQ(symlink("target.txt", "LINK.TXT"), 0);
    ASSERT_EQ(WriteAll("LINK.TXT", {"half"}), IOResult::Ok);
    file.EraseWritten();
    EXPECT_EQ(file.TakeResult(), IOResult::Ok);
    EXPECT_FALSE(std::filesystem::exists("target.txt"));
    EXPECT_TRUE(std::filesystem::is_symlink("LINK.TXT")) << "the link stays for the version put back";
}

// A new file only where no entry stands under the name in any case, a link
// (even one that leads nowhere) included.
TEST_F(TextFileTest, CreateNewNeverWritesOverAnything) {
    testing::TempDir::Put("taken.sav", "old");
    ASSERT_EQ(symlink("nowhere/x", "LINK.SAV"), 0);
    for (const char* name : {"TAKEN.SAV", "taken.sav", "LINK.SAV"}) {
        file.Assign(name);
        file.Rewrite({}, RewriteKind::CreateNew);
        EXPECT_NE(file.TakeResult(), IOResult::Ok) << name;
    }
    EXPECT_EQ(testing::TempDir::Get("taken.sav"), "old");
    EXPECT_FALSE(std::filesystem::exists("nowhere"));
    file.Assign("FRESH.SAV");
    file.Rewrite({}, RewriteKind::CreateNew);
    file.Write(reinterpret_cast<const uint8_t*>("new"), 3);
    file.WriteLineEnd();
    file.Close();
    EXPECT_EQ(file.TakeResult(), IOResult::Ok);
    EXPECT_EQ(testing::TempDir::Get("FRESH.SAV"), "new\r\n");
}

// After the lines, whether bytes stand behind the Ctrl-Z that ended them,
// also when the Ctrl-Z is the last byte of a buffer load.
TEST_F(TextFileTest, TellsOfBytesAfterTheFileEnd) {
    // The filler is 4 * BufferSize - 3 characters and a CR LF, together 4 * BufferSize - 1 bytes.
    // The Ctrl-Z added to it is thus the last byte of the fourth block of BufferSize, and the x is
    // the first byte of the next.
    const std::string filler = std::string(TextFile::BufferSize * 4 - 3, 'f') + "\r\n";
    const std::pair<std::string, bool> cases[] = {
        {"AB\x1a", false}, {"AB\x1a" "CD", true}, {"AB\r\n", false}, {"", false}, {"\x1a\x1a", true},
        {filler + "\x1a", false}, {filler + "\x1a" "x", true},
    };
    for (const auto& [bytes, after] : cases) {
        testing::TempDir::Put("z.txt", bytes);
        file.Assign("z.txt");
        file.Reset();
        while (!file.Eof()) file.NextLine();
        EXPECT_EQ(file.BytesAfterFileEnd(), after) << bytes.size() << " bytes";
        EXPECT_TRUE(file.Eof()) << "still at the file end";
        file.Close();
        EXPECT_EQ(file.TakeResult(), IOResult::Ok);
    }
}

// The file size limit stands in for a full disk; only the child process carries it.
// The first failure the child sees becomes its exit status.
int WriteBeyondSizeLimit(size_t bytes, bool flush) {
    // The hard limit is lowered too, and an ordinary process cannot raise it again, so this has to
    // happen in a child that is thrown away.
    pid_t child = fork();
    if (child == 0) {
        rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        TextFile out;
        out.Assign("big.txt");
        out.Rewrite();
        if (out.TakeResult() != IOResult::Ok) _exit(1);
        for (size_t written = 0; written < bytes; written += 10)
            out.Write(reinterpret_cast<const uint8_t*>("0123456789"), 10);
        if (flush) out.Flush();
        out.Close();
        // _exit ends the child without running exit handlers or flushing the stdio buffers copied
        // from the parent, so test output is not printed twice. An exit status keeps 8 bits,
        // enough for 101.
        _exit(Code(out.TakeResult()));
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(TextFileTest, AWriteBeyondTheFileSizeLimitIsAWriteError) {
    EXPECT_EQ(WriteBeyondSizeLimit(200000, true), 101);
    EXPECT_EQ(WriteBeyondSizeLimit(2000, true), 101);
    EXPECT_EQ(WriteBeyondSizeLimit(2000, false), 101);
    EXPECT_EQ(WriteBeyondSizeLimit(500, true), 0);
}

// Only regular files are read, replaced, erased or renamed; nothing blocks.
TEST_F(TextFileTest, OtherKindsOfEntryAreAccessDenied) {
    // Opening a pipe for reading normally waits for a writer. The kind of entry has to be settled
    // without such a wait, or the test would hang at Reset.
    ASSERT_EQ(mkfifo("pipe", 0644), 0);
    std::filesystem::create_directory("dir");
    for (const char* name : {"pipe", "dir", "C:\\dev\\null"}) {
        file.Assign(name);
        EXPECT_FALSE(file.Facts().regular) << name;
        EXPECT_TRUE(file.Facts().exists) << name;
        file.Reset();
        EXPECT_EQ(file.TakeResult(), IOResult::AccessDenied) << name;
        file.Rewrite();
        EXPECT_EQ(file.TakeResult(), IOResult::AccessDenied) << name;
        file.Erase();
        EXPECT_EQ(file.TakeResult(), IOResult::AccessDenied) << name;
    }
    file.Assign("dir");
    file.Rename("moved");
    EXPECT_EQ(file.TakeResult(), IOResult::AccessDenied);
    EXPECT_TRUE(std::filesystem::is_directory("dir"));
    EXPECT_TRUE(std::filesystem::is_fifo("pipe"));
}

TEST_F(TextFileTest, RewriteHandsTheOldModeOn) {
    testing::TempDir::Put("old.txt", "o");
    chmod("old.txt", 0640);
    file.Assign("OLD.TXT");
    FileFacts facts = file.Facts();
    EXPECT_TRUE(facts.exists && facts.regular);
    EXPECT_EQ(facts.mode, 0640u);
    file.Assign("NEW.TXT");
    // Passing the facts gives the new file the mode of the old one, 0640. A umask of 022 would by
    // itself have made it 0644.
    file.Rewrite(facts);
    file.Close();
    ASSERT_EQ(file.TakeResult(), IOResult::Ok);
    struct stat info;
    ASSERT_EQ(stat("NEW.TXT", &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(TextFileTest, ReplaceAtCloseOnlyWhenAllWasWritten) {
    testing::TempDir::Put("notes.bck", "old\r\n");
    file.Assign("NOTES.BCK");
    FileFacts facts = file.Facts();
    // The new text is kept apart until Close, so even after a Flush a reader of the name still
    // finds the complete old text.
    file.Rewrite(facts, RewriteKind::ReplaceAtClose);
    file.Write(reinterpret_cast<const uint8_t*>("new"), 3);
    file.WriteLineEnd();
    file.Flush();
    EXPECT_EQ(testing::TempDir::Get("notes.bck"), "old\r\n") << "untouched until the close";
    file.Close();
    ASSERT_EQ(file.TakeResult(), IOResult::Ok);
    EXPECT_EQ(testing::TempDir::Get("notes.bck"), "new\r\n");

    file.Rewrite(facts, RewriteKind::ReplaceAtClose);
    {
        rlimit limit{1, RLIM_INFINITY};
        rlimit saved;
        getrlimit(RLIMIT_FSIZE, &saved);
        // Passing the limit raises SIGXFSZ, which by default ends the process; once it is ignored,
        // the write fails with an error code instead. The limit is one byte, so the six of the
        // text cannot all go out.
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
        file.Write(reinterpret_cast<const uint8_t*>("longer"), 6);
        file.Flush();
        // Limit and signal handling belong to the whole process, so both are restored before the
        // checks, whose output may itself go to a file.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
    }
    EXPECT_NE(file.TakeResult(), IOResult::Ok);
    file.Close();
    file.TakeResult();
    EXPECT_EQ(testing::TempDir::Get("notes.bck"), "new\r\n") << "a failed text is dropped";
    // The one entry is notes.bck. A second would be the unfinished text left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
}

}  // namespace
}  // namespace morvane
