#pragma once

#include <memory>

#include "engine/core/Fwd.h"

namespace Kovra::Engine {

/// The devices that a host runs on, each behind its own small interface.
struct Backend {};

/// No window, no pixels and no sound.
Backend MakeNullBackend();

}  // namespace Kovra::Engine
