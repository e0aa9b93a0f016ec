#pragma once

#include <vector>

#include "modes/touch/GameUIEventSelector.h"

namespace Kovra {

class IGameUIEvent;
enum class UpdateTimming;

/// A play scene's list of touch controls. Each frame the game has it find the control under each
/// side's touch, and then run that control's handlers when their moment comes.
class GameUIEventExecutor {
public:
    GameUIEventExecutor() = default;
    GameUIEventExecutor(const GameUIEventExecutor&) = delete;
    GameUIEventExecutor& operator=(const GameUIEventExecutor&) = delete;

    void AddUIEvent(GameUIEvent& control);

    void Update(const IActorController& actorController) { _selector.Update(actorController); }
    /// Runs the handlers of the controls that the last update found, if this is their moment.
    void ExecEvent(IActorController& actorController, bool isPause, UpdateTimming timming);
    static bool CanExecEvent(const IActorController& actorController, bool isPause,
                             const IGameUIEvent* control, UpdateTimming timming);
    void ExecCancelTouchEvent(IActorController& actorController);

    /// The order of the hit test: by priority, then from near to far, then as they were added.
    const std::vector<Ref<GameUIEvent>>& GetGameUIEventArray();
    void UpdateGameUIEventPriority();

    /// In the order in which they were added.
    std::vector<Ref<GameUIEvent>> GameUIEventList;

private:
    /// One side at one moment of a frame.
    struct Turn {
        IActorController& Actor;
        bool IsPause;
        UpdateTimming Timming;

        void Run(GameUIEvent* control, void (GameUIEvent::*handler)(IActorController&)) const;
    };

    void OnExecTouchDownEvent(const Turn& turn);
    void OnExecTouchEvent(const Turn& turn);
    void OnExecTouchUpEvent(const Turn& turn);
    void OnExecTapEvent(const Turn& turn);
    void OnExecTouchDragEvent(const Turn& turn);
    void OnExecLeaveEvent(const Turn& turn);

    std::vector<Ref<GameUIEvent>> _gameUIEventArray;
    GameUIEventSelector _selector{*this};
};

}  // namespace Kovra
