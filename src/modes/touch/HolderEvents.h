#pragma once

#include "modes/touch/GameUIEvent.h"

namespace Kovra {

class HolderController;
class TetriminoHolderController;

/// A slot's touch area: sliding the finger off it picks its content up, and a tap turns its piece.
/// It has to react to Touch too, or the finger counts as gone one frame after landing.
class HolderControllerEvent : public GameUIEvent {
public:
    void Describe(Fields& fields) override;
    UpdateTimming Timming() const override { return UpdateTimming::FolderTap; }

    void OnTouchDownEvent(IActorController& actorController) override;
    void OnTouchDragEvent(IActorController& actorController) override;
    void OnLeaveEvent(IActorController& actorController) override;
    void OnTouchUpEvent(IActorController& actorController) override;
    void OnTapEvent(IActorController& actorController) override;
    void OnCancelTouchEvent(IActorController& actorController) override;

    Ref<HolderController> targetHolderController;

private:
    /// Notes whether the finger is down on the slot, and centres the slot's content.
    void SetTouchDown(bool isDown);

    bool _touchDown = false;
};

/// A tap on it turns a slot's piece, even while the slot is covered.
class FactoryShutterEvent : public GameUIEvent {
public:
    void Describe(Fields& fields) override;
    UpdateTimming Timming() const override { return UpdateTimming::FolderTap; }
    void OnTapEvent(IActorController& actorController) override;

    Ref<TetriminoHolderController> targetHolderController;
};

}  // namespace Kovra
