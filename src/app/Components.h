#pragma once

#include "engine/core/ComponentTypes.h"

namespace Kovra {

/// Lists every component type of the game, so that content can name it.
void RegisterGameComponents(ComponentTypes& types);

}  // namespace Kovra
