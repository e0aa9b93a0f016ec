#include "actors/players/PlayerController.h"

#include <utility>

namespace Kovra {

void PlayerController::Update(float deltaTime) {
    ActorPlayer& player = Target();
    player.SetTouchDownPosition(GetTouchStartPosition());
    const bool wasTouchPad = std::exchange(_wasTouchPad, IsTouchPad());
    if (IsTouchPad()) {
        player.SetTouchPosition(GetTouchNowPosition());
        IsLandingMode = false;
    } else if (wasTouchPad && !IsTouch() && !IsTouchUp()) {
        // The finger is gone, and the landing control will never hear it lift: it came up in
        // frames that take no touches, such as a duel's, or the touch was called off. Nothing
        // holds the piece any more, so it waits to land as after a release.
        IsLandingMode = true;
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
