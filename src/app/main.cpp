#include <chrono>
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/QuitSignals.h"
#include "engine/core/World.h"
#include "foundation/application/Version.h"

namespace Kovra {
namespace {

/// A signal that asks for a quit ends the game as closing the window does.
bool IsToQuit(const SdlWindow& window) {
    return window.IsClosed() || QuitSignals::IsRequested();
}

/// Nothing runs while the window is without the focus.
void WaitInBackground(SdlWindow& window, Game& game) {
    game.SetInBackground(true);
    while (!window.HasFocus() && !IsToQuit(window)) window.WaitForEvents();
    game.SetInBackground(false);
}

void Play(LaunchOptions options) {
    using Clock = std::chrono::steady_clock;

    // A copy that is refused its data folder then opens no window, which would take the focus
    // from the copy that holds the folder.
    HeldDataFolder dataFolder = options.HoldDataFolder();
    SdlWindow window("Kovra");
    options.ScreenWidth = window.Width();
    options.ScreenHeight = window.Height();
    Game game(options, std::move(dataFolder), MakeSdlBackend());

    std::string shown;
    for (Clock::time_point last = Clock::now(); !IsToQuit(window); window.PollEvents()) {
        if (!window.HasFocus()) WaitInBackground(window, game);
        const Clock::time_point now = Clock::now();
        game.RunFrame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
        if (!game.Failure().empty()) throw Error("{}", game.Failure());
        window.Present();
        if (const std::string& scene = World::Get().MainSceneName(); scene != shown) {
            Log::Debug("Showing {}", shown = scene);
        }
    }
}

}  // namespace
}  // namespace Kovra

int main(int argc, char** argv) {
    using namespace Kovra;

    QuitSignals::Catch();
    // A log that nobody reads any more, as after `kovra 2>&1 | head`, loses its lines instead of
    // ending the game before the quit.
    std::signal(SIGPIPE, SIG_IGN);
    CLI::App commandLine("Kovra: close squares, chain combos, patch the sky.", "kovra");
    commandLine.set_version_flag("--version", "Kovra " + Version::ClientVersionString());
    LaunchOptions options;
    options.AddTo(commandLine);
    if (const std::optional<int> status = ParseCommandLine(commandLine, argc, argv)) return *status;

    try {
        Play(std::move(options));
        return 0;
    } catch (const std::exception& error) {
        // Unlike fmt::print, it doesn't throw when nobody reads the line.
        std::fprintf(stderr, "kovra: %s\n", error.what());
        return 1;
    }
}
