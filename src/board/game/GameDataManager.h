#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/application/AppDefine.h"

namespace Kovra {

class BaseGameData;
class GimmickDataManager;
struct GimmickRangeData;

/// Builds and owns the record of a play scene's game.
class GameDataManager : public Component {
public:
    GameDataManager();
    ~GameDataManager() override;

    /// Builds the record once. Null on a second call, and for a type that has no record.
    BaseGameData* CreateGameData(AppDefine::GameType gameType);
    BaseGameData* GameData() const { return _baseGameData.get(); }

    // For the gimmick scripts; null in a mode without gimmicks.
    GimmickDataManager* GetGimmickDataManager() const;
    const std::vector<GimmickRangeData>* GetGimmickRange(const std::string& id) const;

    AppDefine::GameType GameType = AppDefine::GameType::None;

private:
    std::unique_ptr<BaseGameData> _baseGameData;
};

}  // namespace Kovra
