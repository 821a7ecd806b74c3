#include "files/reading/storetext.h"

#include <cstring>

#include "core/editor.h"

namespace morvane {

bool StoreText(LineRecord* line, const uint8_t* text, size_t size, LineEnd end) {
    line->SetEnd(end);
    bool fits = size <= static_cast<size_t>(ed.Text.LineLength);
    line->length = static_cast<uint8_t>(fits ? size : ed.Text.LineLength);
    if (line->length > 0) std::memcpy(line->characters, text, line->length);
    return fits;
}

}  // namespace morvane
