#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

union SDL_Event;

namespace Kovra::Engine {

/// The phone's screen on a desktop: a 9:16 window whose OpenGL ES 3 context is current for as long
/// as it lives. Open it before the backend is made, and close it after the host has gone.
class SdlWindow {
public:
    /// Opens as large as fits the display. Throws, saying what to do, when there is none.
    explicit SdlWindow(const std::string& title);
    /// A surface of that many pixels that nobody sees and that needs no display.
    SdlWindow(int width, int height);
    ~SdlWindow();

    /// The size of the picture in pixels. A window that is forced into another shape shows the
    /// picture between bars.
    int Width() const { return static_cast<int>(_picture.width); }
    int Height() const { return static_cast<int>(_picture.height); }

    /// Passes what the player did on to `Touches`, and the picture's size to `Screen`.
    void PollEvents();
    /// The same, after sleeping until something has happened, or for a tenth of a second at most.
    void WaitForEvents();
    /// The window was closed, or its display has gone.
    bool IsClosed() const { return _isClosed; }
    bool HasFocus() const { return _hasFocus; }

    /// Shows the frame that was drawn and waits until the next one is due, as `Time` asks.
    void Present();

private:
    using Clock = std::chrono::steady_clock;
    struct Surface;

    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    /// From a fraction of the window, measured from its top left, to the picture's pixels.
    Vector2 ToPicture(Vector2 fraction) const;
    Vector2 MouseToPicture(int x, int y) const;

    /// A display that goes away, or another program that destroys the window, closes it as the
    /// player would, instead of ending the process before the quit.
    void CloseWhenLost();
    /// Quits, once, for a window that another program destroyed, saying how that was found.
    void TakeAsDestroyed(std::string_view cause);
    void FitPicture();
    void RestoreShape();
    void CenterPicture() const;
    void WaitForNextFrame();

    std::unique_ptr<Surface> _surface;
    /// The surface of a window that was lost, held, as still in use, until the process ends:
    /// taking it down would wait forever for a display that went away, and a window that is gone
    /// would answer with an error once SDL has put back Xlib's own handler, which ends the process.
    static Surface* _abandoned;
    Vector2 _windowPixels;
    Rect _picture;
    bool _isClosed = false;
    /// Its display went away, or another program destroyed it.
    bool _isLost = false;
    bool _hasFocus = true;
    std::optional<Clock::time_point> _resizedAt;
    std::optional<int> _swapInterval;
    Clock::time_point _nextFrameAt;
};

}  // namespace Kovra::Engine
