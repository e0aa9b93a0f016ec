#pragma once

#include <memory>

#include "engine/services/Platform.h"
#include "engine/services/adverts/BannerNetwork.h"
#include "engine/services/adverts/VideoNetwork.h"
#include "engine/services/audio/AudioDevice.h"
#include "engine/services/share/ShareSheet.h"

namespace Kovra::Engine {

class GraphicsDevice;

/// The devices that a host runs on, each behind its own small interface. There is one
/// backend at a time.
struct Backend {
    std::shared_ptr<GraphicsDevice> Graphics;
    std::unique_ptr<AudioDevice> Audio;
    std::unique_ptr<Platform> System;
    std::unique_ptr<BannerNetwork> Banners;
    std::unique_ptr<VideoNetwork> Videos;
    std::unique_ptr<ShareSheet> Sharing;

    /// A desktop has no advert networks and no share sheet, so the game's own stand in for them.
    void AddHouseServices();
};

/// No window, no pixels and no sound.
Backend MakeNullBackend();

/// The desktop's devices, for an open `SdlWindow`. Without a sound device it is silent.
Backend MakeSdlBackend();

/// The null backend with real pixels, for an open `SdlWindow`.
Backend MakeOffscreenBackend();

}  // namespace Kovra::Engine
