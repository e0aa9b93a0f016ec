/*
 * Plays single games to each of their endings and checks what they leave behind: the
 * announcements, the result handed to the next scene and the log on disk. A test starts a stage,
 * brings about the end and then runs the closing, which stops at the request for the result scene.
 * The result is read from the scene loader's packet, so it can be read only after that request.
 * Further tests cover determinism, screen shape, the names of logs and a log that cannot be
 * written.
 */
#include "board/input/TouchGamePadUI.h"
#include "board/records/ResultData.h"
#include "engine/core/World.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/services/Files.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/time/WallClock.h"
#include "modes/log/UserPlayLog.h"
#include "play/PlayTest.h"
#include "presentation/effects/GameProgressEffectManager.h"
#include "support/TimeZone.h"

namespace Kovra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Announcement = GameProgressEffectManager::ProgressEffectType;
using enum Announcement;

class SinglePlayTest : public PlayTest {
protected:
    // The clock's source is global, so it is reset here, where a test that ends early still passes
    // through, and does not reach the next test.
    ~SinglePlayTest() override { WallClock::SetSource(nullptr); }

    /// Every kind of hole, a gap, a gimmick and an enemy.
    static SinglePlayStageData BusyStage() {
        SinglePlayStageData stage = MakeStage({"oo....o.", "oo....o.", "...#....", "......g.",
                                               ".o....g.", ".o......", "....oo..", " ...oo.."});
        stage.PlayTime = 180;
        stage.GameClearOzonCount = 61;
        stage.GameOverOzonCount = 20;
        // 36 = 4 + 4 * 8 is the cell {4, 4}.
        stage.ZevirData = {{"Puff", 36}};
        stage.GimmickData[0] = {"Shower", {{2, 1}, {3, 1}, {4, 1}, {24, 1}, {63, 1}}};
        return stage;
    }

    /// Runs the close, up to the request for the result scene, and lists its announcements.
    std::vector<Announcement> Close() {
        // Lists each announcement once, in the order in which it is first seen playing. Two that
        // begin in the same frame would be listed in the order of the loop below.
        std::vector<Announcement> played;
        const auto effects = World::FindFirst<GameProgressEffectManager>();
        EXPECT_TRUE(Game->StepUntil([&] {
            for (const Announcement type : {GameClear, GameFailed, GameOver, Stailmate, TimeUp}) {
                if (effects->IsPlayEffect(type) && !std::ranges::count(played, type))
                    played.push_back(type);
            }
            return Game->IsBusy();
        }));
        return played;
    }

    void Retire() {
        // Each button belongs to a step that the one before it opens, hence the wait for each to
        // be ready.
        for (const char* button : {"PauseButton", "RetireButton", "RetireYesButton"})
            Game->PressWhenReady(button);
    }

    // Until the result scene is requested, this is still the packet that the game itself was
    // opened with.
    static const ScenePacket& Packet() {
        return *Main::Instance()->SceneLoader->GetPrevScenePacket();
    }

    static SinglePlayResultData Result() {
        std::shared_ptr<SinglePlayResultData> result;
        if (!Packet().GetParameter(result, "SINGLE_PLAY_RESULT_DATA"))
            throw Error("There is no result");
        // A copy, so that it stays valid when the loader moves on to another packet.
        return *result;
    }

    std::filesystem::path LogFolder() const {
        return Data.Path() / "Local/Resources/Data/PlayLog/Brenna";
    }

    PlayLogFile OnlyLog() const {
        const std::vector<std::filesystem::path> files(
            std::filesystem::directory_iterator(LogFolder()), {});
        // A second log is reported as a failure but the first is still read, while an empty folder
        // makes at(0) throw.
        EXPECT_EQ(files.size(), 1u);
        return FromJson<PlayLogFile>(Files::Read(files.at(0)));
    }

    /// Closes the game, and checks all that every ending has in common.
    void ExpectEnding(const std::vector<Announcement>& announcements,
                      const SinglePlayStageData& stage) {
        ASSERT_TRUE(Game->StepUntil([] { return View().IsFinished; }));
        // Taken before the closing runs, because a clear wipes the holes and the checks below need
        // the board as the game ended.
        const GameView last = View();
        EXPECT_EQ(Close(), announcements);
        EXPECT_THAT(Events->Take("Sequence"), ElementsAre("Sequence EarlyEnd", "Sequence End"));

        const float cellCount = static_cast<float>(last.Cells.size());
        EXPECT_EQ(Packet().PrevMainScene, SceneType::SinglePlay);
        EXPECT_EQ(Result().SumScore, last.Player().Score);
        // The view counts the time played, and the result holds the time left.
        EXPECT_FLOAT_EQ(Result().Time, stage.PlayTime - last.Time);
        // The share of cells without a hole: one hole on 64 cells gives 1 - 1/64 = 0.984375.
        EXPECT_FLOAT_EQ(Result().Ozon,
                        1 - static_cast<float>(last.Count(TileStateMask::Hole)) / cellCount);

        const PlayLogFile log = OnlyLog();
        EXPECT_EQ(log.GameType, AppDefine::GameType::Single);
        EXPECT_EQ(log.UserRandomSeedArray, last.Player().Seeds);
        // The stages are compared as JSON text, which covers all the fields that are saved.
        EXPECT_EQ(ToJson(log.SinglePlayStageData), ToJson(stage));
        EXPECT_THAT(log.OtherPadDataList, IsEmpty());
    }

    static SinglePlayStageData ShortStage() {
        SinglePlayStageData stage = PlainStage();
        // 0.51 * 60 = 30.6, so 30 frames fit and the next one ends the game. The limit lies
        // between two frames, where rounding cannot shift the end.
        stage.PlayTime = 0.51f;
        return stage;
    }
};

TEST_F(SinglePlayTest, TheBotClearsAStageWithHolesAGimmickAndAZevir) {
    Start(BusyStage());
    ASSERT_EQ(View().Enemies.size(), 1u);
    Bot bot(*Game);
    ASSERT_TRUE(bot.Play());
    EXPECT_TRUE(View().IsClear);
    EXPECT_THAT(View().Enemies, IsEmpty());
    EXPECT_GT(bot.SpecialMoveCount(), 0);
    ExpectEnding({GameClear}, BusyStage());
}

TEST_F(SinglePlayTest, TheClearAnnouncementWipesTheBoardAndCanSoonBeSkipped) {
    SinglePlayStageData stage = MakeStage({"o...", "....", "....", "...."});
    // With one hole, 15 of the 16 cells are already free, so the game is won as soon as it starts.
    stage.GameClearOzonCount = 15;
    Start(stage);
    Game->Step(60);
    EXPECT_EQ(View().Count(TileStateMask::Hole), 0);
    // This tap comes too early to skip anything: 35 frames later the end has still not been
    // announced. The second tap ends the sequence at once.
    Game->Tap({300, 200});
    Game->Step(35);
    EXPECT_THAT(Events->Take("Sequence"), ElementsAre("Sequence EarlyEnd"));
    Game->Tap({300, 200});
    EXPECT_THAT(Events->Take("Sequence"), ElementsAre("Sequence End"));
    EXPECT_EQ(Result().Ozon, 15.0f / 16) << "the wipe is only for show";
}

TEST_F(SinglePlayTest, TheTimeRunsOut) {
    Start(ShortStage());
    Game->Tap({300, 200});
    // The loop in Close looks for GameOver before TimeUp, so this order shows that TimeUp really
    // began in an earlier frame.
    ExpectEnding({GameFailed, TimeUp, GameOver}, ShortStage());

    // One record for each frame but the one that ends the game.
    const auto frames = OnlyLog().PadDataList;
    ASSERT_EQ(frames.size(), 30u);
    EXPECT_TRUE(frames[0].IsTouchDown());
    EXPECT_TRUE(frames[1].IsTap());
    // The log keeps the touch with its y axis the other way up from the driver's.
    EXPECT_LT(glm::distance(Vector2(frames[1].TouchScreenPosition), Driver::FlipY({300, 200})),
              0.01f);
}

TEST_F(SinglePlayTest, APieceStillInHandAtTheEndGoesBackToItsSlot) {
    Start(PlainStage());
    Deal(Shape::O);
    Finger->Carry(First, {2, 2});
    RunOutOfTime();
    ASSERT_TRUE(Game->StepUntil([] { return View().IsFinished; }));
    Game->Step();
    EXPECT_FALSE(View().Player().Held);
    EXPECT_TRUE(View().Player().Slot(First).Piece);
}

TEST_F(SinglePlayTest, TheOzoneSinksToItsLimit) {
    SinglePlayStageData stage = PlainStage();
    // The shower opens one hole, which leaves 64 - 1 = 63 free cells. Reaching the limit is enough
    // to lose.
    stage.GameOverOzonCount = 63;
    stage.GimmickData[0] = {"Shower", {{5, 1}}};
    Start(stage);
    ExpectEnding({GameFailed, TimeUp, GameOver}, stage);
    EXPECT_EQ(View().Count(TileStateMask::Hole), 1);
}

TEST_F(SinglePlayTest, AStalemateEndsTheGameOnceNoComboRuns) {
    const SinglePlayStageData stage = MakeStage({"... ", "...o", "... "});
    Start(stage);
    // The O leaves six open cells, no four of which form a two by two square. It is a square
    // itself, though, so a combo starts and the end must wait for it.
    Put(Shape::O, {1, 0});
    Game->Step(120);
    EXPECT_FALSE(View().IsFinished) << "no square is free, but the combo will make room";

    ASSERT_TRUE(Game->StepUntil([] { return View().Player().Score > 0; }));
    // The T again leaves no room for a square, but it closes none either. No combo is running, so
    // the game ends.
    Put(Shape::T, {1, 1});
    ExpectEnding({GameFailed, Stailmate, GameOver}, stage);
    EXPECT_FALSE(World::FindFirst<TouchGamePadUI>()->Sprite()->IsEnabled());
}

TEST_F(SinglePlayTest, ThePlayerRetires) {
    Start(BusyStage());
    Bot(*Game).Play(600);
    Retire();
    ExpectEnding({}, BusyStage());
}

TEST_F(SinglePlayTest, RetiringWhileAnEnemyDiesStillCloses) {
    SinglePlayStageData stage = PlainStage();
    stage.ZevirData = {{"Sleepy", 3 + 3 * 8}};
    Start(stage);
    PutSpecial({3, 4});
    // Two frames are enough for the enemy to leave the view, and the player retires straight after
    // that.
    Game->Step(2);
    ASSERT_THAT(View().Enemies, IsEmpty());
    Retire();
    ExpectEnding({}, stage);
}

TEST_F(SinglePlayTest, ABoardIsClearAtItsCountOnceNoEnemyLivesAndLosingComesFirst) {
    const struct {
        int GameOverCount, ClearCount;
        bool HasEnemy, IsFinished, IsClear;
    } cases[] = {{0, 64, false, true, true},
                 {0, 65, false, false, false},
                 {0, 64, true, false, false},
                 {64, 64, false, true, false}};
    // The plain stage has 64 free cells. A count of 64 is therefore met at once and 65 never is, a
    // living enemy holds back the clear, and when both counts are met the loss wins. The pointer
    // difference in the messages is the index of the case.
    for (const auto& given : cases) {
        SinglePlayStageData stage = PlainStage();
        stage.GameOverOzonCount = given.GameOverCount;
        stage.GameClearOzonCount = given.ClearCount;
        if (given.HasEnemy) stage.ZevirData = {{"Sleepy", 9}};
        Start(stage);
        Game->Step();
        EXPECT_EQ(View().IsFinished, given.IsFinished) << &given - cases;
        EXPECT_EQ(View().IsClear, given.IsClear) << &given - cases;
    }
}

TEST_F(SinglePlayTest, TheSameSeedAndTouchesGiveTheSameGameFrameForFrame) {
    Start(BusyStage(), 7);
    Bot(*Game, BotPace::Newcomer()).Play(1800);
    const GameView played = View();
    ASSERT_GT(played.Player().Score, 0);
    Processor().SetAbort();
    Close();
    // Read before the replays start further games. The log holds the touches as the game received
    // them, whatever the bot did to make them.
    const std::vector<GamePadData> touches = OnlyLog().PadDataList;

    const auto replay = [&](std::uint32_t seed) {
        Start(BusyStage(), seed);
        std::vector<std::pair<std::vector<TileStateFlag>, int>> frames;
        // The last record comes from the closing, after `played` was taken. Leaving it out makes
        // the final frames line up.
        for (const GamePadData& touch : std::span(touches).first(touches.size() - 1)) {
            const Vector2 at = Driver::FlipY(touch.TouchScreenPosition);
            // The order of these checks matters, since a touch that has just gone down may also
            // count as a touch. Each branch steps the game by one frame, to match one record.
            touch.IsTouchDown() ? Game->Down(at)
            : touch.IsTouch()   ? Game->Move(at)
            : touch.IsTouchUp() ? Game->Up()
                                : Game->Step();
            frames.emplace_back(View().Cells, View().Player().Score);
        }
        return frames;
    };
    const auto frames = replay(7);
    EXPECT_EQ(frames.back(), std::pair(played.Cells, played.Player().Score));
    EXPECT_TRUE(frames == replay(7));
    // Another seed must change the game, or the two equal runs above would prove little.
    EXPECT_FALSE(frames == replay(8));
}

TEST_F(SinglePlayTest, TheBuiltInStageIsClearedOnAScreenOfAnotherShape) {
    // No stage file is given, so the scene plays its own stage. The bot has 60 * 180 = 10800
    // frames, or three minutes, to clear it.
    DriverOptions options{.Scene = "SinglePlay", .Seed = 1};
    options.Launch.ScreenWidth = 900;
    options.Launch.ScreenHeight = 1000;
    Driver game(options);
    EXPECT_TRUE(Bot(game).Play(60 * 180));
    EXPECT_TRUE(View().IsClear);
}

TEST_F(SinglePlayTest, OnlyATourHandsItsStageIndexOn) {
    for (const SceneType from : {SceneType::FairoStageLoader, SceneType::AreaMap}) {
        Start(ShortStage());
        auto packet = std::make_shared<ScenePacket>(from);
        packet->SetPrameter("CURRENT_STAGE_INDEX", 3);
        // Set once play has begun and before the closing, which looks at this packet to decide
        // what to hand on.
        Main::Instance()->SceneLoader->SetPrevScenePacket(packet);
        Close();
        const int* index = Packet().Find<int>("CURRENT_STAGE_INDEX");
        // An index that was not handed on is read as 0.
        EXPECT_EQ(index ? *index : 0, from == SceneType::FairoStageLoader ? 3 : 0);
    }
}

TEST_F(SinglePlayTest, TwoLogsOfOneSecondAreBothKept) {
    using namespace std::chrono;
    // A log is named by the device's clock, in its zone.
    const TimeZone utc("UTC");
    // The clock stands still, so both games ask for the same file name and the second gets the
    // suffix _2.
    WallClock::SetSource([] { return sys_days(2024y / 1 / 31) + 23h + 59min + 59s; });
    for (int game = 0; game < 2; ++game) {
        Start(ShortStage());
        Close();
    }
    EXPECT_THAT(Files::Read(LogFolder() / "20240131_235959.log.json"),
                testing::StartsWith("\xEF\xBB\xBF{\"DisplaySize\""));
    EXPECT_TRUE(Files::Exists(LogFolder() / "20240131_235959_2.log.json"));
}

TEST_F(SinglePlayTest, ALogThatCannotBeWrittenDoesNotKeepThePlayerFromTheResult) {
    // A plain file takes the name of the folder that should hold the logs, so that folder cannot
    // be created.
    std::ofstream(Data.Path() / "Local") << "in the way";
    Start(ShortStage());
    Close();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("play log could not be saved")));
    // The result still arrives, and with no hole on the board it is 1 - 0/64 = 1.
    EXPECT_EQ(Result().Ozon, 1);
}

}  // namespace
}  // namespace Kovra
