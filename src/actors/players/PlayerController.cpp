#include "actors/players/PlayerController.h"

namespace Kovra {

void PlayerController::Update(float deltaTime) {
    ActorPlayer& player = Target();
    player.SetTouchDownPosition(GetTouchStartPosition());
    if (IsTouchPad()) {
        player.SetTouchPosition(GetTouchNowPosition());
        IsLandingMode = false;
    }
    player.Update(deltaTime);
}

void PlayerController::SetTetriminoHolderController(Kovra::TetriminoHolderController* holder) {
    IsLandingMode = false;
    ActorControllerBase::SetTetriminoHolderController(holder);
}

bool PlayerController::IsPutTetriminoOnField() const {
    return (IsLandingMode && Status().IsLandingTetrimino()) || _isForcePutTetrimino;
}

}  // namespace Kovra
