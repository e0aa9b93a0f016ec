#pragma once

#include "board/game/BaseGameData.h"
#include "foundation/stages/EndlessPlayStageData.h"

namespace Kovra {

class EndlessLevelDataManager;
class GimmickDataManager;
class GimmickTimeDataManager;
class IMission;

/// The record of an endless game, which ends when the ozone count sinks to a line that rises.
class EndlessPlayGameData : public BaseGameData {
public:
    /// A stage in the scene packet wins over `stage`. The initial holes are written into the
    /// stage record. Throws for a faulty stage.
    explicit EndlessPlayGameData(std::shared_ptr<EndlessPlayStageData> stage = nullptr,
                                 std::uint64_t gameSeed = 0, std::optional<RandomSeeds> seeds = {});
    ~EndlessPlayGameData() override;

    int GetOzonCount() const override { return FieldDataController.OzonCount(); }
    int GetFieldSizeCount() const override { return Field().ValidTileCount(); }
    int GetGameOverOzonCount() const override { return static_cast<int>(_gameOverOzonCount); }
    Vector2 GetStageSize() const override { return Vector2(StageData->Width, StageData->Height); }

    /// Raises the line at the current level's rate.
    void UpdateGameOverOzonCount(float deltaTime);
    void ReduceGameOverOzonCount(float amount);

    UserData& PlayerData() { return GetUserData(PlayerType::I); }

    std::shared_ptr<EndlessPlayStageData> StageData;
    std::unique_ptr<Kovra::GimmickDataManager> GimmickDataManager;
    std::unique_ptr<Kovra::GimmickTimeDataManager> GimmickTimeDataManager;
    std::unique_ptr<Kovra::EndlessLevelDataManager> EndlessLevelDataManager;
    int StageLevel = 1;
    /// The missions that this game can still clear.
    std::vector<std::shared_ptr<IMission>> MissionList;

private:
    static constexpr float MinGameOverOzonCount = 20;
    static constexpr float MaxGameOverOzonCount = 100;

    void CollectOpenMissions();
    void OpenInitialHoles();

    float _gameOverOzonCount = MinGameOverOzonCount;
};

}  // namespace Kovra
