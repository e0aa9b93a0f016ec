#pragma once

#include "engine/core/Math.h"

namespace Kovra {

/// The camera through which the current scene is played. Throws when the scene has none.
Camera& MainCamera();

/// Screen and world points of play, by that camera's own view: a shake moves the picture, never
/// a touch, a piece or the cell under them, so that a game is the same however it is shown.
Vector3 PlayScreenPoint(Vector3 world);
Vector3 PlayWorldPoint(Vector3 screen);

/// Where play has the component's object on the screen.
Vector3 ScreenPointOf(const Component& component);

}  // namespace Kovra
