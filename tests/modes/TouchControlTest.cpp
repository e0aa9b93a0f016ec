/*
 * Taps and drags on the controls of a test layout and reads the outcome back from the game's view.
 * The fixture starts a plain stage with that layout, and Tap finds a control by name and touches
 * its position, so what lies on top decides who receives the touch.
 */
#include "engine/core/World.h"
#include "modes/touch/HolderEvents.h"
#include "play/PlayTest.h"

namespace Kovra {
namespace {

class TouchControlTest : public PlayTest {
protected:
    TouchControlTest() { Start(PlainStage(), 1, "Test/TouchControls"); }

    void Tap(const char* control) {
        // Hidden controls have to be found as well, since one test taps Retire while its window is
        // closed.
        const Vector2 world = World::FindObject(control, true)->Position();
        Game->Tap(Driver::FlipY(world + Vector2(378, 672)));
    }
};

TEST_F(TouchControlTest, PausingSendsThePieceBackAndLeavesOnlyThePauseControlsWorking) {
    Finger->Carry(First, {3, 3});
    Game->Up();
    Tap("Pause");
    EXPECT_TRUE(View().IsPaused);
    EXPECT_FALSE(View().Player().Held);

    // Nothing may advance the clock while paused, not even the attempted carry below.
    const float time = View().Time;
    Finger->Carry(First, {3, 3});
    EXPECT_FALSE(View().Player().Held);
    Game->Up();
    EXPECT_EQ(View().Time, time);

    Tap("Return");
    EXPECT_FALSE(View().IsPaused);
    Tap("Retire");
    EXPECT_FALSE(View().IsFinished) << "the window is hidden";

    Tap("Pause");
    Tap("Retire");
    EXPECT_TRUE(Processor().IsAbort());
    EXPECT_FALSE(View().IsPaused);
}

TEST_F(TouchControlTest, OverlappingControlsRankByPriorityThenDepthThenOrder) {
    for (const char* covered : {"Outranked", "Behind", "Later"}) {
        Tap(covered);
        EXPECT_FALSE(View().IsPaused) << covered;
    }
    // With the cover gone the same tap pauses, which proves that Outranked works and was merely
    // covered before.
    World::FindObject("Higher")->SetActive(false);
    Tap("Outranked");
    EXPECT_TRUE(View().IsPaused);
}

TEST_F(TouchControlTest, ATapOnAShutterTurnsThePieceOfItsSlotIfItHasOne) {
    Deal(Shape::T);
    // The shutter has no slot yet, so this tap must do nothing. Had it turned the piece, the
    // second tap would make two turns and miss the single one expected below.
    Tap("Turner");
    World::FindFirst<FactoryShutterEvent>()->targetHolderController =
        CurrentGame::User(PlayerType::I)
            ->FindHolderConterller(First)
            .As<TetriminoHolderController>();
    Tap("Turner");

    PieceData turned = PieceData::CreatePieceData(Shape::T);
    turned.RotatePieces(true);
    EXPECT_EQ(View().Player().Slot(First).Piece->Shape.Pieces(), turned.Pieces());
}

TEST_F(TouchControlTest, AControlCanFollowThePieceAndTheSidesState) {
    const Vector2 aside(60, 0);
    const Vector2 bin = View().PositionOf({7, 4});
    Finger->Carry(First, {4, 4});
    Game->Up();

    // Caught off centre, the piece reaches the bin while the finger stays clear of it.
    Game->Drag(View().PositionOf({4, 4}) - aside, bin - aside, 20);
    Game->Step();
    // The piece sits 60 to the right of the finger, so it reaches the bin while the finger stops
    // 60 short. It is dropped, and no event is reported.
    EXPECT_FALSE(View().Player().Held);
    EXPECT_THAT(Events->Take(), testing::IsEmpty());
}

}  // namespace
}  // namespace Kovra
