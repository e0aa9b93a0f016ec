/*
 * Turns touches on a slot into actions on its content. A touch-down cancels the piece in the
 * side's hand and arms the slot, a drag moves the content with the finger, and a leave hands the
 * slot to the game as that side's pick. Lifting the finger disarms the slot, while a tap rotates
 * its piece. The shutter control offers the rotation alone.
 */
#include "modes/touch/HolderEvents.h"

#include "actors/players/IActorController.h"
#include "board/holders/HolderBase.h"
#include "board/holders/TetriminoHolderController.h"
#include "board/pieces/TetriminoController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "foundation/cameras/MainCamera.h"
#include "modes/core/GameProcessorBase.h"

namespace Kovra {

void HolderControllerEvent::Describe(Fields& fields) {
    GameUIEvent::Describe(fields);
    fields("targetHolderController", targetHolderController);
}

void HolderControllerEvent::OnTouchDownEvent(IActorController& actor) {
    // Must precede the OnLeaveEvent call at the end, which picks the slot up only if it is armed.
    SetTouchDown(true);
    if (_reactionAnimator) {
        // Showing it anew restarts its animation.
        _reactionAnimator->Object().SetActive(false);
        _reactionAnimator->Object().SetActive(true);
    }
    Processor().CancelPutTetrimino(actor.PlayerType(), true);
    // The computer's finger goes down without staying down, so it would never be seen to leave.
    if (!actor.IsTouch()) OnLeaveEvent(actor);
}

void HolderControllerEvent::OnTouchDragEvent(IActorController& actor) {
    // Ignores a finger that landed elsewhere and slid onto this slot.
    if (!_touchDown) return;
    const Vector3 offset = PlayWorldPoint(actor.GetTouchNowPosition()) - Object().Position();
    // The offset is measured from this control's position and stays in the plane, with z at 0.
    targetHolderController->Holder()->SetHolderObjectOffset({offset.x, offset.y, 0});
}

void HolderControllerEvent::OnLeaveEvent(IActorController& actor) {
    // Read before the flag is cleared below; otherwise no slot would ever be picked.
    if (_touchDown)
        Processor().SetClickHolderController(targetHolderController, actor.PlayerType());
    SetTouchDown(false);
}

void HolderControllerEvent::OnTouchUpEvent(IActorController& actor) {
    SetTouchDown(false);
    // Lifting over a slot with a piece still in the hand asks for that piece to be put.
    if (actor.TetriminoController().TargetTetrimino()) actor.SetIsForcePutTetrimino(true);
}

void HolderControllerEvent::OnTapEvent(IActorController& actor) {
    // While the side holds a slot's piece, a tap here doesn't rotate anything.
    if (actor.TetriminoHolderController()) return;
    // A slot of another kind gives null, and the tap has no effect.
    if (const auto slot = targetHolderController.As<TetriminoHolderController>()) {
        slot->RotateTetrimino(actor.TetriminoController().IsLeftRotation);
    }
}

void HolderControllerEvent::OnCancelTouchEvent(IActorController&) {
    SetTouchDown(false);
    if (_reactionAnimator) _reactionAnimator->Object().SetActive(false);
}

void HolderControllerEvent::SetTouchDown(bool isDown) {
    _touchDown = isDown;
    // Runs for down and up alike, so an offset left by a drag never outlasts the touch. The slot
    // has to be assigned, as it isn't tested here.
    targetHolderController->Holder()->SetHolderObjectOffset(Vector3(0));
}

void FactoryShutterEvent::Describe(Fields& fields) {
    GameUIEvent::Describe(fields);
    fields("targetHolderController", targetHolderController);
}

void FactoryShutterEvent::OnTapEvent(IActorController& actor) {
    // Unlike the slot's own control, this one may be left without a target, and it rotates even
    // while the hand is full.
    if (!targetHolderController) return;
    targetHolderController->RotateTetrimino(actor.TetriminoController().IsLeftRotation);
}

}  // namespace Kovra
