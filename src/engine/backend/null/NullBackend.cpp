#include "engine/backend/Backend.h"

namespace Kovra::Engine {

Backend MakeNullBackend() {
    return {};
}

}  // namespace Kovra::Engine
