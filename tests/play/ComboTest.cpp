/*
 * Plays pieces on small boards and compares the combo's events, clock, score and gauge with what
 * the rules and the game's own tables give. A test starts a stage, puts squares that open or grow
 * a combo, lets the clock end it through real time or EndCombo, and then reads the status, the
 * picture and the event log. Taking events empties the log, so each check sees just what happened
 * since the one before.
 */
#include "board/game/BaseGameData.h"
#include "foundation/tables/ComboTables.h"
#include "play/PlayTest.h"

namespace Kovra {
namespace {

using testing::ElementsAre;

class ComboTest : public PlayTest {
protected:
    static constexpr float Frame = 1.0f / 60;

    // Reads the table of the running game, so it needs a started stage, and the expectations
    // follow the data.
    static float TimeOfStep(int count) {
        return CurrentGame::Data()->ComboTimeDataManager->GetParam("Single")->GetTime(count);
    }

    static float ExpOfStep(int count) {
        return CurrentGame::Data()->ComboExpDataManager->GetParam("Single")->GetExp(count);
    }

    /// Lets the combo clock run out now, and the next frame resolve its groups.
    void EndCombo() {
        Status().ComboTime = Frame / 2;
        Game->Step(2);
    }
};

TEST_F(ComboTest, ASquareStartsAComboThatGrowsUntilItsTimeRunsOut) {
    Start(PlainStage());
    Put(Shape::O, {0, 0});
    EXPECT_EQ(Status().ComboTime, TimeOfStep(1));

    Deal(Shape::O);
    Finger->Carry(First, {2, 0});
    // Read after the carry, because the clock runs while the finger moves. The second square adds
    // its time to what is left instead of resetting the clock, and 6 frames (0.1 s) allow for
    // those the put itself takes.
    const float left = Status().ComboTime;
    Finger->PutNow();
    EXPECT_NEAR(Status().ComboTime, left + TimeOfStep(2), 6 * Frame);

    Put(Shape::T, {5, 2});  // touches, but closes nothing
    // Taking by a word also drops the events that don't match: the later unfiltered take no longer
    // holds the puts.
    EXPECT_THAT(Events->Take("Combo"), ElementsAre("Combo Create 1", "Combo Create 2"));

    ASSERT_TRUE(Game->StepUntil([] { return Status().ComboCount == 0; }));
    EXPECT_EQ(Picture()[0], "XXXX....") << "a finished group is seen for one more frame";
    Game->Step();
    EXPECT_EQ(View().Count(TileStateFlag::Player), 4);
    EXPECT_THAT(Events->Take(), ElementsAre("Combo Delete 8 cells", "Score 420"));
    EXPECT_EQ(View().Player().Score, 420);
    EXPECT_EQ(Status().SpAttackExp(), ExpOfStep(2));
    EXPECT_EQ(Status().MaxComboCount, 2);
}

TEST_F(ComboTest, ASeparateSquareFinishesTheOldGroupAndStartsOver) {
    Start(PlainStage());
    Put(Shape::O, {0, 0});
    Put(Shape::O, {2, 0});
    Events->Take();
    // The old group ends at column 3, row 1, and this square begins at column 4, row 2. Touching
    // at a corner doesn't join them.
    Put(Shape::O, {4, 2});
    EXPECT_EQ(Status().ComboTime, TimeOfStep(1));
    Game->Step();
    EXPECT_THAT(Events->Take(), ElementsAre("Tetrimino Put", "Combo Create 1",
                                            "Combo Delete 8 cells", "Score 420"));

    // At a count of 1 the count doesn't change, and the clock must start over all the same.
    Put(Shape::O, {2, 4});
    EXPECT_EQ(Status().ComboTime, TimeOfStep(1));
    Game->Step();
    EXPECT_THAT(Events->Take("Combo"), ElementsAre("Combo Create 1", "Combo Delete 4 cells"));
}

TEST_F(ComboTest, GrowingOneGroupFinishesAnotherThatStandsStill) {
    Start(PlainStage());
    // The flags are set on the tiles directly, so both groups exist before the first step and
    // share one "Combo Create 1".
    for (const int x : {0, 1, 5, 6}) {
        for (const int y : {0, 1}) {
            CurrentGame::Data()->FieldDataController.GetTile({x, y})->SetStateFlag(
                TileStateFlag::Player);
        }
    }
    Game->Step();
    Put(Shape::O, {0, 2});
    Game->Step();
    EXPECT_THAT(Events->Take("Combo"),
                ElementsAre("Combo Create 1", "Combo Create 2", "Combo Delete 4 cells"));
    EXPECT_EQ(Picture()[0], "XX......");
}

TEST_F(ComboTest, ASpecialPieceClearsAtOnceAndEndsARunningCombo) {
    Start(PlainStage());
    PutSpecial({5, 7});
    Game->Step();
    EXPECT_THAT(Events->Take("Combo"), ElementsAre("Combo Create 1", "Combo Delete 9 cells"));
    EXPECT_EQ(Status().ComboCount, 0);
    EXPECT_EQ(Status().SpAttackExp(), ExpOfStep(1)) << "the attack is spent";

    Put(Shape::O, {0, 0});
    PutSpecial({5, 7});
    Game->Step();
    EXPECT_THAT(Events->Take("Combo"),
                testing::UnorderedElementsAre("Combo Create 1", "Combo Delete 4 cells",
                                              "Combo Delete 9 cells"));
    EXPECT_EQ(Status().ComboCount, 0);
    EXPECT_EQ(View().Count(TileStateFlag::Player), 0);
}

TEST_F(ComboTest, AComboMendsWhatItCoversAndBreaksTheBlocksBesideIt) {
    // The square covers columns 0 and 1 of rows 0 and 1, mending the "o" and the "g" there. The
    // "#" at column 2, row 0 lies beside it and breaks, while the one at column 2, row 2 meets
    // just its corner and stays, as do both uncovered "o" cells.
    Start(MakeStage({"og#..", "..o..", "o.#..", ".....", "....."}));
    Put(Shape::O, {0, 0});
    Status().SetSpAttackExp(2.99f);
    EndCombo();
    EXPECT_THAT(Picture(), ElementsAre(".....", "..o..", "o.#..", ".....", "....."));
    EXPECT_EQ(View().Player().Score, 100 + 60 + 120 + 200);
    EXPECT_EQ(Status().SpAttackExp(), 3);
}

TEST_F(ComboTest, AComboHurtsTheEnemiesBesideItButNotThoseAtItsCorners) {
    SinglePlayStageData stage = PlainStage();
    // On a board 8 wide, 2 is column 2 of row 0, beside the square, and 18 is column 2 of row 2,
    // at its corner.
    stage.ZevirData = {{"Puff", 2}, {"Puff", 2 + 2 * 8}};
    Start(stage);
    Put(Shape::O, {0, 0});
    EndCombo();
    EXPECT_EQ(View().Enemies.at(0).HP, 1);
    EXPECT_EQ(View().Enemies.at(1).HP, 2);
}

}  // namespace
}  // namespace Kovra
