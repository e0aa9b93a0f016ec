/*
 * Drives whole endless games from the title screen with presses and a bot, relaunching over the
 * same data folder to see what lasts. The first game is lost, continued once, lost again and
 * closed; the second is declined at the offer. The checks between launches follow lives, settings,
 * statistics and missions, so the order of the launches matters.
 */
#include "foundation/records/GameOptionData.h"
#include "play/EndlessTest.h"

namespace Kovra {
namespace {

/// The game as a player meets it: from the first screen, and by touches alone.
class EndlessLoopTest : public EndlessTest {
protected:
    // The folder stays the same between launches, so a new game finds what the former one saved.
    // The fixed seed makes the runs repeatable.
    void Launch() {
        Game.reset();
        Game.emplace(DriverOptions{.Seed = 3, .DataFolder = Data.Path()});
        Game->WaitForScene("StandAloneTitle");
    }

    void StartFromTitle() {
        Game->PressWhenReady("StartButton");
        Game->WaitForScene("EndlessPlay");
        Hand(*Game).WaitForStart();
    }

    bool PlayToGameOver() { return Bot(*Game, BotPace::Newcomer()).Play(); }
};

TEST_F(EndlessLoopTest, TwoGamesWithAContinueSurviveARestartAndUnlockTheSecondSlot) {
    Launch();
    for (const char* control : {"OptionsButton", "BGMToggle", "CloseButton"})
        Game->PressWhenReady(control);
    StartFromTitle();
    // Starting a game spends a life: this first start leaves 4, the continue and the relaunch keep
    // it at 4, and the second start leaves 3.
    EXPECT_EQ(Record().Life, 4);
    EXPECT_EQ(View().Player().Holders.size(), 2u) << "one slot and the special one";
    ASSERT_TRUE(PlayToGameOver());
    const GameView lost = View();
    EXPECT_GT(lost.Player().Score, 0);

    Game->PressWhenReady("ContinueButton");
    Game->PressWhenReady("SkipButton");
    Game->Step(10 * 60);
    EXPECT_TRUE(View().IsFinished) << "a skipped video doesn't continue";

    Game->PressWhenReady("ContinueButton");
    ASSERT_TRUE(Game->StepUntil([] { return !View().IsFinished; }));
    EXPECT_EQ(View().Player().Score, lost.Player().Score);
    ASSERT_TRUE(PlayToGameOver());
    EXPECT_GT(View().Time, lost.Time + 10);
    const int score = View().Player().Score;

    // The button is awaited first, so that the missing continue is judged on a window that is
    // already up.
    WaitFor("CloseButton");
    EXPECT_FALSE(Game->FindControl("ContinueButton")) << "there is only one continue";
    CloseResult();
    const std::string statistics = ToJson(Statistics());
    const std::string missions = ToJson(Record().MissionSuccessFlagsDatas);

    Launch();
    EXPECT_EQ(Record().Life, 4);
    EXPECT_EQ(Main::Instance()->GameOptionData->SoundVolume.BGM, 0);
    EXPECT_EQ(Statistics().HighScore, score);
    EXPECT_EQ(Statistics().GameContinueCount, 1);
    EXPECT_EQ(ToJson(Statistics()), statistics);
    EXPECT_EQ(ToJson(Record().MissionSuccessFlagsDatas), missions);
    EXPECT_TRUE(Record().GetMissionSuccessFlagData("400001"))
        << "the first mission is within a first game's reach";

    StartFromTitle();
    ASSERT_TRUE(PlayToGameOver());
    // This game still has its continue on offer, so the first press declines it and CloseResult
    // then closes the result.
    Game->PressWhenReady("CloseButton");
    CloseResult();

    Launch();
    EXPECT_EQ(Record().Life, 3);
    // Two, although three rounds were played: a continued game counts as one.
    EXPECT_EQ(Statistics().PlayCount, 2);
    StartFromTitle();
    EXPECT_TRUE(Hand(*Game).WaitForSlot(HolderID::TetriminoHolder2));
}

}  // namespace
}  // namespace Kovra
