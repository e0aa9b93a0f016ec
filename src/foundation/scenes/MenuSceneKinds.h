#pragma once

#include <memory>

#include "foundation/scenes/MenuScene.h"

namespace Kovra {

struct BaseResultData;

/// The root of the area map, with the settings that its processor reads.
class AreaMapManager : public MenuScene {
public:
    int AreaID = 1;
    /// False while the map shows the clouds.
    bool IsGround = true;
    /// How far a flick must go before the map moves.
    float AnimationStartDistance = 0;
    bool FlicDirectionReverce = false;

    void Describe(Fields& fields) override;
    void OnChangeCloudLocation();
    void OnChangeGroundLocation();
};

/// What an `AreaMapManager` asks of its processor.
class IAreaMapLocations {
public:
    virtual ~IAreaMapLocations() = default;

    virtual void OnChangeCloudLocation() = 0;
    virtual void OnChangeGroundLocation() = 0;
};

/// The root of the ending.
class EndingManager : public MenuScene {
public:
    void Describe(Fields& fields) override;
    /// Seconds before a touch may leave the ending.
    float WaitTime() const { return _waitTime; }

private:
    float _waitTime = 3;
};

/// The root of a result screen. Its processor leaves the result here for the widgets.
class GameResultManager : public MenuScene {
public:
    std::shared_ptr<BaseResultData> ResultData;
    Kovra::SceneType SceneType = Kovra::SceneType::SinglePlayResult;

    void Describe(Fields& fields) override;
};

}  // namespace Kovra
