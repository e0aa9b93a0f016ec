/*
 * Checks the rules of the board on small pictures, where the index of a cell is x + y * width.
 * PlainBoard turns a picture into cells for the lookup, placement, square and outline tests.
 * TrackedBoard adds a TileGroupDataManager, which has to be updated after each new picture because
 * it carries group IDs and growth marks from one update to the next. The last test plays random
 * pictures and compares the tracker with NaiveGroups, a slow second solution that works on the
 * picture alone.
 */
#include <map>
#include <random>
#include <set>

#include "actors/players/Player.h"
#include "actors/players/PlayerController.h"
#include "board/groups/TileGroupDataManager.h"
#include "foundation/application/PlayerType.h"
#include "modes/score/GameScoreCalculatorBase.h"
#include "support/EngineTest.h"
#include "support/PlainBoard.h"

namespace Kovra {
namespace {

using namespace testing;
using Picture = PlainBoard::Picture;
using Indices = std::vector<int>;
using Edge = TileSquareEdgeType;
using GroupType = TileGroupDataManager::GroupType;
using AroundType = GameFieldDataController::AroundType;

// Sorts the cells within each group but keeps the groups in the order found, so a comparison with
// the result also fixes that order.
std::vector<Indices> SortedGroups(PlainBoard& board, TileStateFlag flag = TileStateFlag::Player) {
    GroupDictionary groups;
    board.FindSquareGroupList(groups, board.Buffer, flag, false);
    std::vector<Indices> found;
    for (const CellList& group : groups) std::ranges::sort(found.emplace_back(IndicesOf(group)));
    return found;
}

CellList PlayerCells(const PlainBoard& board) {
    CellList cells;
    std::ranges::copy_if(board.Tiles(), std::back_inserter(cells), &ITile::HasPlayer);
    return cells;
}

/// A board with side I's tracker on it.
struct TrackedBoard : PlainBoard {
    explicit TrackedBoard(const Picture& picture) : PlainBoard(picture) {
        Tracker.Initalize(*this, PlayerType::I);
        Tracker.Update();
    }

    // The picture must be drawn before the update, as the tracker compares the board with what it
    // saw last.
    void Play(const Picture& picture) {
        Draw(picture);
        Tracker.Update();
    }

    const TileGroupList& Groups(GroupType type = GroupType::Player) const {
        return Tracker.GetTileGroupDatas(type);
    }

    /// "id@first cell" for each group, with '*' for a new one and '+' for one that grew.
    std::string Summary(GroupType type = GroupType::Player) const {
        // A new group shows '*' even if it is also marked as grown, since that test comes first.
        // Group 0 from cell 5 on reads "0@5*" when new and "0@5" after an update without change.
        std::string text;
        for (const auto& group : Groups(type)) {
            text += fmt::format("{}{}@{}{}", text.empty() ? "" : " ", group->ID,
                                group->TileList.front()->Index1D(),
                                group->IsFirstComboGroup       ? "*"
                                : group->IsExpansionComboGroup ? "+"
                                                               : "");
        }
        return text;
    }

    TileGroupDataManager Tracker;
};

TEST(BoardLookup, OffTheBoardIsNullOrAnErrorAndNeverWrapsToTheNextRow) {
    // On this 3 by 2 board, x + y * width alone would turn (3, 0) into cell 3 and (-1, 1) into
    // cell 2, both real cells of another row. A range check of the index would catch just (0, 2),
    // which gives 6, so x and y each need their own check.
    PlainBoard board({"...", "..."});
    EXPECT_EQ(board.GetTile(Point2D(2, 1))->Index1D(), 5);
    // Both axes are mirrored: 3 - 1 - 2 = 0 and 2 - 1 - 0 = 1.
    EXPECT_EQ(board.ConvertInverseTileIndex({2, 0}), Point2D(0, 1));
    for (Point2D point : {Point2D(3, 0), Point2D(-1, 1), Point2D(0, 2)}) {
        EXPECT_EQ(board.GetTile(point), nullptr);
        EXPECT_THAT([&] { board.GetTile(point, true); }, ThrowsWith("off the board"));
    }
    // The cells run from 0 to 5, so 6 is the first index past the end.
    EXPECT_THAT([&] { board.RemovePlayerTileState(PlayerType::I, 6, false); },
                ThrowsWith("off the board"));
    EXPECT_THAT([&] { board.Update(0); }, ThrowsWith("not a cell on screen"));

    // The search needs a buffer entry for each cell; one too few has to be reported before it is
    // used.
    board.Buffer.pop_back();
    EXPECT_THAT([&] { SortedGroups(board); }, ThrowsWith("too short"));
}

TEST(BoardLookup, NeighboursAreListedOnceInArrayOrder) {
    PlainBoard board({"....", "....", "...."});
    // The piece covers cells 0 and 1, while its third part lies outside the first row and adds
    // nothing. Cell 5 is below cell 1 and diagonal to cell 0, yet it is listed once.
    const Point2D piece[] = {{0, 0}, {1, 0}, {0, -1}};
    const std::pair<AroundType, Indices> cases[] = {
        {AroundType::All, {2, 4, 5, 6}},
        {AroundType::VerticalAndHorizontal, {2, 4, 5}},
        {AroundType::Slant, {4, 5, 6}},
    };
    for (const auto& [type, expected] : cases) {
        // Cell 11 is in none of the expected lists: the call must replace what the list held
        // before.
        CellList around{board.GetTile(11)};
        board.GetAroundTileIndexFromPieces(around, board.Buffer, {0, 0}, piece, type);
        EXPECT_EQ(IndicesOf(around), expected);
    }
}

TEST(BoardPlacement, APieceMustLieOnFreeCellsAndTouchATile) {
    const PlainBoard board({"E....", ".o#..", "....."});
    const Point2D bar[] = {{0, 0}, {1, 0}};
    EXPECT_TRUE(board.CanPutPiece(bar, {1, 1})) << "corners touch, and holes don't block";
    EXPECT_FALSE(board.CanPutPiece(bar, {0, 0})) << "over a tile";
    // The bar lies next to the 'o' and '#' cells here, but a hole doesn't count as a tile to
    // touch.
    EXPECT_FALSE(board.CanPutPiece(bar, {2, 0})) << "apart";
    EXPECT_FALSE(board.CanPutPiece(bar, {-1, 1})) << "over the edge";
    // The part at (-1, 0) is off the board and is skipped; the other part finds the enemy at (0,
    // 0).
    EXPECT_TRUE(board.HasTileStateFromPieces({-1, 0}, bar, TileStateFlag::Enemy));
    // Now the bar itself covers the enemy's cell, and covered cells don't belong to the
    // surroundings.
    EXPECT_FALSE(board.HasTileStateFromAroundPieces({0, 0}, bar, TileStateFlag::Enemy));
}

TEST(BoardPlacement, PaintingACloneLeavesTheOriginalAlone) {
    const PlainBoard board({"E..", "..."});
    GameFieldDataController copy(board.FieldData->Clone());
    const Point2D bar[] = {{0, 0}, {1, 0}, {2, 0}};
    // The bar reaches (1, 0), (2, 0) and (3, 0). The last is off the board and is dropped, not
    // painted on cell 3 in the next row.
    copy.SetTileStateFromPieces({1, 0}, bar, true, TileStateFlag::Player, AttackLevelType::Strong,
                                ActorLevel::Level2);

    Indices owned;
    // The Owner mask matches either side: cell 0 is the enemy's, and 1 and 2 are the newly painted
    // ones.
    copy.FindAllTileFromState(owned, TileStateMask::Owner, false, false);
    EXPECT_THAT(owned, ElementsAre(0, 1, 2));
    EXPECT_EQ(copy.GetTile(2)->AttackLevel(), AttackLevelType::Strong);
    EXPECT_FALSE(board.ExistsUserTile(PlayerType::I));
}

TEST(BoardSquares, GroupsAreSideConnectedUnionsOfSquares) {
    // A group is built from full 2 by 2 squares. In "PP..", "PPPP", "..PP" the two squares share
    // no cell, but cells 5 and 6 have a common side, so they form one group. In the picture before
    // it, 5 and 10 meet at a corner, which joins nothing. In the last picture cell 12 touches both
    // groups but is in no full square, since 13 and 17 are empty, so it belongs to neither and
    // doesn't link them.
    const std::pair<Picture, std::vector<Indices>> cases[] = {
        {{"PP", "PE"}, {}},
        {{"PPP", "PP."}, {{0, 1, 3, 4}}},
        {{"PPPP", "PPPP"}, {{0, 1, 2, 3, 4, 5, 6, 7}}},
        {{"PP..", "PP..", "..PP", "..PP"}, {{0, 1, 4, 5}, {10, 11, 14, 15}}},
        {{"PP..", "PPPP", "..PP"}, {{0, 1, 4, 5, 6, 7, 10, 11}}},
        {{"PPPPP", "PP.PP"}, {{0, 1, 5, 6}, {3, 4, 8, 9}}},
        {{"..P", "P.P", "P.."}, {}},
        {{"..PPP", "..PPP", "PPP..", "PP..."}, {{2, 3, 4, 7, 8, 9}, {10, 11, 15, 16}}},
    };
    for (const auto& [picture, expected] : cases) {
        PlainBoard board(picture);
        EXPECT_EQ(SortedGroups(board), expected) << PrintToString(picture);
    }
}

TEST(BoardSquares, AnIgnoredCellCarriesAnAreaButCompletesNoSquare) {
    PlainBoard board({"PPPPP", "PPPPP"});
    // Cells 2 and 7 are the middle column. The search starts at cell 0 and must pass through them
    // to reach cell 3, but no square may use them, so the strip falls into {0, 1, 5, 6} and {3, 4,
    // 8, 9}.
    for (int index : {2, 7}) board.GetTile(index)->SetStateFlag(TileStateFlag::HoleLevel1);
    GroupDictionary groups;
    board.FindSquareGroupListFromTileList(groups, board.Buffer, {board.GetTile(0)},
                                          TileStateFlag::Player, TileStateFlag::HoleLevel1, true);
    ASSERT_EQ(groups.Count(), 2);
    // At takes the ID of a group, not a position, so 2 is valid with two groups.
    EXPECT_THAT(IndicesOf(groups.At(2)), UnorderedElementsAre(3, 4, 8, 9));
}

TEST(BoardSquares, OnlyAFilledSquareIsPerfect) {
    // The result is the side length, or -1 for any other shape. Counting cells isn't enough: the 8
    // by 2 block has 16 cells and the ragged last shape has 25, both square numbers. A full square
    // of side 10 also gives -1, while 9 is still accepted.
    const std::pair<Picture, int> cases[] = {
        {{"...", ".PP", ".PP"}, 2},
        {{"PPP", "PPP", "PPP"}, 3},
        {Picture(9, "PPPPPPPPP"), 9},
        {Picture(10, "PPPPPPPPPP"), -1},
        {{"PPPPPPPP", "PPPPPPPP", "........", "........"}, -1},
        {{"PPPPP..", "PPPPP..", "PPP.P..", "PPP.PP.", "PPP.PP.", "...P..."}, -1},
    };
    for (const auto& [picture, size] : cases) {
        PlainBoard board(picture);
        const auto found =
            board.CheckTileGroupPerfectSquare(board.Buffer, IndicesOf(PlayerCells(board)));
        EXPECT_EQ(static_cast<int>(found), size) << PrintToString(picture);
    }
}

TEST(BoardOutline, TheCentreCellIsShapedByItsNeighbours) {
    // An open side outweighs the corners next to it: both "P.P" and "P.." above the centre count
    // as an open upper side. A missing corner matters where the two sides beside it are filled,
    // which gives the InCorner values. Two missing corners at the top, as in ".P.", give None, and
    // a lone cell with four open sides gets OutCornerLeftUp.
    const std::pair<Picture, Edge> cases[] = {
        {{"PPP", "PPP", "PPP"}, Edge::None},
        {{".P.", "PPP", "PPP"}, Edge::None},
        {{"...", ".P.", "..."}, Edge::OutCornerLeftUp},
        {{"P.P", "PPP", "PPP"}, Edge::Up},
        {{"PPP", "PPP", "..."}, Edge::Down},
        {{".PP", ".PP", ".PP"}, Edge::Left},
        {{"PP.", "PP.", "PP."}, Edge::Right},
        {{".PP", ".PP", "..."}, Edge::OutCornerLeftDown},
        {{"...", "PP.", "PP."}, Edge::OutCornerRightUp},
        {{"PP.", "PP.", "..."}, Edge::OutCornerRightDown},
        {{".PP", "PPP", "PPP"}, Edge::InCornerLeftUp},
        {{"PPP", "PPP", ".PP"}, Edge::InCornerLeftDown},
        {{"PP.", "PPP", "PPP"}, Edge::InCornerRightUp},
        {{"PPP", "PPP", "PP."}, Edge::InCornerRightDown},
        {{".PP", "PPP", "PP."}, Edge::InCornerLeftUpAndRightDown},
        {{"PP.", "PPP", ".PP"}, Edge::InCornerLeftDownAndRightUp},
        {{"P..", "PPP", ".PP"}, Edge::UpInCornerLeftDown},
        {{"P.P", "PPP", "PP."}, Edge::UpInCornerRightDown},
        {{".PP", "PPP", "P.."}, Edge::DownInCornerLeftUp},
        {{"PP.", "PPP", "P.P"}, Edge::DownInCornerRightUp},
        {{"PP.", ".PP", ".PP"}, Edge::LeftInCornerRightUp},
        {{"PPP", ".PP", "PP."}, Edge::LeftInCornerRightDown},
        {{".PP", "PP.", "PP."}, Edge::RightInCornerLeftUp},
        {{"PPP", "PP.", ".PP"}, Edge::RightInCornerLeftDown},
    };
    for (const auto& [picture, edge] : cases) {
        const PlainBoard board(picture);
        EXPECT_EQ(board.GetSquareGroupEdgeType(Point2D(1, 1), nullptr, TileStateFlag::Player), edge)
            << PrintToString(picture);
    }
}

TEST(BoardOutline, TheShockWaveTravelsAwayFromTheClearedCells) {
    using enum ImpactType;
    const std::map<std::string, ImpactType> cases = {
        {"", None},
        {"U", StraightDown},
        {"L", StraightRight},
        {"R", StraightLeft},
        {"D", StraightUp},
        {"UD", DoubleStraightHorizon},
        {"LR", DoubleStraightVertical},
        {"UL", CornerRightDown},
        {"UR", CornerLeftDown},
        {"DL", CornerRightUp},
        {"DR", CornerLeftUp},
        {"LRD", DoubleCornerUp},
        {"ULR", DoubleCornerDown},
        {"URD", DoubleCornerLeft},
        {"ULD", DoubleCornerRight},
        {"ULRD", Full},
    };
    const PlainBoard board({"...", "...", "..."});
    for (const auto& [sides, impact] : cases) {
        // Cell 0 touches the centre at a corner and cell 4 is the centre itself. Neither may count
        // as a side, as the case without sides expects None.
        CellList seeds{board.GetTile(0), board.GetTile(4)};
        // The position of a letter in the string is the cell index: U is 1, L is 3, R is 5 and D
        // is 7, the four sides of cell 4.
        for (char side : sides) seeds.push_back(board.GetTile(std::string(".U.L.R.D").find(side)));
        EXPECT_EQ(board.GetImpactType(*board.GetTile(4), seeds), impact) << sides;
    }
}

TEST(BoardTracker, OutlinesRunClockwiseAndAroundGapsTheOtherWay) {
    // Indices grow to the right and downwards, so 0, 1, 3, 2 is clockwise. A cell at a waist is
    // passed twice, like 4 in "PP.", "PPP", ".PP". The gap at cell 12 of the last picture gets a
    // loop of its own, which starts 6, 11, 16 and so runs the other way round.
    const std::pair<Picture, std::vector<Indices>> cases[] = {
        {{"PP", "PP"}, {{0, 1, 3, 2}}},
        {{"PPP", "PPP", "PPP"}, {{0, 1, 2, 5, 8, 7, 6, 3}}},
        {{"PP.", "PPP", ".PP"}, {{0, 1, 4, 5, 8, 7, 4, 3}}},
        {{"PP..", "PPPP", "..PP"}, {{0, 1, 5, 6, 7, 11, 10, 6, 5, 4}}},
        {{"PPPPP", "PPPPP", "PP.PP", "PPPPP", "PPPPP"},
         {{0, 1, 2, 3, 4, 9, 14, 19, 24, 23, 22, 21, 20, 15, 10, 5},
          {6, 11, 16, 17, 18, 13, 8, 7}}},
    };
    for (const auto& [picture, expected] : cases) {
        const TrackedBoard board(picture);
        std::vector<Indices> loops;
        for (const CellList& loop : board.Groups().at(0)->EdgeTileList) {
            loops.push_back(IndicesOf(loop));
        }
        EXPECT_EQ(loops, expected) << PrintToString(picture);
    }
}

TEST(BoardTracker, IdsFollowGroupsThroughGrowthMergesAndSplits) {
    // The frames run on one board, so each result depends on those before it. When 0 and 1 merge,
    // the lower ID stays. The split leaves 0 with the left part and gives the right part 2, not
    // the freed 1, and marks neither as new. Once no group is left, the IDs start again at 0.
    const std::pair<std::string, std::string> frames[] = {
        {".....PP", "0@5*"},     {".....PP", "0@5"},  {"....PPP", "0@4+"},
        {"PP..PPP", "0@4 1@0*"}, {"PPPPPPP", "0@0+"}, {"PP...PP", "0@0 2@5"},
        {".....PP", "2@5"},      {".....P.", ""},     {".....PP", "0@5*"},
    };
    TrackedBoard board({".......", "......."});
    for (const auto& [row, expected] : frames) {
        board.Play({row, row});
        EXPECT_EQ(board.Summary(), expected) << row;
    }
}

TEST(BoardTracker, APreviewIsAForecastThatMarksNothingUntilThePieceIsPut) {
    TrackedBoard board({"PPp", "PPp"});
    // This pointer is kept over the next Play, and the last check expects the flag to be cleared
    // in this very object.
    const auto forecast = board.Groups(GroupType::WithReadyInSquare).at(0);
    EXPECT_THAT(board.Groups().at(0)->TileList, SizeIs(4));
    EXPECT_EQ(board.Summary(GroupType::WithReadyInSquare), "0@0+");
    EXPECT_TRUE(forecast->HasRedayInSquare);
    EXPECT_FALSE(board.GetTile(2)->HasInSqure());

    board.Play({"PPP", "PPP"});
    EXPECT_EQ(board.Summary(), "0@0+");
    // After the put both lists hold the same six cells, so the forecast has nothing more to gain
    // and loses its '+'.
    EXPECT_EQ(board.Summary(GroupType::WithReadyInSquare), "0@0");
    EXPECT_FALSE(forecast->HasRedayInSquare);
}

TEST(BoardTracker, AForecastCountsTheComboThatTheGroupWouldEndAt) {
    struct Calculator : GameScoreCalculatorBase {
        Calculator() : GameScoreCalculatorBase("Test") {}
        int FinishCombo(const BaseComboPacket* packet) override {
            // The combo goes into the hundreds and the cells below them, so one number checks
            // both: 406 is combo 4 with 6 cells.
            return 100 * packet->ComboCount + packet->TileNumber;
        }
    } calculator;
    Player player;
    PlayerController controller(player);

    // A group that stays as it is keeps the running combo, but counts at least 1: 0 gives 104 and
    // 3 gives 304. The preview in "PPp" makes the group grow, so it would end at combo 4. The
    // separate "pp" would be a new group and starts at 1 whatever is running.
    const std::tuple<std::string, int, Indices> cases[] = {
        {"PP.....", 0, {104}},
        {"PP.....", 3, {304}},
        {"PPp....", 3, {406}},
        {"PP...pp", 3, {304, 104}},
    };
    for (const auto& [row, running, expected] : cases) {
        TrackedBoard board({row, row});
        board.Tracker.ActorController = &controller;
        board.Tracker.ScoreCalculator = &calculator;
        board.Tracker.BaseComboPacket = std::make_shared<MultiPlayComboPacket>();
        controller.Status().ComboCount = running;
        // The controller, calculator, packet and combo count have to be set before this call; the
        // update in the constructor ran without them.
        board.Tracker.UpdateScore({});

        Indices scores;
        for (const auto& group : board.Groups(GroupType::WithReadyInSquare)) {
            scores.push_back(group->ForecastScore);
        }
        EXPECT_EQ(scores, expected) << row;
    }
}

/// The groups by their definition: the covered cells, labelled until neighbours agree.
std::set<Indices> NaiveGroups(const Picture& picture) {
    const int width = picture.front().size();
    std::map<int, int> labels;
    for (int y = 0; y + 1 < std::ssize(picture); ++y) {
        for (int x = 0; x + 1 < width; ++x) {
            if (picture[y].substr(x, 2) != "PP" || picture[y + 1].substr(x, 2) != "PP") continue;
            // A full square labels its four cells, each with its own index. A cell in no square
            // gets no label and so can't connect two groups.
            for (int step : {0, 1, width, width + 1}) {
                labels[x + y * width + step] = x + y * width + step;
            }
        }
    }
    // The exchange clears the flag while reading it, so there is a first pass and then another
    // after each pass that changed a label. Labels can only fall, so the loop ends.
    for (bool changed = true; std::exchange(changed, false);) {
        for (auto& [cell, label] : labels) {
            // Right and lower neighbours are enough, as each pair is seen from its left or upper
            // cell. At the end of a row -1 finds no label: with width 4, cell 3 must not join cell
            // 4.
            for (int next : {(cell + 1) % width ? cell + 1 : -1, cell + width}) {
                const auto other = labels.find(next);
                if (other == labels.end() || other->second == label) continue;
                label = other->second = std::min(label, other->second);
                changed = true;
            }
        }
    }
    std::map<int, Indices> byLabel;
    // The map is walked in ascending order, so the cells of each group come out sorted.
    for (const auto& [cell, label] : labels) byLabel[label].push_back(cell);
    std::set<Indices> groups;
    for (const auto& [label, cells] : byLabel) groups.insert(cells);
    return groups;
}

/// Every loop is closed and drawable, and together they pass every cell of the group's rim.
void ExpectSoundOutline(PlainBoard& board, const TileGroupData& group) {
    std::set<ITile*> traced;
    for (const CellList& loop : group.EdgeTileList) {
        ASSERT_TRUE(group.IsValidEdgeList(loop));
        // Starting from the last cell makes the first step check that the loop closes.
        const ITile* previous = loop.back();
        for (ITile* cell : loop) {
            const Point2D step = cell->Index() - std::exchange(previous, cell)->Index();
            ASSERT_EQ(std::abs(step.X) + std::abs(step.Y), 1);
            traced.insert(cell);
        }
    }
    CellList rim;
    board.SearchEdgeTile(rim, board.Buffer, group.TileList);
    // As sets, a waist cell that is passed twice counts once, and the loops around gaps must
    // supply the inner rim.
    ASSERT_TRUE(traced == std::set(rim.begin(), rim.end()));
}

TEST(BoardTracker, AgreesWithTheDefinitionOnRandomBoardsThatKeepChanging) {
    // The fixed seed gives the same boards in each run, so a failure can be repeated.
    std::mt19937 random(4);
    for (int game = 0; game < 200; ++game) {
        const int width = 2 + random() % 9;
        const int height = 2 + random() % 9;
        // Between 55 and 94 percent of the picked cells are filled, on boards with sides from 2 to
        // 10.
        const unsigned density = 55 + random() % 40;
        Picture picture(height, std::string(width, '.'));
        TrackedBoard board(picture);

        for (int frame = 0; frame < 20; ++frame) {
            // The first frame picks three times as often as there are cells, which leaves few
            // untouched. Later frames pick at most 12, so groups mostly live on and the tracker's
            // memory is put to use.
            const int changes = frame == 0 ? 3 * width * height : 1 + random() % 12;
            for (int i = 0; i < changes; ++i) {
                const int cell = random() % (width * height);
                picture[cell / width][cell % width] = random() % 100 < density ? 'P' : '.';
            }
            board.Play(picture);

            SCOPED_TRACE(PrintToString(picture));
            std::set<Indices> found;
            for (const auto& group : board.Groups(GroupType::WithReadyInSquare)) {
                // The cells aren't sorted here, so the tracker must list them in ascending order,
                // as NaiveGroups does.
                found.insert(IndicesOf(group->TileList));
                // A failed ASSERT leaves just the helper that it is in; the wrapper makes it end
                // the test too.
                ASSERT_NO_FATAL_FAILURE(ExpectSoundOutline(board, *group));
            }
            ASSERT_EQ(found, NaiveGroups(picture));
            // The pictures contain no preview cells, so the groups with and without previews must
            // be equal in number.
            ASSERT_EQ(board.Groups().size(), found.size());
        }
    }
}

}  // namespace
}  // namespace Kovra
