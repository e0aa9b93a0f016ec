#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace Kovra {

/// Lets animation events fade the screen to black and back. Both states last a second at speed 1.
class FadeAnimationEvent : public Component {
public:
    static constexpr std::string_view FADE_IN_STATE_NAME = "BlackOnEffect";
    static constexpr std::string_view FADE_OUT_STATE_NAME = "BlackOffEffect";

    void Describe(Fields& fields) override;

    void FadeIn(float sec) { Fade(FADE_IN_STATE_NAME, sec); }
    void FadeOut(float sec) { Fade(FADE_OUT_STATE_NAME, sec); }

private:
    void Fade(std::string_view state, float seconds) const;

    Ref<Animator> _fadeEffectAnimation;
};

}  // namespace Kovra
