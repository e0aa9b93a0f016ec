#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace Kovra::Engine {

/// Leads to another state once its trigger, if it has one, is set and its exit time, if it has
/// one, is reached. Taking it resets the trigger.
struct AnimatorTransition {
    std::string To;
    std::string Trigger;
    /// In normalised time.
    std::optional<float> ExitTime;

    void Describe(Fields& fields);
};

struct AnimatorState : AnimationClip {
    std::string Name;
    std::string Tag;
    bool Loop = false;
    float Speed = 1;
    /// Seconds over which the previous pose gives way to this state's.
    float Fade = 0;
    /// A float parameter by which the speed is multiplied.
    std::string SpeedParameter;
    /// A float parameter by which a loop is shifted, in normalised time.
    std::string OffsetParameter;
    std::vector<AnimatorTransition> Transitions;

    void Describe(Fields& fields);
};

/// An animation state machine, shared by the animators that run it.
struct AnimatorController {
    /// The first is the one to begin with.
    std::vector<AnimatorState> States;
    /// From any state; these are tried before a state's own.
    std::vector<AnimatorTransition> Transitions;

    void Describe(Fields& fields);
    const AnimatorState* FindState(std::string_view name) const;
};

}  // namespace Kovra::Engine
