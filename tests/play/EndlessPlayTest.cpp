/*
 * Checks the endless mode's rules on live games: unlocks, the rising line against the ozone,
 * levels, losing, continuing, and what reaches the record. Most tests start a game with chosen
 * hole cells, set the line or the tiles directly to reach a state quickly, then step until the
 * game reacts. Statistics are compared in memory, on disk, or both, because a game can be saved
 * early while its continue is still on offer. The line and the ozone share a scale of 100, one
 * unit of ozone for each cell that is no hole.
 */
#include "board/cells/Tile.h"
#include "foundation/storage/LocalStorage.h"
#include "foundation/tables/ComboTables.h"
#include "foundation/tables/EndlessTables.h"
#include "menus/missions/IMission.h"
#include "menus/missions/MissionDataManager.h"
#include "play/EndlessTest.h"
#include "presentation/Heard.h"
#include "presentation/numbers/Digits.h"
#include "presentation/status/PlayState.h"
#include "support/ObjectAt.h"
#include "support/SeenDigits.h"

namespace Kovra {
namespace {

using testing::ElementsAre;

class EndlessPlayTest : public EndlessTest {
protected:
    /// Saves the success of the mission that unlocks the feature.
    static void Unlock(int UnlockFeatureParam::*feature) {
        for (const UnlockFeatureParamItem& row :
             Main::Instance()->UnlockFeatureDataManager->GetItems()) {
            if (row.Params.*feature == 1)
                Record().SetSuccessMission(MissionModeType::EndlessPlay, row.Params.MissionID);
        }
        Main::Instance()->SaveUserData();
    }

    static bool IsLocked(int slot) {
        return World::FindObject(fmt::format("Lock{}", slot)) != nullptr;
    }
};

TEST_F(EndlessPlayTest, EachUnlockAddsASlotShortensTheCoolTimeOrFillsTheSpecialGauge) {
    using Feature = UnlockFeatureParam;
    // The rows build on each other, since missions stay achieved from one pass to the next. The
    // third gains a single slot and still expects three, so the order can't be changed.
    const struct {
        std::vector<int Feature::*> Gained;
        int NormalSlots;
        float CoolTime;
        float ExpShare;
    } careers[] = {
        {{}, 1, 3, 0},
        {{&Feature::SecondTetriminoBase, &Feature::HalfCoolTime, &Feature::HalfKovraExp},
         2,
         1.5f,
         0.5f},
        {{&Feature::ThirdTetriminoBase, &Feature::ZeroCoolTime, &Feature::KovraExp}, 3, 0, 1},
    };
    for (const auto& career : careers) {
        SCOPED_TRACE(career.NormalSlots);
        for (const auto feature : career.Gained) Unlock(feature);
        StartEndless();
        // The special slot is in the list from the start, locked or not, hence the one extra.
        EXPECT_EQ(std::ssize(View().Player().Holders), career.NormalSlots + 1);
        EXPECT_EQ(IsLocked(2), career.NormalSlots < 2);
        EXPECT_EQ(IsLocked(3), career.NormalSlots < 3);
        EXPECT_EQ(IsLocked(4), career.ExpShare == 0);

        // Twice, since halving must act on each gain and not on the sum.
        for (int combo = 0; combo < 2; ++combo) {
            Put(Shape::O, {0, 0});
            const float putAt = View().Time;
            EndCombo();
            ASSERT_TRUE(Finger->WaitForSlot(First));
            EXPECT_NEAR(View().Time - putAt, career.CoolTime, 0.1);
        }
        // With a gain of e and a half share, two combos give e/2 + e/2 = e. Halving the sum at
        // each gain would give (e/2 + e) / 2 = 0.75e, which a single combo couldn't tell apart.
        const float exp = Endless().ComboExpDataManager->GetParam("Endless")->GetExp(1);
        EXPECT_FLOAT_EQ(Status().SpAttackExp(), 2 * exp * career.ExpShare);
    }
}

TEST_F(EndlessPlayTest, ASmallComboRaisesTheLineAndALargeOneLowersIt) {
    // The board is 10 wide, so cells 0 and 11 lie under the square at the corner and 99 is far
    // from it. Tile 1, given the warning below, is covered as well.
    StartEndless({0, 11, 99});
    Put(Shape::O, {0, 0});
    Endless().FieldDataController.GetTile(1)->SetStateFlag(TileStateFlag::ReadyHole);
    SetLine(50);
    EndCombo();
    // A combo of 1 with 4 cells is worth 1 + 4 - 9 = -4, so the line goes up to 54. The second
    // combo below is worth 4 + 16 - 9 = 11 and brings it down to 39.
    EXPECT_EQ(Line(), 50 - (1 + 4 - 9));
    EXPECT_EQ(Status().DeleteHoleCount, 2) << "a warning is cleared, but is no hole";
    EXPECT_EQ(View().Count(TileStateFlag::ReadyHole), 0);
    const int firstScore = Status().Score();

    // The four squares join into one block of 4 by 4, which makes 16 cells, a count of 4 and one
    // perfect square of side 4.
    for (const Point2D base : {Point2D(0, 0), {2, 0}, {0, 2}, {2, 2}}) Put(Shape::O, base);
    SetLine(50);
    // Drops the events of the puts, so that the list below holds the combo's end alone.
    Events->Take();
    EndCombo();
    EXPECT_EQ(Line(), 50 - (4 + 16 - 9));

    const int secondScore = Status().Score() - firstScore;
    EXPECT_THAT(Events->Take(),
                ElementsAre("Combo Delete 16 cells", fmt::format("Score {}", secondScore)));
    EXPECT_EQ(Status().HighScore(), Status().Score());
    EXPECT_EQ(Status().OneComboHighScore, secondScore);
    EXPECT_EQ(Status().SumComboFinishCount, 2);
    EXPECT_EQ(Status().SumChainCount, 20);
    EXPECT_EQ(Status().MaxChainCount, 16);
    EXPECT_EQ(Status().PerfectSquareuCount->x4, 1);
}

TEST_F(EndlessPlayTest, TheHeaderShowsTheTimePlayedAndCountsTheChainUpOneCellAtATime) {
    StartEndless();
    const SceneObject& chain = ObjectAt("Hud/Header/Chain");
    const auto reading = [&] { return SeenDigits(chain); };
    EXPECT_EQ(reading(), "") << "no chain, no counter";

    for (const Point2D base : {Point2D(0, 0), {2, 0}, {0, 2}, {2, 2}}) Put(Shape::O, base);
    ASSERT_EQ(PlayState::ChainCount(PlayerType::I), 16);
    // The leading zero turns an empty counter into 0, where stoi would throw. It doesn't alter
    // other readings: "016" is still read as 16.
    std::vector<int> climb{std::stoi("0" + reading())};
    ASSERT_LT(climb.back(), 16) << "the count has to be seen climbing";
    // The limit of 300 frames makes a stuck counter fail the checks below instead of looping
    // forever. Just the changes are kept, so a number may stay for several frames but may not be
    // skipped.
    for (int frame = 0; climb.back() != 16 && frame < 60 * 5; ++frame) {
        Game->Step();
        if (const int shown = std::stoi("0" + reading()); shown != climb.back())
            climb.push_back(shown);
    }
    for (size_t i = 1; i < climb.size(); ++i) EXPECT_EQ(climb[i], climb[i - 1] + 1) << i;
    EXPECT_EQ(climb.back(), 16);
    EXPECT_EQ(ObjectAt("Hud/Header/Played/Clock").GetComponent<Text>()->Value,
              Digits::ClockText(static_cast<int>(View().Time)));

    EndCombo();
    EXPECT_EQ(reading(), "16") << "it bursts showing the last chain";
    Game->Step(60);
    EXPECT_EQ(reading(), "");
}

TEST_F(EndlessPlayTest, LevelsFollowTheClockOneAFrameAndWakeMoreGimmicks) {
    StartEndless();
    const EndlessLevelDataManager& levels = *Endless().EndlessLevelDataManager;
    // Gives the net change: a hole that was mended meanwhile would lower it.
    const auto holesIn = [&](int seconds) {
        const int before = View().Count(TileStateMask::Hole);
        Game->Step(seconds * 60);
        return View().Count(TileStateMask::Hole) - before;
    };
    const EndlessPlayLevelDataParam& first = levels.GetEndlessPlayLevelDataParam(1);
    // One second short of the level's end, so the whole measurement falls into level 1.
    const int seconds = static_cast<int>(first.FinishTime) - 1;
    const int earlyHoles = holesIn(seconds);
    EXPECT_GT(earlyHoles, 0);
    EXPECT_EQ(Endless().StageLevel, 1);
    // The line starts at 20 and climbs by the level's gauge each second.
    EXPECT_NEAR(Line(), 20 + first.AscentOzonGauge * static_cast<float>(seconds), 1);
    EXPECT_TRUE(Heard::Take("LevelUp").empty());

    // The clock jumps far past the last level, yet one frame raises the level by just one. The 60
    // frames that follow are enough to climb through the rest.
    Endless().Timer.Update(9999);
    Game->Step();
    EXPECT_EQ(Endless().StageLevel, 2);
    Game->Step(60);
    EXPECT_EQ(Endless().StageLevel, levels.MaxLevel());
    EXPECT_FALSE(Heard::Take("LevelUp").empty());
    EXPECT_GE(levels.MaxLevel(), 10);
    // More than twice the holes in at most half the time means that they open over four times as
    // fast as in level 1.
    EXPECT_GT(holesIn(seconds / 2), 2 * earlyHoles);
}

TEST_F(EndlessPlayTest, TheGameIsLostWhenTheWholeLineReachesTheOzoneAndAContinueKeepsTheBoard) {
    // Five holes leave an ozone of 95. A line of 94 that creeps up for ten frames still counts as
    // 94, and 95 ends the game.
    StartEndless({0, 1, 2, 3, 4});
    Put(Shape::T, {5, 5});
    SetLine(94);
    Game->Step(10);
    EXPECT_FALSE(View().IsFinished);
    SetLine(95);
    WaitFor("ContinueButton");
    EXPECT_TRUE(Processor().IsTimeOver());
    const Rows lost = Picture();

    Game->PressWhenReady("ContinueButton");
    ASSERT_TRUE(Game->StepUntil([] { return !View().IsFinished; }));
    EXPECT_EQ(Line(), 20);
    EXPECT_EQ(Picture(), lost);
    EXPECT_FALSE(View().IsPaused);
    EXPECT_THAT(Events->Take("Sequence"),
                ElementsAre("Sequence EarlyEnd", "Sequence Continue", "Sequence PreDoContinue",
                            "Sequence DoContinue"));
}

TEST_F(EndlessPlayTest, AContinueAfterAStalemateGivesAnEmptyBoard) {
    StartEndless();
    // On a checkerboard no two free cells share a side, so no tetrimino fits anywhere and the game
    // ends without the line being touched.
    for (ITile* cell : Endless().FieldDataController.Tiles()) {
        if ((cell->Index().X + cell->Index().Y) % 2 == 0) cell->SetStateFlag(TileStateFlag::Player);
    }
    WaitFor("ContinueButton");
    EXPECT_TRUE(Processor().IsStailmate());

    Game->PressWhenReady("ContinueButton");
    ASSERT_TRUE(Game->StepUntil([] { return !View().IsFinished; }));
    // A second of play shows that the stalemate isn't simply found again.
    Game->Step(60);
    EXPECT_FALSE(View().IsFinished);
    EXPECT_EQ(View().Count(TileStateFlag::Player), 0);
}

TEST_F(EndlessPlayTest, AContinueWithLessOzoneThanTheLowestLineGivesAnEmptyBoard) {
    StartEndless();
    // 85 holes leave an ozone of 15, below the 20 at which a continue restarts the line. With the
    // old board kept, the game would be lost again at once.
    for (int cell = 0; cell < 85; ++cell)
        Endless().FieldDataController.GetTile(cell)->SetStateFlag(TileStateFlag::HoleLevel1);
    Game->PressWhenReady("ContinueButton");
    ASSERT_TRUE(Game->StepUntil([] { return !View().IsFinished; }));
    Game->Step(60);
    EXPECT_FALSE(View().IsFinished);
}

TEST_F(EndlessPlayTest, AGameAddsToTheSumsKeepsTheBestsAndIsSavedWhenItsResultIsClosed) {
    StartEndless({0});
    // A reference into the live record, so these values are what the game adds to. The sum of
    // scores is 1 below its maximum and the count is at INT_MAX, and both have to stop at their
    // limit. The bests are beyond what this short game reaches.
    EndlessModePlayData& saved = Statistics();
    saved.SumScore = ActorStatus::MaxScore - 1;
    saved.HighScore = saved.MaxCombo = saved.DeleteHoleCount = 50'000;
    saved.SumChain = saved.SumComboFinishCount = saved.SumPlayTime = 7;
    saved.NotGameContinueCount = INT_MAX;
    Put(Shape::O, {0, 0});
    EndCombo();
    const int score = Status().Score();
    Endless().Timer.Update(65);
    Lose();
    CloseResult();

    StartEndless();
    const EndlessModePlayData& kept = Statistics();
    EXPECT_EQ(kept.SumScore, ActorStatus::MaxScore);
    EXPECT_THAT((std::array{kept.HighScore, kept.MaxCombo, kept.DeleteHoleCount}),
                testing::Each(50'000));
    // The sums start at 7 and gain 4 cells, 1 combo and 65 seconds. The bests further down were
    // untouched and take this game's own values.
    EXPECT_THAT((std::array{kept.SumChain, kept.SumComboFinishCount, kept.SumPlayTime}),
                ElementsAre(11, 8, 72));
    EXPECT_THAT((std::array{kept.MaxChain, kept.OneComboHighScore, kept.MaxPlayTime}),
                ElementsAre(4, score, 65));
    EXPECT_THAT((std::array{kept.PlayCount, kept.NotGameContinueCount, kept.GameContinueCount}),
                ElementsAre(1, INT_MAX, 0));
    EXPECT_EQ(kept.MaxLevel, 2);
    EXPECT_EQ(Status().HighScore(), 50'000);
    EXPECT_FALSE(std::filesystem::exists(Data.Path() / "Local")) << "endless play writes no log";
}

TEST_F(EndlessPlayTest, TheGameIsOnDiskWhileItsResultShows) {
    StartEndless();
    Lose();
    // Read from the disk before the result is closed, so a player who leaves here loses nothing.
    const UserData saved = LocalStorage::LoadPermanent<UserData>(Main::UserDataFileName);
    EXPECT_EQ(saved.EndlessModePlayData.PlayCount, 1);
    EXPECT_TRUE(saved.GetMissionSuccessFlagData("500001"));
}

/// A game left between its game over and its record, which the continue offer may hold back for
/// as long as the player likes.
class LeftGameTest : public EndlessTest {
protected:
    static constexpr int Score = 90'740;

    /// As a process killed now would leave it.
    static UserData OnDisk() {
        return LocalStorage::LoadPermanent<UserData>(Main::UserDataFileName);
    }

    // A line of 100 meets the ozone even on a board without holes, so the loss doesn't depend on
    // the tiles.
    void LoseToTheOffer() {
        Status().SetScore(Score);
        Status().SetHighScore(Score);
        SetLine(100);
        WaitFor("ContinueButton");
    }
};

TEST_F(LeftGameTest, IsSavedAsIfTheContinueWereDeclinedAndLeavesTheRecordInMemoryAlone) {
    const struct {
        const char* Name;
        bool IsQuit;      // else sent to the background and never brought back
        bool IsDeclined;  // and left during the announcement that follows
    } leavings[] = {
        {"background at the offer", false, false},
        {"quit at the offer", true, false},
        {"background after declining", false, true},
    };
    for (const auto& leaving : leavings) {
        SCOPED_TRACE(leaving.Name);
        StartEndless();
        // A copy, because the record changes later. The passes share one data folder, so the
        // checks compare with this and not with fixed totals.
        const EndlessModePlayData before = Statistics();
        LoseToTheOffer();
        if (leaving.IsDeclined) {
            Game->Press("CloseButton");
            Game->Step(2);
            ASSERT_FALSE(Game->FindControl("ContinueButton"));
            ASSERT_EQ(Statistics().PlayCount, before.PlayCount) << "the game over is announced";
        }
        const std::string inMemory = ToJson(Record());
        const int life = Record().Life;

        UserData saved;
        // Quitting destroys the game, so nothing is left in memory to compare. An empty scene then
        // loads the record without starting another game that could alter it.
        if (leaving.IsQuit) {
            Game.reset();
            Game.emplace(DriverOptions{.Scene = "Test/Empty", .DataFolder = Data.Path()});
            saved = Record();
        } else {
            Game->SetInBackground(true);
            saved = OnDisk();
            // The early save is made from a separate copy: the player may still continue, and the
            // running record must not count the game yet.
            EXPECT_EQ(ToJson(Record()), inMemory);
        }
        const EndlessModePlayData& played = saved.EndlessModePlayData;
        EXPECT_EQ(played.PlayCount, before.PlayCount + 1);
        EXPECT_EQ(played.NotGameContinueCount, before.NotGameContinueCount + 1);
        EXPECT_EQ(played.GameContinueCount, 0);
        EXPECT_EQ(played.HighScore, Score);
        EXPECT_EQ(played.SumScore, before.SumScore + Score);
        EXPECT_TRUE(saved.GetMissionSuccessFlagData("500001"));
        EXPECT_EQ(saved.Life, life);
    }
}

TEST_F(LeftGameTest, IsCountedOnceWhenThePlayerComesBackAndDeclinesOrContinues) {
    for (const bool isContinued : {false, true}) {
        SCOPED_TRACE(isContinued ? "continued" : "declined");
        StartEndless();
        const EndlessModePlayData before = Statistics();
        LoseToTheOffer();
        Game->SetInBackground(true);
        // Kept as text, to be compared in full with what a real decline writes.
        const std::string early = ToJson(OnDisk());
        Game->SetInBackground(false);
        Game->Step(30);

        if (isContinued) {
            Game->PressWhenReady("ContinueButton");
            ASSERT_TRUE(Game->StepUntil([] { return !View().IsFinished; }));
            // Continuing writes the unchanged record over the early save. Otherwise a process
            // killed now would leave a loss that didn't happen.
            EXPECT_EQ(ToJson(OnDisk()), ToJson(Record())) << "the game is no longer lost on disk";
            SetLine(100);
        } else {
            Game->PressWhenReady("CloseButton");
        }
        // Waits for the result's data, by which time the game has been recorded for good.
        ASSERT_TRUE(Game->StepUntil([] { return Result()->ResultData() != nullptr; }));
        const UserData saved = OnDisk();
        const EndlessModePlayData& played = saved.EndlessModePlayData;
        EXPECT_EQ(played.PlayCount, before.PlayCount + 1);
        EXPECT_EQ(played.GameContinueCount, before.GameContinueCount + (isContinued ? 1 : 0));
        EXPECT_EQ(played.NotGameContinueCount, before.NotGameContinueCount + (isContinued ? 0 : 1));
        if (!isContinued) {
            EXPECT_EQ(ToJson(saved), early) << "the early save foretold the close";
        }
        CloseResult();
    }
}

TEST_F(EndlessPlayTest, AMissionThatCountsMissionsSeesThoseOfTheSameGame) {
    StartEndless();
    auto& open = Endless().MissionList;
    const auto counting = std::ranges::find(open, "500007", &IMission::ID);
    const int goal = Main::Instance()
                         ->MissionDataManager->GetMissionItem(MissionModeType::GamePlay, "500007")
                         ->Params.Value1;
    // Moves this mission to the front and keeps the order of the others, so it is looked at before
    // the mission that supplies its last success.
    std::rotate(open.begin(), counting, counting + 1);
    // Fills in one success less than the goal: with a goal of 5 these would be 490001 to 490004,
    // and the fifth has to come from the game itself.
    for (int index = 1; index < goal; ++index)
        Record().SetSuccessMission(MissionModeType::EndlessPlay, std::to_string(490000 + index));

    Lose();  // achieves the first game played
    EXPECT_TRUE(Record().GetMissionSuccessFlagData("500007"));
}

TEST_F(EndlessPlayTest, ARetiredGameRecordsNothing) {
    StartEndless();
    Put(Shape::O, {0, 0});
    // Gives the game a score and a finished combo, so there is something that retiring could
    // wrongly record.
    EndCombo();
    const std::string before = ToJson(Statistics());
    for (const char* button : {"PauseButton", "RetireButton", "RetireYesButton"})
        Game->PressWhenReady(button);
    Game->WaitForScene("StandAloneTitle");
    EXPECT_EQ(ToJson(Statistics()), before);
    EXPECT_EQ(Record().GetSccesMissionCount(MissionModeType::EndlessPlay), 0);
}

}  // namespace
}  // namespace Kovra
