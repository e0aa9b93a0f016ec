#include "board/input/InputManager.h"
#include "engine/core/ComponentTypes.h"

namespace Kovra {

void RegisterBoardComponents(ComponentTypes& types) {
    types.Add<InputManager>();
}

}  // namespace Kovra
