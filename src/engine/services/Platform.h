#pragma once

#include <string>

#include "engine/core/Service.h"

namespace Kovra::Engine {

/// What the operating system does for the game outside its window.
class Platform : public Service<Platform> {
public:
    virtual ~Platform() = default;

    /// Shows an "http://" or "https://" page in the user's browser. An empty address, as of a
    /// setting that isn't filled in, opens nothing; any other, such as a local file, which the
    /// desktop would open with whatever handles it, is refused with a warning.
    void OpenUrl(const std::string& url);
    virtual void SetClipboardText(const std::string& text) = 0;
    /// Whether the device is on a network at all; a request may still fail.
    virtual bool IsInternetReachable() const = 0;

protected:
    virtual void OpenWebPage(const std::string& url) = 0;
};

}  // namespace Kovra::Engine
