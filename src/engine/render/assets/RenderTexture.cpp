/*
 * Creates device storage when its id is first asked for, and again after a release. Its bitmap is
 * read back through `Graphics`.
 */
#include "engine/render/assets/RenderTexture.h"

#include "engine/render/Graphics.h"

namespace Kovra::Engine {

// Raises a zero or negative side to 1.
RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : Texture(std::max(width, 1), std::max(height, 1),
              [this] { return Graphics::ReadPixels(*this); }),
      _depthBits(depthBits),
      _format(format) {}

GraphicsDevice::Id RenderTexture::DeviceId() {
    if (!_handle) {
        const auto& device = Graphics::Device();
        _handle.Reset(device, device->CreateTexture(Width(), Height(), PixelFormat::Rgba, {}));
    }
    return _handle.Id();
}

}  // namespace Kovra::Engine
