/*
 * Plays short games in the real scene to pin how a piece is carried, turned, put, cancelled and
 * landed, and where items and the special piece differ from it. A test opens a small stage, fixes
 * the shape in the first slot and moves the finger, then reads the board, hand and slot through a
 * new view and the events from the diary. Carrying leaves the finger down, so the test itself lets
 * go, and a landing shows only after further frames are stepped.
 */
#include "actors/items/ItemHolderController.h"
#include "board/game/BaseGameData.h"
#include "engine/core/World.h"
#include "foundation/application/Main.h"
#include "foundation/records/GameOptionData.h"
#include "foundation/records/UserData.h"
#include "play/PlayTest.h"

namespace Kovra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MoveTest : public PlayTest {
protected:
    static int Tiles() { return View().Count(TileStateFlag::Player); }
    // Throws when the hand is empty, so a test that needs a held piece fails here.
    static std::vector<Point2D> HeldCells() { return View().Player().Held.value().Shape.Pieces(); }
    static std::vector<Point2D> SlotCells() {
        return View().Player().Slot(First).Piece.value().Shape.Pieces();
    }

    /// The pieces' cells after that many left turns.
    static std::vector<Point2D> Turned(Shape shape, int turns) {
        // The game's own turning code gives the expected cells, in the order in which a piece
        // lists them. The comparisons with held and slotted pieces depend on that order.
        PieceData piece = PieceData::CreatePieceData(shape);
        while (turns-- > 0) piece.RotatePieces(true);
        return piece.Pieces();
    }

    /// Gives the player one of the item, and slides it from its slot to the cell.
    void DropItem(ItemType type, StockItemType stock, Point2D cell) {
        // The stock goes straight into the player's data, and the frames stepped next come before
        // the search for the item's slot.
        CurrentGame::Data()->GetUserData(PlayerType::I).ItemStocks.Items.push_back({stock, 1});
        Game->Step(3);
        for (const auto& slot : World::FindAll<ItemHolderController>()) {
            if (slot->ItemType != type) continue;
            Game->Down(Driver::FlipY(Vector2(slot->Object().Position()) + Vector2(378, 672)));
        }
        Game->Move(View().PositionOf(cell));
        Game->Step(2);
        Game->Up();
        Game->Step(2);
    }
};

TEST_F(MoveTest, ThePlacementRuleDecidesBetweenPutAndCancel) {
    Start(MakeStage({"..#.....", "........", ". ..og..", "........", "........", "........",
                     "........", "........"}));
    // An unturned T covers its base, the cells left and right of it and the one above. So {2, 1}
    // reaches the block at {2, 0}, and {1, 3} the gap at {1, 2}. The order matters: the first put
    // lays {3, 2}, {4, 2}, {5, 2} and {4, 1}, and the later cases are judged against those tiles.
    // {6, 4} passes because its top cell {6, 3} meets {5, 2} at a corner.
    const struct {
        const char* What;
        Point2D Base;
        bool IsPut;
    } moves[] = {
        {"partly off the board", {7, 7}, false},
        {"over a block", {2, 1}, false},
        {"over a gap", {1, 3}, false},
        {"the first piece, over a hole and gas", {4, 2}, true},
        {"apart from every tile", {2, 6}, false},
        {"over a tile", {4, 3}, false},
        {"touching at a corner only", {6, 4}, true},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.What);
        const int before = Tiles();
        Put(Shape::T, move.Base);
        EXPECT_EQ(Tiles() - before, move.IsPut ? 4 : 0);
        EXPECT_THAT(Events->Take(), ElementsAre(move.IsPut ? "Tetrimino Put" : "Tetrimino Cancel"));
        EXPECT_FALSE(View().Player().Held);
        if (!move.IsPut) {
            EXPECT_EQ(SlotCells(), Turned(Shape::T, 0));
        }
    }
}

TEST_F(MoveTest, AnEnemyStopsAnOrdinaryPieceButNotASpecialOne) {
    SinglePlayStageData stage = PlainStage();
    // A cell's index is x + y * width, so 3 + 3 * 8 = 27 is {3, 3}, the base of the T put below.
    stage.ZevirData = {{"Hopper", 3 + 3 * 8}};
    Start(stage);
    Put(Shape::T, {3, 3});
    EXPECT_THAT(Events->Take("Tetrimino"), ElementsAre("Tetrimino Cancel"));

    PutSpecial({3, 4});
    Game->Step(2);
    EXPECT_THAT(Events->Take("Tetrimino"), ElementsAre("Tetrimino Put"));
    EXPECT_EQ(View().Enemies.at(0).HP, 2);
}

TEST_F(MoveTest, ASpecialPieceThatDoesNotFitStaysInTheHand) {
    Start(PlainStage());
    // From row 0 the piece would grow off the board. An ordinary piece would be cancelled, but
    // this one stays held, with no event and its gauge unspent.
    PutSpecial({0, 0});
    Game->Step(120);
    EXPECT_TRUE(View().Player().Held);
    EXPECT_THAT(Events->Take(), IsEmpty());
    EXPECT_EQ(Status().SpAttackExp(), 1);
}

TEST_F(MoveTest, ThePreviewMarksThePieceAndTheSquaresThatItWouldClose) {
    Start(PlainStage());
    Put(Shape::T, {3, 3});
    Deal(Shape::T);
    // The top of the carried T, {4, 4}, lies under the laid tile {4, 3}. The piece fits, so its
    // four cells are marked, but it closes no square.
    Finger->Carry(First, {4, 5});
    EXPECT_EQ(View().Count(TileStateFlag::PlayerPutReady), 4);
    EXPECT_EQ(View().Count(TileStateFlag::PlayerReadyInSquare), 0);
    // Here the piece lies over the tiles already laid, so it cannot be put and both kinds of mark
    // must vanish.
    Game->Move(View().PositionOf({3, 3}));
    EXPECT_EQ(View().Count(TileStateMask::Preview), 0);

    Game->Up();
    Finger->Cancel();
    Deal(Shape::O);
    Finger->Carry(First, {3, 4});
    // The O's four cells and the two laid tiles right above them make 6.
    EXPECT_EQ(View().Count(TileStateFlag::PlayerReadyInSquare), 6);
}

TEST_F(MoveTest, APieceLandsAfterItsLandingTimeUnlessItIsTouchedOrForced) {
    Start(PlainStage());
    Deal(Shape::T);
    Finger->Carry(First, {3, 3});
    Game->Up();
    Game->Step(50);
    // This touch comes before the piece has landed. The piece then stays up while it is held and
    // for 55 frames more, yet lands within 65 of the second release: letting go starts the wait
    // anew instead of resuming it.
    Game->Down(View().PositionOf({3, 3}));
    Game->Step(100);
    Game->Up();
    Game->Step(55);
    EXPECT_EQ(Tiles(), 0);
    Game->Step(10);
    EXPECT_EQ(Tiles(), 4);
    Game->Step();
    EXPECT_FALSE(View().Player().Slot(HolderID::TetriminoHolder2).IsReady);

    Deal(Shape::T);
    Finger->Carry(First, {3, 5});
    Game->Up();
    // The button replaces the wait, so the second T is down after a single step.
    Game->Tap(*View().PutButton);
    Game->Step();
    EXPECT_EQ(Tiles(), 8);
}

TEST_F(MoveTest, APieceUnderTheFingerWhenTheAppLeavesLandsOnceTheGameGoesOn) {
    Start(PlainStage());
    Deal(Shape::T);
    Finger->Carry(First, {3, 3});
    Game->SetInBackground(true);
    Game->SetInBackground(false);
    ASSERT_TRUE(Game->StepUntil([] { return View().IsPaused; }, 2));
    ASSERT_TRUE(Game->StepUntil([] { return !View().IsPaused; }));
    // Counted from the end of the pause at 60 frames a second, with two to spare. The test sends
    // no release, so the piece has to land without one.
    const int landingFrames = static_cast<int>(Status().MaxLandingTime * 60) + 2;
    EXPECT_TRUE(Game->StepUntil([] { return Tiles() == 4; }, landingFrames));
}

TEST_F(MoveTest, APieceGoesBackByTheCancelButtonOrAnySlot) {
    Start(PlainStage());
    const Vector2 otherSlot = View().Player().Slot(HolderID::TetriminoHolder2).Position;
    // Two ways let go first and then touch the target, and two end the drag on it. The slot used
    // is the second one, yet the piece must return to the first, where it came from.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"a tap on the button", [&] { Game->Up(), Finger->Cancel(); }},
        {"dropped on the button", [&] { Game->Move(*View().CancelButton), Game->Up(); }},
        {"dropped on a slot", [&] { Game->Move(otherSlot), Game->Up(); }},
        {"a touch on a slot", [&] { Game->Up(), Game->Tap(otherSlot); }},
    };
    for (const auto& [what, sendBack] : ways) {
        SCOPED_TRACE(what);
        Deal(Shape::T);
        Finger->Carry(First, {3, 3});
        Game->Step(20);  // too long for a tap, which would turn the piece
        ASSERT_TRUE(View().Player().Held);
        sendBack();
        Game->Step();
        EXPECT_FALSE(View().Player().Held);
        EXPECT_EQ(Tiles(), 0);
        EXPECT_TRUE(View().Player().Slot(First).IsReady);
        EXPECT_EQ(SlotCells(), Turned(Shape::T, 0));
    }
}

TEST_F(MoveTest, TapsTurnAPieceInItsSlotAndOnTheBoard) {
    Start(PlainStage());
    Deal(Shape::T);
    Finger->TurnInSlot(First);
    EXPECT_EQ(SlotCells(), Turned(Shape::T, 1));

    Finger->Carry(First, {3, 3});
    Game->Up();
    const Vector2 centre = View().PositionOf({3, 3});
    // The turn made in the slot is kept on the board, so this tap makes the second.
    Game->Tap(centre);
    Game->Step();
    EXPECT_EQ(HeldCells(), Turned(Shape::T, 2));
    EXPECT_THAT(Events->Take(), ElementsAre("Tetrimino Rotate"));

    // As quick as a tap, but it ends on the next cell: that only moves the piece.
    Game->Drag(centre, View().PositionOf({4, 3}), 2);
    Game->Step();
    EXPECT_EQ(HeldCells(), Turned(Shape::T, 2));
    Game->Step(70);
    // Turned twice, the T has its stem below: base {4, 3} gives columns 3 to 5 of row 3, and {4,
    // 4}.
    EXPECT_EQ(Picture()[3], "...XXX..");
    EXPECT_EQ(Picture()[4], "....X...");
}

// The turn that How To Play draws: an L standing on its foot lies down with the foot raised.
TEST_F(MoveTest, WithTheFirstRunOptionsATapTurnsThePieceCounterClockwise) {
    Start(PlainStage());
    Deal(Shape::L);
    Finger->Carry(First, {3, 3});
    Game->Up();
    Game->Tap(View().PositionOf({3, 3}));
    Finger->LetLand();
    EXPECT_THAT(Picture(), ElementsAre("........", "........", "....X...", "..XXX...", "........",
                                       "........", "........", "........"));
}

TEST_F(MoveTest, WithInstantPutAPieceStillTurnsInItsSlotAndLandsAsItIsLetGo) {
    Start(PlainStage());
    Main::Instance()->GameOptionData->TetriminoControlParam.UseLandingTime = false;
    // The option was changed in mid-game, so the pause dialog is opened and closed before the test
    // relies on it.
    Game->Press("PauseButton");
    Game->PressWhenReady("CloseButton");
    ASSERT_TRUE(Game->StepUntil([] { return !View().IsPaused; }));

    Deal(Shape::L);
    Finger->TurnInSlot(First);
    EXPECT_EQ(SlotCells(), Turned(Shape::L, 1));
    Finger->Carry(First, {3, 3});
    Game->Up();
    // Two frames are far less than the usual landing time, so the piece cannot have waited for it.
    Game->Step(2);
    EXPECT_EQ(Tiles(), 4);
    EXPECT_EQ(Picture()[2], "....X...");
    EXPECT_EQ(Picture()[3], "..XXX...");
}

TEST_F(MoveTest, AnItemIsPutLikeAPieceOrActsWhereItIsDropped) {
    Start(MakeStage({"o...", "....", "....", "...."}));
    DropItem(ItemType::Square1x1, StockItemType::SpAttack1x1, {0, 0});
    // The single tile counts as a square by itself. It is deleted together with the hole beneath
    // it, which leaves a plain cell.
    EXPECT_EQ(Picture()[0], "....");
    EXPECT_THAT(Events->Take("Combo Delete"), ElementsAre("Combo Delete 1 cells"));

    DropItem(ItemType::SpAttackLevelUp, StockItemType::SpAttackLevelUp, {2, 2});
    EXPECT_EQ(Status().GetLevel(), ActorLevel::Level1);
    // The drop is noted as a put, but no combo follows it.
    EXPECT_THAT(Events->Take(), ElementsAre("Tetrimino Put"));
}

}  // namespace
}  // namespace Kovra
