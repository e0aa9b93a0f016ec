/*
 * Builds the single-play record from a stage and the score that belongs to it. The public
 * constructor settles the picked row and passes it to the private one, which loads, checks and
 * stores. A replay enters through the public constructor with the stage and seeds of its log.
 */
#include "board/game/SinglePlayGameData.h"

#include "board/field/SinglePlayGameFieldData.h"
#include "board/game/PacketRecord.h"
#include "board/game/PickedStage.h"
#include "board/game/StageCheck.h"
#include "board/records/UserPlayLogData.h"
#include "foundation/tables/ActorTables.h"
#include "foundation/tables/GimmickTables.h"

namespace Kovra {

SinglePlayGameData::SinglePlayGameData(std::shared_ptr<SinglePlayStageData> stage,
                                       std::uint64_t gameSeed, std::optional<RandomSeeds> seeds)
    // A stage handed in, as a replay's, comes from no row of the stage table.
    : SinglePlayGameData(stage ? PickedStage{} : PickedStage::Find(), std::move(stage), gameSeed,
                         seeds) {}

// Taking the picked row as a parameter lets one lookup serve both the stage file and DesiredScore,
// so the two come from the same row.
SinglePlayGameData::SinglePlayGameData(const PickedStage& picked,
                                       std::shared_ptr<SinglePlayStageData> stage,
                                       std::uint64_t gameSeed, std::optional<RandomSeeds> seeds)
    : BaseGameData(std::make_shared<SinglePlayGameFieldData>(), gameSeed, {seeds}),
      StageData(ChooseStage(stage ? stage : picked.Load<SinglePlayStageData>())),
      DesiredScore(picked.DesiredScore),
      EnemyDataManager(std::make_unique<Kovra::EnemyDataManager>()),
      GimmickDataManager(std::make_unique<Kovra::GimmickDataManager>()) {
    // The check comes before the stage is used further; when it throws, no record comes into
    // being.
    StageCheck::Check(*StageData);
    Timer.LimitTime = StageData->PlayTime;
}

SinglePlayGameData::~SinglePlayGameData() = default;

// The base reads the log before the member initialiser moves it away, and gets its own copy of the
// stage.
ReplaySinglePlayGameData::ReplaySinglePlayGameData(std::shared_ptr<Kovra::UserPlayLogData> log)
    : SinglePlayGameData(std::make_shared<SinglePlayStageData>(log->SinglePlayStageData),
                         log->GameRandomSeed, log->UserRandomSeedArray),
      UserPlayLogData(std::move(log)) {}

}  // namespace Kovra
