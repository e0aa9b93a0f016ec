#pragma once

#include "modes/touch/GameUIEvent.h"

namespace Kovra {

/// A tap on it accepts the duel that is on offer.
class DuelAcceptUIEvent : public GameUIEvent {
public:
    UpdateTimming Timming() const override { return UpdateTimming::Duel; }
    void OnTouchUpEvent(IActorController& actorController) override;
};

}  // namespace Kovra
