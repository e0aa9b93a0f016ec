#pragma once

#include <vector>

#include "engine/core/Fwd.h"

namespace Kovra::Engine {

struct Keyframe {
    float Time = 0;
    float Value = 0;
    float InSlope = 0;
    float OutSlope = 0;
};

/// A float over time: cubic Hermite between its keys, level beyond its ends, 0 without keys.
/// Content writes a key as `{time, value[, inSlope, outSlope]}`; one without slopes joins its
/// neighbours in straight lines.
struct Curve {
    /// In order of time.
    std::vector<Keyframe> Keys;

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
    float EndTime() const { return Keys.empty() ? 0 : Keys.back().Time; }
};

}  // namespace Kovra::Engine
