#pragma once

#include "board/input/CircleTouchPadUI.h"

namespace Kovra::Engine {
class CircleCollider2D;
}

namespace Kovra {

class IActorController;
class TouchGamePad;

/// The circle pad in play. It appears under the finger when a piece is picked and follows the
/// finger's movement; let go, it stays, and can be caught again anywhere inside. The piece follows
/// the circle's centre, not the finger.
class TouchGamePadUI : public CircleTouchPadUI {
public:
    void Describe(Fields& fields) override;

    /// The frame's step, which the side's touch pad runs.
    void SelfUpdate();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    /// Null unless the side is played by touch.
    TouchGamePad* Pad() const;
    IActorController* Controller() const;
    void ShowRotateDirection(const IActorController& controller);
    void Follow(Vector2 finger, bool jumps, bool isCaught);

    Ref<CircleCollider2D> _circleCollider;
    Vector2 _prevTouchPos;
    bool _catchPad = false;
};

}  // namespace Kovra
