#pragma once

#include "drive/Driver.h"
#include "drive/GameView.h"

namespace Kovra {

/// The gestures of play, made of the driver's touches. They assume the default control options.
class Hand {
public:
    explicit Hand(Driver& driver) : _driver(driver) {}

    /// Throws when there is no game.
    static GameView View();
    /// Steps until the game has started; throws when it doesn't.
    void WaitForStart();
    /// Steps until the slot can be picked from; false when the game ends first, or it never can.
    bool WaitForSlot(HolderID slot);

    void TurnInSlot(HolderID slot);
    /// Slides the finger from the slot until the piece's base cell hangs over `cell`, and stays
    /// down.
    void Carry(HolderID slot, Point2D cell, int frames = 1);
    /// The same with the item that the roulette offers.
    void CarryPrize(Point2D cell, int frames = 1);
    /// Lifts the finger, and has the piece land at once with the put button.
    void PutNow();
    /// Lifts the finger and waits until the piece has left the hand, or clearly won't.
    void LetLand();
    /// Sends the piece back with the cancel button.
    void Cancel();
    /// A whole move, as soon as the slot is ready.
    void Put(HolderID slot, Point2D cell);

private:
    void Slide(Vector2 from, Point2D cell, int frames);

    Driver& _driver;
};

}  // namespace Kovra
