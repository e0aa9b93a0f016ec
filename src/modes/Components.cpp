#include "engine/core/ComponentTypes.h"
#include "modes/battle/Server.h"

namespace Kovra {

void RegisterModesComponents(ComponentTypes& types) {
    types.Add<Server>();
}

}  // namespace Kovra
