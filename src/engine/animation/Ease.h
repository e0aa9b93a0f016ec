#pragma once

#include "engine/core/Fwd.h"

namespace Kovra::Engine {

/// How a value arrives at a key.
enum class Ease {
    /// Slow at both ends.
    Smooth,
    Linear,
    /// Starts slowly.
    In,
    /// Ends slowly.
    Out,
    /// Overshoots and settles.
    Back,
    /// Backs up before it leaves.
    BackIn,
    Bounce,
    Elastic,
    /// Jumps at the key.
    Step,
};

/// Maps the time 0..1 to the share of the way covered.
float ApplyEase(Ease ease, float t);

}  // namespace Kovra::Engine
