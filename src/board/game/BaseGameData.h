#pragma once

#include <deque>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "board/field/GameFieldDataController.h"
#include "board/game/RandomSeeds.h"
#include "board/groups/TileGroupDataManager.h"
#include "foundation/application/PlayerType.h"
#include "foundation/clocks/GameTimer.h"
#include "foundation/random/RandomLocalProvider.h"
#include "foundation/scenes/IProcessData.h"

namespace Kovra {

class CharactorDataManager;
class ComboExpDataManager;
class ComboTimeDataManager;
class MissionChecker;
struct TetriminoControlParam;
struct UnlockFeatureParams;
struct UserData;

/// All of one game that is not a scene object: clock, board, tables and, for each side, its save
/// record, group tracker and random streams. The seeds decide every random sequence of the game.
/// Asking for a side that the mode doesn't have is an error, except for a tracker.
class BaseGameData : public IProcessData {
public:
    using RandomType = Kovra::RandomType;

    ~BaseGameData() override;

    virtual void Update() { Timer.Update(); }

    // -1, or zero for the size, in a mode that has no such number.
    virtual int GetOzonCount() const { return -1; }
    virtual float GetStagePlayTime() const { return -1; }
    virtual int GetFieldSizeCount() const { return -1; }
    virtual int GetGameClearOzonCount() const { return -1; }
    virtual int GetGameOverOzonCount() const { return -1; }
    virtual Vector2 GetStageSize() const { return Vector2(0); }
    /// The score at which the result's gauge is full; 0 where the stage sets none.
    virtual int GetDesiredScore() const { return 0; }

    BaseGameFieldData& Field() const { return *FieldDataController.FieldData; }

    int SideCount() const { return static_cast<int>(_sides.size()); }
    /// Null for a side that the mode doesn't have.
    TileGroupDataManager* GetTileGroupDataManager(PlayerType side);
    UserData& GetUserData(PlayerType side);
    /// The option record, which is side I's alone: null for the other side, whose player (the
    /// computer, a partner, a replayed rival) handles its pieces its own way.
    TetriminoControlParam* GetUserTetriminoControlParam(PlayerType side);

    RandomLocalProvider& GetRandomProvider() { return _randomLocalProvider; }
    RandomLocalProvider& GetUserRandomProvider(PlayerType side, RandomType type);
    /// What the side's providers were made from.
    const RandomSeeds& GetUserRandomSeeds(PlayerType side);

    GameTimer Timer{-1};
    GameFieldDataController FieldDataController;
    std::unique_ptr<Kovra::ComboTimeDataManager> ComboTimeDataManager;
    std::unique_ptr<Kovra::ComboExpDataManager> ComboExpDataManager;
    std::unique_ptr<Kovra::CharactorDataManager> CharactorDataManager;
    /// The rewards earned so far; null outside endless play.
    std::shared_ptr<const Kovra::UnlockFeatureParams> UnlockFeatureParams;
    /// No mode sets it.
    std::shared_ptr<Kovra::MissionChecker> MissionChecker;

protected:
    /// `sideSeeds` has an entry for each side. A game seed of 0 and absent side seeds are drawn
    /// from the process-wide provider, in that order.
    BaseGameData(std::shared_ptr<BaseGameFieldData> field, std::uint64_t gameSeed,
                 std::initializer_list<std::optional<RandomSeeds>> sideSeeds);

private:
    struct Side {
        RandomSeeds Seeds{};
        std::array<RandomLocalProvider, RandomSeeds().size()> Providers;
        TileGroupDataManager Groups;
    };

    Side& SideOf(PlayerType side);

    RandomLocalProvider _randomLocalProvider;
    std::deque<Side> _sides;
    std::unique_ptr<UserData> _otherUserData;
};

}  // namespace Kovra
