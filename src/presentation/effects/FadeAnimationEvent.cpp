/*
 * Fades by starting an animator state and setting the speed at which it takes the requested
 * seconds.
 */
#include "presentation/effects/FadeAnimationEvent.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"

namespace Kovra {

void FadeAnimationEvent::Describe(Fields& fields) {
    fields("_fadeEffectAnimation", _fadeEffectAnimation);
    fields.Method("FadeIn", this, &FadeAnimationEvent::FadeIn);
    fields.Method("FadeOut", this, &FadeAnimationEvent::FadeOut);
}

void FadeAnimationEvent::Fade(std::string_view state, float seconds) const {
    constexpr float Instant = 0.001f;
    _fadeEffectAnimation->Object().SetActive(true);
    _fadeEffectAnimation->Play(state);
    // 0.5 seconds give speed 2; a zero or negative time gives 1000 rather than a division by zero.
    _fadeEffectAnimation->Speed = 1 / std::max(seconds, Instant);
}

}  // namespace Kovra
