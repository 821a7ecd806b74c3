// A buffer's whole text written to an open file in the buffer's own format:
// each line with the end it holds (in unix mode; the DOS format ends every
// line alike), its encoding, and a final line end only where its file had
// one; then, byte for byte, what the load left out of the file.
#pragma once

#include "core/editor.h"
#include "platform/host/textfile.h"

namespace morvane {

// Ok, or the result of the first write that fails (ReadError when what the
// load left out cannot be read); the file stays open.
IOResult WriteBufferText(TextFile& file, const FileBuffer& buffer);

}  // namespace morvane
