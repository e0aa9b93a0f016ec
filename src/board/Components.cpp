#include "engine/core/ComponentTypes.h"

namespace Kovra {

void RegisterBoardComponents([[maybe_unused]] ComponentTypes& types) {
    // One line for each type.
}

}  // namespace Kovra
