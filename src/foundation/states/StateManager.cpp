#include "foundation/states/StateManager.h"

#include "engine/core/Error.h"

namespace Kovra {

void StateManager::Update(float deltaTime) {
    // A copy, as the state may replace itself in the middle of its own update.
    const std::shared_ptr<StateBase> current = State;
    if (!current) throw Error("A state machine was updated before it had a state");

    std::shared_ptr<StateBase> next = current->Update(*this, deltaTime);
    if (!next) return;
    current->Destroy();
    next->Init(*this);
    State = std::move(next);
}

}  // namespace Kovra
