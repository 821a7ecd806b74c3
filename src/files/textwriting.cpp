#include "files/textwriting.h"

#include "text/linestore.h"

namespace morvane {

IOResult WriteBufferText(TextFile& file, const FileBuffer& buffer) {
    file.SetFormat(*buffer.Format);
    file.SetEncoding(buffer.Encoding);
    for (LineRecord* line = FirstLine(buffer.TopLine); line; line = line->next) {
        file.Write(line->characters, line->length);
        if (line->next || buffer.FinalLineEnd) file.WriteLineEnd();
        if (IOResult code = file.TakeResult(); code != IOResult::Ok) return code;
    }
    return IOResult::Ok;
}

}  // namespace morvane
