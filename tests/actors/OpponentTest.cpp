/*
 * Plays the MultiPlay scene and follows the opponent's moves from outside, by the piece it holds
 * and the number of owned cells. A move starts when LockTetrimino becomes non-null and is over
 * when it is null again, whether the piece was put down or dropped. The tests wait for the
 * pick-up, then change the board, the permission to rethink or the weights, and look at how the
 * move ends.
 */
#include "actors/ai/AIPlayerController.h"
#include "actors/players/AIPlayer.h"
#include "board/game/BaseGameData.h"
#include "board/game/CurrentGame.h"
#include "board/pieces/TetriminoBase.h"
#include "support/EngineTest.h"
#include "support/Hand.h"

namespace Kovra {
namespace {

class OpponentTest : public LoggedTest {
protected:
    OpponentTest() { Hand(game).WaitForStart(); }

    static AIPlayerController& Opponent() {
        return *CurrentGame::User(PlayerType::Other)->OwnerController.As<AIPlayerController>();
    }
    static const CellList& Cells() { return CurrentGame::Data()->Field().Tiles(); }
    static int OwnedCount() { return Hand::View().Count(TileStateMask::Owner); }

    void WaitForPickUp() {
        // A failed ASSERT returns from this helper alone; the calling test goes on.
        ASSERT_TRUE(game.StepUntil([] { return Opponent().LockTetrimino() != nullptr; }));
    }

    /// Runs the opponent's next move, and tells whether it ended with the piece on the board.
    bool PutsItsPiece() {
        WaitForPickUp();
        int before = 0;
        EXPECT_TRUE(game.StepUntil(
            [&] {
                if (!Opponent().LockTetrimino()) return true;
                // Ends up as the count from the last check at which the piece was still held.
                // Tiles that merely change owner leave it as it is, so a rise means a placed
                // piece.
                before = OwnedCount();
                return false;
            },
            300));
        return OwnedCount() > before;
    }

    /// Leaves the board nothing but the player's tiles, where `isTaken` says.
    static void Redraw(bool (*isTaken)(Point2D)) {
        for (ITile* cell : Cells()) {
            cell->ResetStateFlag(TileStateMask::Owner);
            cell->EnableStateFlag(TileStateFlag::Player, isTaken(cell->Index()));
        }
    }

    Driver game{{.Scene = "MultiPlay", .Seed = 1}};
};

TEST_F(OpponentTest, CarriesOutEachMoveWithoutThinkingTwice) {
    for (int move = 0; move < 8; ++move) {
        // A combo that ran out meanwhile could take away the tiles that the move builds on.
        Opponent().Status().ComboTime = 100;
        WaitForPickUp();
        Opponent().CanReThinking = true;
        EXPECT_FALSE(game.StepUntil([] { return Opponent().IsReThinking; }, 20));
        EXPECT_TRUE(PutsItsPiece()) << "move " << move;
    }
}

TEST_F(OpponentTest, FindsAnotherPlaceWhenItsOwnIsGoneOnlyIfItCanRethink) {
    for (const bool canRethink : {true, false}) {
        WaitForPickUp();
        Opponent().CanReThinking = canRethink;
        // The rounds use opposite corners, so that the tiles the second move builds on, near (0,
        // 0), vanish as well.
        Redraw(canRethink ? +[](Point2D at) { return at == Point2D(0, 0); }
                          : +[](Point2D at) { return at == Point2D(9, 9); });
        EXPECT_EQ(PutsItsPiece(), canRethink);
    }
}

TEST_F(OpponentTest, LetsGoOfAPieceThatFitsNowhere) {
    WaitForPickUp();
    Opponent().CanReThinking = true;
    // On this checkerboard free cells meet only at their corners, so no two of them are joined.
    // PutsItsPiece also expects the piece to be released in time, so false means dropped, not
    // still held.
    Redraw([](Point2D at) { return (at.X + at.Y) % 2 == 0; });
    EXPECT_FALSE(PutsItsPiece());
}

TEST_F(OpponentTest, ThinksAgainAfterAnError) {
    auto& weight = Opponent().AITarget()->EvaluteWeight;
    // The reference is to the opponent's own pointer, so the exchange changes what its next search
    // uses, and assigning the old value later restores it.
    const auto sound = std::exchange(weight, std::make_shared<AIPlayerController::Weight>(
                                                 std::make_shared<std::vector<float>>()));
    EXPECT_TRUE(game.StepUntil([&] { return game.ErrorCount() > 0; }));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("search failed")));
    weight = sound;
    EXPECT_TRUE(PutsItsPiece());
}

}  // namespace
}  // namespace Kovra
