#pragma once

#include "board/game/BaseGameData.h"
#include "foundation/stages/MultiPlayStageData.h"

namespace Kovra {

class MultiPlayAIDataManager;
struct UserPlayLogData;

/// The record of a versus game.
class MultiPlayGameData : public BaseGameData {
public:
    /// A stage in the scene packet wins over `stage`. Throws for a faulty stage.
    explicit MultiPlayGameData(std::shared_ptr<MultiPlayStageData> stage = nullptr,
                               std::uint64_t gameSeed = 0,
                               std::optional<RandomSeeds> playerSeeds = {},
                               std::optional<RandomSeeds> enemySeeds = {});
    ~MultiPlayGameData() override;

    UserData& PlayerData() { return GetUserData(PlayerType::I); }
    UserData& EnemyData() { return GetUserData(PlayerType::Other); }

    std::shared_ptr<MultiPlayStageData> StageData;
    std::unique_ptr<Kovra::MultiPlayAIDataManager> MultiPlayAIDataManager;
};

/// A versus game against a linked device, on the stage and seeds that it sent.
class BattlePlayGameData : public MultiPlayGameData {
public:
    BattlePlayGameData(std::shared_ptr<MultiPlayStageData> stage,
                       std::optional<RandomSeeds> playerSeeds,
                       std::optional<RandomSeeds> enemySeeds)
        : MultiPlayGameData(std::move(stage), 0, playerSeeds, enemySeeds) {}
};

/// A versus game rebuilt from the stage and seeds of a play log.
class ReplayMultiPlayGameData : public MultiPlayGameData {
public:
    explicit ReplayMultiPlayGameData(std::shared_ptr<Kovra::UserPlayLogData> log);

    std::shared_ptr<Kovra::UserPlayLogData> UserPlayLogData;
};

}  // namespace Kovra
