#pragma once

#include <optional>
#include <vector>

#include "engine/render/assets/Texture.h"

namespace Kovra::Engine {

/// A one-channel texture that is filled with glyphs, shelf by shelf, as they are needed.
class GlyphPage : public Texture {
public:
    GlyphPage();

    /// Where the glyph went; empty when the page is full.
    std::optional<PixelRect> Add(glm::ivec2 size, const std::vector<std::uint8_t>& field);

    GraphicsDevice::Id DeviceId() override;

private:
    struct Entry {
        PixelRect Area;
        std::vector<std::uint8_t> Field;
    };

    std::vector<Entry> _entries;
    std::size_t _uploadedCount = 0;
    /// The used part of the topmost shelf.
    PixelRect _shelf;
};

}  // namespace Kovra::Engine
