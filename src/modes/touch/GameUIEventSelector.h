#pragma once

#include <array>

#include "engine/core/Fwd.h"
#include "engine/core/Ref.h"

namespace Kovra {

class GameUIEvent;
class GameUIEventExecutor;
class IActorController;

/// Finds the one control that a side's touch is on, and sorts it into this frame's slots. All
/// sides share the selector and its slots.
class GameUIEventSelector {
public:
    explicit GameUIEventSelector(GameUIEventExecutor& owner) : _ownerExecutor(owner) {}

    void Update(const IActorController& actorController);

    Ref<GameUIEvent> SelectGameUIEventFromRayCast(const IActorController& actorController) const;
    /// No button is bound to a control.
    Ref<GameUIEvent> SelectGameUIEventFromButton(const IActorController&) const { return nullptr; }
    /// The neighbour that the direction pad moves to, or else `current`.
    static Ref<GameUIEvent> SelectGameUIEvent(const IActorController& actorController,
                                              GameUIEvent* current);

    bool IsTouchUI() const { return OnTouchUI != nullptr; }
    bool IsTouchDownUI() const { return OnTouchDownUI != nullptr; }
    bool IsTouchUpUI() const { return OnTouchUpUI != nullptr; }
    bool IsTapUI() const { return OnTapUI != nullptr; }

    /// By side: were it shared, one side's idle frame would hide the other's leave.
    std::array<Ref<GameUIEvent>, 2> LastSelectUI;
    Ref<GameUIEvent> OnTouchUI;
    Ref<GameUIEvent> OnTouchDownUI;
    Ref<GameUIEvent> OnTouchUpUI;
    Ref<GameUIEvent> OnTapUI;
    Ref<GameUIEvent> OnTouchDragUI;
    Ref<GameUIEvent> OnLeaveUI;

private:
    GameUIEventExecutor& _ownerExecutor;
};

}  // namespace Kovra
