// The piece Draw mode writes at a cell, from the characters shown around it.
#include "byteedit/drawpieces.h"

#include <gtest/gtest.h>

#include "support/session.h"

namespace morvane {
namespace {

// Checks which line-drawing character is chosen for a cell from its set, the direction of the move
// and the four characters around it. The piece gets an arm towards the move and one towards each
// other neighbour of the same set that has an arm pointing back; with no such neighbour it is a
// straight line along the move. The table places the neighbours directly on a running session's
// screen, and a last test covers the edges.
struct JoinCase {
    std::string name;
    DrawSet set;
    Side move;
    uint8_t up, down, left, right;  // shown around the cell
    uint8_t piece;
};

void PrintTo(const JoinCase& c, std::ostream* os) { *os << c.name; }

constexpr uint8_t Blank = ' ';

// In TeeUpFromBothSides, DA on the left has an arm to the right and BF on the right has one to the
// left, so both join; with the move up this makes C1. Solid and Blank ignore their neighbours.
const JoinCase JoinCases[] = {
    {"AloneAcross", DrawSet::Single, Side::Right, Blank, Blank, Blank, Blank, 0xC4},
    {"AloneUpwards", DrawSet::Single, Side::Up, Blank, Blank, Blank, Blank, 0xB3},
    {"AloneDoubleLeftwards", DrawSet::Double, Side::Left, Blank, Blank, Blank, Blank, 0xCD},
    {"AloneDoubleDownwards", DrawSet::Double, Side::Down, Blank, Blank, Blank, Blank, 0xBA},
    {"CornerFromTheLeftTurningDown", DrawSet::Single, Side::Down, Blank, Blank, 0xC4, Blank, 0xBF},
    {"CornerFromAboveTurningRight", DrawSet::Single, Side::Right, 0xB3, Blank, Blank, Blank, 0xC0},
    {"EveryArmPointingBackMakesACross", DrawSet::Single, Side::Up, 0xB3, 0xB3, 0xC4, 0xC4, 0xC5},
    {"DoubleCross", DrawSet::Double, Side::Left, 0xBA, 0xBA, 0xCD, 0xCD, 0xCE},
    {"ArmsPointingAwayDoNotJoin", DrawSet::Single, Side::Right, 0xC4, 0xC4, 0xB3, Blank, 0xC4},
    {"TheOtherSetDoesNotJoin", DrawSet::Double, Side::Right, 0xB3, 0xB3, Blank, Blank, 0xCD},
    {"SingleIgnoresDouble", DrawSet::Single, Side::Down, Blank, Blank, 0xCD, 0xCD, 0xB3},
    {"TheSideMovedToIsNotLookedAt", DrawSet::Single, Side::Right, Blank, Blank, Blank, 0xC4, 0xC4},
    {"TeeUpFromBothSides", DrawSet::Single, Side::Up, Blank, Blank, 0xDA, 0xBF, 0xC1},
    {"TeeRightOnAVerticalLine", DrawSet::Double, Side::Right, 0xBA, 0xC8, Blank, Blank, 0xCC},
    {"SolidAlwaysSolid", DrawSet::Solid, Side::Left, 0xDB, Blank, Blank, 0xDB, 0xDB},
    {"BlankAlwaysBlank", DrawSet::Blank, Side::Down, 0xB3, 0xC4, Blank, Blank, Blank},
};

class JoiningPieceTest : public ::testing::TestWithParam<JoinCase> {
protected:
    testing::Session session_;
};

TEST_P(JoiningPieceTest, JoinsTheNeighboursOfItsSetThatPointBack) {
    const JoinCase& c = GetParam();
    session_.Run();
    HeadlessPlatform& pc = session_.pc;
    // At takes the column first, then the row, so the cell under test is column 10, row 5.
    pc.At(10, 4).ch = c.up;
    pc.At(10, 6).ch = c.down;
    pc.At(9, 5).ch = c.left;
    pc.At(11, 5).ch = c.right;
    EXPECT_EQ(JoiningPiece(c.set, c.move, 10, 5), c.piece);
}

INSTANTIATE_TEST_SUITE_P(Neighbours, JoiningPieceTest, ::testing::ValuesIn(JoinCases),
                         [](const auto& info) { return info.param.name; });

// The screen's edges hold nothing; the status rows are screen like any other.
TEST(JoiningPieceEdges, NothingBeyondTheScreenAndTheStatusRowsCount) {
    testing::Session session;
    session.Run();
    // Two opposite corners of the screen, each with two sides that have no neighbour; both must
    // give a plain vertical line.
    EXPECT_EQ(JoiningPiece(DrawSet::Single, Side::Down, 1, 1), 0xB3);
    EXPECT_EQ(JoiningPiece(DrawSet::Single, Side::Up, ScreenColumns, ScreenRows), 0xB3);
    // B3 in row 24 points up at the cell in row 23; with the move to the right that makes the
    // corner DA.
    session.pc.At(5, 24).ch = 0xB3;
    EXPECT_EQ(JoiningPiece(DrawSet::Single, Side::Right, 5, 23), 0xDA);
}

}  // namespace
}  // namespace morvane
