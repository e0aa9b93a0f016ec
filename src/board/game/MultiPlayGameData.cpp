/*
 * Builds the versus record: it settles which stage is played, checks it, and only then takes the
 * time limit from it. The replay variant feeds the same constructor with the stage and seeds of
 * its log.
 */
#include "board/game/MultiPlayGameData.h"

#include "board/field/SinglePlayGameFieldData.h"
#include "board/game/PacketRecord.h"
#include "board/game/PickedStage.h"
#include "board/game/StageCheck.h"
#include "board/records/UserPlayLogData.h"
#include "foundation/tables/ActorTables.h"

namespace Kovra {

MultiPlayGameData::MultiPlayGameData(std::shared_ptr<MultiPlayStageData> stage,
                                     std::uint64_t gameSeed, std::optional<RandomSeeds> playerSeeds,
                                     std::optional<RandomSeeds> enemySeeds)
    : BaseGameData(std::make_shared<MultiPlayGameFieldData>(), gameSeed, {playerSeeds, enemySeeds}),
      StageData(ChooseStage(stage ? stage : PickedStage::Find().Load<MultiPlayStageData>())),
      MultiPlayAIDataManager(std::make_unique<Kovra::MultiPlayAIDataManager>()) {
    StageCheck::Check(*StageData);
    Timer.LimitTime = StageData->PlayTime;
}

MultiPlayGameData::~MultiPlayGameData() = default;

// The base is built first and reads the log, which is moved into the member only afterwards. The
// stage is copied, so changes to the game's stage don't reach the log.
ReplayMultiPlayGameData::ReplayMultiPlayGameData(std::shared_ptr<Kovra::UserPlayLogData> log)
    : MultiPlayGameData(std::make_shared<MultiPlayStageData>(log->MultiPlayStageData),
                        log->GameRandomSeed, log->UserRandomSeedArray, log->EnemyRandomSeedArray),
      UserPlayLogData(std::move(log)) {}

}  // namespace Kovra
