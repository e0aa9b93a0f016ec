#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "board/game/RandomSeeds.h"
#include "board/input/GamePadData.h"
#include "foundation/singletons/SingletonNetComponent.h"

namespace Kovra {

class BattlePlayProcessor;
struct MultiPlayStageData;

/// This device's end of the battle link, which keeps what the partner has sent across scene
/// loads. It always acts as the client, and only receives.
class Server : public SingletonNetComponent<Server> {
public:
    /// By frame number; a frame's entry is empty until its record is there.
    using PadRecords = std::vector<std::optional<GamePadData>>;

    void Describe(Fields& fields) override;

    bool IsConnect() const { return false; }
    bool IsHost() const { return false; }
    bool IsReceiveGameFieldData() const { return _multiPlayStageData != nullptr; }
    bool IsReceiveRandomSeed() const { return _userRandomSeedArray || _enemyRandomSeedArray; }
    /// Both sides have loaded the battle scene.
    bool CanPlayBattle() const {
        return _isFinishLoadBattlePlayScene[0] && _isFinishLoadBattlePlayScene[1];
    }
    /// Frames by which the partner's records may lag.
    int DelayPadInterfaceFrame() const { return _delayPadInterfaceFrame; }

    /// The received board as seen from this side, or null.
    const std::shared_ptr<MultiPlayStageData>& GetBattlePlayStageData() const {
        return _multiPlayStageData;
    }
    // The seeds are stored under the host's names for the sides, which are the reverse of ours.
    std::optional<RandomSeeds> GetPlayerRandomSeedArray() const { return _enemyRandomSeedArray; }
    std::optional<RandomSeeds> GetEnemyRandomSeedArray() const { return _userRandomSeedArray; }

    /// Starts both record lists afresh.
    void CreateGamePadArray(int bufferSize);

    // Each of these throws for a faulty message, and then changes nothing.
    /// Ignored outside a battle, and for a frame that the list has no place for.
    void _RecieveEnemyGamePadData(std::span<const std::uint8_t> ememyPadBinary);
    /// Only a `NetworkGameTimer` follows the partner's time.
    void _RecieveGameTime(float serverTime);
    void _RecieveGameFieldData(const std::string& stageDataJson);
    void _RecieveRandomSeed(const RandomSeeds& host, const RandomSeeds& client);
    void _SetStartGame() { IsStartGame = true; }
    void _SetFinishLoadBattlePlayScene(int index);
    void _LoadBattlePlayScene() {}

    void SendPlayerGamePadData(const GamePadData&) {}
    void SendGameTime() {}
    void SendGameFieldData(const MultiPlayStageData&) {}
    void SendRandomSeed() {}
    void SetStartGame() {}
    void SetFinishLoadBattlePlayScene() {}
    void LoadBattlePlayScene() {}

    Ref<Kovra::BattlePlayProcessor> BattlePlayProcessor;
    PadRecords PlayerGamePadDataList;
    PadRecords EnemyGamePadDataList;
    bool IsStartGame = false;

protected:
    void Start() override { KeepAcrossLoads(Object()); }

private:
    /// The wire names a slot or a cell; play wants the place where that is on this screen.
    void LocateTouch(GamePadData& record) const;

    std::array<bool, 2> _isFinishLoadBattlePlayScene{};
    std::shared_ptr<MultiPlayStageData> _multiPlayStageData;
    std::optional<RandomSeeds> _userRandomSeedArray;
    std::optional<RandomSeeds> _enemyRandomSeedArray;
    int _delayPadInterfaceFrame = 5;
};

}  // namespace Kovra
