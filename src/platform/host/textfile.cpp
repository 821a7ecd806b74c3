#include "platform/host/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/formats/dospath.h"
#include "platform/formats/utf8text.h"

namespace morvane {

namespace {

// At least BufferSize; larger chunks mean fewer system calls per megabyte.
constexpr size_t ChunkSize = std::max<size_t>(TextFile::BufferSize, 65536);

enum class Mode { Closed, Input, Output };

// A write beyond RLIMIT_FSIZE must fail with EFBIG, not end the program.
void IgnoreFileSizeSignal() {
    [[maybe_unused]] static const bool ignored = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
}

bool IsRegular(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsLink(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// Another kind of entry under the name: a directory, FIFO, socket or device.
bool IsOtherKind(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

// A new file takes the old one's mode, and its owner and group as far as the
// user may give them; a refusal leaves the creator's.
void PassOn(int fd, const FileFacts& previous) {
    if (!previous.exists) return;
    [[maybe_unused]] bool owned = fchown(fd, previous.owner, previous.group) == 0 ||
                                  fchown(fd, static_cast<uid_t>(-1), previous.group) == 0;
    fchmod(fd, previous.mode);
}

// A new entry may be made in the folder of path.
bool FolderTakes(const std::string& path) {
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    return faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

// A file that could not be written in place is not replaced either.
bool MayWrite(const std::string& path) {
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 || errno == ENOENT;
}

// A temporary file beside path, for a text that replaces it when complete.
int CreateBeside(const std::string& path, std::string& temporary) {
    size_t slash = path.rfind('/');
    temporary = (slash == std::string::npos ? "" : path.substr(0, slash + 1)) + ".morvane-XXXXXX";
    return mkostemp(temporary.data(), O_CLOEXEC);
}

bool CopyBytes(int in, int out) {
    std::unique_ptr<uint8_t[]> chunk(new uint8_t[ChunkSize]);
    for (;;) {
        ssize_t count = read(in, chunk.get(), ChunkSize);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return count == 0;
        for (ssize_t done = 0; done < count;) {
            ssize_t written = write(out, chunk.get() + done, static_cast<size_t>(count - done));
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return false;
            done += written;
        }
    }
}

// Across file systems (a link whose target lies elsewhere) a move is a copy,
// made durable, and then the erase of the original.
bool CopyAcross(const char* from, const char* to) {
    int in = open(from, O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (in < 0) return false;
    struct stat info;
    int out = fstat(in, &info) == 0 ? open(to, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, info.st_mode & 07777) : -1;
    bool copied = out >= 0 && CopyBytes(in, out) && fsync(out) == 0;
    int cause = errno;
    close(in);
    if (out < 0) {
        errno = cause;
        return false;
    }
    copied = close(out) == 0 && copied;
    if (copied && unlink(from) == 0) return true;
    cause = errno;
    unlink(to);
    errno = cause;
    return false;
}

// A rename that fails instead of destroying an existing target.
bool MoveWithoutReplacing(const char* from, const char* to) {
    if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return true;
    if (errno == EXDEV) return CopyAcross(from, to);
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (link(from, to) != 0) return false;
    if (unlink(from) == 0) return true;
    int cause = errno;
    unlink(to);
    errno = cause;
    return false;
}

}  // namespace

struct TextFile::Impl {
    std::string name;
    int fd = -1;
    Mode mode = Mode::Closed;
    std::string replaced;   // ReplaceAtClose: the file the output is to replace
    std::string temporary;  // and where it is written meanwhile
    std::string written;    // the host path the last Rewrite wrote to, where it wrote in place
    bool writeFailed = false;
    std::unique_ptr<uint8_t[]> buffer{new uint8_t[ChunkSize]};
    const TextFormat* format = &DosText;  // lines are read and written in it
    bool styleKnown = false;  // a line end has been read: format is the file's own
    LineEnd lastEnd = LineEnd::Lf;  // the end of the line NextLine gave last
    TextEncoding encoding = TextEncoding::Bytes;  // how held codes stand in the file
    std::unique_ptr<uint8_t[]> raw;  // Utf8 input: the file's bytes before they are decoded
    size_t unfinished = 0;  // bytes at raw's start that begin a sequence the last read cut
    std::vector<uint8_t> side;  // a line that crosses a refill of the buffer
    size_t pos = 0;  // next byte to read
    size_t end = 0;  // bytes held (read ahead, or waiting to be written)
    uint64_t consumed = 0;  // bytes read from the file since it was opened
    bool drained = false;  // read() reported the end or a failure
    IOResult readFailure = IOResult::Ok;  // a failed read ahead, reported with the next line
    IOResult result = IOResult::Ok;  // the first failure since the last TakeResult

    // The first failure stays pending until it is taken.
    void Fail(IOResult code) {
        if (result == IOResult::Ok) result = code;
    }
    void FailWithErrno(IOResult fallback) { Fail(DosResultCode(errno, fallback)); }

    bool Require(Mode wanted) {
        if (mode == wanted) return true;
        if (mode == Mode::Closed)
            Fail(IOResult::NotOpen);
        else
            Fail(wanted == Mode::Input ? IOResult::NotOpenForInput : IOResult::NotOpenForOutput);
        return false;
    }

    // The host path the bound name stands for, through symbolic links, or ""
    // with the failure pending.
    std::string HostName(const std::string& fileName) {
        HostPath host = ResolveDosPath(fileName);
        if (host.code != IOResult::Ok) {
            Fail(host.code);
            return host.path;
        }
        return FinalTarget(host.path);
    }

    // The host path of the bound name's own entry, a link not followed, or ""
    // with the failure pending.
    std::string EntryName(const std::string& fileName) {
        HostPath host = ResolveDosPath(fileName);
        if (host.code != IOResult::Ok) Fail(host.code);
        return host.path;
    }

    // Never blocks: a FIFO or a terminal is opened and turned away at once.
    int OpenRegular(const std::string& path, int flags, IOResult fallback) {
        int handle = open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
        if (handle < 0) {
            FailWithErrno(fallback);
            return -1;
        }
        struct stat info;
        if (fstat(handle, &info) != 0 || !S_ISREG(info.st_mode)) {
            close(handle);
            Fail(IOResult::AccessDenied);
            return -1;
        }
        return handle;
    }

    void Open(Mode wanted, const FileFacts& previous, RewriteKind kind) {
        if (mode != Mode::Closed) Close();
        written.clear();
        bool createNew = wanted == Mode::Output && kind == RewriteKind::CreateNew;
        std::string path = createNew ? EntryName(name) : HostName(name);
        if (path.empty()) return;
        int handle = -1;
        if (createNew) {
            handle = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
            if (handle < 0) FailWithErrno(IOResult::WriteError);
        } else if (wanted == Mode::Input) {
            handle = OpenRegular(path, O_RDONLY, IOResult::ReadError);
        } else if (IsOtherKind(path)) {
            Fail(IOResult::AccessDenied);
        } else if (kind == RewriteKind::ReplaceAtClose && !MayWrite(path)) {
            FailWithErrno(IOResult::AccessDenied);
        } else if (kind == RewriteKind::ReplaceAtClose) {
            handle = CreateBeside(path, temporary);
            if (handle < 0) FailWithErrno(IOResult::WriteError);
            replaced = handle < 0 ? "" : path;
        } else {
            handle = OpenRegular(path, O_WRONLY | O_CREAT | O_TRUNC, IOResult::WriteError);
        }
        if (handle < 0) return;
        if (wanted == Mode::Output) {
            PassOn(handle, previous);
            if (kind != RewriteKind::ReplaceAtClose) written = path;  // else nothing is left behind to erase
        }
        fd = handle;
        mode = wanted;
        format = &HostTextFormat();
        styleKnown = false;
        encoding = TextEncoding::Bytes;
        unfinished = 0;
        pos = end = 0;
        consumed = 0;
        drained = false;
        readFailure = IOResult::Ok;
        writeFailed = false;
    }

    ssize_t ReadSome(uint8_t* into, size_t room) {
        ssize_t count;
        do count = read(fd, into, room);
        while (count < 0 && errno == EINTR);
        if (count <= 0) {
            drained = true;
            if (count < 0) readFailure = DosResultCode(errno, IOResult::ReadError);
        } else {
            consumed += static_cast<uint64_t>(count);
        }
        return count;
    }

    bool Fill() {
        if (encoding == TextEncoding::Utf8) return FillDecoded();
        if (drained) return false;
        ssize_t count = ReadSome(buffer.get(), ChunkSize);
        if (count <= 0) return false;
        pos = 0;
        end = static_cast<size_t>(count);
        return true;
    }

    // The buffer receives the codes of the file's UTF-8; a sequence cut by a
    // read waits in raw for the rest, and is taken as it is at the file's end.
    bool FillDecoded() {
        while (!drained) {
            ssize_t count = ReadSome(raw.get() + unfinished, ChunkSize - unfinished);
            size_t held = unfinished + static_cast<size_t>(std::max<ssize_t>(count, 0));
            Utf8Decoded decoded = count > 0 ? DecodeUtf8(raw.get(), held, buffer.get()) : Utf8Decoded{held, 0};
            if (count <= 0) std::memcpy(buffer.get(), raw.get(), held);
            std::memmove(raw.get(), raw.get() + held - decoded.unfinished, decoded.unfinished);
            unfinished = decoded.unfinished;
            if (decoded.written > 0) {
                pos = 0;
                end = decoded.written;
                return true;
            }
        }
        return false;
    }

    // A line end has been found behind size bytes of text ending in last: the
    // first one tells the file's style. The text without the line end's leader.
    size_t EndLine(size_t size, uint8_t last) {
        if (!styleKnown) format = &FormatOfFirstLineEnd(*format, size > 0 && format->Leads(last));
        styleKnown = true;
        lastEnd = format->EndAfter(size, last);
        return format->TextBeforeLeader(size, last);
    }

    bool Available() {
        if (pos < end || Fill()) return true;
        if (readFailure != IOResult::Ok) {
            Fail(readFailure);
            readFailure = IOResult::Ok;
        }
        return false;
    }

    // After the text of a line: the line end is taken with its follower; a
    // file end stays, so that the file is at its end.
    void TakeLineEnd() {
        if (format->EndsFile(buffer[pos])) return;
        ++pos;
        if ((pos < end || Fill()) && format->Follows(buffer[pos])) ++pos;
    }

    // Most lines lie whole in the buffer, and the byte after their end too:
    // they are handed out where they are. Any other is put together in side.
    std::span<const uint8_t> NextLine() {
        lastEnd = LineEnd::Lf;
        size_t window = std::min(end - pos, format->Piece());
        size_t count = format->TextBeforeStop(buffer.get() + pos, window);
        if (count == window || pos + count + 1 >= end) {
            size_t taken = AssembleLine();
            return {side.data(), taken};
        }
        const uint8_t* text = buffer.get() + pos;
        pos += count;
        if (buffer[pos] == format->lineEnd) count = EndLine(count, count > 0 ? text[count - 1] : 0);
        TakeLineEnd();
        return {text, count};
    }

    size_t AssembleLine() {
        size_t taken = 0, total = 0;
        uint8_t last = 0;
        while (Available()) {
            size_t window = end - pos;
            size_t count = format->TextBeforeStop(buffer.get() + pos, window);
            size_t kept = format->Taken(taken, count);
            if (side.size() < taken + kept) side.resize(std::max(taken + kept, LinePiece));
            if (kept > 0) std::memcpy(side.data() + taken, buffer.get() + pos, kept);
            taken += kept;
            total += count;
            if (count > 0) last = buffer[pos + count - 1];
            pos += count;
            if (count < window) {
                if (buffer[pos] == format->lineEnd) taken = std::min(taken, EndLine(total, last));
                TakeLineEnd();
                break;
            }
        }
        return taken;
    }

    bool Eof() {
        if (pos < end || Fill()) return format->EndsFile(buffer[pos]);
        return readFailure == IOResult::Ok;
    }

    bool BytesAfterFileEnd() {
        if (!(pos < end || Fill()) || !format->EndsFile(buffer[pos])) return false;
        if (pos + 1 < end) return true;
        if (drained) return readFailure != IOResult::Ok;
        buffer[0] = buffer[pos];  // the file end stays where Eof looks for it
        pos = 0;
        ssize_t count;
        do count = read(fd, buffer.get() + 1, ChunkSize - 1);
        while (count < 0 && errno == EINTR);
        end = 1 + static_cast<size_t>(std::max<ssize_t>(count, 0));
        consumed += static_cast<uint64_t>(std::max<ssize_t>(count, 0));
        drained = count <= 0;
        return count != 0;
    }

    bool WriteOut(const uint8_t* data, size_t count) {
        while (count > 0) {
            ssize_t written = write(fd, data, count);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                writeFailed = true;
                if (written < 0)
                    FailWithErrno(IOResult::WriteError);
                else
                    Fail(IOResult::WriteError);
                return false;
            }
            data += written;
            count -= static_cast<size_t>(written);
        }
        return true;
    }

    bool Spill() {
        bool written = WriteOut(buffer.get(), end);
        end = 0;
        return written;
    }

    // Codes above 127 of a Utf8 text are written as their UTF-8.
    void Write(const uint8_t* text, size_t length) {
        if (encoding == TextEncoding::Bytes || IsAscii(text, length)) return WriteBytes(text, length);
        for (size_t k = 0; k < length; ++k) {
            if (text[k] < 0x80) {
                WriteBytes(text + k, 1);
                continue;
            }
            const Utf8Bytes& utf8 = Utf8OfPcCode(text[k]);
            WriteBytes(utf8.bytes, utf8.size);
        }
    }

    void WriteBytes(const uint8_t* text, size_t length) {
        if (end + length > ChunkSize) Spill();
        if (length >= ChunkSize) {
            WriteOut(text, length);
            return;
        }
        std::memcpy(buffer.get() + end, text, length);
        end += length;
    }

    void Flush() {
        if (Spill() && fsync(fd) != 0 && errno != EINVAL) {
            writeFailed = true;
            FailWithErrno(IOResult::WriteError);
        }
    }

    void Close() {
        if (mode == Mode::Output) Spill();
        if (close(fd) != 0 && errno != EINTR && mode == Mode::Output) {
            writeFailed = true;
            FailWithErrno(IOResult::WriteError);
        }
        if (!replaced.empty()) PutInPlace();
        fd = -1;
        mode = Mode::Closed;
        pos = end = 0;
    }

    // A complete text takes the place of the file it replaces; any other is dropped.
    void PutInPlace() {
        if (writeFailed || rename(temporary.c_str(), replaced.c_str()) != 0) {
            if (!writeFailed) FailWithErrno(IOResult::WriteError);
            unlink(temporary.c_str());
        }
        replaced.clear();
    }

    // A look only: a name that cannot be resolved leaves no failure pending.
    FileFacts Facts() {
        HostPath host = ResolveDosPath(name);
        struct stat info;
        if (host.code != IOResult::Ok || lstat(FinalTarget(host.path).c_str(), &info) != 0) return {};
        int64_t modified = int64_t{info.st_mtim.tv_sec} * 1'000'000'000 + info.st_mtim.tv_nsec;
        std::string target = FinalTarget(host.path);
        return FileFacts{true,
                         S_ISREG(info.st_mode),
                         info.st_mode & 07777u,
                         info.st_uid,
                         info.st_gid,
                         modified,
                         static_cast<uint64_t>(info.st_nlink),
                         faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0,
                         FolderTakes(target)};
    }
};

namespace {

FileIdentity IdentityOf(const struct stat& info) {
    return FileIdentity{true, static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino),
                        static_cast<uint64_t>(info.st_size),
                        int64_t{info.st_mtim.tv_sec} * 1'000'000'000 + info.st_mtim.tv_nsec};
}

}  // namespace

TextFile::TextFile() : impl_(new Impl) {}

TextFile::~TextFile() {
    if (impl_->mode != Mode::Closed) impl_->Close();
    delete impl_;
}

void TextFile::Assign(const std::string& fileName) {
    if (impl_->mode != Mode::Closed) impl_->Close();
    impl_->name = fileName;
}

void TextFile::Reset() { impl_->Open(Mode::Input, {}, RewriteKind::Truncate); }

void TextFile::Rewrite(const FileFacts& previous, RewriteKind kind) {
    IgnoreFileSizeSignal();
    impl_->Open(Mode::Output, previous, kind);
}

FileFacts TextFile::Facts() { return impl_->Facts(); }

FileIdentity TextFile::Identity() {
    struct stat info;
    if (impl_->mode != Mode::Closed) return fstat(impl_->fd, &info) == 0 ? IdentityOf(info) : FileIdentity{};
    HostPath host = ResolveDosPath(impl_->name);
    return host.code == IOResult::Ok && stat(host.path.c_str(), &info) == 0 ? IdentityOf(info) : FileIdentity{};
}

uint64_t TextFile::Offset() const { return impl_->consumed - (impl_->end - impl_->pos); }

const TextFormat& TextFile::Format() const { return *impl_->format; }

void TextFile::SetFormat(const TextFormat& format) {
    impl_->format = &format;
    impl_->styleKnown = true;
}

void TextFile::SetEncoding(TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8 && !impl_->raw) impl_->raw.reset(new uint8_t[ChunkSize]);
    impl_->encoding = encoding;
}

std::span<const uint8_t> TextFile::NextLine() {
    if (!impl_->Require(Mode::Input)) return {};
    return impl_->NextLine();
}

bool TextFile::Eof() { return !impl_->Require(Mode::Input) || impl_->Eof(); }

bool TextFile::BytesAfterFileEnd() { return impl_->Require(Mode::Input) && impl_->BytesAfterFileEnd(); }

void TextFile::Write(const uint8_t* text, size_t length) {
    if (impl_->Require(Mode::Output)) impl_->Write(text, length);
}

void TextFile::WriteLineEnd() {
    LineEndBytes lineEnd = impl_->format->Written();
    Write(lineEnd.bytes, lineEnd.size);
}

void TextFile::WriteLineEnd(LineEnd end) {
    LineEndBytes lineEnd = impl_->format->WrittenAs(end);
    Write(lineEnd.bytes, lineEnd.size);
}

LineEnd TextFile::LastLineEnd() const { return impl_->lastEnd; }

void TextFile::Flush() {
    if (impl_->Require(Mode::Output)) impl_->Flush();
}

void TextFile::Close() {
    if (impl_->mode == Mode::Closed)
        impl_->Fail(IOResult::NotOpen);
    else
        impl_->Close();
}

void TextFile::Erase() {
    std::string path = impl_->EntryName(impl_->name);
    if (path.empty()) return;
    if (IsOtherKind(path) && !IsLink(path))
        impl_->Fail(IOResult::AccessDenied);
    else if (unlink(path.c_str()) != 0)
        impl_->FailWithErrno(IOResult::AccessDenied);
}

void TextFile::EraseWritten() {
    if (impl_->written.empty()) {
        impl_->Fail(IOResult::FileNotFound);
        return;
    }
    if (unlink(impl_->written.c_str()) != 0) impl_->FailWithErrno(IOResult::AccessDenied);
}

void TextFile::CopyTo(const std::string& fileName, CopyKind kind) {
    std::string from = impl_->HostName(impl_->name);
    if (from.empty()) return;
    HostPath host = ResolveDosPath(fileName);
    if (host.code != IOResult::Ok) {
        impl_->Fail(host.code);
        return;
    }
    std::string to = kind == CopyKind::InPlace ? FinalTarget(host.path) : host.path;
    int in = open(from.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    struct stat info;
    if (in < 0 || fstat(in, &info) != 0) {
        impl_->FailWithErrno(IOResult::ReadError);
        if (in >= 0) close(in);
        return;
    }
    int flags = kind == CopyKind::InPlace ? O_WRONLY | O_TRUNC : O_WRONLY | O_CREAT | O_EXCL;
    int out = open(to.c_str(), flags | O_NOCTTY | O_CLOEXEC, info.st_mode & 07777);
    bool copied = out >= 0 && CopyBytes(in, out) && fsync(out) == 0;
    if (!copied) impl_->FailWithErrno(out < 0 ? IOResult::AccessDenied : IOResult::WriteError);
    close(in);
    if (out >= 0 && close(out) != 0 && copied) impl_->FailWithErrno(IOResult::WriteError);
}

void TextFile::TakeAttributesOf(const std::string& fileName) {
    if (!impl_->Require(Mode::Output)) return;
    HostPath host = ResolveDosPath(fileName);
    if (host.code != IOResult::Ok) return;
    ssize_t size = listxattr(host.path.c_str(), nullptr, 0);
    if (size <= 0) return;
    std::string names(static_cast<size_t>(size), '\0');
    size = listxattr(host.path.c_str(), names.data(), names.size());
    for (size_t at = 0; size > 0 && at < static_cast<size_t>(size); at = names.find('\0', at) + 1) {
        const char* attribute = names.c_str() + at;
        ssize_t length = getxattr(host.path.c_str(), attribute, nullptr, 0);
        if (length < 0) continue;
        std::string value(static_cast<size_t>(length), '\0');
        length = getxattr(host.path.c_str(), attribute, value.data(), value.size());
        // One the user may not set (a security label, say) does not stop the others.
        if (length >= 0) fsetxattr(impl_->fd, attribute, value.data(), static_cast<size_t>(length), 0);
    }
}

bool TextFile::FolderTakesFiles() {
    std::string path = impl_->EntryName(impl_->name);
    return !path.empty() && FolderTakes(path);
}

void TextFile::Rename(const std::string& newFileName) {
    std::string from = impl_->HostName(impl_->name);
    if (from.empty()) return;
    std::string to = impl_->HostName(newFileName);
    if (to.empty()) return;
    if (!IsRegular(from)) {
        if (IsOtherKind(from))
            impl_->Fail(IOResult::AccessDenied);
        else
            impl_->FailWithErrno(IOResult::AccessDenied);
        return;
    }
    if (MoveWithoutReplacing(from.c_str(), to.c_str()))
        impl_->name = newFileName;
    else
        impl_->FailWithErrno(IOResult::AccessDenied);
}

std::optional<FileStamp> TextFile::PositionalStamp() const {
    struct stat info;
    if (impl_->mode != Mode::Input || impl_->encoding != TextEncoding::Bytes || fstat(impl_->fd, &info) != 0 ||
        !S_ISREG(info.st_mode))
        return std::nullopt;
    auto nanoseconds = [](const timespec& t) { return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; };
    return FileStamp{static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino),
                     static_cast<uint64_t>(info.st_size), nanoseconds(info.st_mtim), nanoseconds(info.st_ctim)};
}

bool TextFile::NamesRegularFile() const {
    HostPath host = ResolveDosPath(impl_->name);
    struct stat info;
    return host.code == IOResult::Ok && stat(host.path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

TextFile::Piece TextFile::ReadAt(uint64_t offset, uint8_t* into, size_t bytes) const {
    Piece piece{0, false};
    while (piece.bytes < bytes) {
        ssize_t count = pread(impl_->fd, into + piece.bytes, bytes - piece.bytes,
                              static_cast<off_t>(offset + piece.bytes));
        if (count < 0 && errno == EINTR) continue;
        piece.failed = count < 0;
        if (count <= 0) break;
        piece.bytes += static_cast<size_t>(count);
    }
    return piece;
}

IOResult TextFile::TakeResult() {
    IOResult code = impl_->result;
    impl_->result = IOResult::Ok;
    return code;
}

}  // namespace morvane
