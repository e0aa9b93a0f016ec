#pragma once

#include "actors/players/ActorControllerBase.h"

namespace Kovra {

/// Drives a human's side from its pad.
class PlayerController : public ActorControllerBase {
public:
    using ActorControllerBase::ActorControllerBase;

    void Update(float deltaTime) override;
    void SetTetriminoHolderController(Kovra::TetriminoHolderController* holder) override;
    bool IsPutTetriminoOnField() const override;

    Vector3 TetriminoCenterScreenPosition() const override { return _tetriminoCenter; }
    void SetTetriminoCenterScreenPosition(Vector3 position) override {
        _tetriminoCenter = position;
    }
    bool IsForcePutTetrimino() const override { return _isForcePutTetrimino; }
    void SetIsForcePutTetrimino(bool on) override { _isForcePutTetrimino = on; }

    /// The finger has let go, and the piece waits out its landing time. The landing control sets
    /// it at the release, and the update when a finger vanishes unheard; touching the circle pad
    /// again, or picking a slot, ends it.
    bool IsLandingMode = false;
    bool IsTraceTouchPosition = false;

private:
    Vector3 _tetriminoCenter;
    bool _isForcePutTetrimino = false;
    /// The circle pad was touched at the last update.
    bool _wasTouchPad = false;
};

}  // namespace Kovra
