/*
 * Checks how a stage gets from the tables or from the previous scene's packet into a game, and
 * whether the game can be played on it. A test first installs a packet through Hand or Pick; game
 * data built afterwards reads its stage from there, so the packet has to come first. Shipped loads
 * the files that both tables name, split by mode through its template argument, for the tests in
 * which a bot plays them. Tests with a stage of their own pass it to Start and read the outcome
 * through View.
 */
#include "board/game/MultiPlayGameData.h"
#include "board/game/SinglePlayGameData.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/stages/MultiPlayStageData.h"
#include "foundation/storage/LocalStorage.h"
#include "foundation/tables/ActorTables.h"
#include "foundation/tables/GimmickTables.h"
#include "foundation/tables/StageTables.h"
#include "play/PlayTest.h"

namespace Kovra {
namespace {

using namespace testing;

class StagesTest : public PlayTest {
protected:
    // A fixed seed makes the random choices repeat from run to run.
    StagesTest() { Game.emplace(DriverOptions{.Scene = "Test/Empty", .Seed = 1}); }

    // Returns the packet that the scene loader was given, so a test can add parameters afterwards
    // and the game finds them too.
    static std::shared_ptr<ScenePacket> Hand(SceneType from, std::string_view key, std::any value) {
        auto packet = std::make_shared<ScenePacket>(from);
        packet->SetPrameter(key, std::move(value));
        Main::Instance()->SceneLoader->SetPrevScenePacket(packet);
        return packet;
    }

    // Takes a std::string, because std::any gives a value back only as its exact type and a
    // literal would be stored as a const char*.
    static std::shared_ptr<ScenePacket> Pick(std::string id) {
        return Hand(SceneType::AreaMap, "STAGE_ID", std::move(id));
    }

    /// The files of the map's and the tour's stages of one mode.
    template <class Stage>
    static std::map<std::string, Stage> Shipped() {
        std::vector<StageDataItem> rows = StageDataManager().StageDatas.Items;
        std::ranges::copy(StageDataForFairoManager().StageDatas.Items, std::back_inserter(rows));

        std::map<std::string, Stage> stages;
        for (const StageDataItem& row : rows) {
            // The fifth digit from the right marks a versus stage: 110002 / 10'000 is 11, and 11 %
            // 10 is 1. For 100001 the result is 0, so the area decides.
            const bool isOnSkyRoad = row.ID / 10'000 % 10 == 1;
            const bool isVersus = isOnSkyRoad || row.Params.area_id == "Multi";
            if (isVersus != std::is_same_v<Stage, MultiPlayStageData>) continue;
            // Rows that share a path write to the same entry, so a file is played once however
            // many rows name it.
            stages[row.Params.path] = LocalStorage::LoadLocalAsset<Stage>(row.Params.path);
        }
        return stages;
    }
};

TEST_F(StagesTest, TheStagePickedOnTheMapIsPlayed) {
    const auto ground = Shipped<SinglePlayStageData>();
    for (const auto& [id, file] : {std::pair{"000100001", "Data/Stage/Ground/FirstPatch"},
                                   std::pair{"100100012", "Data/Stage/Ground/Starfall"}}) {
        Pick(id);
        EXPECT_EQ(SinglePlayGameData().StageData->HoleTypes, ground.at(file).HoleTypes);
    }

    const auto packet = Pick("000110002");
    EXPECT_EQ(MultiPlayGameData().StageData->Width, 12);

    // The two checks compare pointers, so an equal copy would not pass. The packet still holds a
    // stage ID at both: a stage given to the constructor goes before it, and so does STAGE_DATA.
    const auto builtIn =
        std::make_shared<MultiPlayStageData>(MultiPlayStageData::CreateDebugStageData());
    EXPECT_EQ(MultiPlayGameData(builtIn).StageData, builtIn) << "a replay keeps its own stage";
    packet->SetPrameter("STAGE_DATA", builtIn);
    EXPECT_EQ(MultiPlayGameData().StageData, builtIn);
}

TEST_F(StagesTest, AnUnknownIdIsLoggedAndPlaysTheBuiltInStage) {
    // The IDs fail in different ways: no row, a letter after the digits, and a number too large
    // for 32 bits.
    for (const std::string id : {"000100099", "000100001x", "99999999999999"}) {
        Pick(id);
        EXPECT_EQ(SinglePlayGameData().GetStageSize(), Vector2(7, 7));
        EXPECT_THAT(Logged.Lines(Log::Level::Warning), Contains(HasSubstr(id)));
    }
}

TEST_F(StagesTest, AFaultyStageIsLoggedOnceAndItsSceneIsLeft) {
    // Each tuple holds the scene that the stage was opened from, the scene to land in, and a
    // button there whose press shows that the scene responds.
    for (const auto& [from, scene, button] :
         {std::tuple{SceneType::AreaMap, "AreaMap", "SkyButton"},
          {SceneType::Title, "StandAloneTitle", "OptionsButton"},
          {SceneType::FairoStageLoader, "MultiPlay", "PauseButton"}}) {
        // On the tour it is the fourth stage, so the fifth follows.
        Hand(from, "STAGE_DATA", std::make_shared<SinglePlayStageData>())
            ->SetPrameter("CURRENT_STAGE_INDEX", 4);
        Main::Instance()->SceneLoader->LoadScene(SceneType::SinglePlay, TransitionType::ScaleFade,
                                                 nullptr);
        Game->WaitForScene(scene);
        Game->PressWhenReady(button);
        // ElementsAre with one matcher asks for exactly one error in each round, so a second
        // report of the same fault would fail.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Width"))) << scene;
    }

    EXPECT_THAT([&] { Start(SinglePlayStageData()); }, ThrowsWith("stage.json: Stage: Width"));
}

TEST_F(StagesTest, ABoardOfAnyShapeFitsItsAreaAndPlays) {
    // The longer side sets the pitch: on 8 x 12 it is 710 / 12, about 59.2.
    for (const auto& [width, height] : {std::pair{6, 6}, {8, 12}, {12, 8}}) {
        SCOPED_TRACE(fmt::format("{} x {}", width, height));
        Rows rows(height, std::string(width, '.'));
        Start(MakeStage(rows));
        EXPECT_NEAR(View().Pitch * static_cast<float>(std::max(width, height)), 710, 0.1f);

        // The flat side of the T lies in the last row, around its centre: on 6 x 6 the centre is
        // column 4 and the piece covers columns 3 to 5.
        Put(Shape::T, {width - 2, height - 1});
        EXPECT_THAT(Picture().back(), EndsWith("XXX"));
    }
}

TEST_F(StagesTest, TheBotClearsEveryStageOfSinglePlay) {
    const EnemyDataManager enemies;
    const GimmickDataManager gimmicks;
    const auto stages = Shipped<SinglePlayStageData>();
    // With no stages the loop below would check nothing and still pass.
    ASSERT_THAT(stages, Not(IsEmpty()));
    for (const auto& [file, stage] : stages) {
        SCOPED_TRACE(file);
        // The game passes over an ID without a row in silence.
        for (const SinglePlayZevirData& zevir : stage.ZevirData) {
            EXPECT_TRUE(enemies.GetEnemyDataParam(zevir.ID)) << zevir.ID;
        }
        for (const GimmickData& layer : stage.GimmickData) {
            EXPECT_TRUE(layer.ID.empty() || gimmicks.GetStatus(layer.ID)) << layer.ID;
        }

        // The move count rules out a stage that is already clear before the bot has done anything.
        const auto clears = [&](std::uint32_t seed) {
            Start(stage, seed);
            Bot bot(*Game);
            return bot.Play() && View().IsClear && bot.MoveCount() > 0;
        };
        // Stops at the first seed that clears, so a stage fails only when none of the five does.
        EXPECT_TRUE(std::ranges::any_of(std::array{1u, 2u, 3u, 4u, 5u}, clears));
    }
}

TEST_F(StagesTest, BothSidesScoreOnEveryVersusStage) {
    const auto stages = Shipped<MultiPlayStageData>();
    ASSERT_THAT(stages, Not(IsEmpty()));
    for (const auto& [file, stage] : stages) {
        Start(stage, 1, "MultiPlay");
        Bot bot(*Game, BotPace::Newcomer());
        // Reads the view anew at each call. The loop below ends when both sides have scored or
        // when Play returns true.
        const auto bothScored = [] {
            return std::ranges::all_of(View().Sides, [](auto& side) { return side.Score > 0; });
        };
        while (!bothScored() && !bot.Play(300)) continue;
        EXPECT_TRUE(bothScored()) << file;
    }
}

}  // namespace
}  // namespace Kovra
