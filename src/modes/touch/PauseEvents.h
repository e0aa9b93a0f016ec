#pragma once

#include "modes/touch/GameUIEvent.h"

namespace Kovra {

/// The base of the controls that still work while the game is paused.
class PauseMenuEvent : public GameUIEvent {
public:
    UpdateTimming Timming() const override { return UpdateTimming::StartButton; }
    bool IsEnablePause() const override { return true; }
};

/// Each touch pauses the game and shows a window, or undoes that.
class PauseEvent : public PauseMenuEvent {
public:
    void Describe(Fields& fields) override;
    void OnTouchDownEvent(IActorController& actorController) override { OnPause(actorController); }
    virtual void OnPause(IActorController& actorController);

    Ref<SceneObject> PauseUIObject;

protected:
    bool _isPause = false;
};

/// Sends the piece in the hand back before it pauses.
class PauseWithCancelTetriminoEvent : public PauseEvent {
public:
    void OnPause(IActorController& actorController) override;
};

/// The pause window's resume control.
class PauseReturnEvent : public PauseMenuEvent {
public:
    void Describe(Fields& fields) override;
    void OnTouchDownEvent(IActorController& actorController) override {
        PauseReturn(actorController);
    }
    void PauseReturn(IActorController& actorController) { _pauseEvent->OnPause(actorController); }

private:
    Ref<PauseEvent> _pauseEvent;
};

/// The pause window's control for giving up.
class RetireEvent : public PauseMenuEvent {
public:
    void Describe(Fields& fields) override;
    void OnTouchDownEvent(IActorController& actorController) override { OnRetire(actorController); }
    void OnRetire(IActorController& actorController);

private:
    Ref<PauseReturnEvent> _pauseReturnEvent;
};

}  // namespace Kovra
