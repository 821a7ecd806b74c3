/*
 * Picks the character for a drawing step by treating each piece as a set of arms, one bit per
 * side. JoiningPiece starts with the arm of the move, reads the neighbouring cells from the screen
 * and adds an arm wherever a neighbour reaches back; Pieces then turns the arms into a code.
 * Nothing is kept between calls, so the screen itself is the record of what has been drawn.
 */
#include "byteedit/drawpieces.h"

#include <array>

#include "ui/toolkit.h"

namespace morvane {

namespace {

using Arms = unsigned;
// Up, Down, Left and Right give 1, 2, 4 and 8, so R | D is 10.
constexpr Arms Bit(Side side) { return 1u << static_cast<unsigned>(side); }
constexpr Arms U = Bit(Side::Up), D = Bit(Side::Down), L = Bit(Side::Left), R = Bit(Side::Right);

constexpr int PieceCount = 11;
// These index Pieces, so reordering its rows means changing them too.
constexpr int Horizontal = 1, Vertical = 4;  // the straight pieces' places below

struct Piece {
    Arms arms;
    std::array<uint8_t, DrawSetCount> codes;  // by DrawSet
};

const std::array<Piece, PieceCount> Pieces = {{
    {R | D, {0xDA, 0xC9, 0xDB, 0x20}},
    {L | R, {0xC4, 0xCD, 0xDB, 0x20}},
    {L | R | D, {0xC2, 0xCB, 0xDB, 0x20}},
    {L | D, {0xBF, 0xBB, 0xDB, 0x20}},
    {U | D, {0xB3, 0xBA, 0xDB, 0x20}},
    {U | D | R, {0xC3, 0xCC, 0xDB, 0x20}},
    {U | D | L | R, {0xC5, 0xCE, 0xDB, 0x20}},
    {U | D | L, {0xB4, 0xB9, 0xDB, 0x20}},
    {U | R, {0xC0, 0xC8, 0xDB, 0x20}},
    {L | R | U, {0xC1, 0xCA, 0xDB, 0x20}},
    {U | L, {0xD9, 0xBC, 0xDB, 0x20}},
}};

const std::array<std::string, DrawSetCount> SetMarks = {"\xC4\xC4", "\xCD\xCD", "\xDB\xDB", "  "};

struct Neighbour {
    Side side;
    int dx, dy;
    Side back;  // the arm a piece there needs to reach the cell
};

const std::array<Neighbour, 4> Neighbours = {{
    {Side::Up, 0, -1, Side::Down},
    {Side::Down, 0, 1, Side::Up},
    {Side::Left, -1, 0, Side::Right},
    {Side::Right, 1, 0, Side::Left},
}};

// The status rows count as screen; nothing lies beyond its edges.
bool OnScreen(int column, int row) {
    return column >= 1 && column <= ScreenColumns && row >= 1 && row <= ScreenRows;
}

// Solid and Blank use one code for all their pieces, so a matching code without the arm must not
// end the search.
bool ReachesBack(DrawSet set, uint8_t shown, Side back) {
    for (const Piece& p : Pieces)
        if (p.codes[static_cast<int>(set)] == shown && (p.arms & Bit(back))) return true;
    return false;
}

uint8_t CodeWithArms(DrawSet set, Arms arms) {
    for (const Piece& p : Pieces)
        if (p.arms == arms) return p.codes[static_cast<int>(set)];
    return 0;  // every set of two or more arms has its piece
}

}  // namespace

DrawSet NextDrawSet(DrawSet set) { return static_cast<DrawSet>((static_cast<int>(set) + 1) % DrawSetCount); }

std::string SetMark(DrawSet set) { return SetMarks[static_cast<int>(set)]; }

uint8_t JoiningPiece(DrawSet set, Side move, int column, int row) {
    Arms arms = Bit(move);
    for (const Neighbour& n : Neighbours) {
        int c = column + n.dx, r = row + n.dy;
        if (n.side != move && OnScreen(c, r) && ReachesBack(set, Pc().At(c, r).ch, n.back)) arms |= Bit(n.side);
    }
    // A move right below a single 0xB3 gives R | U, hence 0xC0. With no neighbour joined, the lone
    // arm has no row in Pieces, so a straight piece is used.
    if (arms != Bit(move)) return CodeWithArms(set, arms);
    bool across = move == Side::Left || move == Side::Right;
    return Pieces[across ? Horizontal : Vertical].codes[static_cast<int>(set)];
}

}  // namespace morvane
