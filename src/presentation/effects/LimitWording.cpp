/*
 * Switches between two sets of words each time its object is enabled, by whether the game's clock
 * has run out.
 */
#include "presentation/effects/LimitWording.h"

#include "board/game/CurrentGame.h"
#include "engine/core/Fields.h"
#include "foundation/clocks/GameTimer.h"

namespace Kovra {

void LimitWording::Describe(Fields& fields) {
    fields("_timeWords", _timeWords);
    fields("_ozonWords", _ozonWords);
}

void LimitWording::OnEnable() {
    const GameTimer* clock = CurrentGame::Clock();
    // Without a clock the time words show.
    const bool isOzonLost = clock && !clock->IsTimeOver();
    _timeWords->SetActive(!isOzonLost);
    _ozonWords->SetActive(isOzonLost);
}

}  // namespace Kovra
