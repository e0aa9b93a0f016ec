/*
 * Passes requests on to SDL and `NetworkInterfaces`; when SDL can't open a page or copy a text, a
 * warning is logged and the caller isn't told.
 */
#include "engine/backend/sdl/SdlPlatform.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/services/network/NetworkInterfaces.h"

namespace Kovra::Engine {

void SdlPlatform::OpenWebPage(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Can't open {}: {}", url, SDL_GetError());
}

void SdlPlatform::SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Can't copy: {}", SDL_GetError());
}

bool SdlPlatform::IsInternetReachable() const {
    return NetworkInterfaces::IsAnyConnected();
}

}  // namespace Kovra::Engine
