#pragma once

#include "engine/render/assets/Texture.h"

namespace Kovra::Engine {

enum class RenderTextureFormat { Color, Depth };

/// A texture that cameras and blits draw into; it takes no storage until one does. Drawing is
/// sorted rather than depth-tested, so depth is only a description and never takes any.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 0,
                  RenderTextureFormat format = RenderTextureFormat::Color);

    std::string Name;

    int DepthBits() const { return _depthBits; }
    RenderTextureFormat Format() const { return _format; }

    /// Frees the storage; the next use finds the texture transparent.
    void Release() { _handle.Reset(); }

    GraphicsDevice::Id DeviceId() override;

private:
    int _depthBits;
    RenderTextureFormat _format;
};

}  // namespace Kovra::Engine
