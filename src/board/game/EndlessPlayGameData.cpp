/*
 * Prepares an endless game and keeps its game-over ozone count within fixed limits. The
 * constructor settles and checks the stage first, then lists the missions still open and finally
 * opens the starting holes. The holes are drawn from side I's Common random stream, so they follow
 * from that side's seeds and move the stream on for later users.
 */
#include "board/game/EndlessPlayGameData.h"

#include "board/field/SinglePlayGameFieldData.h"
#include "board/game/PacketRecord.h"
#include "board/game/StageCheck.h"
#include "foundation/application/Main.h"
#include "foundation/records/UserData.h"
#include "foundation/tables/EndlessTables.h"
#include "foundation/tables/GimmickTables.h"
#include "menus/missions/MissionDataManager.h"
#include "menus/missions/MissionFactory.h"
#include "menus/missions/UnlockFeatureMissionChecker.h"

namespace Kovra {

EndlessPlayGameData::EndlessPlayGameData(std::shared_ptr<EndlessPlayStageData> stage,
                                         std::uint64_t gameSeed, std::optional<RandomSeeds> seeds)
    : BaseGameData(std::make_shared<EndlessPlayGameFieldData>(), gameSeed, {seeds}),
      StageData(ChooseStage(stage)),
      GimmickDataManager(std::make_unique<Kovra::GimmickDataManager>()),
      GimmickTimeDataManager(std::make_unique<Kovra::GimmickTimeDataManager>()),
      EndlessLevelDataManager(std::make_unique<Kovra::EndlessLevelDataManager>()) {
    // A stage from the packet is taken as complete, unless its file left the holes out.
    StageCheck::CheckSize(StageData->Width, StageData->Height);
    // The size is checked before PostInitialize can work with it, and the full check comes after,
    // when the hole list has been filled in.
    if (StageData == stage || StageCheck::IsLeftOut(StageData->HoleTypes)) {
        StageData->PostInitialize();
    }
    StageCheck::Check(*StageData);

    UnlockFeatureParams = std::make_shared<Kovra::UnlockFeatureParams>(
        UnlockFeatureMissionChecker::CheckUnlockFeatureParams());
    CollectOpenMissions();
    OpenInitialHoles();
}

EndlessPlayGameData::~EndlessPlayGameData() = default;

void EndlessPlayGameData::UpdateGameOverOzonCount(float deltaTime) {
    const float rate =
        EndlessLevelDataManager->GetEndlessPlayLevelDataParam(StageLevel).AscentOzonGauge;
    _gameOverOzonCount = std::min(_gameOverOzonCount + rate * deltaTime, MaxGameOverOzonCount);
}

void EndlessPlayGameData::ReduceGameOverOzonCount(float amount) {
    _gameOverOzonCount = std::max(_gameOverOzonCount - amount, MinGameOverOzonCount);
}

void EndlessPlayGameData::CollectOpenMissions() {
    const Main& main = *Main::Instance();
    for (MissionModeType mode : {MissionModeType::EndlessPlay, MissionModeType::GamePlay}) {
        for (const MissionDataItem& row : main.MissionDataManager->GetMissionItems(mode)) {
            const SuccessFlagData* flag = PlayerData().GetMissionSuccessFlagData(row.ID);
            // A mission without a success record counts as open.
            if (flag && flag->Success) continue;
            MissionList.push_back(main.MissionFactory->CreateMission(row));
        }
    }
}

void EndlessPlayGameData::OpenInitialHoles() {
    IRandom& random = GetUserRandomProvider(PlayerType::I, RandomType::Common).GetThreadRandom();
    std::vector<int>& holes = StageData->HoleTypes;
    // Only a successful placement advances the count, so the loop ends only if at least
    // InitHoleCount cells within the drawn range are still 0.
    for (int placed = 0; placed < StageData->InitHoleCount;) {
        const int cell = random.Range(0, StageCheck::InitialHoleRange);
        // The draw range does not depend on the board's size. With 100 cells, a draw of 100 or
        // more is discarded and repeated, as is a cell that already has a hole.
        if (cell >= std::ssize(holes) || holes[cell] != 0) continue;
        holes[cell] = 1;
        ++placed;
    }
}

}  // namespace Kovra
