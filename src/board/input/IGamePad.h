#pragma once

#include "board/input/GamePadData.h"
#include "foundation/application/PlayerType.h"

namespace Kovra {

/// Where one side's input comes from: a finger, the AI, a link partner or a log.
class IGamePad {
public:
    virtual ~IGamePad() = default;

    virtual PlayerType UserType() const = 0;
    virtual void SetUserType(PlayerType userType) = 0;

    /// Takes this frame's input.
    virtual void Update() = 0;

    virtual Vector3 TouchScreenPosition() const = 0;
    virtual Vector3 TouchDownScreenPosition() const = 0;
    virtual bool IsTap() const = 0;
    virtual bool IsTouch() const = 0;
    virtual bool IsTouchUp() const = 0;
    virtual bool IsTouchDown() const = 0;
    virtual bool IsTouchDrag() const = 0;

    /// The same questions for a finger inside the circle pad.
    virtual bool IsTapPad() const = 0;
    virtual bool IsTouchPad() const = 0;
    virtual bool IsTouchUpPad() const = 0;
    virtual bool IsTouchDownPad() const = 0;

    virtual bool IsButtonState(GamePadButton button, GamePadButtonState state) const = 0;
    virtual bool IsDisisionButtonState(GamePadButtonState state) const = 0;
    virtual bool IsCancelButtonState(GamePadButtonState state) const = 0;

    /// The record that the answers come from, for the play log.
    virtual GamePadData CreateGamePadData() const = 0;
};

}  // namespace Kovra
