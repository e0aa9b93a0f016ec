/*
 * Looks up the current game at each call instead of keeping it; null, or a game that is no
 * SinglePlayProcessor, ends the call there.
 */
#include "modes/single/ClearGameBoardAnimationEvent.h"

#include "engine/core/Fields.h"
#include "modes/single/SinglePlayProcessor.h"

namespace Kovra {

void ClearGameBoardAnimationEvent::Describe(Fields& fields) {
    fields.Method("OnClearGameBoard", this, &ClearGameBoardAnimationEvent::OnClearGameBoard);
}

void ClearGameBoardAnimationEvent::OnClearGameBoard() {
    if (auto* game = dynamic_cast<SinglePlayProcessor*>(GameProcessorBase::Current()))
        game->AllEraseBoard();
}

}  // namespace Kovra
