/*
 * Starts the duel when a touch ends as a tap, provided a versus game is running.
 */
#include "modes/touch/DuelAcceptUIEvent.h"

#include "actors/players/IActorController.h"
#include "modes/versus/MultiPlayProcessor.h"

namespace Kovra {

void DuelAcceptUIEvent::OnTouchUpEvent(IActorController& actorController) {
    // Lifting after a longer touch, or a tap from the pad, doesn't accept.
    if (!actorController.IsTap() || actorController.IsTapPad()) return;
    if (MultiPlayProcessor* game = MultiPlayProcessor::Current()) game->DuelGameStart();
}

}  // namespace Kovra
