/*
 * Builds two-key curves and samples them by blending the values and slopes of the keys around a
 * time.
 */
#include "engine/core/Curve.h"

#include <algorithm>

namespace Kovra::Engine {

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = endTime > startTime ? (endValue - startValue) / (endTime - startTime) : 0;
    return {{{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const {
    if (Keys.empty()) return 0;
    // Finds the first key later than time, so span is above zero even where two keys share a time.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Keyframe::Time);
    if (next == Keys.begin()) return next->Value;
    if (next == Keys.end()) return Keys.back().Value;

    const Keyframe& from = next[-1];
    const float span = next->Time - from.Time;
    const float t = (time - from.Time) / span;
    const float u = 1 - t;
    // Keys (0, 0) and (2, 10) with zero slopes give, at time 0.5, t = 0.25 and 10 * 0.0625 * 2.5 =
    // 1.5625.
    return from.Value + (next->Value - from.Value) * t * t * (3 - 2 * t) +
           span * t * u * (from.OutSlope * u - next->InSlope * t);
}

}  // namespace Kovra::Engine
