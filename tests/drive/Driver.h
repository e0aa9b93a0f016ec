#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Game.h"
#include "engine/core/Math.h"
#include "support/TemporaryFolder.h"

namespace Kovra::Engine {
class SdlWindow;
}

namespace Kovra {

struct DriverOptions {
    std::string Scene = "Bootstrap";
    /// Replaces the clock as the seed of the process-wide random provider.
    std::optional<std::uint32_t> Seed;
    /// Empty for a new temporary folder.
    std::filesystem::path DataFolder;
    /// A plain stage file for the opening play scene.
    std::filesystem::path StageFile;
    /// Draws with the real backend, offscreen.
    bool Render = false;
    /// Screen size, settings and the battle link.
    LaunchOptions Launch;
};

/// A UI control that a tap would reach.
struct Control {
    std::string Name;
    std::string Kind;
    Vector2 Position;
    std::string Text;
};

/// The whole game on a fixed step, worked only as a player can work it. Positions are screen
/// pixels from the top left. What can't be done throws.
class Driver {
public:
    static constexpr int DefaultPatience = 1200;

    explicit Driver(const DriverOptions& options = {});
    ~Driver();

    /// Runs each frame, by calling its argument, for those who measure them.
    std::function<void(const std::function<void()>&)> AroundFrame;

    /// Throws once a signal has asked for a quit, which ends every command that runs frames.
    void Step(int frames = 1);
    /// Steps until the condition holds; false when it doesn't within `maxFrames`.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = DefaultPatience);

    /// Each changes touch 0 and runs one frame.
    void Down(Vector2 position);
    void Move(Vector2 position);
    void Up();
    void Tap(Vector2 position);
    /// Down, `frames` moves along the way, up.
    void Drag(Vector2 from, Vector2 to, int frames = 10);

    std::vector<Control> Controls() const;
    std::optional<Control> FindControl(std::string_view name) const;
    void Press(std::string_view name);
    /// Waits until the control can be reached and has stopped moving, then presses it.
    void PressWhenReady(std::string_view name, int maxFrames = DefaultPatience);
    /// Replaces the text of the input field that has the focus, and confirms it.
    void Type(std::string text);

    void SetInBackground(bool isInBackground);
    void Shot(const std::filesystem::path& file);

    std::string Scene() const;
    /// During a load or a transition.
    bool IsBusy() const;
    /// Steps until that scene is the main one and nothing is loading.
    void WaitForScene(std::string_view name, int maxFrames = DefaultPatience);
    /// Errors logged since the game opened.
    int ErrorCount() const;

    /// Between the driver's pixels and the engine's, which start at the bottom left.
    static Vector2 FlipY(Vector2 position);

private:
    int _earlierErrors;
    std::optional<TemporaryFolder> _dataFolder;
    std::unique_ptr<SdlWindow> _window;
    std::unique_ptr<Game> _game;
};

}  // namespace Kovra
