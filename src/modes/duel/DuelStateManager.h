#pragma once

#include "foundation/states/StateManager.h"

namespace Kovra {

class DuelManager;

/// The state machine of a duel: a round, its result, and another round after a draw.
class DuelStateManager : public StateManager {
public:
    explicit DuelStateManager(DuelManager& owner) : DuelManagerInstance(owner) {}

    /// Begins a round, whatever state was current.
    void Start();

    DuelManager& DuelManagerInstance;
};

/// A state that only a `DuelStateManager` runs.
class DuelStateBase : public StateBase {
protected:
    static DuelManager& DuelOf(StateManager& manager) {
        return dynamic_cast<DuelStateManager&>(manager).DuelManagerInstance;
    }
};

}  // namespace Kovra
