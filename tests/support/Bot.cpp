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
    const GameView view = Hand::View();
    // An item takes as long as a move, which a running combo can't spare.
    if (view.Player().Prize && view.Player().Combo == 0) return UsePrize();
    const std::optional<BotMove> move = _planner.Choose(view);
    if (!move) return _driver.Step();

    for (int turn = 0; turn < move->Turns; ++turn) {
        _hand.TurnInSlot(move->Slot);
        if (!Wait(_pace.BetweenTurns)) return;
    }
    if (!_hand.WaitForSlot(move->Slot)) return;
    _hand.Carry(move->Slot, move->Base, _pace.Drag);
    Release();
    ++_moveCount;
    if (move->Slot == HolderID::SpTetriminoHolder) ++_specialMoveCount;
}

void Bot::UsePrize() {
    const GameView view = Hand::View();
    _hand.CarryPrize({view.Width / 2, view.Height / 2}, _pace.Drag);
    Release();
}

void Bot::Release() {
    _pace.PutsAtOnce ? _hand.PutNow() : _hand.LetLand();
}

}  // namespace Kovra
