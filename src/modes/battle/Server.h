#pragma once

#include <memory>
#include <optional>
#include <string>

#include "board/game/RandomSeeds.h"
#include "foundation/singletons/SingletonNetComponent.h"

namespace Kovra {

struct MultiPlayStageData;

/// This device's end of the battle link, which keeps what the partner has sent across scene
/// loads. It always acts as the client.
class Server : public SingletonNetComponent<Server> {
public:
    bool IsReceiveGameFieldData() const { return _multiPlayStageData != nullptr; }
    bool IsReceiveRandomSeed() const { return _userRandomSeedArray || _enemyRandomSeedArray; }

    /// The received board as seen from this side, or null.
    const std::shared_ptr<MultiPlayStageData>& GetBattlePlayStageData() const {
        return _multiPlayStageData;
    }
    // The seeds are stored under the host's names for the sides, which are the reverse of ours.
    std::optional<RandomSeeds> GetPlayerRandomSeedArray() const { return _enemyRandomSeedArray; }
    std::optional<RandomSeeds> GetEnemyRandomSeedArray() const { return _userRandomSeedArray; }

    /// Throws for a faulty stage, and keeps the previous one.
    void _RecieveGameFieldData(const std::string& stageDataJson);
    void _RecieveRandomSeed(const RandomSeeds& host, const RandomSeeds& client);

protected:
    void Start() override { KeepAcrossLoads(Object()); }

private:
    std::shared_ptr<MultiPlayStageData> _multiPlayStageData;
    std::optional<RandomSeeds> _userRandomSeedArray;
    std::optional<RandomSeeds> _enemyRandomSeedArray;
};

}  // namespace Kovra
