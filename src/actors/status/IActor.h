#pragma once

#include "engine/core/Ref.h"

namespace Kovra {

class ActorStatusController;

/// Anything that carries a status and buffs: a side of the game, a board cell, an enemy.
class IActor {
public:
    virtual ~IActor() = default;

    /// Null for an actor on which no buffs act.
    virtual ActorStatusController* StatusController() const = 0;
    virtual Ref<Referable> Self() = 0;
};

}  // namespace Kovra
