/*
 * Records whole games played by the bot, runs their logs again through a replay processor and
 * compares the two ends; the last test walks through the list of saved logs. Recording reads the
 * log back from disk, and replaying hands it over in the previous scene's packet before play
 * starts. The replay is launched with another seed, so an equal end shows that the log, not the
 * launch seed, decides the game.
 */
#include "board/game/BaseGameData.h"
#include "board/game/MultiPlayGameData.h"
#include "board/game/SinglePlayGameData.h"
#include "board/records/UserPlayLogData.h"
#include "engine/core/World.h"
#include "engine/services/Files.h"
#include "engine/ui/controls/Dropdown.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/GamePlayScene.h"
#include "foundation/scenes/SceneLoader.h"
#include "modes/log/UserPlayLog.h"
#include "modes/replay/ReplayProcessors.h"
#include "modes/replay/ReplaySelector.h"
#include "play/PlayTest.h"

namespace Kovra {
namespace {

using AppDefine::GameType;
using testing::ElementsAre;

/// The root that the game itself lacks: one that makes a replay processor.
class ReplayRoot : public GamePlayScene {
protected:
    std::unique_ptr<ProcessorBase> CreateProcessor() override {
        // The processor that this call returns is destroyed at once, and one of the replay
        // processors below takes its place.
        GamePlayScene::CreateProcessor();
        if (GameType == GameType::ReplaySingle) {
            return std::make_unique<ReplaySinglePlayProcessor>(GameData(),
                                                               SceneObjectContainerManager);
        }
        return std::make_unique<ReplayMultiPlayProcessor>(GameData(), SceneObjectContainerManager);
    }
};

class ReplayTest : public PlayTest {
protected:
    // The log is shared and can be changed through a const recording, which is how a test cuts it
    // short.
    struct Recording {
        std::shared_ptr<UserPlayLogData> Log;
        GameView End;
    };

    /// The bot plays a whole game, with both kinds of break in it.
    Recording Record(const char* scene, GameType type, BotPace pace) {
        Game.emplace(DriverOptions{.Scene = scene, .Seed = 1, .DataFolder = Data.Path()});
        Bot bot(*Game, pace);
        bot.Play(400);
        Game->Press("PauseButton");
        Game->PressWhenReady("ResumeButton");
        bot.Play(100);
        Game->SetInBackground(true);
        Game->SetInBackground(false);
        EXPECT_TRUE(bot.Play());

        // Taken before the frames that wait for the log, because the closing of a cleared game
        // wipes the holes from the board.
        const GameView end = View();
        const auto folder = UserPlayLog::GetPlayLogDirectory(type);
        EXPECT_TRUE(Game->StepUntil([&] { return std::filesystem::exists(folder); }));
        const std::string text = Files::Read(std::filesystem::directory_iterator(folder)->path());
        // With the folder gone, a test can later tell whether the replay wrote a log of its own.
        std::filesystem::remove_all(folder);
        return {std::make_shared<UserPlayLogData>(FromJson<UserPlayLogData>(text)), end};
    }

    /// Runs the log to its end in the scene that it was recorded in, from another seed.
    GameView Replay(const char* scene, GameType type, std::shared_ptr<UserPlayLogData> log) {
        Game.reset();
        Game.emplace(DriverOptions{.Scene = scene, .Seed = 99, .DataFolder = Data.Path()});
        auto packet = std::make_shared<ScenePacket>(SceneType::Bootstrap);
        packet->SetPrameter(UserPlayLog::PLAY_LOG_PACKET_NAME, std::move(log));
        // The packet has to be in place before the scene starts, since it is what carries the log
        // to the replay.
        Main::Instance()->SceneLoader->SetPrevScenePacket(std::move(packet));

        // Looked up before the replay root is added, because that root is a GamePlayScene too and
        // the search could then find either.
        const Ref<GamePlayScene> live = World::FindFirst<GamePlayScene>();
        const Ref<ReplayRoot> root = live->Object().AddComponent<ReplayRoot>();
        root->GameType = type;
        root->GameDataManager = live->GameDataManager;
        // Both roots sit on one object and share the data manager, so the live one is switched off
        // before any frame is stepped and only the replay root runs the game.
        live->SetEnabled(false);

        Finger.emplace(*Game).WaitForStart();
        EXPECT_TRUE(Game->StepUntil([] { return View().IsFinished; }, 30'000));
        return View();
    }

    static void ExpectSameEnd(const GameView& replayed, const GameView& recorded) {
        // Cells and time are compared exactly, without a tolerance: a replay that drifts by one
        // frame has failed.
        EXPECT_EQ(replayed.Cells, recorded.Cells);
        EXPECT_EQ(replayed.Time, recorded.Time);
        EXPECT_EQ(replayed.IsClear, recorded.IsClear);
        for (size_t side = 0; side < recorded.Sides.size(); ++side) {
            // Two games without a score would agree too easily, so each recorded side must have
            // scored.
            EXPECT_GT(recorded.Sides[side].Score, 0);
            EXPECT_EQ(replayed.Sides.at(side).Score, recorded.Sides[side].Score) << side;
        }
    }
};

TEST_F(ReplayTest, ASingleGameEndsAsRecordedOrWhereItsLogRunsOut) {
    const Recording recording = Record("SinglePlay", GameType::Single, BotPace::Newcomer());
    ExpectSameEnd(Replay("SinglePlay", GameType::ReplaySingle, recording.Log), recording.End);

    // Cut only after the full replay, as both replays use the same log. At 60 frames a second, 120
    // records last 2 seconds, and there the replay must abort.
    recording.Log->PadDataList.resize(120);
    EXPECT_NEAR(Replay("SinglePlay", GameType::ReplaySingle, recording.Log).Time, 2, 0.02);
    EXPECT_TRUE(Processor().IsAbort());
    // Runs the closing up to the scene change, by which time a live game would have saved its log.
    Game->StepUntil([&] { return Game->IsBusy(); });
    EXPECT_FALSE(std::filesystem::exists(UserPlayLog::GetPlayLogDirectory(GameType::Single)));
}

TEST_F(ReplayTest, AVersusGameWithADuelEndsAsRecorded) {
    const Recording recording = Record("MultiPlay", GameType::Multi, BotPace::Expert());
    // Without a duel in the recording, the comparison below would not cover one.
    ASSERT_TRUE(Logged.Contains("DuelResult - Win!"));
    ExpectSameEnd(Replay("MultiPlay", GameType::ReplayMulti, recording.Log), recording.End);
}

TEST_F(ReplayTest, TheListShowsTheLogsOfTheChosenMode) {
    const auto folder = Data.Path() / "Local/Resources/Data/PlayLog/Brenna";
    std::filesystem::create_directories(folder);
    for (const char* name : {"20240131_235959.log.json", "20240101_000000.log.json", "notes.txt"}) {
        Files::Write(folder / name, "{}");
    }
    Game.emplace(DriverOptions{.Scene = "ReplayList", .DataFolder = Data.Path()});
    Game->PressWhenReady("FileList");
    const auto selector = World::FindFirst<ReplaySelector>();
    const auto list = World::FindFirst<Dropdown>();
    // The files were written newest first, but the list is sorted by name, which puts the oldest
    // first, and it leaves out the text file.
    EXPECT_THAT(list->Options, ElementsAre("20240101_000000.log.json", "20240131_235959.log.json"));
    EXPECT_EQ(selector->GetSelectReplayFilePath(), "");
    Game->PressWhenReady("20240131_235959.log.json");
    // The path starts below the Resources folder and drops the last extension, so it differs from
    // the file's path on disk.
    EXPECT_EQ(selector->GetSelectReplayFilePath(), "Data/PlayLog/Brenna/20240131_235959.log");

    Game->PressWhenReady("MultiToggle");
    // The other mode has no logs here. Changing the mode also clears the choice made before.
    EXPECT_THAT(list->Options, testing::IsEmpty());
    EXPECT_EQ(selector->GetSelectReplayFilePath(), "");
    Game->Press("CloseButton");
    Game->WaitForScene("StandAloneTitle");
}

}  // namespace
}  // namespace Kovra
