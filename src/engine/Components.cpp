#include "engine/Components.h"

#include "engine/core/ComponentTypes.h"

namespace Kovra::Engine {

void RegisterEngineComponents([[maybe_unused]] ComponentTypes& types) {
    // Animation

    // Drawing

    // UI and picking

    // Services
}

}  // namespace Kovra::Engine
