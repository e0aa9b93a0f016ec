/*
 * Each gesture looks up its positions in a fresh GameView and turns them into the driver's
 * touches, with steps between them for the game to react. Put joins them into a move: it waits for
 * the slot, carries the piece with the finger down, then lifts it and taps the put button. PutNow
 * and LetLand ask IsHolding whether a piece is still in the hand.
 */
#include "support/Hand.h"

#include "engine/core/Error.h"

namespace Kovra {

namespace {

constexpr int LongestLanding = 150;

// Also false when the game is over or gone, so that LetLand doesn't wait for a landing that can't
// come.
bool IsHolding() {
    const auto view = GameView::Read();
    return view && !view->IsFinished && view->Player().Held;
}

}  // namespace

GameView Hand::View() {
    auto view = GameView::Read();
    if (!view) throw Error("There is no game");
    return std::move(*view);
}

void Hand::WaitForStart() {
    const auto hasStarted = [] {
        const auto view = GameView::Read();
        return view && view->IsStarted;
    };
    if (!_driver.StepUntil(hasStarted)) throw Error("No game has started in {}", _driver.Scene());
}

bool Hand::WaitForSlot(HolderID slot) {
    const auto isReady = [&] { return View().Player().Slot(slot).IsReady; };
    _driver.StepUntil([&] { return View().IsFinished || isReady(); });
    // The wait also ends with the game or at the driver's limit, so the outcome is read again.
    return !View().IsFinished && isReady();
}

void Hand::TurnInSlot(HolderID slot) {
    _driver.Tap(View().Player().Slot(slot).Position);
}

void Hand::Carry(HolderID slot, Point2D cell, int frames) {
    Slide(View().Player().Slot(slot).Position, cell, frames);
}

void Hand::CarryPrize(Point2D cell, int frames) {
    Slide(View().Player().Prize.value(), cell, frames);
}

void Hand::Slide(Vector2 from, Point2D cell, int frames) {
    const GameView view = View();
    _driver.Down(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // With 4 frames the finger goes 1/4, 1/2, 3/4 and then all of the way, so the last move is
        // exactly on the target.
        _driver.Move(Lerp(from, view.PositionOf(cell), float(frame) / float(frames)));
    }
    // A slot that the finger has left hands its piece over in the next frame.
    _driver.Step();
}

void Hand::PutNow() {
    _driver.Up();
    // An attack piece is on its way already.
    _driver.Step();
    if (!IsHolding()) return;
    _driver.Tap(View().PutButton.value());
    _driver.Step();
}

void Hand::LetLand() {
    _driver.Up();
    _driver.StepUntil([] { return !IsHolding(); }, LongestLanding);
}

void Hand::Cancel() {
    _driver.Tap(View().CancelButton.value());
    _driver.Step();
}

void Hand::Put(HolderID slot, Point2D cell) {
    if (!WaitForSlot(slot)) throw Error("Slot {} never became ready", static_cast<int>(slot));
    Carry(slot, cell);
    PutNow();
}

}  // namespace Kovra
