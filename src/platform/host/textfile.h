// The file object of the editor's text files, with the names of the files mode
// (DOS names, or host paths) and result codes.
// Every operation leaves a result (Ok for success) that the caller takes with
// TakeResult: FileNotFound, PathNotFound, TooManyOpenFiles, AccessDenied,
// ReadError, WriteError (a full disk too), NotOpen, NotOpenForInput,
// NotOpenForOutput or WriteProtected (a read-only file system).
// Only regular files are read or replaced: any other kind of entry (a
// directory, FIFO, socket or device) gives AccessDenied. A symbolic link stands for its
// target in reading, writing and renaming: the link itself stays. Erasing
// removes the link itself, never its target.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/formats/ioresult.h"
#include "platform/formats/textformat.h"

namespace morvane {

// What the bound name stands for on disk, seen through symbolic links.
struct FileFacts {
    bool exists = false;
    bool regular = false;  // a plain file, the only kind read or replaced
    uint32_t mode = 0;     // permission bits
    uint32_t owner = 0;
    uint32_t group = 0;
    int64_t modified = 0;  // last change of the contents, nanoseconds since the epoch
    uint64_t links = 0;    // the names it has: more than one where hard links share it
    bool writable = false;  // the user may write the file itself
    bool folderTakesFiles = false;  // the folder it stands in may take a new entry
};

// How CopyTo writes the copy.
enum class CopyKind {
    NewFile,  // a new file under the name, never over an existing entry
    InPlace,  // the file under the name itself, truncated: its inode, links, owner and mode stay
};

enum class RewriteKind {
    Truncate,        // the bound file itself is created or truncated
    ReplaceAtClose,  // written beside it; takes its place at Close only when all was written (and where it may be written)
    CreateNew,       // only where no entry stands, not even a link: never writes over anything
};

// What tells one file from another, and one state of it from the next as
// another program's change leaves it (the status change time apart, which a
// rename alters). A name that stands for nothing has the empty one.
struct FileIdentity {
    bool exists = false;
    uint64_t device = 0, inode = 0, size = 0;
    int64_t modified = 0;  // nanoseconds since the epoch
    bool operator==(const FileIdentity&) const = default;
};

// What tells one state of a regular file from an earlier or a later one.
struct FileStamp {
    uint64_t device, inode, size;
    int64_t modified, changed;  // nanoseconds
    bool operator==(const FileStamp&) const = default;
};

class TextFile {
public:
    static constexpr size_t BufferSize = 16384;

    TextFile();
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    void Assign(const std::string& fileName);  // bind the object to a name (closes an open file)
    void Reset();                              // open for reading
    // Create or truncate for writing; a file that existed before (previous)
    // passes its mode, and its owner and group where they may be set, on.
    void Rewrite(const FileFacts& previous = {}, RewriteKind kind = RewriteKind::Truncate);
    FileFacts Facts();                         // of the bound name
    // Of the open file, else of what the bound name stands for through links.
    FileIdentity Identity();
    // The one its lines are read and written in: at opening the mode's; once
    // a line end has been read, the style of the file's first line end.
    const TextFormat& Format() const;
    void SetFormat(const TextFormat& format);  // for the lines still to be written
    // Bytes at opening. Utf8 input is decoded from here on, and is then read
    // line by line only (no positional stamp); Utf8 output is encoded.
    void SetEncoding(TextEncoding encoding);
    // Read one line: its first piece, the rest up to the line end skipped. The
    // text stays in the file's buffer, valid until the next NextLine, Eof or Close.
    std::span<const uint8_t> NextLine();
    // The end the line NextLine gave last was read with (Lf when it had none).
    LineEnd LastLineEnd() const;
    bool Eof();                                // at the format's file end or the physical end
    // Bytes input: how many bytes of the file lie before the next one read.
    uint64_t Offset() const;
    // At the format's file end byte, bytes follow it: the file holds more than
    // was read (a failed read counts as such a byte, to be safe).
    bool BytesAfterFileEnd();
    void Write(const uint8_t* text, size_t length);
    void WriteLineEnd();                       // the format's whole line end
    void WriteLineEnd(LineEnd end);            // a line's own end, where the format takes both kinds
    void Flush();                              // buffered data written and made durable
    void Close();
    void Erase();                              // the bound name's entry, the file must be closed
    // The file the last Rewrite wrote, where links led it; the file must be closed.
    void EraseWritten();
    void Rename(const std::string& newFileName);// never replaces an existing file
    // The bound file's bytes copied to the file fileName, made durable; a new
    // file takes the bound file's mode.
    void CopyTo(const std::string& fileName, CopyKind kind);
    // The open output takes the extended attributes of the file fileName, its
    // ACLs among them, as far as the user may set them.
    void TakeAttributesOf(const std::string& fileName);
    // The folder holding the bound name's own entry (a link not followed) may take a new entry.
    bool FolderTakesFiles();
    IOResult TakeResult();                     // the pending result, then Ok

    // A file open for reading that is a regular file can also be read at any
    // offset, from several threads at once, without moving NextLine's place:
    // its stamp then, nothing for any other file.
    std::optional<FileStamp> PositionalStamp() const;
    // The bound name is that of a regular file (opening it then cannot block).
    bool NamesRegularFile() const;
    // Up to bytes from offset, fewer at the file's end or where a read failed.
    struct Piece {
        size_t bytes;
        bool failed;
    };
    Piece ReadAt(uint64_t offset, uint8_t* into, size_t bytes) const;

private:
    struct Impl;
    Impl* impl_;
};

}  // namespace morvane
