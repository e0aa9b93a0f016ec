/*
 * Plays a recorded game's input back into a running one, a record per side and frame. ApplyPause,
 * Feed and FinishIfRunOut look up the same frame index, so NextFrame has to follow all three. A
 * side whose records are used up aborts the game.
 */
#include "modes/replay/LogPlayback.h"

#include "actors/players/PlayerController.h"
#include "board/game/BaseGameData.h"
#include "board/input/DelayGamePad.h"
#include "board/records/UserPlayLogData.h"
#include "modes/core/GameProcessorBase.h"

namespace Kovra {

const GamePadData* LogPlayback::Record(PlayerType side) const {
    const auto& records = side == PlayerType::I ? _log->PadDataList : _log->OtherPadDataList;
    return _fixFrame < std::ssize(records) ? &records[_fixFrame] : nullptr;
}

void LogPlayback::ApplyPause() {
    const GamePadData* record = Record(PlayerType::I);
    if (!record) return;
    const bool isPaused = record->TouchButton != GamePadButton::NONE;
    // The old state comes back from the exchange, so the clock is touched only on a change: NONE,
    // PAUSE, PAUSE, NONE stops it once and starts it once.
    if (std::exchange(_isPaused, isPaused) == isPaused) return;

    GameTimer& clock = _game.BaseGameData()->Timer;
    if (!isPaused) {
        clock.Play();
    } else if (record->TouchButton == GamePadButton::PAUSE) {
        _game.CancelPutTetrimino(PlayerType::I, true);
        clock.Stop(GameTimer::TimerStopType::Game);
    } else {
        clock.Stop(GameTimer::TimerStopType::BackGround);
    }
}

void LogPlayback::Feed(IActorController& side) {
    const GamePadData* record = Record(side.PlayerType());
    if (!record) return _game.SetAbort();
    // The reference cast throws std::bad_cast for a pad of another kind.
    dynamic_cast<DelayGamePad&>(*side.GamePad()).PushGamePadData(*record);

    if (side.PlayerType() == PlayerType::I) {
        side.SetTetriminoCenterScreenPosition(record->PadScreenPosition);
    } else {
        // The computer's piece hangs on its finger, and lands whenever that is off it.
        side.SetTetriminoCenterScreenPosition(record->TouchScreenPosition);
        dynamic_cast<PlayerController&>(side).IsLandingMode = true;
    }
}

bool LogPlayback::FinishIfRunOut() {
    if (Record(PlayerType::I)) return false;
    _game.SetAbort();
    return true;
}

}  // namespace Kovra
