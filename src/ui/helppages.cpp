
/*
 * Supplies the wording and screen positions of the help pages as constant tables. A page row
 * carries a frame, a title and a span over one of the text arrays; the drawing code looks the row
 * up by page number and writes its entries in array order. Positions are absolute screen cells,
 * and a page's texts must stay inside its frame, because that rectangle is the area saved and put
 * back around the pop-up.
 */
#include "ui/helppages.h"

#include <array>

namespace morvane {

namespace {

// Key entries are drawn with HelpKeyAttr, Text entries with HelpTextAttr.
constexpr HelpInk K = HelpInk::Key, T = HelpInk::Text;

// A description starts one blank after its key, so its column follows the key's length: F2 at 47
// puts it at 47 + 2 + 1 = 50, F10 at 51. The strings on rows 20 and 21 are padded so that their
// second half starts at 14 + 29 = 43, the column of the separate entry on row 22.
const HelpText MainKeys[] = {
    {12, 6, K, "F1"},       {15, 6, T, "-- Help"},
    {47, 6, K, "F2"},       {50, 6, T, "-- Load a file"},
    {12, 7, K, "F3"},       {15, 7, T, "-- Save file"},
    {47, 7, K, "F4"},       {50, 7, T, "-- Quit"},
    {12, 8, K, "F5"},       {15, 8, T, "-- Load/toggle secondary file"},
    {47, 8, K, "F6"},       {50, 8, T, "-- Edit screen modes (F1-Help)"},
    {12, 9, K, "F7"},       {15, 9, T, "-- Find string (F1-Help)"},
    {47, 9, K, "F8"},       {50, 9, T, "-- Replace string (F1-Help)"},
    {12, 10, K, "F9"},      {15, 10, T, "-- Block Functions (F1-Help)"},
    {47, 10, K, "F10"},     {51, 10, T, "-- Execute DOS commands"},
    {12, 11, K, "^PgUp"},   {18, 11, T, "-- Top of file"},
    {47, 11, K, "^PgDn"},   {53, 11, T, "-- Botton of file"},
    {12, 12, K, "^Home"},   {18, 12, T, "-- Top of screen"},
    {47, 12, K, "^End"},    {52, 12, T, "-- Botton of screen"},
    {12, 13, K, "^P"},      {15, 13, T, "-- Print current file"},
    {47, 13, K, "^C"},      {50, 13, T, "-- Change path/dir"},
    {12, 14, K, "^D"},      {15, 14, T, "-- Display directory"},
    {47, 14, K, "^G"},      {50, 14, T, "-- Goto % or line number"},
    {12, 15, K, "^F1"},     {16, 15, T, "-- ASCII table"},
    {47, 15, K, "^F2"},     {51, 15, T, "-- Delete Line"},
    {12, 16, K, "^F3"},     {16, 16, T, "-- File Compare"},
    {47, 16, K, "^F7"},     {51, 16, T, "-- Byte Editor (F1-Help)"},
    {12, 17, K, "^F8"},     {16, 17, T, "-- Calculator"},
    {47, 17, K, "Enter"},   {53, 17, T, "-- New Line"},
    {14, 20, T, "Line up/down                 Page up/down"},
    {14, 21, T, "Home-Start of line           End-End of line"},
    {14, 22, T, "Isrt/del character"},
    {43, 22, T, "Move cursor right/left"},
    {9, 19, K, "Control keys:"},
};

// Five blanks before N and P put the letter in column 16, under the F or R that follows the key
// name.
const HelpText FindKeys[] = {
    {11, 8, K, "F7:  F"},  {18, 8, T, "-- Find first occurance of string"},
    {11, 9, K, "     N"},  {18, 9, T, "-- Find next"},
    {11, 10, K, "     P"}, {18, 10, T, "-- Find prior"},
    {11, 11, K, "F8:  R"}, {18, 11, T, "-- Replace first occurance of string"},
    {11, 12, K, "     N"}, {18, 12, T, "-- Replace next"},
    {11, 13, K, "     P"}, {18, 13, T, "-- Replace prior"},
    {23, 15, T, "Options:"},
    {25, 16, K, "C"},      {27, 16, T, "-- Observe upper/lower case"},
    {25, 17, K, "A"},      {27, 17, T, "-- Replace all occurances"},
    {25, 18, K, "P"},      {27, 18, T, "-- Prompt before replacing"},
    {25, 19, K, "G"},      {27, 19, T, "-- Global-start at beginning of file"},
};

// The longest texts have 32 characters and end at column 54, just inside the right border at 56.
const HelpText BlockKeys[] = {
    {18, 8, K, "F9 S"},  {23, 8, T, "-- Mark Start of Block"},
    {18, 9, K, "F9 E"},  {23, 9, T, "-- Mark End of Block"},
    {18, 10, K, "F9 C"}, {23, 10, T, "-- Copy Block to Cursor Position"},
    {18, 11, K, "F9 M"}, {23, 11, T, "-- Move Block to Corsor Position"},
    {18, 12, K, "F9 D"}, {23, 12, T, "-- Delete a Block"},
    {18, 13, K, "F9 P"}, {23, 13, T, "-- Print a Block"},
};

// Here the key stands after its text: the mode lines start at 26, run 22 characters to column 47,
// and the key follows at 49. Dn and Right start at 40, under the direction word of the line above.
const HelpText ScreenModeKeys[] = {
    {20, 5, K, "F6 F"},  {25, 5, T, "-- Full screen edit"},
    {20, 6, K, "F6 H"},  {25, 6, T, "-- Horizontal split screen edit"},
    {20, 7, K, "F6 V"},  {25, 7, T, "-- Vertical split screen edit"},
    {20, 9, T, "Cursor position sets demark line"},
    {20, 11, T, "To adjust demark lines:"},
    {49, 12, K, "^F5"},  {26, 12, T, "Horiz. mode:  Up    --"},
    {49, 13, K, "^F6"},  {40, 13, T, "Dn    --"},
    {49, 14, K, "^F5"},  {26, 14, T, "Vert. mode    Left  --"},
    {49, 15, K, "^F6"},  {40, 15, T, "Right --"},
};

// Descriptions start at column 20, which leaves a key name five cells from column 15. ENTER fills
// them; a longer name would be overwritten by its description, written after it.
const HelpText ByteEditorKeys[] = {
    {15, 9, K, "F1  "},   {20, 9, T, "-- Help Screen"},
    {15, 10, K, "F2  "},  {20, 10, T, "-- ASCII Table"},
    {15, 11, K, "F3  "},  {20, 11, T, "-- Toggle Edit Mode: (ASCII/Hex/Draw)"},
    {27, 12, T, "   ASCII Mode: Enter ASCII Values"},
    {27, 13, T, "   HEX Mode: Enter Hex Values"},
    {27, 14, T, "   Draw Mode: Draw with arrow keys"},
    {15, 15, K, "F4   "}, {20, 15, T, "-- Toggle Chsracter set for Draw mode"},
    {15, 16, K, "F5   "}, {20, 16, T, "-- Calculator"},
    {15, 17, K, "F6   "}, {20, 17, T, "-- Raise/lower pen in Draw mode"},
    {15, 18, K, "ESC "},  {20, 18, T, "-- ESC to exit Byte Editor"},
    {15, 19, K, "ENTER"}, {20, 19, T, "-- ENTER makes changes"},
};

// Page 1's title stands inside the box; the others sit on the top border.
const std::array<HelpPage, HelpPageCount> Pages = {{
    {1, 1, 80, 25, "  M O R V A N E   E D I T O R  ", 26, 3, MainKeys},
    {9, 6, 64, 21, "[ FIND/REPLACE HELP - OPTIONS ]", 21, 6, FindKeys},
    {16, 6, 56, 15, "[ BLOCK FUNCTIONS ]", 27, 6, BlockKeys},
    {18, 3, 57, 17, "[ EDIT MODE FUNCTIONS ]", 26, 3, ScreenModeKeys},
    {13, 7, 61, 21, "[ BYTE EDITOR FUNCTIONS ]", 24, 7, ByteEditorKeys},
}};

}  // namespace

// page must be 1..HelpPageCount, which ShowHelp checks before it calls; page 1 is Pages[0].
const HelpPage& HelpPageLayout(int page) { return Pages[page - 1]; }

}  // namespace morvane
