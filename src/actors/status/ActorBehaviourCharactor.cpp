/*
 * Owns the status controller of a scene actor: setting a new one destroys the old, and the default
 * Start installs one built for this actor.
 */
#include "actors/status/ActorBehaviourCharactor.h"

#include "actors/status/ActorStatusController.h"

namespace Kovra {

ActorBehaviourCharactor::ActorBehaviourCharactor() = default;
ActorBehaviourCharactor::~ActorBehaviourCharactor() = default;

void ActorBehaviourCharactor::SetStatusController(
    std::unique_ptr<ActorStatusController> controller) {
    _statusController = std::move(controller);
}

void ActorBehaviourCharactor::Start() {
    SetStatusController(std::make_unique<ActorStatusController>(this));
}

}  // namespace Kovra
