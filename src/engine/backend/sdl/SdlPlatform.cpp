#include "engine/backend/sdl/SdlPlatform.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/services/network/NetworkInterfaces.h"

namespace Kovra::Engine {

void SdlPlatform::OpenUrl(const std::string& url) {
    // The desktop would open anything else, a local file included, with whatever handles it.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Warning("\"{}\" is not a web address", url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Can't open {}: {}", url, SDL_GetError());
    }
}

void SdlPlatform::SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Can't copy: {}", SDL_GetError());
}

bool SdlPlatform::IsInternetReachable() const {
    return NetworkInterfaces::IsAnyConnected();
}

}  // namespace Kovra::Engine
