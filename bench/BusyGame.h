#pragma once

#include "support/Bot.h"

namespace Kovra {

enum class BusyMode { Single, Endless, Versus, Battle };

/// A game on a 10 × 10 board that the expert bot plays as fast as it can. In single play holes keep
/// opening, and the game can't be won or run out of time.
class BusyGame {
public:
    /// The game stands at its start.
    BusyGame(BusyMode mode, bool isDrawn, std::uint32_t seed = 1);

    /// As `Bot::Play`, handing each frame to `around` to be run.
    bool Play(int frames, decltype(Driver::AroundFrame) around = nullptr);

private:
    DriverOptions Options(BusyMode mode, bool isDrawn, std::uint32_t seed) const;
    void JoinPartner();

    TemporaryFolder _folder;
    Driver _game;
};

}  // namespace Kovra
