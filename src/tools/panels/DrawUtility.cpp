/*
 * Draws a circle as ten straight debug lines between points on its rim, at a fixed depth.
 */
#include "tools/panels/DrawUtility.h"

#include "engine/render/Graphics.h"

namespace Kovra::Debug::DrawUtility {

void DebugDrawCircle(Vector3 center, float radius, Color color, float duration) {
    constexpr int LineCount = 10;
    // A tenth of a full turn in radians, so it must change with `LineCount`.
    constexpr float Step = 0.62831855f;
    constexpr float Depth = 100;

    const auto point = [&](int k) {
        // Point 10 wraps to point 0, so the last line closes the ring exactly.
        const float angle = static_cast<float>(k % LineCount) * Step;
        return Vector3(center.x + radius * std::sin(angle), center.y + radius * std::cos(angle),
                       Depth);
    };
    for (int k = 0; k < LineCount; ++k)
        Graphics::DrawDebugLine(point(k), point(k + 1), color, duration);
}

}  // namespace Kovra::Debug::DrawUtility
