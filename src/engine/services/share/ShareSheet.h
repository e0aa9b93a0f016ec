#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Service.h"

namespace Kovra::Engine {

/// Lets the player pass a text and a picture on. Nothing comes back.
class ShareSheet : public Service<ShareSheet> {
public:
    virtual ~ShareSheet() = default;

    /// The link may be empty. Without a readable PNG at `image`, the text is shared alone.
    virtual void Open(const std::string& text, const std::string& link,
                      const std::filesystem::path& image) = 0;
};

}  // namespace Kovra::Engine
