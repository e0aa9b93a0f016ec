/*
 * Runs the lock cycle of a slot: Start registers it with its side's player, Lock hands it over and
 * UnLock ends that. Subclasses do their part in _Lock and _UnLock, which both run with the lock
 * owner already set. Notices go to the observer, if there is one.
 */
#include "board/holders/HolderController.h"

#include "actors/players/ActorPlayer.h"
#include "board/game/CurrentGame.h"
#include "board/holders/HolderBase.h"
#include "board/holders/HolderStateObserver.h"
#include "engine/core/Fields.h"
#include "presentation/shutters/HolderShutterUI.h"

namespace Kovra {

void HolderController::Describe(Fields& fields) {
    fields("_ID", ID);
    fields("_holder", _holder);
    fields("_shutter", _shutter);
    fields("_userType", UserType);
    fields("_stateObserver", _stateObserver);
}

void HolderController::Start() {
    _holder->UserType = UserType;
    _shutter->UserType = UserType;
    if (const auto player = CurrentGame::User(UserType)) player->AddHolderController(this);
    _shutter->Object().SetActive(true);
}

bool HolderController::IsAvailable() const {
    return !_isLock && _shutter->IsOpen();
}

bool HolderController::CanLock() {
    return IsAvailable() && _CanLock();
}

Ref<HolderController> HolderController::Lock() {
    if (!CanLock()) return nullptr;
    _lockOwner = CurrentGame::User(UserType);
    _opponentPlayer =
        CurrentGame::User(UserType == PlayerType::Other ? PlayerType::I : PlayerType::Other);
    _Lock();
    _isLock = true;
    return this;
}

void HolderController::UnLock() {
    // A second call does nothing, so _UnLock runs once per lock.
    if (!_isLock) return;
    // Comes before the owner is cleared: TetriminoHolderController reads LockOwner()->ActionState
    // here to tell a cancel from a use.
    _UnLock();
    _lockOwner = nullptr;
    _isLock = false;
}

void HolderController::HolderStateNortify(HolderStateNortifyType type) {
    if (_stateObserver) _stateObserver->NortifyUpdate(type, *this);
}

}  // namespace Kovra
