/*
 * Joins a controller to its player and passes slot picks on to it, so the picked slot is stored in
 * the player alone.
 */
#include "actors/players/ActorControllerBase.h"

#include "board/holders/TetriminoHolderController.h"
#include "board/pieces/TetriminoController.h"

namespace Kovra {

// The drag controller receives `*this` before any derived class is constructed, so its constructor
// must not call the functions that are still pure here.
ActorControllerBase::ActorControllerBase(ActorPlayer& target)
    : _target(&target), _tetriminoController(std::make_unique<Kovra::TetriminoController>(*this)) {
    target.OwnerController = this;
}

// Defined where TetriminoController is a complete type, which unique_ptr needs to delete it.
ActorControllerBase::~ActorControllerBase() = default;

Ref<TetriminoHolderController> ActorControllerBase::TetriminoHolderController() const {
    return _target->TetriminoHolderController();
}

void ActorControllerBase::SetTetriminoHolderController(Kovra::TetriminoHolderController* holder) {
    _target->SetTetriminoHolderController(holder);
}

Ref<TetriminoBase> ActorControllerBase::LockTetrimino() const {
    // The lock test also covers having no picked slot, so the slot can be dereferenced after it.
    return _target->IsLockTetriminoHolder() ? TetriminoHolderController()->TetriminoBase : nullptr;
}

void ActorControllerBase::AddSelectableTetriminoHolderController(
    Kovra::TetriminoHolderController* holder) {
    _ownSlots.emplace_back(holder);
}

void ActorControllerBase::AddEnemySelectableTetriminoHolderController(
    Kovra::TetriminoHolderController* holder) {
    _enemySlots.emplace_back(holder);
}

IGamePad& ActorControllerBase::Pad() const {
    if (!_gamePad) throw Error("The controller has no game pad");
    return *_gamePad;
}

}  // namespace Kovra
