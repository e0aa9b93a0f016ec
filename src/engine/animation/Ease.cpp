/*
 * Computes the easing curves, each of which runs from 0 at time 0 to 1 at time 1.
 */
#include "engine/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace Kovra::Engine {

namespace {

float BackIn(float t) {
    constexpr float Overshoot = 1.9f;
    // Negative until t passes 1.9 / 2.9, about 0.66: at 0.5 it gives -0.1125. Back mirrors this
    // and reaches 1.1125 there.
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

}  // namespace

float ApplyEase(Ease ease, float t) {
    constexpr float Pi = std::numbers::pi_v<float>;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Smooth:
            return t * t * (3 - 2 * t);
        case Ease::Linear:
            return t;
        case Ease::In:
            return t * t * t;
        case Ease::Out:
            return 1 - left * left * left;
        case Ease::Back:
            return 1 - BackIn(left);
        case Ease::BackIn:
            return BackIn(t);
        case Ease::Bounce:
            // The shrinking square damps the swings, and the absolute value turns them into
            // bounces that never pass 1.
            return 1 - left * left * std::abs(std::cos(t * t * 3.5f * Pi));
        case Ease::Elastic:
            return 1 - left * left * left * std::cos(t * 5.5f * Pi);
        case Ease::Step:
            return t < 1 ? 0 : 1;
    }
    return t;
}

}  // namespace Kovra::Engine
