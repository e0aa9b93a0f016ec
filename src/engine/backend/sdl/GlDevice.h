#pragma once

#include <memory>

#include "engine/render/GraphicsDevice.h"

namespace Kovra::Engine {

/// Draws with the OpenGL ES 3 context that is current, which must outlive the device.
std::shared_ptr<GraphicsDevice> MakeGlDevice();

}  // namespace Kovra::Engine
