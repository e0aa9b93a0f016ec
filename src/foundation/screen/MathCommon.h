#pragma once

#include "engine/core/Math.h"

namespace Kovra::MathCommon {

/// A circle by city-block distance, which is a diamond.
inline bool IsPointOnCircle(Vector2 centerOfCircle, float radiusOfCircle, Vector2 point) {
    const Vector2 distance = glm::abs(centerOfCircle - point);
    return distance.x + distance.y <= std::abs(radiusOfCircle);
}

}  // namespace Kovra::MathCommon
