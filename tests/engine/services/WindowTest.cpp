/*
 * Pushes SDL events into the real event queue and checks what the window makes of them. Frame runs
 * the whole path: SdlWindow::PollEvents drains the queue into Touches and the window's own state,
 * then BeginFrame publishes the touches.
 */
#include <SDL_events.h>

#include "engine/backend/sdl/SdlWindow.h"
#include "engine/services/Screen.h"
#include "engine/services/Touches.h"
#include "support/EngineTest.h"

namespace Kovra {
namespace {

class WindowTest : public testing::Test {
protected:
    void Frame(std::initializer_list<SDL_Event> events) {
        for (SDL_Event event : events) SDL_PushEvent(&event);
        Window.PollEvents();
        _touches.BeginFrame();
    }

    SdlWindow Window{90, 160};

private:
    // Starts at a size unlike the window's, so the 90 by 160 read later must have come from the
    // window.
    Screen _screen{1, 1};
    Touches _touches;
};

TEST_F(WindowTest, TheLeftButtonAndFingersTouchInPixelsFromTheBottomLeft) {
    Frame({
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 1, .y = 1}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}},
        {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.5f, .y = 0.25f}},
    });
    EXPECT_EQ(Screen::Size(), Vector2(90, 160));
    ASSERT_EQ(Touches::Count(), 2);
    // SDL counts y downwards and the game upwards: pixel row 20 of 160 spans 139 to 140 from the
    // bottom, hence the floor. Finger positions are fractions of the window: 0.5 * 90 = 45 and (1
    // - 0.25) * 160 = 120. The right button adds no touch.
    EXPECT_EQ(glm::floor(Touches::At(0).Position), Vector2(10, 139));
    EXPECT_EQ(Touches::At(1).Position, Vector2(45, 120));

    Frame({{.tfinger = {.type = SDL_FINGERUP, .fingerId = 7}}});
    EXPECT_TRUE(Touches::At(0).IsDown());
    EXPECT_FALSE(Touches::At(1).IsDown());
}

TEST_F(WindowTest, FocusAndClosingAreReported) {
    Frame({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}});
    EXPECT_FALSE(Window.HasFocus() || Window.IsClosed());
    Frame(
        {{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}}, {SDL_QUIT}});
    EXPECT_TRUE(Window.HasFocus() && Window.IsClosed());
}

}  // namespace
}  // namespace Kovra
