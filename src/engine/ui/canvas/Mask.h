#pragma once

#include "engine/core/Component.h"

namespace Kovra::Engine {

/// Cuts what lies below its object, pictures and touches alike, to the object's rectangle.
class Mask : public Component {};

}  // namespace Kovra::Engine
