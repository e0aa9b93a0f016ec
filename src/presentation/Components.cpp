#include "engine/core/ComponentTypes.h"

namespace Kovra {

void RegisterPresentationComponents([[maybe_unused]] ComponentTypes& types) {
    // One line for each type.
}

}  // namespace Kovra
