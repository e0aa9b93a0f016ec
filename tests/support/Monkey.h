#pragma once

#include "drive/Driver.h"
#include "support/Dice.h"

namespace Kovra {

/// Does whatever a player can, at random: touches with one finger or two, presses, typing, the
/// wheel, resizing and trips to the background. Spells of the bot take its games deep.
class Monkey {
public:
    Monkey(Driver& driver, std::uint32_t seed) : _driver(driver), _dice(seed) {}

    /// Acts for at least that many frames.
    void Play(int frames);
    /// Presses controls, mostly those that close or give up something, until the condition holds;
    /// false when it doesn't within that many frames.
    bool BackOutUntil(const std::function<bool()>& condition, int maxFrames);

private:
    void Act();

    void Wait();
    void Tap();
    void Drag();
    void PressControl();
    void Type();
    void TurnWheel();
    void ToggleSecondFinger();
    void VisitBackground();
    void Resize();
    void Draw();
    void LetBotPlay();

    /// Mostly a place where something is: a control, a slot or a cell.
    Vector2 ChoosePlace();
    Vector2 AnyPlace();

    Driver& _driver;
    Dice _dice;
    bool _isSecondFingerDown = false;
};

}  // namespace Kovra
