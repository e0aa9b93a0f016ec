/*
 * Runs the cells of the BoardSample scene and compares their state flags with what their animators
 * and renderers show. Build lays out a field, the tests change cells directly or through the Board
 * controller, and Game.Step runs the frames that the animations need. The view fills Field and
 * Board works on the same object, so both share one set of cells. Time for buffs and clips is
 * passed by hand, through Update.
 */
#include "actors/enemies/Zevir.h"
#include "actors/status/ActorStatusController.h"
#include "board/cells/Tile.h"
#include "board/cells/UpdateTileStateClip.h"
#include "board/field/SinglePlayGameFieldData.h"
#include "board/groups/TileGroupDataManager.h"
#include "board/pieces/TetriminoBase.h"
#include "board/view/GameFieldUI.h"
#include "drive/Driver.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "foundation/application/Main.h"
#include "foundation/application/PlayerType.h"
#include "foundation/cameras/CameraManager.h"
#include "foundation/stages/SinglePlayStageData.h"
#include "support/EngineTest.h"

namespace Kovra {
namespace {

using namespace testing;
using enum TileStateFlag;
using Attack = AttackLevelType;

constexpr PlayerType Me = PlayerType::I;
constexpr PlayerType Rival = PlayerType::Other;

/// Real cells from the real template, without a game around them.
class BoardScene : public LoggedTest {
protected:
    // Hole types that are left out become 0, a plain cell. The view has to fill Field before its
    // animations can start.
    void Build(int width, int height, std::vector<int> holes = {}) {
        holes.resize(width * height);
        View->CreateSignlePlayField({.Width = width, .Height = height, .HoleTypes = holes}, *Field,
                                    true);
        Field->StartAnimation();
        Game.Step();
    }

    Tile& Cell(int index) { return Board.GetActorTile(index); }

    void Put(int index, PlayerType side, Attack level = Attack::Normal, bool overWrite = true) {
        Cell(index).TrySetPutStateWithAttackLevel(side, level, ActorLevel::Level0, false,
                                                  overWrite);
    }

    std::string_view Shown(int index, std::string_view layer) {
        return Cell(index).Object().Find(layer)->GetComponent<Animator>()->CurrentState().Name;
    }

    // The path "." stands for the cell itself, and "Piece/Body" for a child of a child.
    bool IsDrawn(int index, std::string_view part) {
        return Cell(index)
            .Object()
            .Find(part)
            ->GetComponent<SpriteRenderer>()
            ->IsActiveAndEnabled();
    }

    // The order of these members matters: the scene must be loaded before FindFirst can find the
    // view, and Field must exist before Board takes it.
    Driver Game{{.Scene = "BoardSample", .Seed = 1}};
    Ref<GameFieldUI> View = World::FindFirst<GameFieldUI>();
    std::shared_ptr<SinglePlayGameFieldData> Field = std::make_shared<SinglePlayGameFieldData>();
    GameFieldDataController Board{Field};
};

TEST_F(BoardScene, AStageBecomesSquareCellsThatCanBePicked) {
    Build(5, 4, {1, 2, 3, -1, 7});
    std::vector<int> states;
    for (int i = 0; i < 5; ++i) states.push_back(static_cast<int>(Cell(i).State()));
    // The flags add up: the background is 1, hole types 1, 2 and 3 add 2, 4 and 8, and the gap
    // adds 128. Type 7 adds nothing and leaves a plain cell.
    EXPECT_THAT(states, ElementsAre(3, 5, 9, 129, 1));
    EXPECT_EQ(Board.OzonCount(), 17) << "a gap counts as ozone";
    EXPECT_EQ(Shown(1, "Hole"), "OzonGas");
    EXPECT_FALSE(IsDrawn(3, "."));
    // The reported size divides the same extent by columns and rows, 710 / 5 = 142 and 710 / 4 =
    // 177.5, but the cells lie 142 apart both ways. Cell 19, in column 4 and row 3, is at 4.5 *
    // 142 = 639 and -3.5 * 142 = -497.
    EXPECT_EQ(View->OneTileSize(), Vector2(142, 177.5f));
    EXPECT_EQ(Cell(19).Object().LocalPosition, Vector3(639, -497, -5));

    Main::Instance()->CameraManager->InializeSceneCameras();
    const Vector3 last = Cell(19).Object().Position();
    // Half a cell is 71, so an offset of 70 stays inside, -72 falls into the left neighbour and
    // +72 leaves the board.
    EXPECT_EQ(Board.GetTileFromWorldPosition(last + Vector3(70, -70, 0)), &Cell(19));
    EXPECT_EQ(Board.GetTileFromWorldPosition(last + Vector3(-72, 0, 0)), &Cell(18));
    EXPECT_EQ(Board.GetTileFromWorldPosition(last + Vector3(72, 0, 0)), nullptr);

    for (const Ref<Animator>& layer : Cell(0).Object().GetComponentsInChildren<Animator>()) {
        EXPECT_NO_THROW(layer->Validate());
    }
}

TEST_F(BoardScene, APutPaintsByAttackLevelAndTheTileFollows) {
    struct Case {
        TileStateFlag Before;
        PlayerType Side;
        Attack Level;
        bool OverWrite;
        TileStateFlag After;
        std::string_view Motion;
    };
    // Without OverWrite the enemy's cell keeps its owner, though the new attack level is still
    // recorded. With it, my normal put leaves both owner flags set, while the rival's special put
    // replaces mine. A put on a cell of one's own side shows the Stay motion, as in the last row.
    const Case cases[] = {
        {None, Me, Attack::Normal, true, Player, "PutPlayer"},
        {None, Rival, Attack::Strong, false, Enemy, "PutSpEnemy"},
        {Enemy, Me, Attack::Normal, false, Enemy, "StayEnemy"},
        {Enemy, Me, Attack::Normal, true, Player | Enemy, "PutPlayer"},
        {Enemy, Me, Attack::Special, false, Enemy, "StayEnemy"},
        {Player, Rival, Attack::Special, true, Enemy, "PutSpEnemy"},
        {Enemy, Rival, Attack::Special, true, Enemy, "StaySpEnemy"},
    };
    Build(std::size(cases), 1);
    for (int i = 0; const Case& put : cases) {
        SCOPED_TRACE(i);
        // The preview flags are set first because a put has to clear them, even one that doesn't
        // change the owner.
        Cell(i).SetStateFlag(put.Before | TileStateMask::Preview);
        Cell(i).StartAnimation();
        Put(i, put.Side, put.Level, put.OverWrite);
        Game.Step();
        EXPECT_EQ(Cell(i).State(), BackGound | put.After);
        EXPECT_EQ(Cell(i).AttackLevel(), put.Level);
        // The index moves on here, so a check added below this line would look at the next cell.
        EXPECT_EQ(Shown(i++, "Piece"), put.Motion);
    }
}

TEST_F(BoardScene, TheLayersSettleOnTheStateHoweverFastItChanges) {
    Build(5, 1, {0, 0, 0, 0, 1});
    Put(0, Me, Attack::Special);
    Put(1, Me);
    Put(2, Rival);
    Put(3, Me);
    // One step starts the put motions, so the changes below interrupt them, and all of them fall
    // between two frames.
    Game.Step();
    Cell(0).FinishCombo(Me);
    Cell(1).FinishCombo(Me);
    Put(1, Rival);
    Cell(2).TryInversePieceTile();
    Cell(2).SetWave();
    Cell(3).StatusController()->Status->SetInverseProtection(true);
    EXPECT_FALSE(Cell(3).TryInversePieceTile());
    Cell(4).TryHoleLevelDown();
    // The hole is mended and opened again within one frame, and the layer must end at the open
    // hole.
    Cell(4).SetStateLinkAnimation(HoleLevel1, true);

    Game.Step(90);
    EXPECT_EQ(Shown(0, "Piece"), "None");
    EXPECT_FALSE(IsDrawn(0, "Piece/Body"));
    EXPECT_EQ(Shown(1, "Piece"), "StayEnemy");
    EXPECT_EQ(Shown(2, "Piece"), "StayPlayer");
    EXPECT_EQ(Shown(3, "Piece"), "StayPlayer");
    EXPECT_EQ(Shown(4, "Hole"), "OzonHole");
}

TEST_F(BoardScene, HolesGrowByAccumulatingAndMendAtOnce) {
    Build(4, 1, {1, 2, 3, 0});
    // Cell 0 goes up twice but ends with levels 1 and 2. The level added is the one above the
    // lowest, and that stays 1, so the second call adds nothing and still returns true.
    for (int i : {0, 0, 1}) EXPECT_TRUE(Cell(i).TryHoleLevelUp());
    EXPECT_EQ(Cell(0).GetHoleState(), HoleLevel1 | HoleLevel2);
    EXPECT_EQ(Cell(0).GetHoleLevel(), HoleLevel::Level1);
    EXPECT_EQ(Cell(1).GetHoleState(), HoleLevel2 | HoleLevel3);
    EXPECT_FALSE(Cell(3).TryHoleLevelDown());

    Cell(1).SetAttackLevel(Attack::Special, ActorLevel::Level1);
    // One call for each cell mends all its levels at once, so the count at the end is 4, the whole
    // field.
    for (int i : {0, 1, 2}) EXPECT_TRUE(Cell(i).TryHoleLevelDown());
    Game.Step();
    for (int i : {0, 1, 2}) EXPECT_TRUE(Cell(i).IsPlayDamageAnimation()) << i;
    EXPECT_EQ(Shown(1, "Hole"), "SpDamage");
    EXPECT_TRUE(Game.StepUntil([&] { return !Board.AnyPlayDamageAnimation(); }, 60));
    Board.Update(0);
    EXPECT_EQ(Board.OzonCount(), 4);
}

TEST_F(BoardScene, AWarningOpensAHoleUnlessItIsCalledOff) {
    Build(2, 1);
    for (int i : {0, 1}) Board.AddReadyStateBuff(i, 1);
    // The warning lasts 1. After 0.6 the sign is shown and the ground still holds; the second
    // update brings the time to 1.2 and opens the hole.
    Board.Update(0.6f);
    Game.Step();
    EXPECT_TRUE(IsDrawn(0, "ReadyHole/Sign"));
    EXPECT_FALSE(Cell(0).HasReadyHole());
    EXPECT_EQ(Board.OzonCount(), 2);

    // Clearing the buffs before the time is up calls off the hole of cell 1, and its sign goes
    // too.
    Cell(1).ClearBuffs();
    Board.Update(0.6f);
    Game.Step(60);
    EXPECT_EQ(Shown(0, "Hole"), "OzonHole");
    EXPECT_FALSE(Cell(1).HasHole());
    EXPECT_EQ(Board.OzonCount(), 1);
    for (int i : {0, 1}) EXPECT_FALSE(IsDrawn(i, "ReadyHole/Sign"));
}

TEST_F(BoardScene, AnUpdateTakesBackOnlySideIsPreviewYetNeitherLeavesATrail) {
    Build(2, 1);
    Cell(0).SetStateFlag(PlayerPutReady | PlayerReadyInSquare);
    Cell(1).SetStateFlag(EnemyPutReady | EnemyReadyInSquare);
    Game.Step();
    for (int i : {0, 1}) EXPECT_TRUE(IsDrawn(i, "Preview"));

    // The update clears the player's preview flags and leaves the enemy's. Both previews vanish
    // from the screen all the same, so a flag that merely stays set doesn't keep one drawn.
    Board.Update(0);
    Game.Step();
    EXPECT_EQ(Cell(0).State(), BackGound);
    EXPECT_EQ(Cell(1).State(), BackGound | EnemyPutReady | EnemyReadyInSquare);
    for (int i : {0, 1}) EXPECT_FALSE(IsDrawn(i, "Preview"));
}

TEST_F(BoardScene, ARingIsLabelledOnACellAndFlashesAlongItsOutline) {
    Build(6, 6);
    TileGroupDataManager tracker;
    tracker.Initalize(Board, Me);
    const auto label = [&] {
        // Puts and removals reach the groups through this update, so it has to come before the
        // label is read.
        tracker.Update();
        return tracker.GetTileGroupDatas(TileGroupDataManager::GroupType::Player).at(0)->UIPosition;
    };
    for (int i = 0; i < 36; ++i) Put(i, Me);
    EXPECT_LT(glm::distance(Vector2(label()), Vector2(View->Object().Position())), 0.01f);

    // Without the middle four cells the centre of the group is empty, and the label moves to a
    // nearest cell of the ring, half a cell away on one axis and one and a half on the other. The
    // distance alone is checked, so it stays open which of these cells is taken.
    for (int i : {14, 15, 20, 21}) Board.RemovePlayerTileState(Me, i, true);
    EXPECT_NEAR(glm::length(Vector2(label() - View->Object().Position())),
                glm::length(Vector2(0.5f, 1.5f) * View->OneTileSize()), 0.01f);

    // Cell 5 is an outer corner of the ring and cell 12 lies on its straight left side. Cell 7 has
    // all four sides but lost its diagonal neighbour 14, which makes it an inner corner. Cell 12,
    // also diagonal to 7, is finished before it, yet the flash expected is that of the ring as
    // last tracked.
    const std::tuple<int, std::string_view, float> flashes[] = {
        {5, "SpawnOutCorner", 270}, {12, "SpawnStraight", 90}, {7, "SpawnInCorner", 180}};
    for (const auto& [index, state, angle] : flashes) {
        Cell(index).FinishCombo(Me);
        EXPECT_EQ(Cell(index).State(), BackGound);
        EXPECT_EQ(Shown(index, "FinishCombo"), state);
        EXPECT_EQ(Cell(index).Object().Find("FinishCombo")->LocalRotation.z, angle);
    }
}

TEST_F(BoardScene, TheLastPutIsMarkedOncePerGroupThatItTouches) {
    Build(6, 2);
    const auto bar = SceneObject::Create("Piece")->AddComponent<TetriminoBase>();
    bar->SetPieceDataFromType(PieceData::TetriminoType::I);
    if (bar->PieceData().BoundingSize().X == 1) bar->Rotate(true);
    // Moves the base so that the leftmost part lands on (1, 0): if that part sits at x = -1, the
    // base gets x = 2. The bar then covers cells 1 to 4.
    const Point2D base = Point2D(1, 0) - std::ranges::min(bar->PiecesRef(), {}, &Point2D::X);

    std::vector<Vector3> centres;
    // Cells 8 and 9 stay empty, so the squares are {0, 1, 6, 7} and {4, 5, 10, 11}. The bar
    // touches each of them, and their centres are 4 cells apart.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11}) Put(i, Me);
    Board.UpdateLastCreateSquareGroup(base, *bar, Me);
    ASSERT_TRUE(Board.GetLastCreateSquarePosition(centres, true));
    ASSERT_THAT(centres, SizeIs(2));
    EXPECT_NEAR(centres[1].x - centres[0].x, 4 * View->OneTileSize().x, 0.01f);
    EXPECT_FALSE(Board.GetLastCreateSquarePosition(centres, false));
}

TEST_F(BoardScene, TimedChangesSignOnlyTheCellsThatTheyChange) {
    Build(3, 1, {0, 1, 0});
    UpdateTileStateRangeClip range(Board, 0, HoleLevel1, true, 1, "range");
    UpdateTileStateTriggerClip idle(1, HoleLevel1, true, 1, "idle");
    UpdateTileStateTriggerClip late(2, HoleLevel1, true, 1, "late");
    // Two updates of 0.5 add up to the clips' time of 1. The range clip holds its hole until then
    // and takes it back, while a trigger clip waits and then sets its own. Cell 1 has a hole from
    // the start, so its clip changes nothing and doesn't sign it.
    for (bool isOver : {false, true}) {
        for (IUpdateTileStateClip* clip :
             std::array<IUpdateTileStateClip*, 3>{&range, &idle, &late}) {
            clip->Update(Board, 0.5f);
        }
        EXPECT_EQ(Cell(0).HasHole(), !isOver);
        EXPECT_EQ(Cell(2).HasHole(), isOver);
    }
    EXPECT_EQ(Cell(1).StateChangerID, "");
    EXPECT_EQ(Cell(2).StateChangerID, "late");
}

TEST_F(BoardScene, APacketCountsEachCellByItsLowestHoleAndBlocksBeside) {
    Build(3, 2, {1, 2, 3, 1, 3, 1});
    Cell(3).TryHoleLevelUp();
    Put(1, Me, Attack::Special);
    SinglePlayComboPacket packet;
    // Cells 0 and 3 count as holes, cell 3 by its lower level although it has two, and cell 1
    // counts as gas. The blocks are cell 4 in the combo and cell 2 beside it. Cell 5 is beside it
    // too, but its hole is no block and isn't counted.
    packet.SetComboPacketParameter(3, {&Cell(0), &Cell(1), &Cell(3), &Cell(4)},
                                   {&Cell(2), &Cell(5)}, {});
    EXPECT_THAT((std::array{packet.ComboCount, packet.TileNumber, packet.KovraLevel,
                            packet.DeleteOzonHoleNumber, packet.DeleteOzonGasNumber,
                            packet.DeleteOzonBlockNumber}),
                ElementsAre(3, 4, 2, 2, 1, 2));
}

TEST_F(BoardScene, APacketCountsTheKillsBesideItAndUnderASpecialAttack) {
    struct Dummy : Zevir {
        bool CanReceiveDamage() const override { return IsExposed; }
        bool IsExposed = true;
    } enemy;
    const Ref<Zevir> enemies[] = {&enemy};
    Build(3, 1);
    const auto kills = [&](int place, Attack level, ActorLevel actorLevel) {
        enemy.SetTilePosition(place);
        // Cell 0 is used for each call, so the level from the call before has to be cleared first.
        Cell(0).ResetAttackLevel();
        Cell(0).SetAttackLevel(level, actorLevel);
        SinglePlayComboPacket packet;
        packet.SetComboPacketParameter(1, {&Cell(0)}, {&Cell(1)}, enemies);
        return packet.KillZevirNumber;
    };
    // An enemy on the cleared cell itself dies from a strong attack at actor level 1 but not at
    // level 0, while one on the cell beside it dies at level 0 as well. Cell 2 is in neither list,
    // so no attack reaches it.
    EXPECT_EQ(kills(0, Attack::Strong, ActorLevel::Level1), 1);
    EXPECT_EQ(kills(0, Attack::Strong, ActorLevel::Level0), 0);
    EXPECT_EQ(kills(1, Attack::Strong, ActorLevel::Level0), 1);
    EXPECT_EQ(kills(1, Attack::Normal, ActorLevel::Level0), 0) << "the level counts as the damage";
    EXPECT_EQ(kills(2, Attack::Special, ActorLevel::Level1), 0);
    // An enemy that can't receive damage isn't counted, even beside a special attack.
    enemy.IsExposed = false;
    EXPECT_EQ(kills(1, Attack::Special, ActorLevel::Level1), 0);
}

}  // namespace
}  // namespace Kovra
