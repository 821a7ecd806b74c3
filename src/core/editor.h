// The editor's state: the plain records that every procedure works on, in one
// place. Procedures act on the active buffer and window, as the names say.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/formats/textformat.h"
#include "platform/host/workspace.h"
#include "ui/toolkit.h"

namespace morvane {

constexpr int MinLineLength = 80;
constexpr int MaxLineLength = 240;
constexpr int NameLength = 28;  // the longest DOS file name, and the name's field on the MessageLine

struct LineRecord;

// A link between two line records, in 4 bytes as the record layout has it:
// the distance to the record it names, in 8-byte units, from the 8-byte cell
// just after the one that holds the link (0: none; no record can start there,
// so a record may name itself). Records stand 8-aligned in the work space, so
// every link reaches 16 GiB either way. A link lives only inside its record
// and is never copied: it is read and written as a pointer.
class LineLink {
public:
    LineLink() = default;
    LineLink(const LineLink&) = delete;
    LineLink& operator=(const LineLink& other) { return *this = other.get(); }
    LineLink& operator=(LineRecord* record) {
        distance_ = record ? static_cast<int32_t>((reinterpret_cast<intptr_t>(record) - Origin()) / 8) : 0;
        return *this;
    }
    LineRecord* get() const {
        return distance_ ? reinterpret_cast<LineRecord*>(Origin() + intptr_t{distance_} * 8) : nullptr;
    }
    operator LineRecord*() const { return get(); }
    LineRecord* operator->() const { return get(); }

private:
    intptr_t Origin() const { return (reinterpret_cast<intptr_t>(this) & ~intptr_t{7}) + 8; }
    int32_t distance_ = 0;
};

// The largest work space whose records every link can reach.
constexpr size_t LinkReach = size_t{16} << 30;

// One line of text: a heap block of 13 + LineLength bytes (LineBlockSize), its
// fields in this order and packed to 4 bytes, so that a record costs its
// fields and no more.
#pragma pack(push, 4)
struct LineRecord {
    int32_t number;  // as last numbered, maybe stale: read it through core/numbering.h
    LineLink next;
    LineLink prev;
    uint8_t length;
    uint8_t characters[1];  // LineLength bytes in the real block
};
#pragma pack(pop)

// Each FileBuffer has an identity of its own, kept through every switch, so
// that the block marks know which buffer they were set in.
using BufferIdentity = int;
BufferIdentity NewBufferIdentity();

// Where the disk holds the last complete version of a buffer's text: the one
// that was loaded or the last save that completed.
enum class KeptVersion { Nowhere, UnderFileName, UnderBackupName };

// How far a chain's stored numbers hold; core/numbering.h keeps and reads them.
// Every record before NumbersStaleFrom holds its true number; every record
// holds one between true - InsertedSinceNumbered and true + DeletedSinceNumbered.
struct LineNumbering {
    int32_t LineCount = 0;                   // lines in the chain: the last line's number
    LineRecord* NumbersStaleFrom = nullptr;  // the first record whose number may be wrong; null when none is
    int32_t InsertedSinceNumbered = 0;       // lines put in since every number was last right
    int32_t DeletedSinceNumbered = 0;        // lines taken out since then
};

struct FileBuffer {
    BufferIdentity Identity = NewBufferIdentity();  // tells this buffer from every other
    LineRecord* TopLine = nullptr;   // the line on the window's top row; null when no file is loaded
    LineRecord* CurLine = nullptr;   // the line under the cursor
    LineRecord* LastLine = nullptr;  // the chain's last line
    int HOffset = 1;                 // the text column shown in the window's first column
    int HOffsetEnd = 81;             // HOffset plus the window's width
    int CursorX = 1;                 // the screen cursor, kept while the buffer is the secondary one
    int CursorY = 1;
    bool InsertMode = true;          // typing inserts; otherwise it overwrites
    std::string ModeText = "Isrt";   // "Isrt" or "OvrW", shown on the MessageLine
    bool Changed = false;            // the text differs from the file on disk
    bool BlockMarked = false;        // the block lies in this buffer and is shown
    std::string FileName;            // as typed or picked, without padding; shown in a field of NameLength
    std::string BackupName;          // the file's name with the extension "BCK"
    KeptVersion Kept = KeptVersion::Nowhere;  // where the disk holds the version no save may erase
    bool LoadedInPart = false;       // the load stopped early: no save of this text is a complete version
    const TextFormat* Format = &DosText;  // the style of the file's line ends, which a save writes back
    TextEncoding Encoding = TextEncoding::Bytes;  // how codes above 127 stand in the file
    bool FinalLineEnd = true;        // the last line is written with a line end: unless its file had none
    LineNumbering Numbers;           // the line count and how far the stored numbers hold
};

struct EditWindow {
    int Top = 1;      // first screen row
    int Bottom = 23;  // last screen row
    int Left = 0;     // the column just left of the first text column
    int Right = 80;   // last screen column
    int Width() const { return Right - Left; }
};

// The one block of the editor, whichever buffer holds it.
struct BlockMarks {
    LineRecord* StartLine = nullptr;  // the block's first line; null when no start is marked
    int StartColumn = 0;              // its first marked column
    LineRecord* EndLine = nullptr;    // the block's last line; null when no end is marked
    int EndColumn = 0;                // its last marked column
    BufferIdentity StartFile = 0;     // the buffer in which the start was marked
    BufferIdentity EndFile = 0;       // the buffer in which the end was marked
};

enum class ScreenModeKind { FullScreen, HorizontalSplit, VerticalSplit };

constexpr int EditAreaBottom = 23;  // the last row of the text; MessageLine and KeyBar follow

struct Editor {
    int LineLength = 120;  // characters a line can hold, fixed for the run

    FileBuffer Buf;     // the active buffer
    FileBuffer SecBuf;  // the secondary buffer
    EditWindow Win;     // the active window
    EditWindow OtherWin;  // the secondary buffer's window while the screen is split
    BlockMarks Block;     // the one block
    ScreenModeKind ScreenMode = ScreenModeKind::FullScreen;  // one window, or two split either way
    int DemarkRow = 12;     // the row of the horizontal demark line
    int DemarkColumn = 40;  // the column of the vertical demark line
    bool WindowLock = false;  // movement commands are repeated in the other file

    bool QuitFlag = false;   // the last file has been closed; the main loop ends

    std::string Ruler;  // the column ruler of the horizontal demark line, 241 characters
};

extern Editor ed;

// A fresh editor and toolkit on this platform, as before start-up.
void ResetEditor(Platform& platform);

}  // namespace morvane
