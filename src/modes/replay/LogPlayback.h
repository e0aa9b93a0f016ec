#pragma once

#include <memory>

#include "foundation/application/PlayerType.h"

namespace Kovra {

class GameProcessorBase;
class IActorController;
struct GamePadData;
struct UserPlayLogData;

/// What both replay processors do with their log: it stands in for the touches, the circle pad,
/// the pause button and the computer's finger.
class LogPlayback {
public:
    LogPlayback(GameProcessorBase& game, std::shared_ptr<const UserPlayLogData> log)
        : _game(game), _log(std::move(log)) {}

    /// Stops or starts the game clock as the player had at this frame; due before the clock's step.
    void ApplyPause();
    /// Gives the side this frame's record.
    void Feed(IActorController& side);
    /// Gives the game up when the log has no record for this frame, and says whether it has.
    bool FinishIfRunOut();
    void NextFrame() { ++_fixFrame; }

private:
    /// Null past the end of the side's records.
    const GamePadData* Record(PlayerType side) const;

    GameProcessorBase& _game;
    std::shared_ptr<const UserPlayLogData> _log;
    /// The index of this frame's records.
    int _fixFrame = 0;
    bool _isPaused = false;
};

}  // namespace Kovra
