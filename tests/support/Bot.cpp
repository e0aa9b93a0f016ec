#include "support/Bot.h"

#include "engine/core/Time.h"

namespace Kovra {

bool Bot::Play(int frames) {
    const auto end = Time::FrameCount() + frames;
    while (!IsOver() && Time::FrameCount() < end) {
        CanMove() ? Move() : _driver.Step();
    }
    return IsOver();
}

bool Bot::IsOver() {
    const auto view = GameView::Read();
    return view && view->IsFinished;
}

bool Bot::CanMove() {
    const auto view = GameView::Read();
    return view && view->IsStarted && !view->IsFinished && !view->IsPaused;
}

bool Bot::Wait(int frames) {
    return !_driver.StepUntil([] { return !CanMove(); }, frames);
}

void Bot::Move() {
    // A touch on a slot would take back a piece that is waiting for its duel.
    _driver.StepUntil([] { return !CanMove() || !Hand::View().Player().Held; });
    if (!Wait(_pace.Think)) return;
    const std::optional<BotMove> move = _planner.Choose(Hand::View());
    if (!move) return _driver.Step();

    for (int turn = 0; turn < move->Turns; ++turn) {
        _hand.TurnInSlot(move->Slot);
        if (!Wait(_pace.BetweenTurns)) return;
    }
    if (!_hand.WaitForSlot(move->Slot)) return;
    _hand.Carry(move->Slot, move->Base, _pace.Drag);
    _pace.PutsAtOnce ? _hand.PutNow() : _hand.LetLand();
    ++_moveCount;
    if (move->Slot == HolderID::SpTetriminoHolder) ++_specialMoveCount;
}

}  // namespace Kovra
