#include "modes/touch/TetriminoEvents.h"

#include "actors/players/PlayerController.h"
#include "modes/core/GameProcessorBase.h"

namespace Kovra {

void CancelTetriminoEvent::OnTouchUpEvent(IActorController& actorController) {
    Processor().EnableFoeceCancelTetrimino(actorController);
}

void ForcePutTetriminoEvent::OnTapEvent(IActorController& actorController) {
    // A tap on the circle pad turns the piece, and must not put it as well.
    if (!actorController.IsTapPad()) Processor().EnableFoecePutTetrimino(actorController);
}

void LandingTetriminoEvent::OnTouchUpEvent(IActorController& actorController) {
    if (auto* player = dynamic_cast<PlayerController*>(&actorController))
        player->IsLandingMode = true;
}

}  // namespace Kovra
