// Framed boxes with the double-line frame, opened at once or growing from the centre.
#pragma once

#include <cstdint>

namespace morvane {

void DrawFrame(int left, int top, int right, int bottom, uint8_t attribute);
// Whether a box opens over a cleared area or draws its frame over what is there.
enum class BoxFill { KeepInside, Clear };

void OpenBox(int left, int top, int right, int bottom, uint8_t frameAttribute, BoxFill fill,
             uint8_t fillAttribute);
void ExplodeBox(int left, int top, int right, int bottom, uint8_t frameAttribute,
                uint8_t fillAttribute);

}  // namespace morvane
