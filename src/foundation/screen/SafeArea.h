#pragma once

#include "engine/services/Screen.h"

namespace Kovra::SafeArea {

/// The part of the screen that no notch or rounded corner hides, in pixels.
inline Rect Area() {
    return Screen::SafeArea();
}

}  // namespace Kovra::SafeArea
