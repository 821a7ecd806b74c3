// A file's text as the editor holds it: the line chain with its place in the
// window, the file it came from, and what both buffers share (the work space,
// the line length, the one block and the carried points). Every function of
// the text layer takes the buffer it works on; none draws or reads a key.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/formats/textformat.h"
#include "platform/host/textfile.h"
#include "platform/host/workspace.h"
#include "text/records.h"
#include "text/undolog.h"

namespace morvane {

constexpr int NameLength = 28;  // the longest DOS file name, and the name's field on the MessageLine

// Each FileBuffer has an identity of its own, kept through every switch, so
// that the block marks know which buffer they were set in.
using BufferIdentity = int;
BufferIdentity NewBufferIdentity();

// Where the disk holds the last complete version of a buffer's text: the one
// that was loaded or the last save that completed.
enum class KeptVersion { Nowhere, UnderFileName, UnderBackupName };

// The bytes of its file a load left out (behind a Ctrl-Z, or the lines a
// short work space left unread), which every save carries after the text.
struct LeftOutText {
    bool Present = false;  // the load left bytes out
    FileIdentity Source;   // the version loaded, which holds them
    uint64_t From = 0;     // where they begin in it
};

// A line whose true number the numbering keeps through every change.
struct KnownLine {
    const LineRecord* line;  // a line of the chain
    int32_t number;          // its true number
};

// How far a chain's stored numbers hold; text/numbering.h keeps and reads them.
// Every record before NumbersStaleFrom holds its true number; every record
// holds one between true - InsertedSinceNumbered and true + DeletedSinceNumbered.
struct LineNumbering {
    static constexpr int KnownMost = 16;     // both windows' lines, the block's ends and a few read before
    int32_t LineCount = 0;                   // lines in the chain: the last line's number
    LineRecord* NumbersStaleFrom = nullptr;  // the first record whose number may be wrong; null when none is
    int32_t InsertedSinceNumbered = 0;       // lines put in since every number was last right
    int32_t DeletedSinceNumbered = 0;        // lines taken out since then
    std::array<KnownLine, KnownMost> Known{};  // lines read lately with their true numbers, the latest first
    int KnownCount = 0;                      // how many of Known are in use
};

// The one block of the editor, whichever buffer holds it.
struct BlockMarks {
    LineRecord* StartLine = nullptr;  // the block's first line; null when no start is marked
    int StartColumn = 0;              // its first marked column
    LineRecord* EndLine = nullptr;    // the block's last line; null when no end is marked
    int EndColumn = 0;                // its last marked column
    BufferIdentity StartFile = 0;     // the buffer in which the start was marked
    BufferIdentity EndFile = 0;       // the buffer in which the end was marked
    bool operator==(const BlockMarks&) const = default;
};

// A place in the text: a line and a text column on it.
struct TextPoint {
    LineRecord* line;
    int column;
};

// The points an operation carries along with the characters they stand on
// (text/marks.h's CarriedPoints fills it).
struct CarriedList {
    static constexpr int Most = 8;              // an operation carries a few points, never more
    std::array<TextPoint*, Most> points{};      // the points carried now, the latest last
    int count = 0;                              // how many of them are in use
};

// What the texts of both buffers share.
struct TextSpace {
    // The owner of the work space the records are taken from, which the
    // pop-ups share; held by its owner, since a smaller one may replace it.
    std::unique_ptr<WorkSpace>* Heap = nullptr;
    int LineLength = 120;  // characters a line can hold, fixed for the run
    BlockMarks Block;      // the one block
    CarriedList Carried;   // what the edits carry besides the block marks
    UndoLimits Limits;     // how much history each buffer keeps
    uint64_t Commands = 0;  // the serial of the last command that began: its steps carry it
};

struct FileBuffer {
    TextSpace* Space = nullptr;      // what this text shares with the other buffer's
    BufferIdentity Identity = NewBufferIdentity();  // tells this buffer from every other
    LineRecord* TopLine = nullptr;   // the line on the window's top row; null when no file is loaded
    LineRecord* CurLine = nullptr;   // the line under the cursor
    LineRecord* LastLine = nullptr;  // the chain's last line
    int HOffset = 1;                 // the text column shown in the window's first column
    int HOffsetEnd = 81;             // HOffset plus the window's width
    int CursorX = 1;                 // the cursor's screen column in the buffer's window
    int CursorY = 1;                 // the cursor's screen row: the row of CurLine
    bool InsertMode = true;          // typing inserts; otherwise it overwrites
    std::string ModeText = "Isrt";   // "Isrt" or "OvrW", shown on the MessageLine
    bool Changed = false;            // the text differs from the file on disk
    bool BlockMarked = false;        // the block lies in this buffer and is shown
    std::string FileName;            // as typed or picked, without padding; shown in a field of NameLength
    std::string BackupName;          // the file's name with the extension "BCK"
    KeptVersion Kept = KeptVersion::Nowhere;  // where the disk holds the version no save may erase
    bool LoadedInPart = false;       // the load stopped early: no save of this text is a complete version
    LeftOutText LeftOut;             // what the load left out, carried by every save
    bool LinesCut = false;           // lines were cut at load, and no save under the name has been agreed yet
    std::string Directory;           // the current directory at load, as a name: where FileName and BackupName stand
    FileIdentity OnDisk;             // what stood under the name at load or after the editor's last write there
    const TextFormat* Format = &DosText;  // the style of the file's first line end; each line holds its own (records.h)
    TextEncoding Encoding = TextEncoding::Bytes;  // how codes above 127 stand in the file
    bool FinalLineEnd = true;        // the last line is written with a line end: unless its file had none
    LineNumbering Numbers;           // the line count and how far the stored numbers hold
    uint64_t Revision = 0;           // counts the changes of the text, so that a view knows it is stale
    uint64_t OneLineSince = 0;       // from this revision on, every change was within OneLine
    const LineRecord* OneLine = nullptr;  // that line; null when lines came or went since
    UndoHistory History;             // the steps that undo and redo take back and do again
};

// Every change of a buffer's text is counted; one within a line tells which,
// so that a view of the text can draw that row alone.
inline void LineChanged(FileBuffer& buffer, const LineRecord* line) {
    if (line != buffer.OneLine) {
        buffer.OneLine = line;
        buffer.OneLineSince = buffer.Revision;
    }
    ++buffer.Revision;
}
inline void LinesChanged(FileBuffer& buffer) {
    buffer.OneLine = nullptr;
    buffer.OneLineSince = ++buffer.Revision;
}

// A buffer without text that shares space.
inline FileBuffer EmptyBuffer(TextSpace& space) {
    FileBuffer buffer;
    buffer.Space = &space;
    return buffer;
}

}  // namespace morvane
