#include "engine/backend/sdl/SdlWindow.h"

#include <algorithm>
#include <string_view>
#include <thread>
#include <utility>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_syswm.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/Screen.h"
#include "engine/services/Touches.h"

namespace Kovra::Engine {
namespace {

constexpr int AspectWidth = 9;
constexpr int AspectHeight = 16;
constexpr int SmallestUnit = 24;
/// Left free for the title bar and the frame.
constexpr int DecorationHeight = 48;
constexpr int UnknownRefreshRate = 60;
/// The longest sleep of a wait for events: a signal that asks for a quit doesn't end SDL's wait.
constexpr int LongestWaitMilliseconds = 100;
/// Reshaping a window while its edge is being dragged would fight the hand that drags it.
constexpr std::chrono::milliseconds ResizeSettleTime(400);

struct KeyBinding {
    SDL_Keycode Code;
    EditKey Key;
};

constexpr KeyBinding EditKeys[] = {
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},
    {SDLK_LEFT, EditKey::Left},           {SDLK_RIGHT, EditKey::Right},
    {SDLK_HOME, EditKey::Home},           {SDLK_END, EditKey::End},
    {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter},
    {SDLK_ESCAPE, EditKey::Escape},
};

/// SDL's video for as long as this lives.
struct Video {
    Video() {
        // SDL turns SIGINT and SIGTERM into a quit event only where they are at their default, so a
        // program that has taken them for its own quit, as the game does, keeps them.
        // Outside a Wayland session its library would only add a complaint of its own.
        if (!SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("XDG_RUNTIME_DIR")) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_DEFAULT);
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowNoDisplay(SDL_GetError());
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    [[noreturn]] static void ThrowNoDisplay(std::string_view reason) {
        throw Error("No display ({}): start the game from a graphical desktop, or set DISPLAY",
                    reason);
    }
};

/// Without a display SDL falls back on a driver that shows nothing, and says that all is well.
bool HasFallenBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// How many times 9 × 16 fits on the display.
int LargestUnit(int display) {
    SDL_Rect usable{};
    SDL_GetDisplayUsableBounds(display, &usable);
    const int unit = std::min(usable.w / AspectWidth, (usable.h - DecorationHeight) / AspectHeight);
    return std::max(unit, SmallestUnit);
}

/// Xlib's own answer to a lost connection ends the process at once, before the quit can save.
int ReportLostDisplay(Display* display) {
    Log::Warning("The display {} is gone: the game quits", DisplayString(display));
    return 0;
}

/// Such as "BadWindow (invalid Window parameter), to request 131.55 on 0x200006". It asks the
/// display nothing, as an error handler mustn't.
std::string Describe(Display* display, const XErrorEvent& error) {
    char text[256] = {};
    XGetErrorText(display, error.error_code, text, sizeof text);
    return fmt::format("{}, to request {}.{} on {:#x}", text, error.request_code, error.minor_code,
                       error.resourceid);
}

void PostQuit() {
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
}

/// The window whose protocol errors mean that another program has destroyed it.
SdlWindow* watched = nullptr;
::Window watchedId = 0;

}  // namespace

struct SdlWindow::Surface {
    Engine::Video Video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> Window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> Context{nullptr, SDL_GL_DeleteContext};
    /// How many times 9 × 16 the window was last asked to be.
    int Unit = 0;
    glm::ivec2 SettledSize;

    void Open(const std::string& title, int width, int height, Uint32 flags) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        Window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      width, height, flags | SDL_WINDOW_OPENGL));
        if (Window) Context.reset(SDL_GL_CreateContext(Window.get()));
        if (!Context) {
            throw Error("No OpenGL ES 3 ({}): run scripts/setup to install it", SDL_GetError());
        }
    }
};

SdlWindow::SdlWindow(const std::string& title) {
    // A finger and the mouse each report for themselves, never for one another.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    _surface = std::make_unique<Surface>();
    if (HasFallenBackToNoDisplay()) Video::ThrowNoDisplay("neither X11 nor Wayland answers");

    const int unit = _surface->Unit = LargestUnit(0);
    _surface->Open(title, unit * AspectWidth, unit * AspectHeight,
                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(_surface->Window.get(), SmallestUnit * AspectWidth,
                             SmallestUnit * AspectHeight);
    FitPicture();
    CloseWhenLost();
}

SdlWindow::SdlWindow(int width, int height)
    : _windowPixels(width, height), _picture(Rect::FromCorners({}, _windowPixels)) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody polls this surface, so a signal turned into a quit event would never be seen.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    _surface = std::make_unique<Surface>();
    _surface->Open("", width, height, SDL_WINDOW_HIDDEN);
}

SdlWindow::Surface* SdlWindow::_abandoned = nullptr;

SdlWindow::~SdlWindow() {
    if (watched == this) watched = nullptr;
    if (_isLost) _abandoned = _surface.release();
}

void SdlWindow::CloseWhenLost() {
    SDL_SysWMinfo system{};
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(_surface->Window.get(), &system) ||
        system.subsystem != SDL_SYSWM_X11) {
        return;
    }
    XSetIOErrorHandler(ReportLostDisplay);
    // Called instead of exit(), once the connection is given up. Xlib does nothing more on it.
    const auto close = [](Display*, void* window) {
        static_cast<SdlWindow*>(window)->_isLost = true;
        PostQuit();
    };
    XSetIOErrorExitHandler(system.info.x11.display, close, this);

    // Xlib's own answer to a protocol error, to which SDL's handler hands errors on, ends the
    // process. SDL sets its handler as its video opens, and only borrows the place while it makes
    // the context, so this one, set after both, stays.
    watched = this;
    watchedId = system.info.x11.window;
    XSetErrorHandler([](Display* display, XErrorEvent* error) {
        if (!watched || error->resourceid != watchedId) {
            Log::Warning("The display refused a request: {}", Describe(display, *error));
        } else {
            watched->TakeAsDestroyed(Describe(display, *error));
        }
        return 0;
    });
    // A game that waits in the background asks nothing of its window, so no error tells it that
    // the window went: the display's word that it was destroyed does.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void SdlWindow::TakeAsDestroyed(std::string_view cause) {
    if (std::exchange(_isLost, true)) return;
    Log::Warning("The window was destroyed from outside ({}): the game quits", cause);
    PostQuit();
}

void SdlWindow::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    if (_resizedAt && Clock::now() - *_resizedAt > ResizeSettleTime) {
        _resizedAt.reset();
        RestoreShape();
    }
    if (Screen::Size() != _picture.Size()) Screen::Get().Resize(Width(), Height());
}

void SdlWindow::WaitForEvents() {
    SDL_WaitEventTimeout(nullptr, LongestWaitMilliseconds);
    PollEvents();
}

void SdlWindow::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            _isClosed = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                Touches::Press(MouseToPicture(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            Touches::Move(MouseToPicture(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Touches::Release();
            break;
        case SDL_MOUSEWHEEL:
            Touches::TurnWheel(event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
            Touches::Press(ToPicture({event.tfinger.x, event.tfinger.y}), event.tfinger.fingerId);
            break;
        case SDL_FINGERMOTION:
            Touches::Move(ToPicture({event.tfinger.x, event.tfinger.y}), event.tfinger.fingerId);
            break;
        case SDL_FINGERUP:
            Touches::Release(event.tfinger.fingerId);
            break;
        case SDL_TEXTINPUT:
            Touches::Type(event.text.text);
            break;
        case SDL_KEYDOWN:
            HandleKey(event);
            break;
        case SDL_SYSWMEVENT:
            if (const SDL_SysWMmsg& message = *event.syswm.msg;
                watched == this && message.subsystem == SDL_SYSWM_X11 &&
                message.msg.x11.event.type == DestroyNotify &&
                message.msg.x11.event.xdestroywindow.window == watchedId) {
                TakeAsDestroyed("the display says so");
            }
            break;
    }
}

void SdlWindow::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            _resizedAt = Clock::now();
            FitPicture();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _hasFocus = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _hasFocus = false;
            break;
    }
}

void SdlWindow::HandleKey(const SDL_Event& event) {
    const SDL_Keysym& key = event.key.keysym;
    const bool isShortcut = (key.mod & KMOD_CTRL) != 0;
    if (isShortcut && key.sym == SDLK_a) {
        Touches::PressKey(EditKey::SelectAll);
    } else if (isShortcut && key.sym == SDLK_v) {
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        Touches::Type(text.get());
    } else if (const auto bound = std::ranges::find(EditKeys, key.sym, &KeyBinding::Code);
               bound != std::end(EditKeys)) {
        Touches::PressKey(bound->Key);
    }
}

Vector2 SdlWindow::ToPicture(Vector2 fraction) const {
    return Vector2(fraction.x, 1 - fraction.y) * _windowPixels - _picture.Min();
}

Vector2 SdlWindow::MouseToPicture(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(_surface->Window.get(), &size.x, &size.y);
    return ToPicture((Vector2(x, y) + 0.5f) / Vector2(size));
}

void SdlWindow::FitPicture() {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(_surface->Window.get(), &pixels.x, &pixels.y);
    const glm::ivec2 size(std::min(pixels.x, pixels.y * AspectWidth / AspectHeight),
                          std::min(pixels.y, pixels.x * AspectHeight / AspectWidth));
    const glm::ivec2 corner = (pixels - size) / 2;
    _windowPixels = pixels;
    _picture = Rect::FromCorners(corner, corner + size);
}

// The side that was dragged further decides the new size.
void SdlWindow::RestoreShape() {
    SDL_Window* window = _surface->Window.get();
    if (SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) return;

    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // A desktop that tiles its windows answers our request with its own size; don't ask again.
    if (std::exchange(_surface->SettledSize, {width, height}) == glm::ivec2(width, height)) return;

    int& unit = _surface->Unit;
    const int byWidth = width / AspectWidth;
    const int byHeight = height / AspectHeight;
    unit = std::abs(byWidth - unit) > std::abs(byHeight - unit) ? byWidth : byHeight;
    unit = std::clamp(unit, SmallestUnit, LargestUnit(SDL_GetWindowDisplayIndex(window)));
    SDL_SetWindowSize(window, unit * AspectWidth, unit * AspectHeight);
}

void SdlWindow::Present() {
    if (_isLost) return;
    if (const int interval = Time::Get().VSyncCount; interval != _swapInterval) {
        _swapInterval = interval;
        SDL_GL_SetSwapInterval(interval);
    }
    if (_picture.Size() != _windowPixels) CenterPicture();
    SDL_GL_SwapWindow(_surface->Window.get());
    WaitForNextFrame();
}

// The frame was drawn in the window's bottom left corner. It moves through a buffer of its own,
// because a copy may not overlap itself.
void SdlWindow::CenterPicture() const {
    const glm::ivec2 min = _picture.Min();
    const glm::ivec2 max = _picture.Max();
    const bool wasClipping = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);

    GLuint pixels = 0;
    GLuint copy = 0;
    glGenRenderbuffers(1, &pixels);
    glBindRenderbuffer(GL_RENDERBUFFER, pixels);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, Width(), Height());
    glGenFramebuffers(1, &copy);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixels);
    glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);

    constexpr GLfloat Black[] = {0, 0, 0, 1};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, copy);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearBufferfv(GL_COLOR, 0, Black);
    glBlitFramebuffer(0, 0, Width(), Height(), min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);

    glDeleteFramebuffers(1, &copy);
    glDeleteRenderbuffers(1, &pixels);
    if (wasClipping) glEnable(GL_SCISSOR_TEST);
}

// Swapping doesn't wait for the display everywhere: not in software, nor for a covered window.
void SdlWindow::WaitForNextFrame() {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_surface->Window.get()), &mode);
    // The rate is reported in whole hertz, and a limit just below the true one would drop frames.
    int rate = mode.refresh_rate > 0 ? mode.refresh_rate + 1 : UnknownRefreshRate;
    if (const int target = Time::Get().TargetFrameRate; target > 0) rate = std::min(rate, target);

    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / rate;
    _nextFrameAt = std::max(_nextFrameAt + period, Clock::now());
    std::this_thread::sleep_until(_nextFrameAt);
}

}  // namespace Kovra::Engine
