#pragma once

#include "modes/touch/GameUIEvent.h"

namespace Kovra {

/// Lifting the finger on it sends the piece in the hand back to its slot.
class CancelTetriminoEvent : public GameUIEvent {
public:
    UpdateTimming Timming() const override { return UpdateTimming::FolderTap; }
    void OnTouchUpEvent(IActorController& actorController) override;
};

/// A tap on it puts the piece without waiting out the landing time.
class ForcePutTetriminoEvent : public GameUIEvent {
public:
    UpdateTimming Timming() const override { return UpdateTimming::FolderTap; }
    void OnTapEvent(IActorController& actorController) override;
};

/// Lifting the finger on it leaves the piece to land. It lies under all other controls.
class LandingTetriminoEvent : public GameUIEvent {
public:
    void OnTouchUpEvent(IActorController& actorController) override;
};

}  // namespace Kovra
