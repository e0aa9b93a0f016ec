/*
 * Keeps the scene's touch controls, sorts them for the hit test and calls the handlers of those
 * the selector has found. Update fills the selector's slots for one side, and ExecEvent then reads
 * them, so each side needs its own update before its events run. ExecEvent may be called for
 * several moments after one update, since a control answers only to its own.
 */
#include "modes/touch/GameUIEventExecutor.h"

#include <algorithm>

#include "actors/players/IActorController.h"
#include "modes/touch/GameUIEvent.h"

namespace Kovra {

// The sorted array isn't touched here; the next GetGameUIEventArray notices the new size.
void GameUIEventExecutor::AddUIEvent(GameUIEvent& control) {
    GameUIEventList.emplace_back(&control);
}

// The order of the phases matters to the handlers: on a release, touch-up runs before tap, and
// leave comes last.
void GameUIEventExecutor::ExecEvent(IActorController& actorController, bool isPause,
                                    UpdateTimming timming) {
    const Turn turn{actorController, isPause, timming};
    OnExecTouchDownEvent(turn);
    OnExecTouchEvent(turn);
    OnExecTouchUpEvent(turn);
    OnExecTapEvent(turn);
    OnExecTouchDragEvent(turn);
    OnExecLeaveEvent(turn);
}

// The side is compared because the slots are shared: they may hold a control that serves another
// side than this actor's.
bool GameUIEventExecutor::CanExecEvent(const IActorController& actorController, bool isPause,
                                       const IGameUIEvent* control, UpdateTimming timming) {
    return control && control->Timming() == timming &&
           control->TargetPlayerType() == actorController.PlayerType() &&
           (!isPause || control->IsEnablePause());
}

void GameUIEventExecutor::ExecCancelTouchEvent(IActorController& actorController) {
    for (const Ref<GameUIEvent>& control : GameUIEventList) {
        if (control) control->OnCancelTouchEvent(actorController);
    }
}

const std::vector<Ref<GameUIEvent>>& GameUIEventExecutor::GetGameUIEventArray() {
    // Only a change in number triggers the sort, as with 6 listed and 5 sorted. After changing a
    // priority or a depth, call UpdateGameUIEventPriority directly.
    if (_gameUIEventArray.size() != GameUIEventList.size()) UpdateGameUIEventPriority();
    return _gameUIEventArray;
}

void GameUIEventExecutor::UpdateGameUIEventPriority() {
    // Null entries must go first, because the comparison below dereferences both sides.
    std::erase_if(GameUIEventList, [](const Ref<GameUIEvent>& control) { return !control; });
    _gameUIEventArray = GameUIEventList;
    // Priority 10 at z 5 comes before priority 5 at z 0; z counts only between equal priorities,
    // the smaller first.
    std::ranges::stable_sort(_gameUIEventArray, [](const GameUIEvent* a, const GameUIEvent* b) {
        if (a->Priority() != b->Priority()) return a->Priority() > b->Priority();
        return a->Object().Position().z < b->Object().Position().z;
    });
}

void GameUIEventExecutor::Turn::Run(GameUIEvent* control,
                                    void (GameUIEvent::*handler)(IActorController&)) const {
    // An empty slot is fine here, as CanExecEvent refuses null before the handler is called.
    if (CanExecEvent(Actor, IsPause, control, Timming)) (control->*handler)(Actor);
}

void GameUIEventExecutor::OnExecTouchDownEvent(const Turn& turn) {
    turn.Run(_selector.OnTouchDownUI, &GameUIEvent::OnTouchDownEvent);
}

void GameUIEventExecutor::OnExecTouchEvent(const Turn& turn) {
    turn.Run(_selector.OnTouchUI, &GameUIEvent::OnTouchEvent);
}

void GameUIEventExecutor::OnExecTouchUpEvent(const Turn& turn) {
    turn.Run(_selector.OnTouchUpUI, &GameUIEvent::OnTouchUpEvent);
}

void GameUIEventExecutor::OnExecTapEvent(const Turn& turn) {
    turn.Run(_selector.OnTapUI, &GameUIEvent::OnTapEvent);
}

void GameUIEventExecutor::OnExecTouchDragEvent(const Turn& turn) {
    turn.Run(_selector.OnTouchDragUI, &GameUIEvent::OnTouchDragEvent);
}

void GameUIEventExecutor::OnExecLeaveEvent(const Turn& turn) {
    turn.Run(_selector.OnLeaveUI, &GameUIEvent::OnLeaveEvent);
}

}  // namespace Kovra
