#pragma once

#include <string>
#include <vector>

#include "engine/services/Platform.h"

namespace Kovra::Engine {

/// Touches nothing outside the process and only records what it was asked for.
class NullPlatform : public Platform {
public:
    /// The pages that would have been shown.
    std::vector<std::string> OpenedUrls;
    std::string ClipboardText;
    bool IsOnline = true;

    void SetClipboardText(const std::string& text) override { ClipboardText = text; }
    bool IsInternetReachable() const override { return IsOnline; }

protected:
    void OpenWebPage(const std::string& url) override { OpenedUrls.push_back(url); }
};

}  // namespace Kovra::Engine
