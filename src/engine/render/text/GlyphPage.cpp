/*
 * Glyph fields are first collected in memory and copied to the device when the texture's id is
 * asked for, so adding a glyph needs no device.
 */
#include "engine/render/text/GlyphPage.h"

#include "engine/render/Graphics.h"

namespace Kovra::Engine {

namespace {

constexpr int PageSize = 2048;

}  // namespace

GlyphPage::GlyphPage() : Texture(PageSize, PageSize, nullptr) {}

std::optional<PixelRect> GlyphPage::Add(glm::ivec2 size, const std::vector<std::uint8_t>& field) {
    // The next shelf starts below the tallest glyph of this one: at width 2040, a glyph 20 wide
    // would reach 2060.
    if (_shelf.width + size.x > PageSize) _shelf = {0, _shelf.y + _shelf.height, 0, 0};
    if (_shelf.y + size.y > PageSize) return std::nullopt;
    _entries.push_back({{_shelf.width, _shelf.y, size.x, size.y}, field});
    _shelf.width += size.x;
    _shelf.height = std::max(_shelf.height, size.y);
    return _entries.back().Area;
}

GraphicsDevice::Id GlyphPage::DeviceId() {
    const auto& device = Graphics::Device();
    if (!_handle) {
        _handle.Reset(device, device->CreateTexture(PageSize, PageSize, PixelFormat::Red, {}));
        // A new texture is empty, so the kept entries are all uploaded again.
        _uploadedCount = 0;
    }
    for (; _uploadedCount < _entries.size(); ++_uploadedCount) {
        const Entry& entry = _entries[_uploadedCount];
        device->UpdateTexture(_handle.Id(), entry.Area, entry.Field);
    }
    return _handle.Id();
}

}  // namespace Kovra::Engine
