#pragma once

#include "engine/services/Platform.h"

namespace Kovra::Engine {

/// The desktop's browser, clipboard and network. The clipboard needs an open window.
class SdlPlatform : public Platform {
public:
    void SetClipboardText(const std::string& text) override;
    bool IsInternetReachable() const override;

protected:
    void OpenWebPage(const std::string& url) override;
};

}  // namespace Kovra::Engine
