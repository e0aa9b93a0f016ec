/*
 * Keeps the queue that delays a pad's input, and reads the frame number that stamps its records.
 */
#include "board/input/DelayGamePad.h"

#include "board/game/CurrentGame.h"
#include "engine/core/Log.h"
#include "foundation/clocks/GameTimer.h"

namespace Kovra {

DelayGamePad::DelayGamePad(int delaySize) {
    CreateGamePadBuffer(delaySize);
}

void DelayGamePad::CreateGamePadBuffer(int delaySize) {
    // Filling it up front gives reads a record from the start. With a size of 3, a record pushed
    // now is read after two more pushes.
    _gamePadDataBuffer = CircularBuffer<GamePadData>(delaySize);
    while (!_gamePadDataBuffer.IsFull()) _gamePadDataBuffer.PushBack({});
}

void DelayGamePad::PushGamePadData(const std::optional<GamePadData>& gameData) {
    // A missing record still takes a place, so the delay stays the same.
    if (!gameData) Log::Warning("PushGamePadData data is null");
    _gamePadDataBuffer.PushBack(gameData.value_or(GamePadData()));
}

int DelayGamePad::GameFixFrame() {
    const GameTimer* clock = CurrentGame::Clock();
    return clock ? clock->FixFrame : 0;
}

}  // namespace Kovra
