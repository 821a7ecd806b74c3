/*
 * Draws double-line frames and opens boxes, either at once or growing from the centre. OpenBox
 * clears the area when asked to, through ExplodeBox if the ExplodingBoxes setting is on, and draws
 * the frame last, because clearing wipes the border cells too.
 */
#include "ui/boxes.h"

#include "ui/toolkit.h"
#include "ui/screen.h"

namespace morvane {

namespace {
const std::string TopLeft = "\xC9", TopRight = "\xBB", BottomLeft = "\xC8",
                  BottomRight = "\xBC", Horizontal = "\xCD", Vertical = "\xBA";
}

void DrawFrame(int left, int top, int right, int bottom, uint8_t attribute) {
    WriteAt(left, bottom, attribute, BottomLeft);
    WriteAt(right, bottom, attribute, BottomRight);
    WriteAt(left, top, attribute, TopLeft);
    WriteAt(right, top, attribute, TopRight);
    for (int x = left + 1; x <= right - 1; ++x) {
        WriteAt(x, top, attribute, Horizontal);
        WriteAt(x, bottom, attribute, Horizontal);
    }
    for (int y = top + 1; y <= bottom - 1; ++y) {
        WriteAt(left, y, attribute, Vertical);
        WriteAt(right, y, attribute, Vertical);
    }
}

void ExplodeBox(int left, int top, int right, int bottom, uint8_t frameAttribute,
                uint8_t fillAttribute) {
    // The centre and the half width and height, which the next lines cut so that no step leaves
    // the 80 by 25 screen.
    int cx = left + (right - left) / 2, cy = top + (bottom - top) / 2;
    int hw = cx - left, hh = cy - top;
    if (cx - hw < 1) hw = cx - 1;
    if (cx + hw > 80) hw = 80 - cx;
    if (cy - hh < 1) hh = cy - 1;
    if (cy + hh > 25) hh = 25 - cy;
    // A box only two rows or columns across has a half size of 0, which would be a divisor below.
    if (hw >= 1 && hh >= 1) {
        int sx = 1, sy = 1;
        // The longer side grows in larger steps. Columns 18..66 and rows 6..12 give hw 24 and hh
        // 3, so sx is 8 and three steps reach columns 34..50, 26..58 and 18..66.
        if (hh > hw)
            sy = hh / hw;
        else if (hw > hh)
            sx = hw / hh;
        int steps = hw < hh ? hw : hh;
        for (int i = 1; i <= steps; ++i) {
            ScrollRect(cx - i * sx, cy - i * sy, cx + i * sx, cy + i * sy, 0, fillAttribute);
            DrawFrame(cx - i * sx, cy - i * sy, cx + i * sx, cy + i * sy, frameAttribute);
            Pc().Delay(15);
        }
    }
    // Whole-number steps can stop short of the edges: hw 25 with hh 3 reaches only 24. This fills
    // the full area and leaves it without a frame.
    ScrollRect(left, top, right, bottom, 0, fillAttribute);
}

void OpenBox(int left, int top, int right, int bottom, uint8_t frameAttribute, BoxFill fill,
             uint8_t fillAttribute) {
    if (fill == BoxFill::Clear) {
        if (Cfg().ExplodingBoxes)
            ExplodeBox(left, top, right, bottom, frameAttribute, fillAttribute);
        else
            ScrollRect(left, top, right, bottom, 0, fillAttribute);
    }
    DrawFrame(left, top, right, bottom, frameAttribute);
}

}  // namespace morvane
