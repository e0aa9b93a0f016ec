/*
 * Toggles the pause for the pause menu's controls: each OnPause flips one flag, stops or starts
 * the game clock and shows or hides the window. Resuming and retiring end in that same OnPause, so
 * they count on the game being paused.
 */
#include "modes/touch/PauseEvents.h"

#include "actors/players/IActorController.h"
#include "board/game/BaseGameData.h"
#include "engine/core/Fields.h"
#include "modes/core/GameProcessorBase.h"

namespace Kovra {

void PauseEvent::Describe(Fields& fields) {
    GameUIEvent::Describe(fields);
    fields("PauseUIObject", PauseUIObject);
}

void PauseEvent::OnPause(IActorController&) {
    _isPause = !_isPause;
    GameTimer& clock = Processor().BaseGameData()->Timer;
    _isPause ? clock.Stop(GameTimer::TimerStopType::Game) : clock.Play();
    if (PauseUIObject) PauseUIObject->SetActive(_isPause);
}

void PauseWithCancelTetriminoEvent::OnPause(IActorController& actorController) {
    // Read before the base flips it, so the piece goes back on pausing and not on resuming.
    if (!_isPause) Processor().CancelPutTetrimino(actorController.PlayerType(), true);
    PauseEvent::OnPause(actorController);
}

void PauseReturnEvent::Describe(Fields& fields) {
    GameUIEvent::Describe(fields);
    fields("_pauseEvent", _pauseEvent);
}

void RetireEvent::Describe(Fields& fields) {
    GameUIEvent::Describe(fields);
    fields("_pauseReturnEvent", _pauseReturnEvent);
}

void RetireEvent::OnRetire(IActorController& actorController) {
    Processor().SetAbort();
    _pauseReturnEvent->PauseReturn(actorController);
}

}  // namespace Kovra
