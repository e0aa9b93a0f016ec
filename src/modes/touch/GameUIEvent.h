#pragma once

#include "engine/core/Component.h"
#include "modes/touch/IGameUIEvent.h"

namespace Kovra::Engine {
class Collider2D;
}

namespace Kovra {

class GameProcessorBase;

/// The base of the play screen's touch controls. They are no UI buttons: each lists itself with
/// the scene's `GameUIEventExecutor`, and the game hit-tests and runs them within its own frame.
class GameUIEvent : public Component, public IGameUIEvent {
public:
    void Describe(Fields& fields) override;

    const Kovra::GameUIEventIndex& GameUIEventIndex() const override { return _gameUIEventIndex; }
    GamePadButton ShortcutButton() const override { return _shortcutButton; }
    PlayerType TargetPlayerType() const override { return _targetPlayerType; }
    UpdateTimming Timming() const override { return UpdateTimming::None; }
    Kovra::ReactionEventType ReactionEventType() const override { return _reactionEventType; }
    Kovra::ReactionPositionType ReactionPositionType() const override {
        return _reactionPositionType;
    }
    int Priority() const override { return _priority; }
    bool IsEnable() const override;
    bool IsEnablePause() const override { return false; }

    /// The touch area; a control without one is never hit.
    Ref<Collider2D> Collider() const { return _collider2D; }

    /// The game is closing: forget the touch.
    virtual void OnCancelTouchEvent(IActorController&) {}
    void OnTouchEvent(IActorController&) override {}
    void OnTouchDownEvent(IActorController&) override {}
    void OnTouchUpEvent(IActorController&) override {}
    void OnTapEvent(IActorController&) override {}
    void OnTouchDragEvent(IActorController&) override {}
    /// The finger has slid off without lifting.
    virtual void OnLeaveEvent(IActorController&) {}

protected:
    void Start() override;

    /// Throws outside play.
    static GameProcessorBase& Processor();

    Ref<Animator> _reactionAnimator;

private:
    Ref<Collider2D> _collider2D;
    int _priority = 300000;
    bool _inverseSyncActive = false;
    /// An activator, or any component that enables the control along with itself.
    Ref<Component> _syncActiveObject;
    Kovra::ReactionPositionType _reactionPositionType = Kovra::ReactionPositionType::Touch;
    Kovra::ReactionEventType _reactionEventType = Kovra::ReactionEventType::Down;
    Kovra::GameUIEventIndex _gameUIEventIndex;
    GamePadButton _shortcutButton = GamePadButton::NONE;
    PlayerType _targetPlayerType = PlayerType::Unknown;
};

}  // namespace Kovra
