#pragma once

#include "board/game/BaseGameData.h"
#include "foundation/stages/SinglePlayStageData.h"

namespace Kovra {

class EnemyDataManager;
class GimmickDataManager;
struct PickedStage;
struct UserPlayLogData;

/// The record of a single-play game.
class SinglePlayGameData : public BaseGameData {
public:
    /// A stage in the scene packet wins over `stage`. Throws for a faulty stage.
    explicit SinglePlayGameData(std::shared_ptr<SinglePlayStageData> stage = nullptr,
                                std::uint64_t gameSeed = 0, std::optional<RandomSeeds> seeds = {});
    ~SinglePlayGameData() override;

    int GetOzonCount() const override { return FieldDataController.OzonCount(); }
    float GetStagePlayTime() const override { return StageData->PlayTime; }
    int GetFieldSizeCount() const override { return Field().ValidTileCount(); }
    int GetGameClearOzonCount() const override { return StageData->GameClearOzonCount; }
    int GetGameOverOzonCount() const override { return StageData->GameOverOzonCount; }
    Vector2 GetStageSize() const override { return Vector2(StageData->Width, StageData->Height); }
    int GetDesiredScore() const override { return DesiredScore; }

    UserData& PlayerData() { return GetUserData(PlayerType::I); }

    std::shared_ptr<SinglePlayStageData> StageData;
    /// That of the stage's table row, or 0 for a stage of no row.
    int DesiredScore = 0;
    std::unique_ptr<Kovra::EnemyDataManager> EnemyDataManager;
    std::unique_ptr<Kovra::GimmickDataManager> GimmickDataManager;

private:
    SinglePlayGameData(const PickedStage& picked, std::shared_ptr<SinglePlayStageData> stage,
                       std::uint64_t gameSeed, std::optional<RandomSeeds> seeds);
};

/// A single-play game rebuilt from the stage and seeds of a play log.
class ReplaySinglePlayGameData : public SinglePlayGameData {
public:
    explicit ReplaySinglePlayGameData(std::shared_ptr<Kovra::UserPlayLogData> log);

    std::shared_ptr<Kovra::UserPlayLogData> UserPlayLogData;
};

}  // namespace Kovra
