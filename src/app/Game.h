#pragma once

#include <string>
#include <string_view>

#include "app/LaunchOptions.h"
#include "engine/Host.h"

namespace Kovra {

/// The whole game on a host: it opens the first screen and starts the application root.
class Game {
public:
    /// Throws, saying what is wrong, when the game can't open.
    Game(const LaunchOptions& options, HeldDataFolder dataFolder, Backend backend);
    /// The application quits: its scenes hear of it before they go.
    ~Game();

    void RunFrame(float elapsed) { _host.RunFrame(elapsed); }
    /// Why the game can't go on, such as a scene that failed to load once the scene before it had
    /// gone, which would leave the screen blank; empty while it can.
    const std::string& Failure() const;
    void SetInBackground(bool isInBackground) { _host.SetInBackground(isInBackground); }

private:
    Host _host;
};

}  // namespace Kovra
