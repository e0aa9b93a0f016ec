/*
 * Play draws one weighted habit after another until enough frames have passed, and the habits act
 * through the driver or straight on the engine's input, screen and graphics. BackOutUntil presses
 * controls instead, with a preference for the ways out, until its condition holds. The choices
 * come from the one seeded dice, so an added, dropped or moved throw changes what an existing seed
 * does. The second finger outlasts the habit that put it down: it stays until it is toggled again,
 * the bot takes over or Play ends.
 */
#include "support/Monkey.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/services/Screen.h"
#include "engine/services/Touches.h"
#include "engine/ui/events/EventSystem.h"
#include "support/Bot.h"

namespace Kovra {
namespace {

constexpr Touches::FingerId SecondFinger = 1;

constexpr std::string_view WaysOut[] = {"CloseButton", "OnCloseButton", "SkipButton",
                                        "PauseButton", "RetireButton",  "RetireYesButton",
                                        "NoButton"};

// Empty, signed, fractional, huge and non-numeric entries, the limits of a 32-bit integer, and
// text beyond ASCII.
constexpr const char* Texts[] = {"",     "0",    "1",          "3",           "12",    "50",
                                 "51",   "-1",   "0.5",        "1e38",        "nan",   "inf",
                                 "None", "../a", "2147483647", "-2147483648", "a b\"", "そら🌈"};

bool IsWayOut(const Control& control) {
    return std::ranges::count(WaysOut, control.Name) > 0;
}

bool IsGameRunning() {
    const auto view = GameView::Read();
    return view && view->IsStarted && !view->IsFinished && !view->IsPaused;
}

}  // namespace

void Monkey::Play(int frames) {
    // Counts frames, not actions: an action may take many frames and overshoot the end, or none,
    // as when PressControl gives up.
    for (const auto end = Time::FrameCount() + frames; Time::FrameCount() < end;) Act();
    if (_isSecondFingerDown) ToggleSecondFinger();
}

bool Monkey::BackOutUntil(const std::function<bool()>& condition, int maxFrames) {
    for (const auto end = Time::FrameCount() + maxFrames; Time::FrameCount() < end;) {
        // Up to 20 frames pass between taps, so that the last one can take effect; the whole may
        // therefore run a little past `maxFrames`.
        if (_driver.StepUntil(condition, 20)) return true;
        std::vector<Control> controls = _driver.Controls();
        // While a way out is on offer, seven turns in eight leave only such controls to choose
        // from; on the eighth all of them stay.
        if (std::ranges::any_of(controls, IsWayOut) && !_dice.OneIn(8))
            std::erase_if(controls, std::not_fn(IsWayOut));
        _driver.Tap(controls.empty() ? AnyPlace() : _dice.AnyOf(controls).Position);
    }
    return false;
}

void Monkey::Act() {
    struct Habit {
        int Weight;
        void (Monkey::*Action)();
    };
    constexpr Habit Habits[] = {
        {15, &Monkey::Wait},
        {15, &Monkey::Tap},
        {20, &Monkey::Drag},
        {20, &Monkey::PressControl},
        {10, &Monkey::Type},
        {2, &Monkey::TurnWheel},
        {3, &Monkey::ToggleSecondFinger},
        {2, &Monkey::VisitBackground},
        {1, &Monkey::Resize},
        {4, &Monkey::Draw},
        {8, &Monkey::LetBotPlay},
    };
    // The weights are summed here, so they needn't make 100, though they do now. A roll of 35
    // falls to 20, then 5, then -15 at the third habit, which makes it a Drag; 30 to 49 all end
    // there.
    int total = 0;
    for (const Habit& habit : Habits) total += habit.Weight;
    int roll = _dice.Below(total);
    for (const auto& [weight, action] : Habits) {
        roll -= weight;
        if (roll < 0) return (this->*action)();
    }
}

void Monkey::Wait() {
    // One wait in five may last up to 120 frames, the others up to 15.
    _driver.Step(_dice.Between(1, _dice.OneIn(5) ? 120 : 15));
}

void Monkey::Tap() {
    const Vector2 place = ChoosePlace();
    do {
        _driver.Tap(place);
    } while (_dice.OneIn(3));
}

void Monkey::Drag() {
    Vector2 at = ChoosePlace();
    _driver.Down(at);
    do {
        // Each stroke starts where the last one ended, so the finger never jumps while it is down.
        // One time in three another stroke follows.
        const Vector2 from = std::exchange(at, ChoosePlace());
        const int frames = _dice.Between(1, 10);
        for (int frame = 1; frame <= frames; ++frame)
            _driver.Move(Lerp(from, at, float(frame) / float(frames)));
        if (_dice.OneIn(20)) ToggleSecondFinger();
        if (_dice.OneIn(40)) VisitBackground();
    } while (_dice.OneIn(3));
    _driver.Up();
}

void Monkey::PressControl() {
    const std::vector<Control> controls = _driver.Controls();
    // AnyOf takes a remainder by the size, so it must not get an empty list.
    if (controls.empty()) return;
    const Control control = _dice.AnyOf(controls);
    // A game offers little but its pause, and would never get anywhere.
    if (IsWayOut(control) && !_dice.OneIn(4)) return;
    _driver.Tap(control.Position);
    // The tap has just been on the field, so the text is typed at once instead of waiting for a
    // Type to be drawn.
    if (control.Name.ends_with("InputField")) Type();
}

void Monkey::Type() {
    // Another host name would take the test off the loopback.
    const Ref<SceneObject> selected = EventSystem::Get().Selected();
    if (selected && selected->Name == "ServerNameInputField") return;

    const auto anyKey = [this] {
        // Relies on the keys from Backspace to Escape having consecutive values.
        return EditKey(_dice.Between(int(EditKey::Backspace), int(EditKey::Escape)));
    };
    // Two times in three the text replaces what is there, and, by a separate throw, two times in
    // three Enter follows it.
    Touches::PressKey(_dice.OneIn(3) ? anyKey() : EditKey::SelectAll);
    Touches::Type(_dice.AnyOf(Texts));
    Touches::PressKey(_dice.OneIn(3) ? anyKey() : EditKey::Enter);
    _driver.Step();
}

void Monkey::TurnWheel() {
    Touches::TurnWheel(float(_dice.Between(-20, 20)));
    _driver.Move(ChoosePlace());
}

void Monkey::ToggleSecondFinger() {
    _isSecondFingerDown = !_isSecondFingerDown;
    if (_isSecondFingerDown) {
        // Touches gets this press directly, so the place is flipped here from the driver's
        // coordinates. No step follows: the finger stays down into the next actions.
        Touches::Press(Driver::FlipY(ChoosePlace()), SecondFinger);
    } else {
        Touches::Release(SecondFinger);
    }
}

void Monkey::VisitBackground() {
    _driver.SetInBackground(true);
    _driver.SetInBackground(false);
}

void Monkey::Resize() {
    const int unit = _dice.Between(24, 120);
    // Keeps the window at 9:16, from 216x384 to 1080x1920.
    Screen::Get().Resize(9 * unit, 16 * unit);
    _driver.Step();
}

void Monkey::Draw() {
    Graphics::Get().DrawsEveryFrame = true;
    _driver.Step();
    Graphics::Get().DrawsEveryFrame = false;
}

void Monkey::LetBotPlay() {
    if (!IsGameRunning()) return;
    // A finger left down would mix with the bot's own touches.
    if (_isSecondFingerDown) ToggleSecondFinger();
    Bot bot(_driver, _dice.OneIn(4) ? BotPace::Newcomer() : BotPace::Expert());
    // A move can end the game, so that is checked before each one.
    for (int moves = _dice.Between(1, 12); moves > 0 && IsGameRunning(); --moves) bot.Play(1);
}

Vector2 Monkey::ChoosePlace() {
    // In a game with slots, 3/8 of the places are slots, 3/8 cells, 1/8 controls and 1/8 anywhere.
    // Without a game, controls and anywhere get half each.
    if (const auto view = GameView::Read(); view && !_dice.OneIn(4)) {
        const auto& slots = view->Player().Holders;
        if (!slots.empty() && _dice.OneIn(2)) return _dice.AnyOf(slots).Position;
        return view->PositionOf({_dice.Below(view->Width), _dice.Below(view->Height)});
    }
    if (_dice.OneIn(2)) return AnyPlace();
    const std::vector<Control> controls = _driver.Controls();
    return controls.empty() ? AnyPlace() : _dice.AnyOf(controls).Position;
}

// A mouse that is held down reports from beyond the window too.
Vector2 Monkey::AnyPlace() {
    constexpr int Beyond = 40;
    const glm::ivec2 size = Screen::Size();
    // Braces evaluate from left to right, so x is thrown before y with every compiler.
    return {_dice.Between(-Beyond, size.x + Beyond), _dice.Between(-Beyond, size.y + Beyond)};
}

}  // namespace Kovra
