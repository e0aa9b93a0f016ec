#pragma once

#include "engine/core/Routine.h"
#include "foundation/collections/ExtraData.h"

namespace Kovra {

/// Hears of the four moments of every screen transition, in this order.
class ITransitionListener {
public:
    virtual ~ITransitionListener() = default;

    virtual void StartTransition() = 0;
    /// The screen is covered.
    virtual void StartMainProcess() = 0;
    virtual void FinishMainProcess() = 0;
    /// The screen is uncovered again.
    virtual void FinishTransition() = 0;
};

/// The work that a transition hides.
class ITransitionMainProcess {
public:
    virtual ~ITransitionMainProcess() = default;

    virtual Routine Run(ExtraData extraData) = 0;
};

}  // namespace Kovra
