// The editor's state: the plain records that every procedure works on, in one
// place. Procedures act on the active buffer and window, as the names say.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/textfile.h"
#include "platform/workspace.h"

namespace morvane {

constexpr int MinLineLength = 80;
constexpr int MaxLineLength = 240;
constexpr int NameLength = 28;  // file names are held blank-padded to this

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

// One line of text: a heap block of LineRecordSize bytes, its fields in this
// order and packed to 4 bytes, so that a record costs its fields and no more.
#pragma pack(push, 4)
struct LineRecord {
    int32_t number;  // 32-bit: files of more than 32767 lines number correctly
    LineLink next;
    LineLink prev;
    uint8_t length;
    uint8_t characters[1];  // LineLength bytes in the real block
};
#pragma pack(pop)

struct FileBuffer {
    LineRecord* TopLine = nullptr;
    LineRecord* CurLine = nullptr;
    LineRecord* LastLine = nullptr;
    int HOffset = 1;
    int HOffsetEnd = 81;
    int CursorX = 1;  // kept only while the buffer is the secondary one
    int CursorY = 1;
    bool InsertMode = true;
    std::string ModeText = "Isrt";
    bool Changed = false;
    bool BlockMarked = false;
    std::string FileName;  // blank-padded to NameLength after a load
    std::string BackupName;
};

struct EditWindow {
    int Top = 1;
    int Bottom = 23;
    int Left = 0;  // the column just left of the first text column
    int Right = 80;
    int Width() const { return Right - Left; }
};

struct BlockMarks {
    LineRecord* StartLine = nullptr;
    int StartColumn = 0;
    LineRecord* EndLine = nullptr;
    int EndColumn = 0;
    std::string StartFile;
    std::string EndFile;
};

enum class ScreenModeKind { FullScreen, HorizontalSplit, VerticalSplit };

// The ConfigBlock as working settings.
struct Settings {
    int DirColumns, DirRows;
    bool ExplodingBoxes;
    int MessagePause;  // milliseconds: twice MessageDelay
    int LinesPerPage, TabWidth;
    uint8_t FindWildcard;
    int CalcColumn, CalcRow, AsciiColumn, AsciiRow;
    uint8_t TextAttr, BlockAttr, MessageAttr, ByteEditAttr;
    uint8_t HelpKeyAttr, HelpTextAttr, HelpFrameAttr;
    uint8_t TitleBannerAttr, TitleTextAttr, TitleFrameAttr;
    uint8_t AsciiHeadAttr, AsciiTextAttr, AsciiFrameAttr;
    uint8_t ErrorAttr, ErrorBoxAttr, ErrorFrameAttr;
    uint8_t CalcTextAttr, CalcKeyAttr, CalcFrameAttr;
    uint8_t DirCursorAttr, DirTextAttr, DirFrameAttr;
};

struct ScreenSaveStack {
    static constexpr int Limit = 3;
    int depth = 0;
    void* slots[Limit] = {};
    size_t sizes[Limit] = {};
};

struct Editor {
    Platform* platform = nullptr;
    std::unique_ptr<WorkSpace> Heap;
    Settings settings{};

    int LineLength = 120;
    int LineRecordSize = 131;

    FileBuffer Buf;     // the active buffer
    FileBuffer SecBuf;  // the secondary buffer
    EditWindow Win;     // the active window
    EditWindow OtherWin;
    BlockMarks Block;
    ScreenModeKind ScreenMode = ScreenModeKind::FullScreen;
    int DemarkRow = 12;
    int DemarkColumn = 40;
    bool WindowLock = false;

    // The first line whose number still waits for the end of a renumbering;
    // the main loop completes it before the next key.
    LineRecord* NumberingFrom = nullptr;

    bool FirstLoad = true;
    bool QuitFlag = false;
    // The first file's chain, read ahead while the title shows, until its load takes it.
    std::shared_ptr<struct ChainReadAhead> ReadAhead;

    std::string Ruler;
    std::string EmptyRow;
    CursorScanLines SavedCursorShape{};
    ScreenSaveStack SaveStack;
    void* ReserveBlock = nullptr;

    TextFile File;  // the one file object of loading and saving

    std::string FindText, SearchPattern, FindOptions, ReplaceText;
    bool SearchForward = true;
    std::string LastDirectory, LastCommand, DirectoryMask;
    int AsciiChar = 1;
};

extern Editor ed;

// A fresh editor on this platform, as before start-up.
void ResetEditor(Platform& platform);

// Shorthands for the platform (the PC and its services) and the settings.
inline Platform& Pc() { return *ed.platform; }
inline Settings& Cfg() { return ed.settings; }

}  // namespace morvane
