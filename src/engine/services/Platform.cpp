/*
 * Hands an address to the platform's own `OpenWebPage` only when it begins with a web scheme in
 * lowercase letters.
 */
#include "engine/services/Platform.h"

#include "engine/core/Log.h"

namespace Kovra::Engine {

void Platform::OpenUrl(const std::string& url) {
    if (url.starts_with("https://") || url.starts_with("http://")) {
        OpenWebPage(url);
    } else if (!url.empty()) {
        Log::Warning("\"{}\" is not a web address", url);
    }
}

}  // namespace Kovra::Engine
