#pragma once

#include "engine/core/Math.h"

namespace Kovra {

/// The camera through which the current scene is played. Throws when the scene has none.
Camera& MainCamera();

/// Where that camera shows the component's object.
Vector3 ScreenPointOf(const Component& component);

}  // namespace Kovra
