/*
 * Begins a round: destroys any current state, then installs and initialises a fresh
 * DuelGamePlayState.
 */
#include "modes/duel/DuelStateManager.h"

#include "modes/duel/DuelGamePlayState.h"

namespace Kovra {

void DuelStateManager::Start() {
    if (State) State->Destroy();
    State = std::make_shared<DuelGamePlayState>();
    State->Init(*this);
}

}  // namespace Kovra
