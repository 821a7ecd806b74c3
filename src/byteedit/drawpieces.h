// The line-drawing pieces of the byte editor's Draw mode, and how a new piece
// joins the pieces already shown around its cell.
#pragma once

#include <cstdint>
#include <string>

namespace morvane {

// The sides of a cell, as the arms of a piece and as directions of a move.
enum class Side { Up, Down, Left, Right };

// What Draw mode draws with: single lines, double lines, solid blocks, blanks.
enum class DrawSet { Single, Double, Solid, Blank };
constexpr int DrawSetCount = 4;

// The set after this one, the last followed by the first.
DrawSet NextDrawSet(DrawSet set);
// The two characters that name the set on the status line.
std::string SetMark(DrawSet set);

// The piece for a move from the screen cell (column, row) towards side move:
// its arms are move and every side whose neighbour on the screen is a piece
// of the same set with an arm pointing back at the cell.
uint8_t JoiningPiece(DrawSet set, Side move, int column, int row);

}  // namespace morvane
