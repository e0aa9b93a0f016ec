/*
 * Chooses the devices to go with an SDL window, whose OpenGL context must already be current
 * because `MakeGlDevice` uses it at once.
 */
#include "engine/backend/Backend.h"
#include "engine/backend/null/NullAudioDevice.h"
#include "engine/backend/sdl/GlDevice.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlPlatform.h"

namespace Kovra::Engine {

Backend MakeSdlBackend() {
    Backend backend;
    backend.Graphics = MakeGlDevice();
    backend.Audio = SdlAudioDevice::Open();
    // The null device still times its clips, so voices end as they would with sound.
    if (!backend.Audio) backend.Audio = std::make_unique<NullAudioDevice>();
    backend.System = std::make_unique<SdlPlatform>();
    backend.AddHouseServices();
    return backend;
}

Backend MakeOffscreenBackend() {
    Backend backend = MakeNullBackend();
    backend.Graphics = MakeGlDevice();
    return backend;
}

}  // namespace Kovra::Engine
