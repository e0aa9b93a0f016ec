#pragma once

#include "engine/services/Platform.h"

namespace Kovra::Engine {

/// The desktop's browser, clipboard and network. The clipboard needs an open window.
class SdlPlatform : public Platform {
public:
    void OpenUrl(const std::string& url) override;
    void SetClipboardText(const std::string& text) override;
    bool IsInternetReachable() const override;
};

}  // namespace Kovra::Engine
