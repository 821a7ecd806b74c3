// Framed boxes with the double-line frame, opened at once or growing from the centre.
#pragma once

#include <cstdint>

namespace morvane {

void DrawFrame(int left, int top, int right, int bottom, uint8_t attribute);
void OpenBox(int left, int top, int right, int bottom, uint8_t frameAttribute, bool clear,
             uint8_t fillAttribute);
void ExplodeBox(int left, int top, int right, int bottom, uint8_t frameAttribute,
                uint8_t fillAttribute);

}  // namespace morvane
