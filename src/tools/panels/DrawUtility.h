#pragma once

#include "engine/core/Math.h"

namespace Kovra::Debug::DrawUtility {

/// Ten debug lines round the centre's x and y, which stay for `duration` seconds.
void DebugDrawCircle(Vector3 center, float radius, Color color, float duration);

}  // namespace Kovra::Debug::DrawUtility
