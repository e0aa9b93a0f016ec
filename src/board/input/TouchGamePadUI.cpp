/*
 * Moves the pad's ring with the player's finger and tells the pad whether the finger is inside it.
 * The pad calls SelfUpdate through OnUiUpdate in the middle of its own update, after the touch is
 * read and before the pad flags are derived. The ring's centre then goes to the controller as the
 * piece's centre on the screen.
 */
#include "board/input/TouchGamePadUI.h"

#include "actors/players/ActorPlayer.h"
#include "actors/players/IActorController.h"
#include "board/game/CurrentGame.h"
#include "board/input/InputManager.h"
#include "board/input/TouchGamePad.h"
#include "board/pieces/TetriminoController.h"
#include "engine/core/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "foundation/application/Main.h"
#include "foundation/cameras/CameraManager.h"
#include "foundation/clocks/GameTimer.h"

namespace Kovra {

void TouchGamePadUI::Describe(Fields& fields) {
    CircleTouchPadUI::Describe(fields);
    fields("_circleCollider", _circleCollider);
}

void TouchGamePadUI::Start() {
    CircleTouchPadUI::Start();
    TouchGamePad* pad = Pad();
    if (!pad) return;
    // The reference is tested at each call, so a call does nothing once this component is gone.
    pad->OnUiUpdate = [self = Ref(this)] {
        if (self) self->SelfUpdate();
    };
    ShowRotateDirection(*Controller());
}

void TouchGamePadUI::SelfUpdate() {
    TouchGamePad* pad = Pad();
    if (!pad) return;
    // The pad was found through the controller, so the controller isn't null here.
    IActorController& controller = *Controller();

    const bool wasVisible = IsVisible();
    SetIsVisible(controller.TetriminoHolderController() != nullptr);
    Sprite()->SetEnabled(IsVisible());
    SetCircleScale(pad->CollisonRadius);
    ShowRotateDirection(controller);

    Camera& camera = *Main::Instance()->CameraManager->GetCamera(CameraManager::CameraType::UI);
    const GamePadData& touch = pad->LiveData();
    const Vector2 finger = camera.ScreenToWorldPoint(pad->OrignalTouchScreenPosition());
    // Tested before Follow moves the ring, so the finger counts as inside by where the ring stood
    // when the step began.
    const bool isInside = _circleCollider->OverlapPoint(finger);

    if (touch.IsTouch() && IsVisible()) {
        const bool jumps = !wasVisible || controller.IsForceReSelectTetrimino();
        Follow(finger, jumps, isInside && touch.IsTouchDown());
        // Read after Follow, so the controller gets the ring's new place.
        const Vector3 centre = camera.WorldToScreenPoint(Object().Position());
        controller.SetTetriminoCenterScreenPosition(
            InputManager::Instance()->ConvertVirtualTouchPosition(centre));
    }
    // This stands outside the visibility test, so a lift lets go of the ring even while it is
    // hidden.
    if (touch.IsTouchUp()) _catchPad = false;
    pad->IsEnablePadInterface = isInside;
}

// Once the game has ended or stopped, the pad takes no further step in which to hide its ring.
void TouchGamePadUI::LateUpdate() {
    if (!Pad()) return;
    if (!Controller()->TetriminoHolderController() || CurrentGame::Clock()->IsStop()) {
        Sprite()->SetEnabled(false);
    }
}

IActorController* TouchGamePadUI::Controller() const {
    const Ref<ActorPlayer> player = CurrentGame::User(UserType());
    return player ? player->OwnerController.Get() : nullptr;
}

TouchGamePad* TouchGamePadUI::Pad() const {
    const IActorController* controller = Controller();
    // Another kind of pad, such as the AI's, gives null, which leaves this view idle.
    return controller ? dynamic_cast<TouchGamePad*>(controller->GamePad()) : nullptr;
}

void TouchGamePadUI::ShowRotateDirection(const IActorController& controller) {
    SetRotateDirection(controller.TetriminoController().IsLeftRotation
                           ? RotateDirectionType::LeftDirection
                           : RotateDirectionType::RightDirection);
}

void TouchGamePadUI::Follow(Vector2 finger, bool jumps, bool isCaught) {
    const Vector3 position = Object().Position();
    if (jumps) {
        Object().SetPosition(Vector3(finger, position.z));
    } else if (_catchPad && !isCaught) {
        Object().SetPosition(position + Vector3(finger - _prevTouchPos, 0));
    }
    _catchPad = _catchPad || jumps || isCaught;
    _prevTouchPos = finger;
}

}  // namespace Kovra
