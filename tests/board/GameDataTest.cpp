/*
 * Checks how game data is assembled for the single, versus, endless and replay modes. A test first
 * puts a stage or a play log into the packet that the scene loader keeps as the previous one, then
 * builds the data directly or through a GameDataManager and reads back seeds, sizes, timers and
 * holes. That order matters, because the packet is looked up while the data is built. The
 * fixture's driver starts a sample scene with a fixed seed, which supplies the Main instance the
 * helpers reach through.
 */
#include "board/game/EndlessPlayGameData.h"
#include "board/game/GameDataManager.h"
#include "board/game/MultiPlayGameData.h"
#include "board/game/SinglePlayGameData.h"
#include "board/records/UserPlayLogData.h"
#include "drive/Driver.h"
#include "engine/core/Fields.h"
#include "foundation/application/Main.h"
#include "foundation/random/MersenneTwisterRandom.h"
#include "foundation/random/RandomProvider.h"
#include "foundation/records/GameOptionData.h"
#include "foundation/records/UserData.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/tables/EndlessTables.h"
#include "support/EngineTest.h"

namespace Kovra {
namespace {

using namespace testing;
using AppDefine::GameType;

class GameData : public LoggedTest {
protected:
    // Each call builds a new packet holding just this key. std::any remembers the exact type put
    // in, so callers pass the shared_ptr itself and not a bare stage or log.
    static void Hand(std::string_view key, std::any value) {
        auto packet = std::make_shared<ScenePacket>(SceneType::Title);
        packet->SetPrameter(key, std::move(value));
        Main::Instance()->SceneLoader->SetPrevScenePacket(packet);
    }

    template <class Stage>
    static void HandStage(std::string_view json) {
        Hand("STAGE_DATA", std::make_shared<Stage>(FromJson<Stage>(json)));
    }

    static Ref<GameDataManager> NewManager() {
        return SceneObject::Create("Manager")->AddComponent<GameDataManager>();
    }

    Driver Game{{.Scene = "BoardSample", .Seed = 1}};
};

TEST_F(GameData, SeedsThatAreNotGivenAreDrawnGameFirstThenSideBySide) {
    // Reseeding the shared provider with 7 lets the twin generator below foretell each draw in
    // turn: the game's seed first, then one for the other side per random type.
    RandomProvider::Instance()->CreateLocalRandom(GeneratorOf<MersenneTwisterRandom>, 7);
    MersenneTwisterRandom expected(7);
    // The 0 passed as the game's seed counts as not given and is replaced by a draw, whereas the 0
    // that begins side I's list is a given seed and is kept.
    MultiPlayGameData data(nullptr, 0, RandomSeeds{0, 1, 2, 3});

    EXPECT_EQ(data.GetRandomProvider().GetThreadRandom().Seed(), expected.UlongValue());
    for (unsigned i = 0; i < 4; ++i) {
        const auto seed = [&](PlayerType side) {
            return data.GetUserRandomProvider(side, RandomType(i)).GetThreadRandom().Seed();
        };
        EXPECT_EQ(seed(PlayerType::I), i);
        EXPECT_EQ(seed(PlayerType::Other), expected.UlongValue());
    }
    // Both generators must now agree on the next number, so the constructor made exactly five
    // draws: one for the game and four for the other side.
    EXPECT_EQ(RandomProvider::Instance()->GetThreadRandom().UlongValue(), expected.UlongValue());
}

TEST_F(GameData, AVersusGameGivesTheOptionRecordToSideIAlone) {
    MultiPlayGameData data;
    EXPECT_EQ(data.GetUserTetriminoControlParam(PlayerType::I),
              &Main::Instance()->GameOptionData->TetriminoControlParam);
    EXPECT_EQ(data.GetUserTetriminoControlParam(PlayerType::Other), nullptr);
    EXPECT_NE(&data.PlayerData(), &data.EnemyData());
}

TEST_F(GameData, ThePacketsStageWinsWhenItIsOfTheModesKind) {
    HandStage<MultiPlayStageData>(R"({"Width":2,"Height":1,"TilePlayerTypes":[1,2],"PlayTime":5})");
    const auto given =
        std::make_shared<MultiPlayStageData>(MultiPlayStageData::CreateDebugStageData());
    // The packet's limit of 5 is used although a stage was passed in.
    EXPECT_EQ(MultiPlayGameData(given).Timer.LimitTime, 5);

    const Ref<GameDataManager> manager = NewManager();
    // The packet still holds a versus stage, which neither of these modes takes. Single falls back
    // to a 7 × 7 stage, while endless yields no data.
    EXPECT_EQ(manager->CreateGameData(GameType::Single)->GetStageSize(), Vector2(7, 7));
    EXPECT_EQ(manager->CreateGameData(GameType::Endless), nullptr);
    EXPECT_THAT(manager->GetGimmickRange("OVERRIDE_GIMMICK0"), Pointee(SizeIs(9)));
}

TEST_F(GameData, AFaultyStageIsRefusedByTheNameOfItsField) {
    // Each refusal must name the field at fault. 65536 × 65536 is 2^32, too large for 32 bits, so
    // the cell count cannot be trusted to a plain int product. In the last case one of two cells
    // is already a hole, which leaves one free cell for the two holes asked for.
    const std::tuple<GameType, std::string_view, std::string> cases[] = {
        {GameType::Single, R"({"Width":0,"Height":1})", "Width"},
        {GameType::Single, R"({"Width":2,"Height":1,"HoleTypes":[0,0,0]})", "HoleTypes"},
        {GameType::Single, R"({"Width":1,"Height":1,"PlayerTypes":[0,0]})", "PlayerTypes"},
        {GameType::Single, R"({"Width":1,"Height":1,"ZevirData":[{"Index":1}]})", "ZevirData[0]"},
        {GameType::Single, R"({"Width":1,"Height":1,"GimmickData":[{"ID":"1000"}]})",
         "GimmickData[0]"},
        {GameType::Multi, R"({"Width":3,"Height":-3})", "Height"},
        {GameType::Multi, R"({"Width":3,"Height":3})", "TilePlayerTypes"},
        {GameType::Endless, R"({"Width":65536,"Height":65536})", "Width"},
        {GameType::Endless, R"({"Width":10,"Height":10,"HoleTypes":[0,0]})", "HoleTypes"},
        {GameType::Endless, R"({"Width":20,"Height":20,"InitHoleCount":101})", "InitHoleCount"},
        {GameType::Endless, R"({"Width":2,"Height":1,"InitHoleCount":2,"HoleTypes":[0,1]})",
         "InitHoleCount"},
    };
    for (const auto& [type, json, field] : cases) {
        // Parsing happens outside the expectation below, so a faulty stage has to parse cleanly
        // and be refused by CreateGameData.
        if (type == GameType::Single) HandStage<SinglePlayStageData>(json);
        if (type == GameType::Multi) HandStage<MultiPlayStageData>(json);
        if (type == GameType::Endless) HandStage<EndlessPlayStageData>(json);
        EXPECT_THAT([&] { NewManager()->CreateGameData(type); }, ThrowsWith(field)) << json;
    }
}

TEST_F(GameData, EndlessHolesAreTheFirstDistinctDrawsOfTheCommonStream) {
    std::vector<int> expected(100);
    // A cell drawn twice is set to 1 again without raising the count, so the loop runs until 20
    // different cells are holes.
    for (MersenneTwisterRandom random(5); std::ranges::count(expected, 1) < 20;) {
        expected[random.Range(0, 100)] = 1;
    }
    EXPECT_EQ(EndlessPlayGameData(nullptr, 1, RandomSeeds{5}).StageData->HoleTypes, expected);

    // Four holes on four cells is the limit case: the draws must go on until the last free cell is
    // hit.
    HandStage<EndlessPlayStageData>(R"({"Width":2,"Height":2,"InitHoleCount":4})");
    EXPECT_THAT(EndlessPlayGameData().StageData->HoleTypes, ElementsAre(1, 1, 1, 1));
}

TEST_F(GameData, TheEndlessLineRisesBetweenItsBoundsAndClearedMissionsAreLeftOut) {
    EndlessPlayGameData data;
    const float rate =
        data.EndlessLevelDataManager->GetEndlessPlayLevelDataParam(1).AscentOzonGauge;
    // This amount is worth a rise of 10.9. The count reads 30, ten whole steps above the lower
    // bound of 20, so the fraction does not show.
    data.UpdateGameOverOzonCount(10.9f / rate);
    EXPECT_EQ(data.GetGameOverOzonCount(), 30);
    data.UpdateGameOverOzonCount(1e6f);
    EXPECT_EQ(data.GetGameOverOzonCount(), 100);
    data.ReduceGameOverOzonCount(200);
    EXPECT_EQ(data.GetGameOverOzonCount(), 20);

    // The list in data was built before the missions were cleared and stays as it was; a newly
    // built one is shorter.
    data.PlayerData().AllClearMission_Debug(MissionModeType::EndlessPlay);
    EXPECT_LT(EndlessPlayGameData().MissionList.size(), data.MissionList.size());
}

TEST_F(GameData, AReplayIsRebuiltFromALogThatWentThroughJson) {
    EXPECT_THAT([&] { NewManager()->CreateGameData(GameType::ReplayMulti); },
                ThrowsWith("PLAY_LOG"));

    // UINT64_MAX is there because a JSON number passed through a double keeps 53 bits and would
    // come back changed.
    const UserPlayLogData log{.GameRandomSeed = 9,
                              .EnemyRandomSeedArray = {1, 2, 3, UINT64_MAX},
                              .MultiPlayStageData = {.Width = 1, .Height = 1, .PlayTime = 30}};
    Hand("PLAY_LOG", std::make_shared<UserPlayLogData>(FromJson<UserPlayLogData>(ToJson(log))));
    BaseGameData& data = *NewManager()->CreateGameData(GameType::ReplayMulti);
    EXPECT_EQ(data.GetRandomProvider().GetThreadRandom().Seed(), 9u);
    EXPECT_EQ(data.GetUserRandomSeeds(PlayerType::Other), log.EnemyRandomSeedArray);
    EXPECT_EQ(data.Timer.LimitTime, 30);
}

}  // namespace
}  // namespace Kovra
