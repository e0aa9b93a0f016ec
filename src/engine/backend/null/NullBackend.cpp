/*
 * Fills a backend with devices that record or ignore what they are asked, and leaves adverts and
 * sharing to `AddHouseServices`.
 */
#include "engine/backend/Backend.h"
#include "engine/backend/null/NullAudioDevice.h"
#include "engine/backend/null/NullGraphicsDevice.h"
#include "engine/backend/null/NullPlatform.h"

namespace Kovra::Engine {

Backend MakeNullBackend() {
    Backend backend;
    backend.Graphics = std::make_shared<NullGraphicsDevice>();
    backend.Audio = std::make_unique<NullAudioDevice>();
    backend.System = std::make_unique<NullPlatform>();
    backend.AddHouseServices();
    return backend;
}

}  // namespace Kovra::Engine
