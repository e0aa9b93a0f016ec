#pragma once

#include <functional>

#include "board/input/DelayGamePad.h"

namespace Kovra {

/// The local player's pad: touch slot 0, and whether that finger is inside the circle pad.
class TouchGamePad : public DelayGamePad {
public:
    using UiUpdate = std::function<void()>;

    static constexpr float CollsionRadiusDefault = 3.1f;

    explicit TouchGamePad(int delay = 1) : DelayGamePad(delay) {}

    /// Reads the touch, lets the circle pad react to it, and pushes the record.
    void Update() override;

    using DelayGamePad::CreateGamePadData;
    /// Fills a record from the touch as it is now, without pushing it.
    void CreateGamePadData(GamePadData& record, int fixFrame) const;
    void UpdateGamePadData() { CreateGamePadData(_gamePadData, GameFixFrame()); }
    /// The two steps of an update, for a record that takes effect later: the first fills in the
    /// touch, and the second lets the circle pad react to it and fills in its flags.
    static void UpdateInputData(GamePadData& record, int fixFrame);
    void UpdatePadData(GamePadData& record);
    /// The newest record, which has not been through the delay.
    const GamePadData& LiveData() const { return _gamePadData; }

    /// The touch as it is now, in raw screen pixels.
    Vector3 OrignalTouchScreenPosition() const;
    Vector3 OriginalTouchDownScreenPosition() const;
    float ReleaseTime() const;

    /// The finger is inside the circle. Set by the circle pad.
    bool IsEnablePadInterface = false;
    /// The circle's scale: the player's pad-size option.
    float CollisonRadius = CollsionRadiusDefault;
    /// The circle pad's step.
    UiUpdate OnUiUpdate;

private:
    void FillPadFlags(GamePadData& record) const;

    GamePadData _gamePadData;
};

}  // namespace Kovra
