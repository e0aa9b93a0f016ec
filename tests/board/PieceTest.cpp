/*
 * Checks the two sources of a piece: PieceData, which holds cells around a base cell and turns
 * them, and TetriminoIndexCreator, which deals line numbers from shuffled bags. Cells are compared
 * in order, so the tests also fix that a turn keeps each cell at its place in the list. The bag
 * test runs a second generator with the same seed beside the provider to foretell the deal.
 */
#include <gmock/gmock.h>

#include "board/pieces/PieceData.h"
#include "board/pieces/TetriminoIndexCreator.h"
#include "foundation/random/MersenneTwisterRandom.h"
#include "foundation/random/RandomLocalProvider.h"

namespace Kovra {
namespace {

using Cells = std::vector<Point2D>;
using Direction = PieceData::DirectionType;
using Shape = PieceData::TetriminoType;

TEST(PieceDataTest, TurnsAboutItsBaseCell) {
    // Y grows downwards. A left turn takes (x, y) to (y, -x), so (0, -2) becomes (-2, 0); a right
    // turn takes it to (-y, x). O and the squares ignore turns and keep facing Up.
    const struct {
        Shape Type;
        std::string Turns;
        Cells Expected;
        Direction Facing;
    } cases[] = {
        {Shape::I, "L", {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}}, Direction::Left},
        {Shape::T, "R", {{1, 0}, {0, -1}, {0, 0}, {0, 1}}, Direction::Right},
        {Shape::J, "LLLL", {{0, -1}, {0, 0}, {1, -1}, {0, 1}}, Direction::Up},
        {Shape::L, "LR", {{0, -1}, {0, 0}, {0, 1}, {1, 1}}, Direction::Up},
        {Shape::S, "RR", {{0, 0}, {-1, 0}, {1, -1}, {0, -1}}, Direction::Down},
        {Shape::O, "L", {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, Direction::Up},
        {Shape::Square2x2, "R", {{-1, 0}, {0, 0}, {-1, -1}, {0, -1}}, Direction::Up},
        {Shape::None, "L", {}, Direction::Up},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        PieceData piece = PieceData::CreatePieceData(c.Type);
        for (const char turn : c.Turns) piece.RotatePieces(turn == 'L');
        EXPECT_EQ(piece.Pieces(), c.Expected);
        EXPECT_EQ(piece.CurrentDirection(), c.Facing);
        EXPECT_EQ(piece.Clone().Pieces(), c.Expected);
        // A clone keeps the turned cells but takes them as its new upright position.
        EXPECT_EQ(piece.Clone().CurrentDirection(), Direction::Up);
    }
}

TEST(PieceDataTest, TheTwoWayPatternAlternatesWhateverIsAsked) {
    PieceData piece(Shape::S, PieceData::RotatePattern::Two, {{1, 0}},
                    PieceData::RotateDirection::None);
    // A right turn is asked for, yet (1, 0) goes to (0, -1), which is a left turn. The next call
    // undoes it although left is asked.
    piece.RotatePieces(false);
    EXPECT_EQ(piece.Pieces(), Cells({{0, -1}}));
    piece.RotatePieces(true);
    EXPECT_EQ(piece.Pieces(), Cells({{1, 0}}));
}

TEST(PieceDataTest, SquaresGrowUpwardsAndInvertDownwards) {
    PieceData square = PieceData::CreatePieceData(Shape::Square4x4);
    EXPECT_EQ(square.BoundingSize(), Point2D(4, 4));
    EXPECT_EQ(square.Pieces().front(), Point2D(-2, 0));
    EXPECT_EQ(square.Pieces().back(), Point2D(1, -3));
    square.InversePiece();
    // Inverting negates both coordinates, so (1, -3) becomes (-1, 3), and leaves the direction
    // alone.
    EXPECT_EQ(square.Pieces().back(), Point2D(-1, 3));
    EXPECT_EQ(square.CurrentDirection(), Direction::Up);
}

TEST(BagTest, DealsEveryLineOnceAndRefillsAsItRunsEmpty) {
    constexpr int Lines = 7;
    RandomLocalProvider provider(GeneratorOf<MersenneTwisterRandom>, 42);
    MersenneTwisterRandom reference(42);
    const auto shuffled = [&] {
        std::vector<int> order{0, 1, 2, 3, 4, 5, 6};
        // This repeats the bag's own shuffle: six draws for seven lines, with the upper end of
        // Range excluded, so that k - 1 is the highest index drawn.
        for (int k = Lines; k > 1; --k) std::swap(order[reference.Range(0, k)], order[k - 1]);
        return order;
    };

    TetriminoIndexCreator bag;
    EXPECT_EQ(bag.GetCurrentTetriminoIndex(provider, true), -1);
    bag.CreateRandomIndex(provider, Lines);
    for (int round = 0; round < 3; ++round) {
        for (const int line : shuffled()) {
            // False looks at the line without using it up; true takes it.
            EXPECT_EQ(bag.GetCurrentTetriminoIndex(provider, false), line);
            EXPECT_EQ(bag.GetCurrentTetriminoIndex(provider, true), line);
        }
    }
    // The fourth bag has been drawn already, and nothing else has.
    shuffled();
    EXPECT_EQ(provider.GetThreadRandom().UlongValue(), reference.UlongValue());
}

}  // namespace
}  // namespace Kovra
