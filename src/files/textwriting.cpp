#include "files/textwriting.h"

#include <memory>
#include <optional>

#include "files/fileplace.h"
#include "text/linestore.h"

namespace morvane {

namespace {

constexpr size_t CopyChunk = TextFile::BufferSize;

// The bytes the load left out, from the version loaded wherever it now stands.
IOResult WriteLeftOut(TextFile& file, const FileBuffer& buffer) {
    std::optional<std::string> kept = KeptVersionName(buffer);
    if (!kept) return IOResult::ReadError;
    TextFile source;
    source.Assign(*kept);
    source.Reset();
    if (source.TakeResult() != IOResult::Ok || source.Identity() != buffer.LeftOut.Source) return IOResult::ReadError;
    file.SetEncoding(TextEncoding::Bytes);
    std::unique_ptr<uint8_t[]> chunk(new uint8_t[CopyChunk]);
    for (uint64_t at = buffer.LeftOut.From; at < buffer.LeftOut.Source.size;) {
        TextFile::Piece piece = source.ReadAt(at, chunk.get(), CopyChunk);
        if (piece.failed || piece.bytes == 0) return IOResult::ReadError;
        file.Write(chunk.get(), piece.bytes);
        if (IOResult code = file.TakeResult(); code != IOResult::Ok) return code;
        at += piece.bytes;
    }
    return IOResult::Ok;
}

}  // namespace

IOResult WriteBufferText(TextFile& file, const FileBuffer& buffer) {
    file.SetFormat(*buffer.Format);
    file.SetEncoding(buffer.Encoding);
    // Lines follow the text: its last line ends as every other.
    bool lastLineEnd = buffer.FinalLineEnd || buffer.LeftOut.Present;
    for (LineRecord* line = FirstLine(buffer.TopLine); line; line = line->next) {
        file.Write(line->characters, line->length);
        bool goesOn = line->next && line->End() == LineEnd::Soft;  // the file's line goes on in the next record
        if (!goesOn && (line->next || lastLineEnd)) file.WriteLineEnd(line->End());
        if (IOResult code = file.TakeResult(); code != IOResult::Ok) return code;
    }
    return buffer.LeftOut.Present ? WriteLeftOut(file, buffer) : IOResult::Ok;
}

}  // namespace morvane
