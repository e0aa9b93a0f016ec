/*
 * Answers the graphics interface without any graphics library, so code that draws can run where
 * there is no context.
 */
#pragma once

#include <limits>

#include "engine/render/GraphicsDevice.h"

namespace Kovra::Engine {

/// Accepts everything and shows nothing.
class NullGraphicsDevice final : public GraphicsDevice {
public:
    bool HasPixels() const override { return false; }
    // No picture is too large for a device that stores none.
    int LargestTextureSide() const override { return std::numeric_limits<int>::max(); }

    // Textures and programs all get the id 0, so ids from here can't tell one from another.
    Id CreateTexture(int, int, PixelFormat, std::span<const std::uint8_t>) override { return 0; }
    void UpdateTexture(Id, PixelRect, std::span<const std::uint8_t>) override {}
    Id CreateProgram(std::string_view) override { return 0; }
    void Release(Id) override {}

    void SetTarget(Id, int, int) override {}
    void Clear(PixelRect, Color) override {}
    // Leaves the caller's buffer as it was.
    void ReadPixels(PixelRect, std::span<std::uint8_t>) override {}

    void SetGeometry(std::span<const DeviceVertex>, std::span<const std::uint32_t>) override {}
    void UseProgram(Id, BlendMode) override {}
    void SetVector(std::string_view, Vector4) override {}
    void SetTexture(std::string_view, Id, Sampling) override {}
    void DrawTriangles(int, int, PixelRect) override {}
};

}  // namespace Kovra::Engine
