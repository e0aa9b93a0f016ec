#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/Math.h"

namespace Kovra::Engine {

/// How what is drawn meets what is there.
enum class BlendMode { Alpha, Additive, Multiply, Screen, Replace };

enum class PixelFormat { Rgba, Red };

struct Sampling {
    bool IsSmooth = true;
    bool Repeats = false;

    friend bool operator==(Sampling, Sampling) = default;
};

/// Whole pixels from a surface's bottom left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    /// Rounds each edge.
    static PixelRect Nearest(Rect area);
    PixelRect Intersection(PixelRect other) const;
    Rect ToRect() const { return Rect::FromCorners(Vector2(x, y), Vector2(x + width, y + height)); }
    bool IsEmpty() const { return width <= 0 || height <= 0; }

    friend bool operator==(PixelRect, PixelRect) = default;
};

struct DeviceVertex {
    /// In pixels of the target.
    Vector2 Position;
    Vector2 Uv;
    /// Premultiplied.
    std::array<std::uint8_t, 4> Tint{};
    /// Free for the shader; text keeps the edges of its distance field here.
    Vector3 Extra;
};

/// What turns triangles into pixels. Every image has premultiplied alpha and its bottom row first.
class GraphicsDevice {
public:
    /// Names a texture or a program. As a target, 0 is the screen.
    using Id = std::uint32_t;

    virtual ~GraphicsDevice() = default;

    /// False for a device that shows nothing, so that frames needn't be drawn at all.
    virtual bool HasPixels() const = 0;
    /// The most pixels that a side of a texture may have.
    virtual int LargestTextureSide() const = 0;

    /// Without `pixels` the texture starts transparent.
    virtual Id CreateTexture(int width, int height, PixelFormat format,
                             std::span<const std::uint8_t> pixels) = 0;
    virtual void UpdateTexture(Id texture, PixelRect area,
                               std::span<const std::uint8_t> pixels) = 0;
    /// Throws an `Error` with the compiler's message.
    virtual Id CreateProgram(std::string_view fragmentSource) = 0;
    virtual void Release(Id textureOrProgram) = 0;

    virtual void SetTarget(Id texture, int width, int height) = 0;
    virtual void Clear(PixelRect area, Color premultiplied) = 0;
    virtual void ReadPixels(PixelRect area, std::span<std::uint8_t> rgba) = 0;

    virtual void SetGeometry(std::span<const DeviceVertex> vertices,
                             std::span<const std::uint32_t> indices) = 0;
    virtual void UseProgram(Id program, BlendMode blend) = 0;
    /// These set a value of the program in use, which ignores names it doesn't have. A float or a
    /// shorter vector takes the first components.
    virtual void SetVector(std::string_view name, Vector4 value) = 0;
    virtual void SetTexture(std::string_view name, Id texture, Sampling sampling) = 0;
    virtual void DrawTriangles(int firstIndex, int indexCount, PixelRect clip) = 0;
};

}  // namespace Kovra::Engine
