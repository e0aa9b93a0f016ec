#pragma once

#include "engine/core/Component.h"

namespace Kovra {

/// Marks an object as part of sharing. The screens that share open the `ShareSheet` themselves.
class Share : public Component {};

}  // namespace Kovra
