/*
 * Lists the fields of a state machine's parts for Fields and looks up its states by name.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/Fields.h"

namespace Kovra::Engine {

void AnimatorTransition::Describe(Fields& fields) {
    fields("to", To);
    fields("trigger", Trigger);
    fields("exitTime", ExitTime);
}

void AnimatorState::Describe(Fields& fields) {
    // A state is itself a clip, so the clip's fields sit beside its own.
    AnimationClip::Describe(fields);
    fields("name", Name);
    fields("tag", Tag);
    fields("loop", Loop);
    fields("speed", Speed);
    fields("fade", Fade);
    fields("speedParameter", SpeedParameter);
    fields("offsetParameter", OffsetParameter);
    fields("transitions", Transitions);
}

void AnimatorController::Describe(Fields& fields) {
    fields("states", States);
    fields("transitions", Transitions);
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    // The first of several equal names wins. The pointer leads into States and goes stale if that
    // vector is changed.
    const auto found = std::ranges::find(States, name, &AnimatorState::Name);
    return found == States.end() ? nullptr : &*found;
}

}  // namespace Kovra::Engine
