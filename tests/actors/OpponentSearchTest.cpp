/*
 * Checks the opponent's placement search against PlainScore, a slow second scorer that plays a
 * move out on a copied board and reads the result off the cells. Node builds the small trees that
 * both scorers take: a piece to place, with the other side's possible replies as children. Random
 * boards compare the two scorers placement by placement. Hand-drawn boards then pin down what a
 * search picks, how it settles ties, what running out of time does and how errors reach the
 * caller.
 */
#include <random>

#include "actors/ai/PlacementSearch.h"
#include "actors/ai/evaluator/GameFieldData.h"
#include "actors/ai/evaluator/MultiPlayEvalute.h"
#include "foundation/random/MersenneTwisterRandom.h"
#include "support/EngineTest.h"
#include "support/PlainBoard.h"

namespace Kovra {
namespace {

using namespace GeneticAlgorism::Evalute;
using GeneticAlgorism::GameData::GameFieldData;
using Shape = PieceData::TetriminoType;
using Around = GameFieldDataController::AroundType;

// Stands for a reply that cannot be made. Subtracting it adds about 1.8e308 to a score, far more
// than the tile counts bring in.
constexpr double NoPlacement = std::numeric_limits<double>::lowest();

std::unique_ptr<EvaluteNode> Node(Shape shape, std::vector<Shape> replies = {},
                                  TileStateFlag side = TileStateFlag::Enemy) {
    const MultiPlayEvaluteWeight weight(MultiPlayEvaluteWeight::DefaultWeight);
    auto node = std::make_unique<EvaluteNode>(
        EvaluteStageData(side, PieceData::CreatePieceData(shape), weight.Clone()));
    for (const Shape reply : replies) {
        node->AddChild(Node(reply, {}, TileStateConverter::InversePlayerState(side)));
    }
    return node;
}

/// A placement's score, worked out on a copy of the cells with the board's own rules.
std::optional<double> PlainScore(const EvaluteNode& node, const PieceData& piece, Point2D base,
                                 const GameFieldDataController& before) {
    if (!before.CanPutPiece(piece, base)) return {};
    GameFieldDataController board(
        GameFieldData::CreateGAGameFieldDataFromGameFieldData(*before.FieldData));
    const TileStateFlag own = node.StageData.PalyerFlag;
    const TileStateFlag other = TileStateConverter::InversePlayerState(own);
    WorkBuffer buffer(board.TileCount());
    const auto groups = [&](TileStateFlag side) {
        GroupDictionary found;
        board.FindSquareGroupList(found, buffer, side, true);
        return static_cast<float>(std::ranges::distance(found));
    };

    // The order of the steps decides the score. Own groups are counted just before and after the
    // piece is placed, so turned tiles earn no combo. The other side's are counted before and
    // after the turning, so only the turning can break them.
    const float ownGroups = groups(own);
    board.SetTileStateFromPieces(base, piece.PiecesRef(), true, own, {}, {});
    const float gained = groups(own) - ownGroups;
    const float otherGroups = groups(other);

    CellList around;
    float unowned = 0, turned = 0;
    // Cells without an owner count in the wider neighbourhood, while tiles turn only where they
    // share an edge with the piece.
    board.GetAroundTileIndexFromPieces(around, buffer, base, piece.PiecesRef(), Around::All);
    for (const ITile* cell : around) unowned += !cell->HasState(TileStateMask::Owner);
    board.GetAroundTileIndexFromPieces(around, buffer, base, piece.PiecesRef(),
                                       Around::VerticalAndHorizontal);
    for (ITile* cell : around) {
        if (!cell->HasState(other)) continue;
        cell->ResetStateFlag(other);
        cell->SetStateFlag(own);
        ++turned;
    }

    // A leaf has no reply to subtract and starts at 0. With children, the value stays at
    // NoPlacement if no reply fits in any turn on any cell; otherwise the best single reply
    // counts.
    double reply = node.ChildList.empty() ? 0 : NoPlacement;
    for (const auto& child : node.ChildList) {
        PieceData answer = child->StageData.PieceData;
        for (int turn = 0; turn < 4; ++turn, answer.RotatePieces(true)) {
            for (const ITile* cell : board.Tiles()) {
                reply = std::max(
                    reply, PlainScore(*child, answer, cell->Index(), board).value_or(NoPlacement));
            }
        }
    }
    const MultiPlayEvaluteWeight& weight = node.StageData.Weight;
    // The leading 0.0 makes the terms add up as doubles from left to right. Scores are compared
    // for exact equality, so regrouping the sum could fail the test through rounding alone.
    return 0.0 + gained * weight.Combo() + turned * weight.ChangeEnemyTile() +
           (otherGroups - groups(other)) * weight.BrokenEnemyCombo() +
           unowned * weight.ConnectEmptyTile() - reply;
}

/// Overlapping blocks, so that there are groups to join, split and break.
PlainBoard::Picture RandomPicture(int width, int height, std::mt19937& random) {
    PlainBoard::Picture picture(height, std::string(width, '.'));
    for (int block = 0; block < width * height / 4; ++block) {
        const int x = random() % width, y = random() % height;
        const char letter = "PEPE.o"[random() % 6];
        for (int i = 0; i < 4; ++i) {
            // Later blocks overwrite earlier ones. At the edges min folds the overhang back: with
            // width 10, x = 9 writes column 9 twice, so that block is one column wide.
            picture[std::min(y + i / 2, height - 1)][std::min(x + i % 2, width - 1)] = letter;
        }
    }
    return picture;
}

class OpponentSearchTest : public EngineTest {
protected:
    static EvaluateResult Search(const PlainBoard& board, Shape shape, float thinkingTime = 2) {
        // Result is taken before returning, so a temporary board passed in outlives the search.
        return PlacementSearch(*board.FieldData, Node(shape), 2, thinkingTime, 1).Result();
    }
};

TEST_F(OpponentSearchTest, ScoresEqualThoseOfTheBoardsOwnRules) {
    std::mt19937 random(7);
    const auto anyShape = [&] { return static_cast<Shape>(random() % 9); };
    int placements = 0;
    // On both sides of what fits into 128 bits, and narrower than a piece.
    for (const Point2D size :
         {Point2D(10, 10), {7, 7}, {10, 11}, {11, 10}, {15, 8}, {12, 12}, {70, 3}, {1, 9}}) {
        for (int round = 0; round < 8; ++round) {
            const PlainBoard board(RandomPicture(size.X, size.Y, random));
            const auto side = round % 2 ? TileStateFlag::Player : TileStateFlag::Enemy;
            const auto node =
                Node(anyShape(),
                     round == 0 ? std::vector{anyShape(), anyShape()} : std::vector<Shape>(), side);
            PieceData piece = node->StageData.PieceData;
            for (int turn = 0; turn < 4; ++turn, piece.RotatePieces(true)) {
                for (const ITile* cell : board.Tiles()) {
                    // Each placement with replies costs as much as two whole boards.
                    if (round == 0 && (cell->Index1D() + turn) % 13 != 0) continue;
                    const auto expected = PlainScore(*node, piece, cell->Index(), board);
                    const EvaluateResult result =
                        MultiPlayEvalute::_Evalute(*node, piece, cell->Index(), *board.FieldData);
                    ASSERT_EQ(result.IsInvalid() ? std::nullopt : std::optional(result.Score),
                              expected)
                        << fmt::format("cell {} of {} x {}, round {}", cell->Index1D(), size.X,
                                       size.Y, round);
                    placements += expected.has_value();
                }
            }
        }
    }
    // Two empty results also compare equal, so this makes sure that enough placements did fit for
    // the comparison to mean something.
    EXPECT_GT(placements, 1000);
}

TEST_F(OpponentSearchTest, PicksAmongTheBestOrientationsAndCountsSkippedTurns) {
    // Index 7 is column 2 of row 1, right below the P of the top row. That tile blocks every turn
    // with an arm upwards, and the count must still be 2 although the turns before it were
    // skipped.
    const PlainBoard board({"..P..", "P...P", ".....", "....."});
    const PlainBoard open({".....", ".....", "P...P", ".....", "....."});
    MersenneTwisterRandom random;
    const auto picks = [&](const PlainBoard& on, int index) {
        std::map<int, int> counts;
        for (int i = 0; i < 200; ++i) {
            ++counts[MultiPlayEvalute::EvaluteOne(*Node(Shape::T), index, *on.FieldData, &random)
                         .RotateCount];
        }
        return counts;
    };
    using testing::ElementsAre, testing::Gt, testing::Pair;
    EXPECT_THAT(picks(board, 7), ElementsAre(Pair(2, 200))) << "it fits only pointing down";
    // At index 12, the centre, a flat T spans columns 1 to 3 and touches both P tiles, so turns 0
    // and 2 tie and chance decides. Even odds give about 100 of 200 each; 70 leaves room for luck.
    EXPECT_THAT(picks(open, 12), ElementsAre(Pair(0, Gt(70)), Pair(2, Gt(70))))
        << "lying flat it turns both tiles, upright just one";
}

TEST_F(OpponentSearchTest, PrefersAMoveThatLeavesNoReply) {
    // The free area is 4 by 2. An O on columns 1 and 2 leaves two strips one cell wide, where no O
    // fits; at either end it would leave a 2 by 2 gap.
    const PlainBoard board({"....E", "....E", "EEEEE"});
    MersenneTwisterRandom random;
    const EvaluateResult best =
        MultiPlayEvalute::Evalute(*Node(Shape::O, {Shape::O}), *board.FieldData, &random);
    EXPECT_EQ(best.Index, Point2D(1, 0));
    EXPECT_GT(best.Score, 1e300);
}

TEST_F(OpponentSearchTest, SearchesTheFirstHundredCellsAndBreaksTiesDownwards) {
    PlainBoard::Picture picture(12, std::string(12, '.'));
    EXPECT_TRUE(Search(PlainBoard(picture), Shape::T).IsInvalid()) << "there is no tile to touch";
    // This is cell 11 * 12 + 5 = 137, and the cells around it start at 124. All lie past the first
    // hundred, so nothing is found although there is room.
    picture[11][5] = 'P';
    EXPECT_TRUE(Search(PlainBoard(picture), Shape::Square1x1).IsInvalid());

    // Eight cells in two ranges turn a tile each.
    picture[2][5] = picture[6][5] = 'P';
    // The tiles are cells 29 and 77. Of their edge neighbours, 17, 28, 30, 41 and 65, 76, 78, 89,
    // the tie goes to the lowest: 17 is column 5 of row 1.
    const EvaluateResult best = Search(PlainBoard(picture), Shape::Square1x1);
    EXPECT_EQ(best.Index, Point2D(5, 1));
    EXPECT_EQ(best.ID, 2);
    EXPECT_NE(Search(PlainBoard(picture), Shape::Square1x1, 0).Index, best.Index)
        << "out of time, each range stops at its first placement";
}

TEST_F(OpponentSearchTest, CanBeAbandonedAndReportsItsErrors) {
    std::mt19937 random(3);
    const PlainBoard board(RandomPicture(10, 10, random));
    for (int i = 0; i < 20; ++i) {
        // The search is destroyed at the end of the statement without a call to Result, so its
        // destructor has to cope with unfinished work.
        PlacementSearch(*board.FieldData, Node(Shape::T, {Shape::L, Shape::S}), 0, 2, i)
            .SetThinkingTime(1);
    }

    auto faulty = Node(Shape::T);
    // Scoring cannot work with an empty weight list. The macro covers construction as well as
    // Result, so the error may surface in either.
    faulty->StageData.Weight = MultiPlayEvaluteWeight(std::make_shared<std::vector<float>>());
    EXPECT_ANY_THROW(PlacementSearch(*board.FieldData, std::move(faulty), 0, 2, 1).Result());
}

}  // namespace
}  // namespace Kovra
