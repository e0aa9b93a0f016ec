#pragma once

#include <optional>

#include "board/input/IGamePad.h"
#include "foundation/collections/CircularBuffer.h"

namespace Kovra {

/// The base of all pads. It answers from the oldest record of a queue that is always full, so
/// with a queue of n, input takes effect n - 1 frames after it was pushed.
class DelayGamePad : public IGamePad {
public:
    explicit DelayGamePad(int delaySize);

    /// Starts over with `delaySize` empty records.
    void CreateGamePadBuffer(int delaySize);
    /// A missing record is logged and counts as an empty one.
    void PushGamePadData(const std::optional<GamePadData>& gameData);

    int FixFrame() const { return Current().FixFrame; }

    PlayerType UserType() const override { return _userType; }
    void SetUserType(PlayerType userType) override { _userType = userType; }
    void Update() override {}

    Vector3 TouchScreenPosition() const override { return Current().TouchScreenPosition; }
    Vector3 TouchDownScreenPosition() const override { return Current().TouchDownScreenPosition; }
    bool IsTap() const override { return Current().IsTap(); }
    bool IsTouch() const override { return Current().IsTouch(); }
    bool IsTouchUp() const override { return Current().IsTouchUp(); }
    bool IsTouchDown() const override { return Current().IsTouchDown(); }
    bool IsTouchDrag() const override { return Current().IsTouchDrag(); }
    bool IsTapPad() const override { return Current().IsTapPad(); }
    bool IsTouchPad() const override { return Current().IsTouchPad(); }
    bool IsTouchUpPad() const override { return Current().IsTouchUpPad(); }
    bool IsTouchDownPad() const override { return Current().IsTouchDownPad(); }

    bool IsButtonState(GamePadButton, GamePadButtonState) const override { return false; }
    bool IsDisisionButtonState(GamePadButtonState) const override { return false; }
    bool IsCancelButtonState(GamePadButtonState) const override { return false; }

    GamePadData CreateGamePadData() const override { return Current().Clone(); }

protected:
    /// The game clock's lock-step frame, with which a pad stamps its records.
    static int GameFixFrame();

private:
    const GamePadData& Current() const { return _gamePadDataBuffer.Front(); }

    CircularBuffer<GamePadData> _gamePadDataBuffer{1};
    PlayerType _userType = PlayerType::I;
};

/// A pad without delay whose records are pushed from outside: a link partner's, or a log's.
class PersistenceGamePad : public DelayGamePad {
public:
    PersistenceGamePad() : DelayGamePad(1) {}
};

}  // namespace Kovra
